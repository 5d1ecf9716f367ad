// The scanner: source text in, token kinds, contents and lines out.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tokens/filetokenmanager.h"
#include "tokens/scanner.h"
#include "tokens/texttokenmanager.h"
#include "tokens/token.h"
#include "tokens/tokentype.h"

using namespace OrvoInterpreter;
using Tokens::Scanner;
using T = Types::TokenType;

namespace {

// Feeds source text to the scanner and compares the kind, content and line of every token that
// comes out. A source reaches it either as a text, whose lines count from 0, or through a
// temporary file, whose lines count from 1, and both paths end in summarise, which flattens the
// tokens into plain values. Tables of labelled cases drive most checks, with one parameterised
// suite for each path. The tests at the end cover a missing file, reuse of one scanner, the
// classes of all byte values and a very large source.
struct Expected {
    T type;
    std::string content;
    long long line;

    // Compares all three fields. The vector comparison inside EXPECT_EQ relies on it.
    bool operator==(const Expected&) const = default;
};

// Lets a failed comparison print readable tokens. The kind appears as its number in the
// enumeration.
std::ostream& operator<<(std::ostream& out, const Expected& token) {
    return out << "{kind " << static_cast<int>(token.type) << ", \"" << token.content << "\", line " << token.line
               << "}";
}

// Copies out what the cases compare and checks on the way, for every token, the two fields that
// are the same everywhere.
std::vector<Expected> summarise(const std::vector<std::shared_ptr<Tokens::Token>>& tokens) {
    std::vector<Expected> summary;
    for (const auto& token : tokens) {
        // The scanner never names a file or a column.
        EXPECT_EQ(token->getLineInfo()->getFile(), "");
        EXPECT_EQ(token->getLineInfo()->getCharNumber(), 0);
        summary.push_back({token->getType(), token->getContent(), token->getLineInfo()->getLineNumber()});
    }
    return summary;
}

std::vector<Expected> scanText(const std::string& source) {
    Scanner scanner;
    return summarise(scanner.tokenize(std::make_shared<Tokens::TextTokenManager>(source)));
}

// The process id keeps parallel test processes apart and the counter keeps calls within one
// process apart: process 41 gets names ending in 41_0.oc, then 41_1.oc. No file is created, so a
// caller can also use the result as a path that does not exist.
std::string temporaryPath() {
    static std::atomic<int> counter{0};
    return (std::filesystem::path(testing::TempDir()) /
            ("orvo_scanner_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".oc"))
        .string();
}

std::vector<Expected> scanFile(const std::string& source) {
    const std::string path = temporaryPath();
    // The stream is a temporary that dies at the end of this statement, so the file is written and
    // closed before the scan. Binary mode matters for the cases with carriage returns.
    std::ofstream(path, std::ios::binary) << source;
    Scanner scanner;
    auto tokens = summarise(scanner.tokenize(std::make_shared<Tokens::FileTokenManager>(path)));
    std::filesystem::remove(path);
    return tokens;
}

struct ScanCase {
    std::string label;
    std::string source;
    std::vector<Expected> expected;
};

// Found by GoogleTest through the argument's namespace, so a case is printed as its label instead
// of a dump of its source and tokens.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.label; }

// The label becomes part of the test name, so it may hold only letters, digits and underscores and
// must be unique within its instantiation.
std::string caseName(const testing::TestParamInfo<ScanCase>& info) { return info.param.label; }

// Texts count lines from 0, so a one-line text puts every token on line 0.
std::vector<Expected> onLineZero(std::vector<std::pair<T, std::string>> tokens) {
    std::vector<Expected> expected;
    // The list was taken by value, so its contents can be moved out instead of copied.
    for (auto& [type, content] : tokens) {
        expected.push_back({type, std::move(content), 0});
    }
    return expected;
}

} // namespace

class TextScanTest : public testing::TestWithParam<ScanCase> {};

// Covers the text path. All the tables instantiated on this fixture therefore expect lines counted
// from 0.
TEST_P(TextScanTest, Tokens) { EXPECT_EQ(scanText(GetParam().source), GetParam().expected); }

// An operator takes at most two characters, scanned from the left: "===" gives "==" and "=", and
// "x+++y" gives x, "++", "+" and y. Both shift tokens have an empty content, so "<<=" is an empty
// LEFT_SHIFT followed by "=". There is no line comment, and "//" is simply two divisions. The
// EndsWith rows put a character that could start a longer token at the very end, where there is
// nothing left to look ahead to.
INSTANTIATE_TEST_SUITE_P(
    DispatchRows, TextScanTest,
    testing::Values(
        ScanCase{"OpenBracket", "(", onLineZero({{T::OPEN_BRACKET, "("}})},
        ScanCase{"CloseBracket", ")", onLineZero({{T::CLOSE_BRACKET, ")"}})},
        ScanCase{"Semicolon", ";", onLineZero({{T::SEMICOLON, ";"}})},
        ScanCase{"Mul", "*", onLineZero({{T::MUL, "*"}})},
        ScanCase{"MulEqual", "*=", onLineZero({{T::MUL_EQUAL, "*="}})},
        ScanCase{"Div", "/", onLineZero({{T::DIV, "/"}})},
        ScanCase{"DivEqual", "/=", onLineZero({{T::DIV_EQUAL, "/="}})},
        ScanCase{"NoLineComment", "//", onLineZero({{T::DIV, "/"}, {T::DIV, "/"}})},
        ScanCase{"Mod", "%", onLineZero({{T::MOD, "%"}})},
        ScanCase{"Add", "+", onLineZero({{T::ADD, "+"}})},
        ScanCase{"AddEqual", "+=", onLineZero({{T::ADD_EQUAL, "+="}})},
        ScanCase{"Increment", "++", onLineZero({{T::INCREMENT, "++"}})},
        ScanCase{"AddEqualBeforeIncrement", "+=+", onLineZero({{T::ADD_EQUAL, "+="}, {T::ADD, "+"}})},
        ScanCase{"Sub", "-", onLineZero({{T::SUB, "-"}})},
        ScanCase{"SubEqual", "-=", onLineZero({{T::SUB_EQUAL, "-="}})},
        ScanCase{"Decrement", "--", onLineZero({{T::DECREMENT, "--"}})},
        ScanCase{"Equal", "=", onLineZero({{T::EQUAL, "="}})},
        ScanCase{"IfEqual", "==", onLineZero({{T::IF_EQUAL, "=="}})},
        ScanCase{"TripleEqual", "===", onLineZero({{T::IF_EQUAL, "=="}, {T::EQUAL, "="}})},
        ScanCase{"BitwiseAnd", "&", onLineZero({{T::BITWISE_AND, "&"}})},
        ScanCase{"IfAnd", "&&", onLineZero({{T::IF_AND, "&&"}})},
        ScanCase{"BitwiseOr", "|", onLineZero({{T::BITWISE_OR, "|"}})},
        ScanCase{"IfOr", "||", onLineZero({{T::IF_OR, "||"}})},
        ScanCase{"BitwiseXor", "^", onLineZero({{T::BITWISE_XOR, "^"}})},
        ScanCase{"Not", "!", onLineZero({{T::NOT, "!"}})},
        ScanCase{"IfNotEqual", "!=", onLineZero({{T::IF_NOT_EQUAL, "!="}})},
        ScanCase{"IfUnder", "<", onLineZero({{T::IF_UNDER, "<"}})},
        ScanCase{"IfUnderOrEqual", "<=", onLineZero({{T::IF_UNDER_OR_EQUAL, "<="}})},
        ScanCase{"LeftShiftHasNoContent", "<<", onLineZero({{T::LEFT_SHIFT, ""}})},
        ScanCase{"LeftShiftThenEqual", "<<=", onLineZero({{T::LEFT_SHIFT, ""}, {T::EQUAL, "="}})},
        ScanCase{"IfOver", ">", onLineZero({{T::IF_OVER, ">"}})},
        ScanCase{"IfOverOrEqual", ">=", onLineZero({{T::IF_OVER_OR_EQUAL, ">="}})},
        ScanCase{"RightShiftHasNoContent", ">>", onLineZero({{T::RIGHT_SHIFT, ""}})},
        ScanCase{"Complement", "~", onLineZero({{T::BITWISE_COMPLEMENT, "~"}})},
        ScanCase{"CloseCurly", "}", onLineZero({{T::CLOSE_CURLY_BRACKET, "}"}})},
        ScanCase{"OpenCurly", "{", onLineZero({{T::OPEN_CURLY_BRACKET, "{"}})},
        ScanCase{"Comma", ",", onLineZero({{T::COMMA, ","}})},
        ScanCase{"OpenSquare", "[", onLineZero({{T::OPEN_SQUARE_BRACKET, "["}})},
        ScanCase{"CloseSquare", "]", onLineZero({{T::CLOSE_SQUARE_BRACKET, "]"}})},
        ScanCase{"OperatorsBetweenWords", "a<=b", onLineZero({{T::WORD, "a"}, {T::IF_UNDER_OR_EQUAL, "<="}, {T::WORD, "b"}})},
        ScanCase{"ShiftBetweenWords", "a<<b", onLineZero({{T::WORD, "a"}, {T::LEFT_SHIFT, ""}, {T::WORD, "b"}})},
        ScanCase{"IncrementThenAdd", "x+++y",
                 onLineZero({{T::WORD, "x"}, {T::INCREMENT, "++"}, {T::ADD, "+"}, {T::WORD, "y"}})},
        ScanCase{"MinusIsNeverPartOfAWord", "-5", onLineZero({{T::SUB, "-"}, {T::WORD, "5"}})},
        ScanCase{"EndsWithEqual", "a=", onLineZero({{T::WORD, "a"}, {T::EQUAL, "="}})},
        ScanCase{"EndsWithDiv", "a/", onLineZero({{T::WORD, "a"}, {T::DIV, "/"}})},
        ScanCase{"EndsWithUnder", "a<", onLineZero({{T::WORD, "a"}, {T::IF_UNDER, "<"}})},
        ScanCase{"EndsWithAnd", "a&", onLineZero({{T::WORD, "a"}, {T::BITWISE_AND, "&"}})},
        ScanCase{"EndsWithBar", "|", onLineZero({{T::BITWISE_OR, "|"}})},
        ScanCase{"Declaration", "let x=5;",
                 onLineZero({{T::WORD, "let"}, {T::WORD, "x"}, {T::EQUAL, "="}, {T::WORD, "5"}, {T::SEMICOLON, ";"}})}),
    caseName);

// A blank ends a word, but a tab is dropped without ending it, so "let", a tab and "x" give the
// single word letx. Numbers have no kind of their own and come out as words, dots included. The
// zero-byte row passes its length to std::string, since the constructor without a length would
// stop at that byte.
INSTANTIATE_TEST_SUITE_P(
    Words, TextScanTest,
    testing::Values(
        ScanCase{"Empty", "", {}},
        ScanCase{"BlanksOnly", "   ", {}},
        ScanCase{"TabsOnly", "\t\t", {}},
        ScanCase{"DotsJoinNumbers", "1.2.3 .5 a.b.c", onLineZero({{T::WORD, "1.2.3"}, {T::WORD, ".5"}, {T::WORD, "a.b.c"}})},
        ScanCase{"DigitsAndLetters", "12abc", onLineZero({{T::WORD, "12abc"}})},
        ScanCase{"OddWordCharacters", "_$#:?@\\", onLineZero({{T::WORD, "_$#:?@\\"}})},
        ScanCase{"HighBytesAreWordCharacters", "\xCE\xB3+1", onLineZero({{T::WORD, "\xCE\xB3"}, {T::ADD, "+"}, {T::WORD, "1"}})},
        ScanCase{"ZeroByteIsAWordCharacter", std::string("a\0b", 3), onLineZero({{T::WORD, std::string("a\0b", 3)}})},
        ScanCase{"TabJoinsWords", "let\tx", onLineZero({{T::WORD, "letx"}})},
        ScanCase{"TabBeforeOperator", "a\t;", onLineZero({{T::WORD, "a"}, {T::SEMICOLON, ";"}})},
        ScanCase{"CarriageReturnIsAWordCharacter", "a\rb c", onLineZero({{T::WORD, "a\rb"}, {T::WORD, "c"}})}),
    caseName);

// Either quote closes a literal, and a backslash keeps the next character as it is, so "\n" inside
// one yields just n. The character right after a closing quote is lost unless it is an operator or
// a blank or starts a comment. This explains 'it's': the apostrophe closes "it", the s is lost and
// the last quote opens an empty literal. It also explains the adjacent literals, where the second
// opening quote is lost and b and c become words. A quote that directly follows a word ends the
// word and is dropped.
INSTANTIATE_TEST_SUITE_P(
    TextLiterals, TextScanTest,
    testing::Values(
        ScanCase{"CallWithLiteral", "print(\"hi\");",
                 onLineZero({{T::WORD, "print"}, {T::OPEN_BRACKET, "("}, {T::TEXT, "hi"}, {T::CLOSE_BRACKET, ")"},
                             {T::SEMICOLON, ";"}})},
        ScanCase{"SingleQuoted", "'a b'", onLineZero({{T::TEXT, "a b"}})},
        ScanCase{"EitherQuoteCloses", "\"ab'", onLineZero({{T::TEXT, "ab"}})},
        ScanCase{"ApostropheEndsSingleQuoted", "'it's'", onLineZero({{T::TEXT, "it"}, {T::TEXT, ""}})},
        ScanCase{"OperatorCharactersInside", "\"a+b;/*c*/\"", onLineZero({{T::TEXT, "a+b;/*c*/"}})},
        ScanCase{"EscapedDoubleQuote", "\"say \\\"hi\\\"\"", onLineZero({{T::TEXT, "say \"hi\""}})},
        ScanCase{"EscapedSingleQuote", "'it\\'s'", onLineZero({{T::TEXT, "it's"}})},
        ScanCase{"EscapedBackslash", "\"a\\\\b\"", onLineZero({{T::TEXT, "a\\b"}})},
        ScanCase{"BackslashBeforeClosingQuoteEscapesIt", "\"a\\\\\\\"\"", onLineZero({{T::TEXT, "a\\\""}})},
        ScanCase{"NoEscapeSequences", "\"\\n\\t\"", onLineZero({{T::TEXT, "nt"}})},
        ScanCase{"BackslashAtEnd", "\"ab\\", onLineZero({{T::TEXT, "ab"}})},
        ScanCase{"Empty", "\"\"", onLineZero({{T::TEXT, ""}})},
        ScanCase{"Unclosed", "\"abc", onLineZero({{T::TEXT, "abc"}})},
        ScanCase{"LoneQuote", "\"", onLineZero({{T::TEXT, ""}})},
        ScanCase{"OperatorAfterClosingQuote", "\"a\"+\"b\"", onLineZero({{T::TEXT, "a"}, {T::ADD, "+"}, {T::TEXT, "b"}})},
        ScanCase{"TwoCharacterOperatorAfterClosingQuote", "\"a\"==b",
                 onLineZero({{T::TEXT, "a"}, {T::IF_EQUAL, "=="}, {T::WORD, "b"}})},
        ScanCase{"CommentAfterClosingQuote", "\"a\"/*x*/;", onLineZero({{T::TEXT, "a"}, {T::SEMICOLON, ";"}})},
        ScanCase{"BlankAfterClosingQuote", "\"a\" b", onLineZero({{T::TEXT, "a"}, {T::WORD, "b"}})},
        ScanCase{"WordCharacterAfterClosingQuoteIsLost", "\"a\"xy;", onLineZero({{T::TEXT, "a"}, {T::WORD, "y"}, {T::SEMICOLON, ";"}})},
        ScanCase{"LiteralRightAfterLiteral", "\"a\"\"b c\"", onLineZero({{T::TEXT, "a"}, {T::WORD, "b"}, {T::WORD, "c"}})},
        ScanCase{"QuoteAfterWordIsDropped", "say\"hi there\";",
                 onLineZero({{T::WORD, "say"}, {T::WORD, "hi"}, {T::WORD, "there"}, {T::SEMICOLON, ";"}})}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Comments, TextScanTest,
    testing::Values(
        ScanCase{"Empty", "/**/x;", onLineZero({{T::WORD, "x"}, {T::SEMICOLON, ";"}})},
        ScanCase{"ClosedByTwoStars", "/* note **/x;", onLineZero({{T::WORD, "x"}, {T::SEMICOLON, ";"}})},
        ScanCase{"OpeningStarDoesNotClose", "/*/x", {}},
        ScanCase{"BetweenWords", "a/* b */c", onLineZero({{T::WORD, "a"}, {T::WORD, "c"}})},
        ScanCase{"BetweenNumbers", "1/*2*/3", onLineZero({{T::WORD, "1"}, {T::WORD, "3"}})},
        ScanCase{"FirstCloseEndsIt", "/* a */ b */", onLineZero({{T::WORD, "b"}, {T::MUL, "*"}, {T::DIV, "/"}})},
        ScanCase{"UnclosedKeepsEarlierTokens", "a;/* rest", onLineZero({{T::WORD, "a"}, {T::SEMICOLON, ";"}})},
        ScanCase{"OpeningOnly", "/*", {}},
        ScanCase{"LineFeedEndsItInAText", "/* a\nb;", {{T::WORD, "b", 1}, {T::SEMICOLON, ";", 1}}}),
    caseName);

// A word gets the line reached when it ends, not the one where it began. In "a", line feed, "b"
// the count has moved from 0 to 1 by then.
INSTANTIATE_TEST_SUITE_P(
    TextLines, TextScanTest,
    testing::Values(
        // In a text the line feed is kept, and like any other control character it joins a word.
        ScanCase{"LineFeedJoinsAWord", "a\nb", {{T::WORD, "a\nb", 1}}},
        ScanCase{"WordTakesTheLineOfItsEnd", "a\n;", {{T::WORD, "a\n", 1}, {T::SEMICOLON, ";", 1}}},
        ScanCase{"LiteralTakesTheLineOfItsLastCharacter", "\"a\nb\"", {{T::TEXT, "a\nb", 1}}}),
    caseName);

class FileScanTest : public testing::TestWithParam<ScanCase> {};

// The same check as for texts, but through a file on disk, so lines count from 1 and line feeds
// never become part of a token.
TEST_P(FileScanTest, Tokens) { EXPECT_EQ(scanFile(GetParam().source), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    FileLines, FileScanTest,
    testing::Values(
        ScanCase{"LinesCountFromOne", "let x = 5;\nprint(x);\n",
                 {{T::WORD, "let", 1}, {T::WORD, "x", 1}, {T::EQUAL, "=", 1}, {T::WORD, "5", 1},
                  {T::SEMICOLON, ";", 1}, {T::WORD, "print", 2}, {T::OPEN_BRACKET, "(", 2}, {T::WORD, "x", 2},
                  {T::CLOSE_BRACKET, ")", 2}, {T::SEMICOLON, ";", 2}}},
        ScanCase{"NoFinalLineFeed", "x", {{T::WORD, "x", 1}}},
        ScanCase{"EmptyLinesAreCounted", "\n\nx;", {{T::WORD, "x", 3}, {T::SEMICOLON, ";", 3}}},
        ScanCase{"LineBreakSeparatesNothing", "ab\ncd", {{T::WORD, "abcd", 2}}},
        ScanCase{"WordEndedOnTheNextLine", "a\n b", {{T::WORD, "a", 2}, {T::WORD, "b", 2}}},
        ScanCase{"WordEndedByOperatorOnTheNextLine", "x\n+y", {{T::WORD, "x", 2}, {T::ADD, "+", 2}, {T::WORD, "y", 2}}},
        ScanCase{"OperatorTakesTheLineOfItsFirstCharacter", "a =\n=\nb",
                 {{T::WORD, "a", 1}, {T::IF_EQUAL, "==", 1}, {T::WORD, "b", 3}}},
        ScanCase{"CarriageReturnJoinsTheNextLine", "a\r\nb\r\n", {{T::WORD, "a\rb\r", 2}}},
        ScanCase{"CarriageReturnLineEnds", "x;\r\ny;\r\n",
                 {{T::WORD, "x", 1}, {T::SEMICOLON, ";", 1}, {T::WORD, "\ry", 2}, {T::SEMICOLON, ";", 2}, {T::WORD, "\r", 2}}},
        ScanCase{"CommentRunsAcrossLines", "/* a\nb */ c;", {{T::WORD, "c", 2}, {T::SEMICOLON, ";", 2}}},
        ScanCase{"LiteralAcrossLinesLosesTheLineFeed", "\"a\nb\";", {{T::TEXT, "ab", 2}, {T::SEMICOLON, ";", 2}}},
        ScanCase{"LiteralTakesItsLastCharactersLine", "\"ab\n\";", {{T::TEXT, "ab", 1}, {T::SEMICOLON, ";", 2}}},
        ScanCase{"EmptyLiteralTakesItsOpeningQuotesLine", "\n\"\"", {{T::TEXT, "", 2}}},
        ScanCase{"EmptyFile", "", {}}),
    caseName);

// The path is never created. The scan must come back with an empty list instead of throwing.
TEST(ScannerTest, MissingFileGivesNoTokens) {
    Scanner scanner;
    EXPECT_TRUE(scanner.tokenize(std::make_shared<Tokens::FileTokenManager>(temporaryPath())).empty());
}

// The first source ends inside an open literal. If that state survived, the c of the second scan
// would not come out as a word.
TEST(ScannerTest, EachScanStartsAfresh) {
    Scanner scanner;
    const auto first = scanner.tokenize(std::make_shared<Tokens::TextTokenManager>("a \"b"));
    const auto second = scanner.tokenize(std::make_shared<Tokens::TextTokenManager>("c"));
    // Summarised only after the second scan, which also shows that a later scan leaves the tokens
    // of an earlier one intact.
    EXPECT_EQ(summarise(first), onLineZero({{T::WORD, "a"}, {T::TEXT, "b"}}));
    EXPECT_EQ(summarise(second), onLineZero({{T::WORD, "c"}}));
}

TEST(ScannerTest, WordCharactersOverEveryByte) {
    const Scanner scanner;
    // The tab counts as allowed here; the scan drops it before this test is made.
    const std::string nonWord = "()*/-%=<>{};,!+&|^~[]'\" ";
    // Counts in an int, because a char could never reach 256 and the loop would not end.
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        // Digits and the dot can be part of words, yet this method answers false for them, so they
        // have to be left out of the expectation separately.
        const bool digitOrDot = (character >= '0' && character <= '9') || character == '.';
        EXPECT_EQ(scanner.isAllowedCharacter(character), !digitOrDot && nonWord.find(character) == std::string::npos)
            << "byte " << byte;
    }
}

// The sizes are large enough that a scanner calling itself once per character or token would risk
// exhausting the stack.
TEST(ScannerTest, HugeSourceScansWithoutRecursion) {
    // 100,000 lines, then a megabyte-long comment and a megabyte-long unclosed literal.
    std::string source;
    for (int count = 0; count < 100'000; ++count) {
        source += "x=1;\n";
    }
    // The stars inside the comment each look like the start of its end, and the literal after it
    // is never closed, so both run to their full length.
    source += "/*" + std::string(1'000'000, '*') + "*/\"" + std::string(1'000'000, 'y');
    const std::string path = temporaryPath();
    std::ofstream(path, std::ios::binary) << source;
    Scanner scanner;
    const auto tokens = scanner.tokenize(std::make_shared<Tokens::FileTokenManager>(path));
    std::filesystem::remove(path);
    // Each line gives four tokens, x, "=", 1 and ";", which makes 400,000. The comment adds none
    // and the literal adds one. Asserted, because the checks below index into the list.
    ASSERT_EQ(tokens.size(), 100'000u * 4 + 1);
    EXPECT_EQ(tokens[3]->getLineInfo()->getLineNumber(), 1);
    EXPECT_EQ(tokens[4]->getLineInfo()->getLineNumber(), 2);
    EXPECT_EQ(tokens.back()->getType(), T::TEXT);
    EXPECT_EQ(tokens.back()->getContent().size(), 1'000'000u);
    // 100,000 line feeds come before the literal, and counting starts at 1.
    EXPECT_EQ(tokens.back()->getLineInfo()->getLineNumber(), 100'001);
}
