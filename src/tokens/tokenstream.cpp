#include "tokens/tokenstream.h"

#include <iterator>
#include <utility>

#include "tokens/scanner.h"
#include "tokens/tokenmanager.h"

namespace OrvoInterpreter::Tokens {

namespace {

// Tokens scanned at a time: enough that the scanner's set-up per part does not
// count, few enough that they stay a small share of a big script's memory.
constexpr std::size_t scanBatch = 512;

} // namespace

TokenStream::TokenStream(std::vector<TokenPointer> tokens) : window(std::move(tokens)) {}

TokenStream::TokenStream(std::shared_ptr<TokenManager> source)
    : scanner(std::make_unique<Scanner>()), source(std::move(source))
{
    if (!this->source) {
        scanner.reset();
        return;
    }
    scanner->begin();
}

TokenStream::TokenStream(TokenStream&&) noexcept = default;
TokenStream& TokenStream::operator=(TokenStream&&) noexcept = default;
TokenStream::~TokenStream() = default;

bool TokenStream::isEnd(std::size_t position)
{
    fill(position);
    return position >= windowStart + window.size();
}

const TokenStream::TokenPointer& TokenStream::at(std::size_t position)
{
    fill(position);
    return window[position - windowStart];
}

void TokenStream::release(std::size_t position)
{
    const std::size_t end = windowStart + window.size();
    if (position > end) {
        position = end;
    }
    for (; keptFrom < position; ++keptFrom) {
        window[keptFrom - windowStart].reset();
    }
    // The emptied front is cut off once it is most of the vector, so that
    // moving the rest down costs each token once.
    const std::size_t dropped = keptFrom - windowStart;
    if (dropped >= scanBatch && dropped * 2 >= window.size()) {
        window.erase(window.begin(), window.begin() + static_cast<std::ptrdiff_t>(dropped));
        windowStart = keptFrom;
    }
}

void TokenStream::fill(std::size_t position)
{
    while (source && position >= windowStart + window.size()) {
        std::vector<TokenPointer> scanned = scanner->scanSome(*source, scanBatch);
        if (scanned.empty()) {
            // The characters of a big script are a share of its memory too.
            scanner.reset();
            source.reset();
            return;
        }
        window.insert(window.end(), std::make_move_iterator(scanned.begin()), std::make_move_iterator(scanned.end()));
    }
}

} // namespace OrvoInterpreter::Tokens
