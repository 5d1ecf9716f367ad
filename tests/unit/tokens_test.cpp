// Token records, the token tables and the two token managers.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "io/fileline.h"
#include "tokens/filetokenmanager.h"
#include "tokens/lineinfo.h"
#include "tokens/texttokenmanager.h"
#include "tokens/token.h"
#include "tokens/tokenlist.h"
#include "tokens/tokenmanager.h"
#include "tokens/tokentype.h"
#include "tokens/unusabletokenlist.h"

using namespace OrvoInterpreter;
using Tokens::FileTokenManager;
using Tokens::TextTokenManager;
using Tokens::TokenList;
using Tokens::UnusableTokenList;
using Types::TokenType;

namespace {

// Lets the tests walk the token kinds by number. It checks no range, so callers keep to 0 through
// 41.
TokenType kind(int number) { return static_cast<TokenType>(number); }

// A file in the test's temporary directory, removed again when the test ends.
class TemporaryFile {
public:
    // The process id keeps test processes running side by side apart, and the counter keeps files
    // within one process apart.
    explicit TemporaryFile(const std::string& content) {
        // Shared by all objects of the class, and atomic so that no two of them take the same
        // number.
        static std::atomic<int> counter{0};
        path = (std::filesystem::path(testing::TempDir()) /
                ("orvo_tokens_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".oc"))
                   .string();
        // Binary mode keeps carriage returns and zero bytes as given. The unnamed stream is closed
        // at the end of this statement, so the content is written out before a test opens the
        // file.
        std::ofstream(path, std::ios::binary) << content;
    }
    ~TemporaryFile() { std::filesystem::remove(path); }
    // A copy would hold the same path, and whichever object died first would delete the file under
    // the other.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // The reference is valid only as long as this object lives.
    const std::string& getPath() const { return path; }

private:
    std::string path;
};

// Every character from the cursor on, as (character, line) pairs.
std::vector<std::pair<char, long long>> drain(Tokens::TokenManager& manager) {
    // Starts with the current character, so that the first one is not skipped, and leaves the
    // cursor at the end.
    std::vector<std::pair<char, long long>> characters;
    // The loop ends on an empty optional, not on a character value, so a zero byte in the source
    // does not stop it.
    for (std::optional<IO::FileLine> current = manager.getCurrent(); current; current = manager.getNext()) {
        characters.emplace_back(current->getContent(), current->getLineNumber());
    }
    return characters;
}

} // namespace

// With no kind given, the token becomes a WORD whatever its text is.
TEST(TokenTest, TwoArgumentConstructorMakesAWord) {
    const Tokens::Token token("name", std::make_shared<Tokens::LineInfo>("", 7, 0));
    EXPECT_EQ(token.getType(), TokenType::WORD);
    EXPECT_EQ(token.getContent(), "name");
    EXPECT_EQ(token.getLineInfo()->getLineNumber(), 7);
    EXPECT_EQ(token.getLineInfo()->getCharNumber(), 0);
    EXPECT_EQ(token.getLineInfo()->getFile(), "");
}

// The position in the list is the number of the kind: ")" is 0, "," is 17 and "]" is 41. A change
// to the order of the enum shows up here.
TEST(TokenListTest, SymbolTextOfEveryKind) {
    const std::vector<std::string> expected = {
        ")", "(", "*", "/", "+", "-", "%", "=", "==", "!=", "<", "<=", ">", ">=", "{", "}", ";", ",",
        "",   // WORD
        "",   // 19, unused
        " ", "\t",
        "",   // TEXT
        "\"", "&&", "||", "~", "&", "|", "^", ".", "*=", "/=", "+=", "-=", "++", "--", "!",
        "", "", // LEFT_SHIFT and RIGHT_SHIFT have no symbol text
        "[", "]"};
    const TokenList list;
    // Must stop the test on a mismatch, because the loop below indexes the list up to 41.
    ASSERT_EQ(expected.size(), 42u);
    for (int number = 0; number < 42; ++number) {
        EXPECT_EQ(list.get(kind(number)), expected[number]) << "kind " << number;
        // A kind exists in the list exactly when it has a symbol text, so WORD, TEXT and the two
        // shifts do not.
        EXPECT_EQ(list.exists(kind(number)), !expected[number].empty()) << "kind " << number;
    }
}

// Text that is no symbol falls back to WORD. That includes "<<", since the shift kind has no text,
// and the single quote, since QUOTE's text is the double quote.
TEST(TokenListTest, KindOfText) {
    const TokenList list;
    const std::vector<std::pair<std::string, TokenType>> cases = {
        {"<=", TokenType::IF_UNDER_OR_EQUAL}, {"\"", TokenType::QUOTE}, {"||", TokenType::IF_OR},
        {" ", TokenType::SPACE},  {"name", TokenType::WORD},  {"", TokenType::WORD},
        {"<<", TokenType::WORD},  {"'", TokenType::WORD},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(list.get(text), expected) << "'" << text << "'";
        // The fallback to WORD is not a match, so exists is false for just those texts.
        EXPECT_EQ(list.exists(text), expected != TokenType::WORD) << "'" << text << "'";
    }
}

// The two comparisons differ for the single quote, the space and the tab: fastCompare accepts them
// as QUOTE, SPACE and TAB, while compare refuses them.
TEST(TokenListTest, CharacterComparisons) {
    const TokenList list;
    struct Case {
        char character;
        TokenType type;
        bool fast;
        bool plain;
    };
    // A single character never matches a kind whose symbol is longer or absent: '=' is EQUAL but
    // not IF_EQUAL, and '<' is not LEFT_SHIFT.
    const std::vector<Case> cases = {
        {'\'', TokenType::QUOTE, true, false}, {'"', TokenType::QUOTE, true, true},
        {' ', TokenType::SPACE, true, false},  {' ', TokenType::TAB, false, false},
        {'\t', TokenType::TAB, true, false},   {'\t', TokenType::SPACE, false, false},
        {'=', TokenType::EQUAL, true, true},   {'=', TokenType::IF_EQUAL, false, false},
        {'.', TokenType::DOT, true, true},     {'a', TokenType::WORD, false, false},
        {'<', TokenType::LEFT_SHIFT, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.fastCompare(c.character, c.type), c.fast) << "'" << c.character << "'";
        EXPECT_EQ(list.compare(c.character, c.type), c.plain) << "'" << c.character << "'";
    }
    EXPECT_TRUE(list.compare("<=", TokenType::IF_UNDER_OR_EQUAL));
    // WORD has an empty symbol text, yet an empty text must not count as equal to it.
    EXPECT_FALSE(list.compare("", TokenType::WORD));
    EXPECT_TRUE(list.fastCompare("\"", TokenType::QUOTE));
}

TEST(TokenListTest, AddOnlyGivesATextToAKindWithout) {
    TokenList list;
    list.add("<<", TokenType::LEFT_SHIFT);
    // EQUAL already has "=", so this call is ignored and the old text stays, whereas LEFT_SHIFT
    // had none and takes "<<".
    list.add("=>", TokenType::EQUAL);
    EXPECT_EQ(list.get(TokenType::LEFT_SHIFT), "<<");
    EXPECT_EQ(list.get(TokenType::EQUAL), "=");
    // Puts the built-in table back, which also drops the text added for LEFT_SHIFT.
    list.init();
    EXPECT_EQ(list.get(TokenType::LEFT_SHIFT), "");
}

TEST(UnusableTokenListTest, MembershipOfEveryKind) {
    const UnusableTokenList list;
    for (int number = 0; number < 42; ++number) {
        // Left out are 18 to 22, which are the word, the unused number, space, tab and text, and
        // also 39. Of the two shift kinds only the first, 38, is a member.
        const bool member = number <= 17 || (number >= 23 && number <= 38) || number == 40 || number == 41;
        EXPECT_EQ(list.tokenExists(kind(number)), member) << "kind " << number;
        // The fast lookup must agree with the plain one for every kind.
        EXPECT_EQ(list.fastTokenExists(kind(number)), member) << "kind " << number;
    }
}

// The character test is separate from the kind test: the space and the single quote end a word
// here, but the tab does not.
TEST(UnusableTokenListTest, WordEndingCharactersOverEveryByte) {
    const UnusableTokenList list;
    const std::string wordEnds = ")(*/-%=<>{};,'.!+&| ^~[]\"";
    // The counter is an int because a char could not hold 256 and the loop would never end. Bytes
    // from 128 up may become negative characters, and these must be answered with false, too.
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        EXPECT_EQ(list.exists(character), wordEnds.find(character) != std::string::npos) << "byte " << byte;
    }
}

// Unlike the single-character test, this one accepts a tab, because it goes by the symbol texts.
// The empty text and "<<" belong to no kind with a symbol and are refused.
TEST(UnusableTokenListTest, TextsCountWhenTheyAreSymbolTexts) {
    const UnusableTokenList list;
    const std::vector<std::pair<std::string, bool>> cases = {
        {" ", true}, {"\t", true}, {"\"", true}, {"<=", true}, {".", true}, {"_", false}, {"", false}, {"<<", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(list.exists(text), expected) << "'" << text << "'";
    }
}

// SPACE is no member at first. Adding it twice does no harm, and TAB, its neighbour, stays out.
TEST(UnusableTokenListTest, AddedKindBecomesAMember) {
    UnusableTokenList list;
    list.add(TokenType::SPACE);
    list.add(TokenType::SPACE);
    EXPECT_TRUE(list.tokenExists(TokenType::SPACE));
    EXPECT_FALSE(list.tokenExists(TokenType::TAB));
}

// One source and the (character, line) pairs a manager must give for it. The label becomes part of
// the test's name, so it may hold only letters and digits, and it must be unique.
struct ManagerCase {
    std::string label;
    std::string source;
    bool fromFile;
    std::vector<std::pair<char, long long>> expected;
};

// Has no members of its own; it only ties the parameter type to the suite.
class TokenManagerContentTest : public testing::TestWithParam<ManagerCase> {};

TEST_P(TokenManagerContentTest, CharactersAndLines) {
    const ManagerCase& c = GetParam();
    std::vector<std::pair<char, long long>> characters;
    if (c.fromFile) {
        // Declared before the manager, so it is destroyed after it, and the file exists for the
        // manager's whole life.
        const TemporaryFile file(c.source);
        FileTokenManager manager(file.getPath());
        characters = drain(manager);
        // Asked after the cursor has run to the end, so this also checks that isEmpty is about the
        // source and not about what is left to read.
        EXPECT_EQ(manager.isEmpty(), c.expected.empty());
    } else {
        TextTokenManager manager(c.source);
        characters = drain(manager);
        EXPECT_EQ(manager.isEmpty(), c.expected.empty());
    }
    EXPECT_EQ(characters, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, TokenManagerContentTest,
    testing::Values(
        ManagerCase{"FileDropsLineFeeds", "ab\ncd", true, {{'a', 1}, {'b', 1}, {'c', 2}, {'d', 2}}},
        ManagerCase{"FileKeepsCarriageReturns", "ab\r\ncd\r\n", true,
                    {{'a', 1}, {'b', 1}, {'\r', 1}, {'c', 2}, {'d', 2}, {'\r', 2}}},
        ManagerCase{"FileCountsEmptyLines", "\n\nx", true, {{'x', 3}}},
        ManagerCase{"FileKeepsZeroBytes", std::string("a\0b", 3), true, {{'a', 1}, {'\0', 1}, {'b', 1}}},
        ManagerCase{"FileEmpty", "", true, {}},
        ManagerCase{"FileOnlyLineFeeds", "\n\n\n", true, {}},
        ManagerCase{"TextKeepsLineFeedOnTheLineItBegins", "ab\ncd", false,
                    {{'a', 0}, {'b', 0}, {'\n', 1}, {'c', 1}, {'d', 1}}},
        ManagerCase{"TextEmpty", "", false, {}}),
    [](const testing::TestParamInfo<ManagerCase>& info) { return info.param.label; });

// A file that cannot be opened acts as an empty one: nothing is thrown, and every way of reading
// gives an empty optional.
TEST(FileTokenManagerTest, MissingFileIsEmpty) {
    FileTokenManager manager((std::filesystem::path(testing::TempDir()) / "orvo_no_such_file.oc").string());
    EXPECT_TRUE(manager.isEmpty());
    EXPECT_TRUE(manager.isEnd());
    EXPECT_FALSE(manager.getCurrent());
    EXPECT_FALSE(manager.peak());
    EXPECT_FALSE(manager.getNext());
    EXPECT_FALSE(manager.getPrev());
}

// A directory has a valid path but no content to read, and it is treated like an empty file.
TEST(FileTokenManagerTest, DirectoryGivesNoCharacters) {
    FileTokenManager manager(testing::TempDir());
    EXPECT_TRUE(manager.isEmpty());
    EXPECT_TRUE(manager.isEnd());
}

TEST(FileTokenManagerTest, LinesAcrossReadChunks) {
    // Long enough to cross several internal read blocks, with line feeds landing on their edges.
    std::string content;
    // Line lengths run from 1 to 97 and start over, so line feeds fall at ever-changing offsets.
    // The first line is "x", the second "xx".
    for (int line = 0; line < 3000; ++line) {
        content += std::string(line % 97 + 1, 'x') + "\n";
    }
    content += "end";
    const TemporaryFile file(content);
    FileTokenManager manager(file.getPath());
    const auto characters = drain(manager);
    // Only the 3000 line feeds may be missing; a character lost or doubled at the edge of a block
    // would change the size.
    ASSERT_EQ(characters.size(), content.size() - 3000);
    EXPECT_EQ(characters.back(), std::make_pair('d', 3001LL));
    EXPECT_EQ(characters[0], std::make_pair('x', 1LL));
    EXPECT_EQ(characters[1], std::make_pair('x', 2LL));
    EXPECT_EQ(characters[3], std::make_pair('x', 3LL));
}

// Once the cursor has passed the only character, neither prev nor getPrev brings it back, and the
// manager stays at its end.
TEST(TextTokenManagerTest, CursorOverASingleCharacter) {
    TextTokenManager manager("x");
    ASSERT_TRUE(manager.getCurrent());
    EXPECT_EQ(manager.getCurrent()->getContent(), 'x');
    EXPECT_FALSE(manager.peak());
    // A failed getPrev leaves the cursor on 'x', so the getNext after it is what moves past the
    // end.
    EXPECT_FALSE(manager.getPrev());
    EXPECT_FALSE(manager.getNext());
    EXPECT_TRUE(manager.isEnd());
    manager.prev();
    EXPECT_TRUE(manager.isEnd());
    EXPECT_FALSE(manager.getPrev());
    EXPECT_TRUE(manager.isEnd());
}

TEST(TextTokenManagerTest, CursorMovesWithinBounds) {
    TextTokenManager manager("abc");
    // At the first character prev does nothing, and the same holds for getPrev below, which gives
    // an empty optional.
    manager.prev();
    EXPECT_EQ(manager.getCurrent()->getContent(), 'a');
    EXPECT_FALSE(manager.getPrev());
    EXPECT_EQ(manager.getCurrent()->getContent(), 'a');
    // Looks ahead without moving: the getNext that follows gives the same 'b'.
    EXPECT_EQ(manager.peak()->getContent(), 'b');
    EXPECT_EQ(manager.getNext()->getContent(), 'b');
    EXPECT_EQ(manager.getPrev()->getContent(), 'a');
    manager.next();
    manager.next();
    EXPECT_EQ(manager.getCurrent()->getContent(), 'c');
    EXPECT_FALSE(manager.peak());
    // Goes from 'c' to 'b', so the two steps after it lead over 'c' to just past the end.
    manager.prev();
    EXPECT_EQ(manager.getCurrent()->getContent(), 'b');
    manager.next();
    manager.next();
    EXPECT_TRUE(manager.isEnd());
    // A further step at the end has no effect.
    manager.next();
    EXPECT_TRUE(manager.isEnd());
    EXPECT_FALSE(manager.getCurrent());
    // The text still has characters although the cursor has passed them all; only isEnd depends on
    // the cursor.
    EXPECT_FALSE(manager.isEmpty());
}

TEST(FileTokenManagerTest, LinesFollowTheCursorBothWays) {
    const TemporaryFile file("ab\n\nc\nd");
    FileTokenManager manager(file.getPath());
    using Seen = std::pair<char, long long>;
    // Turns an empty optional into ('-', -1), so a character missing by mistake fails the
    // comparison instead of being dereferenced.
    const auto seen = [](const std::optional<IO::FileLine>& line) {
        return line ? Seen(line->getContent(), line->getLineNumber()) : Seen('-', -1);
    };
    EXPECT_EQ(seen(manager.getCurrent()), Seen('a', 1));
    EXPECT_EQ(seen(manager.getNext()), Seen('b', 1));
    EXPECT_EQ(seen(manager.peak()), Seen('c', 3));
    EXPECT_EQ(seen(manager.getNext()), Seen('c', 3));
    EXPECT_EQ(seen(manager.getPrev()), Seen('b', 1));
    EXPECT_EQ(seen(manager.getPrev()), Seen('a', 1));
    manager.next();
    manager.next();
    EXPECT_EQ(seen(manager.peak()), Seen('d', 4));
    manager.prev();
    EXPECT_EQ(seen(manager.getCurrent()), Seen('b', 1));
    EXPECT_EQ(seen(manager.getNext()), Seen('c', 3));
    EXPECT_EQ(seen(manager.getNext()), Seen('d', 4));
    EXPECT_EQ(seen(manager.getNext()), Seen('-', -1));
}
