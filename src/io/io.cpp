#include "io/io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <new>

#include "io/filedescriptor.h"
#include "io/filereplacement.h"

namespace OrvoInterpreter::IO {

namespace {

// The first buffer for a source that gives no size (a pipe, a device); it doubles from there.
constexpr std::size_t unsizedFirstBuffer = 64 * 1024;

// Reads until the end of the source or until content is full; false on an error.
bool fill(const FileDescriptor& file, std::string& content, std::size_t& length, bool& ended)
{
    while (length < content.size()) {
        const ssize_t count = ::read(file.get(), content.data() + length, content.size() - length);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (count == 0) {
            ended = true;
            return true;
        }
        length += static_cast<std::size_t>(count);
    }
    return true;
}

// One byte more than a regular file's size, so that the read meeting the end
// needs no larger buffer; a small first buffer for a source without a size;
// none for a file above the limit.
std::size_t firstBufferSize(const FileDescriptor& file, std::size_t limit)
{
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0) {
        return std::min(unsizedFirstBuffer, limit + 1);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    return size > limit ? 0 : static_cast<std::size_t>(size) + 1;
}

// Whether a source that filled the buffer up to the limit ends there: one byte
// more is read aside instead of growing a buffer of the limit's size by a byte,
// which would double its capacity and take twice the limit.
bool endsAtLimit(const FileDescriptor& file)
{
    std::string probe(1, '\0');
    std::size_t length = 0;
    bool ended = false;
    return fill(file, probe, length, ended) && ended;
}

// The buffer doubles while the source goes on (a pipe, a file that grows), up
// to the limit. Plain pages: a huge-page hint made the read wait for the system
// to gather free huge pages, which on a busy machine cost more than it saved.
bool readAll(const FileDescriptor& file, std::string& content, std::size_t limit)
{
    content.resize(firstBufferSize(file, limit));
    std::size_t length = 0;
    bool ended = false;
    while (!content.empty()) {
        if (!fill(file, content, length, ended) || length > limit) {
            return false;
        }
        if (ended || (length == limit && endsAtLimit(file))) {
            content.resize(length);
            return true;
        }
        if (length == limit) {
            return false;
        }
        content.resize(std::min(std::max(content.size() * 2, unsizedFirstBuffer), limit));
    }
    return false;
}

bool writeOpened(const std::string& path, std::string_view data, int modeFlags)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | modeFlags, 0666));
    if (!file.isOpen()) {
        return false;
    }
    const bool written = file.writeAll(data);
    return file.close() && written;
}

} // namespace

IO::ReadResult IO::read(const std::string& path, std::string& content, std::size_t limit)
{
    content.clear();
    if (!isWholeForSystem(path)) {
        return ReadResult::NotOpened;
    }
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        return ReadResult::NotOpened;
    }
    bool whole = false;
    try {
        whole = readAll(file, content, limit);
    } catch (const std::bad_alloc&) {
        whole = false;
    }
    if (!whole) {
        std::string().swap(content);
        return ReadResult::NotRead;
    }
    return ReadResult::Read;
}

std::string IO::read(const std::string& path)
{
    std::string content;
    read(path, content);
    return content;
}

bool IO::write(const std::string& path, std::string_view data)
{
    if (!isWholeForSystem(path)) {
        return false;
    }
    const FileReplacement::Outcome replaced = FileReplacement::replace(path, data);
    if (replaced != FileReplacement::Outcome::NotPossible) {
        return replaced == FileReplacement::Outcome::Replaced;
    }
    return writeOpened(path, data, O_TRUNC);
}

bool IO::append(const std::string& path, std::string_view data)
{
    return isWholeForSystem(path) && writeOpened(path, data, O_APPEND);
}

bool IO::fileExists(const std::string& path)
{
    return isWholeForSystem(path) && std::ifstream(path).good();
}

bool IO::isWholeForSystem(std::string_view text)
{
    return text.find('\0') == std::string_view::npos;
}

} // namespace OrvoInterpreter::IO
