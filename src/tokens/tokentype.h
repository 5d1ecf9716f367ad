// TokenType: the numbered kinds of token; the numbers are fixed because
// TokenList keys its symbol texts by them.
#pragma once

namespace OrvoInterpreter::Types {

enum class TokenType : short {
    CLOSE_BRACKET = 0,
    OPEN_BRACKET = 1,
    MUL = 2,
    DIV = 3,
    ADD = 4,
    SUB = 5,
    MOD = 6,
    EQUAL = 7,
    IF_EQUAL = 8,
    IF_NOT_EQUAL = 9,
    IF_UNDER = 10,
    IF_UNDER_OR_EQUAL = 11,
    IF_OVER = 12,
    IF_OVER_OR_EQUAL = 13,
    OPEN_CURLY_BRACKET = 14,
    CLOSE_CURLY_BRACKET = 15,
    SEMICOLON = 16,
    COMMA = 17,
    WORD = 18,
    // 19 is left unused so that the later kinds keep their numbers.
    SPACE = 20,
    TAB = 21,
    TEXT = 22,
    QUOTE = 23,
    IF_AND = 24,
    IF_OR = 25,
    BITWISE_COMPLEMENT = 26,
    BITWISE_AND = 27,
    BITWISE_OR = 28,
    BITWISE_XOR = 29,
    DOT = 30,
    MUL_EQUAL = 31,
    DIV_EQUAL = 32,
    ADD_EQUAL = 33,
    SUB_EQUAL = 34,
    INCREMENT = 35,
    DECREMENT = 36,
    NOT = 37,
    LEFT_SHIFT = 38,
    RIGHT_SHIFT = 39,
    OPEN_SQUARE_BRACKET = 40,
    CLOSE_SQUARE_BRACKET = 41,
};

} // namespace OrvoInterpreter::Types
