#include "tokens/scanner.h"

#include <optional>
#include <utility>

#include "helpers/poolallocator.h"
#include "helpers/typedetector.h"

namespace OrvoInterpreter::Tokens {

using Types::TokenType;

namespace {

bool isQuote(char character) { return character == '"' || character == '\''; }

} // namespace

Scanner::Scanner()
    : unusableTokenList(std::make_shared<UnusableTokenList>()), tokenList(std::make_shared<TokenList>()) {
    // Every character is tested once here rather than once per source character.
    for (int byte = 0; byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        if (tokenList->fastCompare(character, TokenType::SPACE)) {
            characterClasses[byte] = CharacterClass::Blank;
        } else if (tokenList->fastCompare(character, TokenType::TAB)) {
            characterClasses[byte] = CharacterClass::Tab;
        } else if (Helpers::TypeDetector::isNumeric(character) || tokenList->fastCompare(character, TokenType::DOT) ||
                   isAllowedCharacter(character)) {
            characterClasses[byte] = CharacterClass::Word;
        } else {
            characterClasses[byte] = CharacterClass::Symbol;
        }
    }
}

bool Scanner::isAllowedCharacter(char character) const {
    return !Helpers::TypeDetector::isNumeric(character) && !unusableTokenList->exists(character);
}

void Scanner::AddToken(TokenType type, std::shared_ptr<LineInfo> lineInfo) {
    tokens.push_back(std::allocate_shared<Token>(Helpers::PoolAllocator<Token>(), tokenList->get(type), type, std::move(lineInfo)));
}

void Scanner::AddToken(std::string text, TokenType type, std::shared_ptr<LineInfo> lineInfo) {
    tokens.push_back(std::allocate_shared<Token>(Helpers::PoolAllocator<Token>(), std::move(text), type, std::move(lineInfo)));
}

std::vector<std::shared_ptr<Token>> Scanner::tokenize(const std::shared_ptr<TokenManager>& manager) {
    begin();
    if (!manager || manager->isEmpty()) {
        return {};
    }
    while (step(*manager)) {
    }
    // Nothing reads the scanner's own vector after a scan, so it is handed over rather than copied.
    return std::exchange(tokens, {});
}

void Scanner::begin() {
    tokens.clear();
    buffer.clear();
    lastLineInfo.reset();
    stepLine = 0;
    finished = false;
}

std::vector<std::shared_ptr<Token>> Scanner::scanSome(TokenManager& manager, std::size_t count) {
    while (!finished && tokens.size() < count) {
        finished = !step(manager);
    }
    return std::exchange(tokens, {});
}

bool Scanner::step(TokenManager& manager) {
    if (manager.isEnd()) {
        flushWord(stepLine);
        return false;
    }
    const std::optional<IO::FileLine> current = manager.getCurrent();
    stepLine = current->getLineNumber();
    const char character = current->getContent();

    switch (classify(character)) {
    case CharacterClass::Blank:
        flushWord(stepLine);
        break;
    case CharacterClass::Tab:
        // A tab separates nothing: the characters around it join into one word.
        break;
    case CharacterClass::Word:
        buffer.push_back(character);
        break;
    case CharacterClass::Symbol:
        if (!buffer.empty()) {
            // A quote right after a word is dropped by the dispatch, so its
            // literal's content scans as ordinary characters.
            flushWord(stepLine);
            dispatch(manager, character, stepLine);
        } else if (isQuote(character)) {
            if (!readText(manager, stepLine)) {
                return false;
            }
            // The character right after the closing quote is dispatched
            // without being classified, so a word character there is lost.
            const std::optional<IO::FileLine> afterText = manager.getCurrent();
            dispatch(manager, afterText->getContent(), afterText->getLineNumber());
        } else {
            dispatch(manager, character, stepLine);
        }
        break;
    }
    manager.next();
    return true;
}

std::shared_ptr<LineInfo> Scanner::lineInfoAt(long long lineNumber) {
    // Nothing changes a token's LineInfo after the scan, so the tokens of one
    // line share one; a big script would otherwise pay an allocation per token.
    if (!lastLineInfo || lastLineInfo->getLineNumber() != lineNumber) {
        // Files name no source file in their tokens, and columns are not tracked.
        lastLineInfo = std::allocate_shared<LineInfo>(Helpers::PoolAllocator<LineInfo>(), "", lineNumber, 0);
    }
    return lastLineInfo;
}

void Scanner::flushWord(long long lineNumber) {
    if (buffer.empty()) {
        return;
    }
    AddToken(std::move(buffer), TokenType::WORD, lineInfoAt(lineNumber));
    buffer.clear();
}

bool Scanner::readText(TokenManager& manager, long long lineNumber) {
    manager.next();
    long long textLine = lineNumber;
    // Either quote closes a literal, whichever opened it.
    for (std::optional<IO::FileLine> current = manager.getCurrent(); current && !isQuote(current->getContent());
         current = manager.getNext()) {
        textLine = current->getLineNumber();
        if (current->getContent() != '\\') {
            buffer.push_back(current->getContent());
            continue;
        }
        // The byte after a backslash is taken as it is: there are no escape sequences.
        current = manager.getNext();
        if (!current) {
            break;
        }
        buffer.push_back(current->getContent());
    }
    AddToken(std::move(buffer), TokenType::TEXT, lineInfoAt(textLine));
    buffer.clear();
    // An unclosed literal runs to the end of the source and is still kept.
    manager.next();
    return !manager.isEnd();
}

void Scanner::dispatch(TokenManager& manager, char character, long long lineNumber) {
    if (const std::optional<TokenType> kind = operatorKind(manager, character)) {
        AddToken(*kind, lineInfoAt(lineNumber));
    }
}

std::optional<TokenType> Scanner::operatorKind(TokenManager& manager, char character) {
    switch (character) {
    case '(': return TokenType::OPEN_BRACKET;
    case ')': return TokenType::CLOSE_BRACKET;
    case ';': return TokenType::SEMICOLON;
    case '*': return consumeIfNext(manager, '=') ? TokenType::MUL_EQUAL : TokenType::MUL;
    case '/':
        if (isNext(manager, '*')) {
            skipBlockComment(manager);
            return std::nullopt;
        }
        return consumeIfNext(manager, '=') ? TokenType::DIV_EQUAL : TokenType::DIV;
    case '%': return TokenType::MOD;
    case '+':
        if (consumeIfNext(manager, '=')) {
            return TokenType::ADD_EQUAL;
        }
        return consumeIfNext(manager, '+') ? TokenType::INCREMENT : TokenType::ADD;
    case '-':
        if (consumeIfNext(manager, '=')) {
            return TokenType::SUB_EQUAL;
        }
        return consumeIfNext(manager, '-') ? TokenType::DECREMENT : TokenType::SUB;
    case '=': return consumeIfNext(manager, '=') ? TokenType::IF_EQUAL : TokenType::EQUAL;
    case '&': return consumeIfNext(manager, '&') ? TokenType::IF_AND : TokenType::BITWISE_AND;
    case '|': return consumeIfNext(manager, '|') ? TokenType::IF_OR : TokenType::BITWISE_OR;
    case '^': return TokenType::BITWISE_XOR;
    case '!': return consumeIfNext(manager, '=') ? TokenType::IF_NOT_EQUAL : TokenType::NOT;
    case '<':
        if (consumeIfNext(manager, '=')) {
            return TokenType::IF_UNDER_OR_EQUAL;
        }
        return consumeIfNext(manager, '<') ? TokenType::LEFT_SHIFT : TokenType::IF_UNDER;
    case '>':
        if (consumeIfNext(manager, '=')) {
            return TokenType::IF_OVER_OR_EQUAL;
        }
        return consumeIfNext(manager, '>') ? TokenType::RIGHT_SHIFT : TokenType::IF_OVER;
    case '~': return TokenType::BITWISE_COMPLEMENT;
    case '}': return TokenType::CLOSE_CURLY_BRACKET;
    case '{': return TokenType::OPEN_CURLY_BRACKET;
    case ',': return TokenType::COMMA;
    case '[': return TokenType::OPEN_SQUARE_BRACKET;
    case ']': return TokenType::CLOSE_SQUARE_BRACKET;
    default:
        // A quote after a word, or whatever follows a closing quote that is
        // no operator, is dropped.
        return std::nullopt;
    }
}

bool Scanner::isNext(const TokenManager& manager, char expected) {
    const std::optional<IO::FileLine> following = manager.peak();
    return following && following->getContent() == expected;
}

bool Scanner::consumeIfNext(TokenManager& manager, char expected) {
    if (!isNext(manager, expected)) {
        return false;
    }
    // The cursor is left on the second character; the step's own move passes it.
    manager.next();
    return true;
}

void Scanner::skipBlockComment(TokenManager& manager) {
    manager.next();
    // Only a text source holds line feeds, so in a file a comment runs across lines.
    for (std::optional<IO::FileLine> current = manager.getCurrent(); current && current->getContent() != '\n';) {
        current = manager.getNext();
        if (!current) {
            return;
        }
        if (current->getContent() == '*' && consumeIfNext(manager, '/')) {
            return;
        }
    }
}

} // namespace OrvoInterpreter::Tokens
