#include "functions/httptransfer.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "errorreporting/errors.h"
#include "passable.h"
#include "variables/hashtablevariable.h"
#include "variables/variable.h"

// With no header callback set, libcurl hands the header lines to this same
// function with the header text as target, so one callback fills both texts.
static size_t writeFunction(char* data, size_t size, size_t count, void* target)
{
    const size_t length = size * count;
    try {
        static_cast<std::string*>(target)->append(data, length);
    } catch (const std::bad_alloc&) {
        // An exception must not unwind through the library's C frames; a short
        // count makes it end the transfer as a failed one instead.
        return 0;
    }
    return length;
}

namespace OrvoInterpreter::Functions {

namespace {

using VariablePointer = BuiltinCall::VariablePointer;
using Method = HttpTransfer::Method;

// The transfer library is loaded by the first request, not at start-up: linked
// in, it and the libraries it needs would add their loading to every run, and
// most scripts never make a request. The header gives the functions' types.
struct Library {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
};

template <typename Function>
bool resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

Library loadLibrary()
{
    Library library;
    // The run-time name of the library's ABI, the one the development package links.
    void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        return library;
    }
    Library found;
    if (resolve(handle, "curl_easy_init", found.easyInit) && resolve(handle, "curl_easy_setopt", found.easySetopt) &&
        resolve(handle, "curl_easy_perform", found.easyPerform) &&
        resolve(handle, "curl_easy_getinfo", found.easyGetinfo) &&
        resolve(handle, "curl_easy_strerror", found.easyStrerror) &&
        resolve(handle, "curl_easy_cleanup", found.easyCleanup) &&
        resolve(handle, "curl_global_cleanup", found.globalCleanup)) {
        library = found;
    }
    // The library stays loaded for the rest of the process, as a linked one would.
    return library;
}

// All entries are set, or none: a library that cannot be loaded leaves easyInit
// null, which a request treats as a handle that could not be made.
const Library& library()
{
    static const Library loaded = loadLibrary();
    return loaded;
}

// Every call that reached curl_easy_init ends with one global clean-up, so
// each request starts from a freshly initialised library.
struct LibraryUse {
    LibraryUse() = default;
    LibraryUse(const LibraryUse&) = delete;
    LibraryUse& operator=(const LibraryUse&) = delete;
    ~LibraryUse() { library().globalCleanup(); }
};

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// Only these are spoken, for the request and for redirects alike, so an
// address that comes from outside input cannot read local files or talk
// another protocol.
constexpr const char* allowedProtocols = "http,https";

// Remembers the first option the library refused; the transfer then fails
// like any other, rather than running with a setting missing.
class Options {
public:
    explicit Options(CURL* handle) : handle(handle) {}

    template <typename Value>
    void set(CURLoption option, Value value)
    {
        if (result == CURLE_OK) {
            result = library().easySetopt(handle, option, value);
        }
    }
    CURLcode outcome() const { return result; }

private:
    CURL* handle;
    CURLcode result = CURLE_OK;
};

// The method is always named outright: neither CURLOPT_PUT nor CURLOPT_UPLOAD
// is set, since without a read callback the library would upload the
// process's standard input.
void setMethod(Options& options, Method method, bool hasBody)
{
    switch (method) {
    case Method::Get:
        if (hasBody) {
            // Posted fields would otherwise turn the request into a POST.
            options.set(CURLOPT_CUSTOMREQUEST, "GET");
        }
        break;
    case Method::Post:
        options.set(CURLOPT_POST, 1L);
        break;
    case Method::Put:
        options.set(CURLOPT_CUSTOMREQUEST, "PUT");
        break;
    case Method::Delete:
        options.set(CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    case Method::Head:
        break;
    }
}

// A POST without a body sends zero bytes, never standard input. The size is
// given so that a body is sent whole, bytes after a zero byte included; a
// HEAD request sends no body at all.
void setBody(Options& options, Method method, const std::optional<std::string>& body)
{
    if (method == Method::Head || (!body && method != Method::Post)) {
        return;
    }
    // The library does not copy the fields: both sources live until the transfer ends.
    const char* const fields = body ? body->c_str() : "";
    const std::size_t size = body ? body->size() : 0;
    options.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    options.set(CURLOPT_POSTFIELDS, fields);
}

// No redirect is followed and no time-out is set; the texts must outlive the transfer.
CURLcode configure(CURL* handle, Method method, const std::string& address, const std::optional<std::string>& body,
                   std::string& response, std::string& headers)
{
    Options options(handle);
    setMethod(options, method, body.has_value());
    options.set(CURLOPT_URL, address.c_str());
    options.set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
    options.set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    options.set(CURLOPT_NOPROGRESS, 1L);
    options.set(CURLOPT_MAXREDIRS, 10L);
    options.set(CURLOPT_TCP_KEEPALIVE, 1L);
    options.set(CURLOPT_WRITEFUNCTION, &writeFunction);
    options.set(CURLOPT_WRITEDATA, static_cast<void*>(&response));
    options.set(CURLOPT_HEADERDATA, static_cast<void*>(&headers));
    if (method == Method::Head) {
        options.set(CURLOPT_NOBODY, 1L);
    }
    setBody(options, method, body);
    return options.outcome();
}

VariablePointer failed(const BuiltinCall& call, CURLcode result)
{
    const std::string text = library().easyStrerror(result);
    std::cerr << "curl_easy_perform() failed: " << text << '\n';
    call.passable()->getErrorManager()->add("curl_easy_perform failed: " + text);
    return {};
}

VariablePointer transfer(const BuiltinCall& call, Method method, const std::string& address,
                         const std::optional<std::string>& body)
{
    if (!library().easyInit) {
        return {};
    }
    LibraryUse use;
    Handle handle(library().easyInit(), library().easyCleanup);
    if (!handle) {
        return {};
    }
    std::string response;
    std::string headers;
    CURLcode result = configure(handle.get(), method, address, body, response, headers);
    if (result == CURLE_OK) {
        result = library().easyPerform(handle.get());
    }
    if (result != CURLE_OK) {
        return failed(call, result);
    }
    long responseCode = 0;
    double elapsed = 0.0;
    library().easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &responseCode);
    library().easyGetinfo(handle.get(), CURLINFO_TOTAL_TIME, &elapsed);
    handle.reset();

    const auto table = call.table();
    table->set("response_code", call.numberObject(static_cast<double>(responseCode)), nullptr);
    table->set("elapsed", call.numberObject(elapsed), nullptr);
    table->set("response_string", call.text(std::move(response)), nullptr);
    table->set("header_string", call.text(std::move(headers)), nullptr);
    return table;
}

} // namespace

// Unlike the other built-ins, a wrong count or a missing address records
// nothing. The body is evaluated before the address; a body without a value
// only means that none is sent.
VariablePointer HttpTransfer::request(const BuiltinCall& call, Method method)
{
    const std::size_t count = call.argumentCount();
    if (count == 0 || count > 2) {
        return {};
    }
    std::optional<std::string> body;
    if (count == 2) {
        if (!call.node(1)) {
            return {};
        }
        if (const VariablePointer value = call.evaluateNode(1)) {
            body = value->toString();
        }
    }
    if (!call.node(0)) {
        return {};
    }
    const VariablePointer address = call.evaluateNode(0);
    if (!address) {
        return {};
    }
    return transfer(call, method, address->toString(), body);
}

} // namespace OrvoInterpreter::Functions
