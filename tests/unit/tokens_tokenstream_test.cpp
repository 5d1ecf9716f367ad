// The token stream: the scanner's tokens as the parser reads them, dropped once passed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tokens/scanner.h"
#include "tokens/texttokenmanager.h"
#include "tokens/token.h"
#include "tokens/tokenstream.h"

using namespace OrvoInterpreter;
using Tokens::TokenStream;

namespace {

std::string describe(const Tokens::Token& token) {
    return std::to_string(static_cast<int>(token.getType())) + " " + token.getContent() + " @" +
           std::to_string(token.getLineInfo()->getLineNumber());
}

// The yardstick for streamed: the same source scanned whole, in a single call.
std::vector<std::string> scannedAtOnce(const std::string& source) {
    Tokens::Scanner scanner;
    std::vector<std::string> described;
    for (const auto& token : scanner.tokenize(std::make_shared<Tokens::TextTokenManager>(source))) {
        described.push_back(describe(*token));
    }
    return described;
}

// Reads the stream as the parser does, dropping each token once it is passed.
std::vector<std::string> streamed(const std::string& source) {
    TokenStream stream(std::make_shared<Tokens::TextTokenManager>(source));
    std::vector<std::string> described;
    for (std::size_t position = 0; !stream.isEnd(position); ++position) {
        // The description copies what it needs, so it stays valid after the token is dropped.
        described.push_back(describe(*stream.at(position)));
        // Release keeps the token at the given position; the ones before it may go.
        stream.release(position);
    }
    return described;
}

// A count of 0 gives the empty text.
std::string repeated(const std::string& text, int count) {
    std::string result;
    for (int index = 0; index < count; ++index) {
        result += text;
    }
    return result;
}

} // namespace

// Scanning in parts must not change a token, its kind or its line, even where a source ends in an
// unclosed quote or has no line feed at all.
TEST(TokenStreamTest, GivesTheScannersTokensAcrossParts) {
    // Sources of many scanning parts, and ends that stop the scan early.
    const std::vector<std::string> sources = {
        "",
        "let x = 1;",
        repeated("let x = \"a b\" + 1; /* note */ f(x, 2.5);\n", 300),
        repeated("x++;\n", 2000) + "y = 'unclosed",
        repeated("a+b", 700) + " last",
    };
    for (const auto& source : sources) {
        // Only the first 40 characters are printed on failure, because some sources are thousands
        // long.
        EXPECT_EQ(streamed(source), scannedAtOnce(source)) << source.substr(0, 40);
    }
}

TEST(TokenStreamTest, PassedTokensAreFreed) {
    std::vector<std::shared_ptr<Tokens::Token>> tokens;
    // Weak pointers see whether a token still lives without keeping it alive.
    std::vector<std::weak_ptr<Tokens::Token>> watched;
    for (int index = 0; index < 2000; ++index) {
        tokens.push_back(std::make_shared<Tokens::Token>("t" + std::to_string(index), nullptr));
        watched.push_back(tokens.back());
    }
    // The vector must be moved, since a copy left here would own every token and none could
    // expire.
    TokenStream stream(std::move(tokens));
    stream.release(1500);
    EXPECT_TRUE(watched[0].expired());
    // 1499 is the last token before the release position and 1500 the first one kept.
    EXPECT_TRUE(watched[1499].expired());
    EXPECT_FALSE(watched[1500].expired());
    EXPECT_EQ(stream.at(1500)->getContent(), "t1500");
    EXPECT_EQ(stream.at(1999)->getContent(), "t1999");
    // Token 0 is gone, but its position still lies before the end: isEnd goes by the number of
    // tokens, not by which are still held.
    EXPECT_FALSE(stream.isEnd(0));
    EXPECT_TRUE(stream.isEnd(2000));
}
