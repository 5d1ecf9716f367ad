// NodeType: the kind number that Node::getType gives for each node class.
#pragma once

namespace OrvoInterpreter::Nodes {

// Unscoped and based on int, so that a getType declared as int can return an enumerator without a
// cast, as NumberNode's does. Each number is written out, so a kind can be added without shifting
// the numbers of those after it.
enum NodeType : int {
    ADD_CONST_NODE = 0,
    ADD_NODE = 1,
    ADD_VAR_NODE = 2,
    BITWISE_COMPLEMENT_NODE = 3,
    BITWISE_AND_NODE = 4,
    BITWISE_OR_NODE = 5,
    BITWISE_XOR_NODE = 6,
    BRACKET_NODE = 7,
    DECREMENT_NODE = 8,
    DIV_NODE = 9,
    EQUAL_NODE = 10,
    GET_FUNC_NODE = 11,
    GET_VAR_NODE = 12,
    IF_AND_NODE = 13,
    IF_EQUAL_NODE = 14,
    IF_NODE = 15,
    IF_NOT_EQUAL_NODE = 16,
    IF_OR_NODE = 17,
    IF_OVER_NODE = 18,
    IF_OVER_OR_EQUAL_NODE = 19,
    IF_UNDER_NODE = 20,
    IF_UNDER_OR_EQUAL_NODE = 21,
    INCREMENT_NODE = 22,
    MOD_NODE = 23,
    MUL_NODE = 24,
    NUMBER_NODE = 25,
    RUN_NODE = 26,
    SEMICOLON_NODE = 27,
    SET_RETURN_NODE = 28,
    SET_VAR_NODE = 29,
    SUB_NODE = 30,
    TEXT_NODE = 31,
    UNARY_MINUS_NODE = 32,
    UNARY_NOT_NODE = 33,
    WHILE_NODE = 34,
    LEFT_SHIFT_NODE = 35,
    RIGHT_SHIFT_NODE = 36,
    ARRAY_GET_NODE = 37,
    ARRAY_SET_NODE = 38,
    // NodeFactory has no Create operation of this kind's name.
    IMPORT_NODE = 39,
};

} // namespace OrvoInterpreter::Nodes
