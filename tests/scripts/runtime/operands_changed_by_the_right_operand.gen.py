#!/usr/bin/env python3
"""Prints the script of the case: every binary operator, with a left operand that the
right operand changes (or not) while it runs, in every context a value is used in; and
element stores whose value changes the index. An operation reads its left operand's
object only after the right operand has run, and a store takes the index's text only
after its value has run."""

OPERATORS = ["+", "-", "*", "/", "%", "&", "|", "^", "<<", ">>",
             "==", "!=", ">", ">=", "<", "<="]

# Each left operand with the right operands that can change what it reads.
LEFTS = {
    "g": ["g++", "g--", "set(10)", "inc(ref(g))", "getg()"],
    "getg()": ["g++", "set(10)", "inc(ref(g))"],
    "unref(ref(g))": ["g++", "set(10)"],
    "t[0]": ["sett(10)", "inc(ref(t[0]))", "t[0]"],
    "l": ["l++", "l--", "inc(ref(l))", "set(10)"],
    "p": ["p++", "inc(ref(p))"],
}

CONTEXTS = ["print", "let", "return", "number return", "argument", "builtin argument", "if", "while"]

PRELUDE = """let g = 6;
let t = array();
function set(v) { g = v; return 3; }
function sett(v) { t[0] = v; return 3; }
function inc(r) { r++; return 3; }
function getg() { return g; }
function id(a) { return a; }
function reset() { g = 6; t[0] = 6; return 0; }
"""


def statement(context, expression, label):
    if context == "print":
        return f"print({expression});"
    if context == "let":
        return f"let x = {expression}; print(x);"
    if context == "argument":
        return f"print(id({expression}));"
    if context == "builtin argument":
        return f"print(str({expression}));"
    if context == "while":
        return f"let n = 0; while (({expression}) && n < 1) {{ n++; }} print(n);"
    if context == "if":
        return f"if ({expression}) {{ print(\"true\"); }} else {{ print(\"false\"); }}"
    raise ValueError(context)


def main():
    out = [PRELUDE]
    number = 0
    for left, rights in LEFTS.items():
        for right in rights:
            for operator in OPERATORS:
                for context in CONTEXTS:
                    number += 1
                    expression = f"{left} {operator} {right}"
                    label = f"print(\"{number}: {left} {operator} {right} ({context})\");"
                    if left in ("l", "p") or context in ("return", "number return"):
                        declare = {"l": "let l = 6; ", "p": ""}.get(left, "")
                        parameters = "p" if left == "p" else ""
                        arguments = "6" if left == "p" else ""
                        if context in ("return", "number return"):
                            body = f"{declare}return {expression};"
                            use = f"print(f{number}({arguments}))" if context == "return" \
                                else f"print(f{number}({arguments}) + 0)"
                        else:
                            body = declare + statement(context, expression, label)
                            use = f"f{number}({arguments})"
                        out.append(f"function f{number}({parameters}) {{ {body} }}")
                        out.append(f"reset(); {label} {use};")
                    else:
                        out.append(f"reset(); {label} {statement(context, expression, label)}")
    for index in ["g", "g + 0", "getg()"]:
        for right in ["g++", "set(10)", "inc(ref(g))", "5"]:
            number += 1
            out.append(f"reset(); print(\"{number}: k[{index}] = {right}\"); "
                       f"let k = array(); k[{index}] = {right}; print(k);")
            number += 1
            out.append(f"reset(); print(\"{number}: k[1][{index}] = {right}\"); "
                       f"let k = array(); k[1][{index}] = {right}; print(k);")
    print("\n".join(out))


main()
