// TokenStream: the parser's tokens, held only from the parser's position on. Made
// from a source, it scans the tokens as the parser reaches them, so that those of a
// large script never all exist at once; made from a vector, it drops each token
// the parser has passed.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tokens/token.h"

namespace OrvoInterpreter::Tokens {

class Scanner;
class TokenManager;

class TokenStream {
public:
    using TokenPointer = std::shared_ptr<Token>;

    explicit TokenStream(std::vector<TokenPointer> tokens);
    explicit TokenStream(std::shared_ptr<TokenManager> source);
    TokenStream(TokenStream&&) noexcept;
    TokenStream& operator=(TokenStream&&) noexcept;
    ~TokenStream();

    // Whether the stream has no token at position (it is past the last one).
    bool isEnd(std::size_t position);
    // The token at position, which must be neither past the last one nor
    // before the first one kept.
    const TokenPointer& at(std::size_t position);
    // Drops the tokens before position: nothing asks for them again.
    void release(std::size_t position);

private:
    // Scans until position is held or the source is used up.
    void fill(std::size_t position);

    // The tokens from windowStart on; those before keptFrom are already dropped.
    std::vector<TokenPointer> window;
    std::size_t windowStart = 0;
    std::size_t keptFrom = 0;
    // Both empty once the source is used up.
    std::unique_ptr<Scanner> scanner;
    std::shared_ptr<TokenManager> source;
};

} // namespace OrvoInterpreter::Tokens
