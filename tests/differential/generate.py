#!/usr/bin/env python3
"""Random OrvoCode programs for the differential tester (run.py).

generate(seed) gives one case: a dict with "kind" ("run", "format" or "text"), "script" (the
source, empty for text mode), "stdin" and "args" (the command-line words after the
interpreter, "{}" standing for the script's path). The same seed gives the same case on every
machine: only random.Random(seed) decides.

Every program ends by itself: loops count a counter of their own that nothing else touches
and that the first statement of the body steps, recursions take a literal depth that the
recursive call lowers, and functions call only functions generated before them (plus the
bounded recursions), under a budget of calls per program. Nothing reads a clock, the random
built-in, the environment, the shell or the network; files are only written in the working
directory, which the driver makes afresh for every run.

The weights lean toward what a change of the evaluator breaks: the order in which operands
with effects run, calls of every shape, copies against shared objects, references and
constants, errors and their stack traces.

    tests/differential/generate.py SEED            prints the case's script
    tests/differential/generate.py SEED --case     prints the whole case as JSON
"""

import argparse
import json
import random
import sys

NUMBER_LITERALS = [
    "0", "1", "2", "3", "4", "5", "7", "10", "12", "42", "100", "255", "1000",
    "0.5", "2.5", "1.25", "3.14159", ".5", "5.", "007", "1.50", "0.1", "0.001",
    "1000000", "2147483648", "4294967296", "9007199254740993", "123456789.987654321",
    "0.000001", "99999999", "65",
]
# Quoted the way they stand in the source. A quoted number is read as a number, so numeric
# texts come from str() and friends instead.
TEXT_LITERALS = [
    '""', '"a"', '"b"', '"abc"', '"Hello"', '"x y"', '" pad "', '"A-b_C"', '"é"',
    '"say \\"hi\\""', '"back\\\\slash"', '"k"', '"key"', '"10a"', '"  "', '"zZ"',
    '"[1,2]"', '"{\\"a\\":1}"',
]
# Compact texts for text mode, where a blank would split the word.
WORD_TEXTS = ['""', '"a"', '"abc"', '"Hi"', '"k"', '"é"', '"x_y"']
# Expressions whose numbers print in the interesting forms.
SPECIAL_NUMBERS = [
    "0 * -1", "-0", "0 / 0", "sqrt(-1)", "1 / 0", "0 - 1 / 0", "pow(10, 400)",
    "pow(10, 15)", "pow(10, 16)", "pow(10, -5)", "1 / 3", "2 / 3", "0 - 2 / 3",
    "1 / 3000000", "1000000 * 1000000", "0.1 + 0.2", "1 - 0.9", "123456.789",
    "1234567.891", "0.000001 * 0.001", "2147483648 * 3", "4294967296 * 4294967296",
    "PI", "e", "PI * 1000000", "9007199254740993 + 1", "0.999999999999", "1.0000000001",
    "-2.5", "100 / 7", "round(2.5)", "round(-2.5)", "floor(-0.5)", "ceil(-0.5)",
]
# Keys that only ever hold inner tables, apart from the flat keys below, so that a nested
# store does not fail on a number stored where it expects a table (some still do, through
# copies and effects).
NESTING_KEYS = ['"in"', '"m"', "5", "str(5)"]
KEY_EXPRESSIONS = [
    "0", "1", "2", "3", "10", '"a"', '"b"', '"k"', "str(1)", "str(2)", "str(1.5)",
    '"01"', '" 1"', '""', "1.5", "-1", '"B"', "str(10)", "0.5 + 0.5",
]
BINARY_OPERATORS = ["+", "-", "*", "/", "%", "<<", ">>", "==", "!=", "<", "<=", ">",
                    ">=", "&", "|", "^", "&&", "||"]
BITWISE = ["<<", ">>", "&", "|", "^", "%", "*", "/", "-"]
COMPOUND_OPERATORS = ["+=", "-=", "*=", "/="]
UNARY_MATHS = ["abs", "acos", "asin", "atan", "ceil", "cos", "exp", "sin", "sqrt", "tan",
               "floor", "log", "round", "lround"]
TYPE_TESTS = ["isIntType", "isDoubleType", "isStringType", "isArrayType", "isNumberType",
              "isInt", "isDouble", "isNumber", "toInt", "toDouble", "not"]
TEXT_ONE = ["len", "asc", "lTrim", "rTrim", "trim", "strRev", "toLower", "toUpper", "str",
            "toString"]
REGEX_PATTERNS = ['"a"', '"^a"', '"b$"', '"(a)(b)?"', '"[0-9]+"', '"\\\\d"', '"x*"',
                  '"(ab)+"', '"^(\\\\w+)$"', '"[A-Z]"', '"."', '""', '"(a|b)c"']
JSON_TEXTS = ['"[1,2,3]"', '"{\\"a\\":1,\\"b\\":[2,3]}"', '"[]"', '"{}"', '"\\"hi\\""',
              '"true"', '"[\\"x\\",{\\"y\\":2.5}]"', '"{\\"b\\":1,\\"a\\":2}"',
              '"[[1],[2,[3]]]"', '"[1.5,-2,1e3]"']
# Texts the reader refuses.
BAD_JSON_TEXTS = ['"null"', '"[1,"', '"abc"', '"{\\"a\\"}"', '""']
REPLACEMENTS = ['"-"', '"[$1]"', '"$&$&"', '""']
END_MARK = '"end of program"'
EVEN, ODD, RET, EMPTY = '"even"', '"odd"', '"ret"', '""'
# Calls that fail on purpose: no such function, or a built-in the table never registers.
MISSING_FUNCTIONS = ["toNumber", "replace", "arrayUnset", "nothere"]


class Scope:
    """The names a stretch of code may read: a function's parameters and locals, or none at
    the top level, over the program's globals."""

    def __init__(self, function=None):
        self.function = function
        self.locals = {}

    def top(self):
        return self.function is None


class Function:
    def __init__(self, name, shape, params, kinds):
        self.name = name
        self.shape = shape
        self.params = params
        self.kinds = kinds
        self.cost = 1
        # "depth": the first parameter is a recursion depth, called with a literal.
        self.depth_first = shape in ("recursive", "mutual", "deep_error")
        self.returns = shape not in ("no_return", "empty")
        self.partner = None


class Generator:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.globals = {}
        self.functions = []
        self.callable = []
        self.counter = 0
        self.loop_depth = 0
        self.loop_mult = 1
        self.budget = 0
        self.cost_here = 0
        self.scope = Scope()
        self.definitions = []
        self.nested_pairs = set()
        # Tables that may hold inner tables, which sort cannot compare.
        self.nested_tables = set()

    # Small helpers ------------------------------------------------------------------

    def chance(self, p):
        return self.r.random() < p

    def pick(self, items):
        return self.r.choice(items)

    def weighted(self, table):
        total = sum(weight for weight, _ in table)
        x = self.r.uniform(0, total)
        for weight, value in table:
            x -= weight
            if x <= 0:
                return value
        return table[-1][1]

    def fresh(self, prefix):
        self.counter += 1
        return f"{prefix}{self.counter}"

    def visible(self, kind=None):
        names = dict(self.globals)
        names.update(self.scope.locals)
        if kind is None:
            return list(names)
        return [name for name, k in names.items() if k == kind]

    def var(self, kind):
        names = self.visible(kind)
        if names:
            return self.pick(names)
        return None

    # Expressions --------------------------------------------------------------------

    def number(self):
        if self.chance(0.15):
            return self.pick(SPECIAL_NUMBERS)
        literal = self.pick(NUMBER_LITERALS)
        if self.chance(0.15):
            return "-" + literal
        return literal

    def text(self):
        if self.chance(0.2):
            return f"str({self.number()})"
        return self.pick(TEXT_LITERALS)

    def key(self):
        if self.chance(0.15):
            name = self.var("num")
            if name:
                return name
        return self.pick(KEY_EXPRESSIONS)

    def pattern(self):
        return '"k(7"' if self.chance(0.03) else self.pick(REGEX_PATTERNS)

    def json_text(self):
        return self.pick(BAD_JSON_TEXTS if self.chance(0.06) else JSON_TEXTS)

    def sortable(self):
        """A table that sort can take: one of numbers and texts only (tables do not compare)."""
        flat = [name for name in self.visible("table") if name not in self.nested_tables]
        if flat and self.chance(0.9):
            return self.pick(flat)
        return self.pick(['jsonDecode("[3,1,2]")', 'jsonDecode("[\\"b\\",\\"a\\",1]")',
                          'jsonDecode("{\\"x\\":2,\\"y\\":-1}")'] + self.visible("table"))

    def read_key(self):
        """A key that most tables hold: the program's tables start with 0, 1 and "a"."""
        if self.chance(0.93):
            return self.pick(["0", "1", "1", '"a"', "str(0)", '"1"', "0.5 + 0.5"])
        return self.key()

    def nest(self):
        return self.pick(NESTING_KEYS)

    def operand(self, kind, depth):
        expression = self.expr(kind, depth)
        if self.is_atomic(expression):
            return expression
        return f"({expression})"

    @staticmethod
    def is_atomic(expression):
        depth = 0
        quoted = False
        escaped = False
        for character in expression:
            if quoted:
                if escaped:
                    escaped = False
                elif character == "\\":
                    escaped = True
                elif character == '"':
                    quoted = False
                continue
            if character == '"':
                quoted = True
            elif character in "([":
                depth += 1
            elif character in ")]":
                depth -= 1
            elif depth == 0 and character in " -!~":
                return False
        return True

    def expr(self, kind="num", depth=2):
        if depth <= 0:
            return self.atom(kind)
        choice = self.weighted([
            (30, "atom"), (22, "binary"), (5, "unary"), (9, "call"), (9, "builtin"),
            (10, "effect"), (0.5, "element_store"),
        ])
        if choice == "atom":
            return self.atom(kind)
        if choice == "binary":
            if kind == "table":
                return self.atom(kind)
            return self.binary(kind, depth)
        if choice == "unary":
            return self.pick(["-", "!", "~", "- -", "+"]) + self.operand("num", depth - 1)
        if choice == "call":
            call = self.user_call(kind, depth)
            return call or self.atom(kind)
        if choice == "builtin":
            return self.builtin(kind, depth)
        if choice == "effect":
            return self.effect(depth)
        return self.element_store_expression(depth)

    def binary(self, kind, depth):
        operator = self.pick(BINARY_OPERATORS)
        if kind == "text" and self.chance(0.7):
            operator = "+"
        left_kind = kind if kind in ("num", "text") else "num"
        if self.chance(0.03):
            left_kind = self.pick(["num", "text", "table", "any"])
        right_kind = left_kind if self.chance(0.85) else self.pick(["num", "text"])
        if "text" in (left_kind, right_kind) and operator in BITWISE and self.chance(0.9):
            operator = self.pick(["+", "==", "!=", "<", ">=", "&&"])
        left = self.operand(left_kind, depth - 1)
        right = self.operand(right_kind, depth - 1)
        # The comparison levels cannot take another comparison to their right unbracketed,
        # and the looser operators take everything to their right: operands are atoms or
        # bracketed, so the grouping is what the text shows.
        return f"{left} {operator} {right}"

    def atom(self, kind):
        if kind == "any":
            kind = self.pick(["num", "num", "text", "table", "ref", "const"])
        roll = self.r.random()
        if kind == "num":
            if roll < 0.4:
                return self.number()
            name = self.var("num") or self.var("ref") or self.var("const")
            if roll < 0.5:
                table = self.var("table")
                if table:
                    return f"{table}[{self.read_key()}]"
            if roll < 0.58 and name and self.visible("num"):
                return self.pick(self.visible("num")) + self.pick(["++", "--"])
            if roll < 0.62:
                return self.pick(["true", "false", "PI", "e"])
            return name or self.number()
        if kind == "text":
            if roll < 0.6 or not self.var("text"):
                return self.text()
            return self.var("text")
        if kind == "table":
            name = self.var("table")
            if roll < 0.04 or not name:
                return self.pick(["array()", f"jsonDecode({self.json_text()})"])
            if roll < 0.25:
                return f"sort({self.sortable()})"
            if roll < 0.3:
                return f"ref({name})"
            return name
        if kind == "ref":
            return self.var("ref") or self.atom("num")
        if kind == "const":
            return self.var("const") or self.atom("num")
        return self.number()

    def effect(self, depth):
        """Operands whose evaluation changes what the other operand reads."""
        g = self.var("num") or "g"
        setters = [f for f in self.callable if f.shape == "setter"]
        changers = [f for f in self.callable if f.shape == "table_setter"]
        operator = self.pick(["+", "-", "*", "<", "==", "&&", "||", "/", "%", ">=", "&"])
        shapes = [
            (5, f"{g} {operator} {g}++"),
            (3, f"{g}++ {operator} {g}"),
            (2, f"{g} {operator} {g}--"),
            (2, f"{g}-- {operator} {g} {self.pick(['*', '+'])} {g}"),
            (2, f"({g} {operator} {g}++) {self.pick(['*', '+'])} {g}"),
            (1, f"-{g} {operator} {g}++"),
        ]
        ref = self.var("ref")
        if ref:
            shapes.append((2, f"{ref} {operator} {ref}++"))
        if setters:
            setter = self.pick(setters)
            value = self.number()
            shapes += [
                (5, f"{setter.target} {operator} {setter.name}({value})"),
                (2, f"{setter.name}({value}) {operator} {setter.target}"),
                (1, f"{setter.target} {operator} ({setter.name}({value}) + {setter.target})"),
            ]
        if changers:
            changer = self.pick(changers)
            shapes += [
                (4, f"{changer.target} {operator} {changer.name}({self.number()})"),
                (2, f"{changer.name}({self.number()}) {operator} {changer.target}"),
            ]
        table = self.var("table")
        if table:
            key = self.read_key()
            # An element store gives no value, so these end in an error line.
            shapes.append((0.3, f"{g} < ({table}[{key}] = {self.number()})"))
            shapes.append((0.2, f"{table}[{key}] {operator} ({table}[{key}] = {self.number()})"))
        return self.weighted(shapes)

    def element_store_expression(self, depth):
        table = self.var("table")
        if not table:
            return self.atom("num")
        return f"({table}[{self.key()}] = {self.expr('num', depth - 1)})"

    def builtin(self, kind, depth):
        d = depth - 1
        if kind == "text":
            table = [
                (3, lambda: f"{self.pick(TEXT_ONE[2:])}({self.operand('text', d)})"),
                (2, lambda: f"left({self.operand('text', d)}, {self.small()})"),
                (2, lambda: f"right({self.operand('text', d)}, {self.small()})"),
                (2, lambda: f"mid({self.operand('text', d)}, {self.small()}, {self.small()})"),
                (1, lambda: f"space({self.small()})"),
                (1, lambda: f"cha({self.pick(['65', '97', '0', '200', '-1', '256'])})"),
                (2, lambda: f"regexReplace({self.operand('text', d)}, {self.pattern()}, "
                            f"{self.pick(REPLACEMENTS)})"),
                (2, lambda: f"jsonEncode({self.operand(self.pick(['table', 'num', 'text']), d)})"),
                (1, lambda: f"str({self.operand('num', d)})"),
            ]
        elif kind == "table":
            table = [
                (2, lambda: f"sort({self.sortable()})"),
                (2, lambda: f"jsonDecode({self.json_text()})"),
                (1, lambda: f"regexMatch({self.operand('text', d)}, {self.pattern()})"),
                (1, lambda: "array()"),
            ]
        else:
            table = [
                (3, lambda: f"{self.pick(UNARY_MATHS)}({self.operand('num', d)})"),
                (2, lambda: f"{self.pick(['atan2', 'pow'])}({self.operand('num', d)}, {self.operand('num', d)})"),
                (2, lambda: f"{self.pick(['min', 'max'])}({', '.join(self.operand('num', d) for _ in range(self.r.randint(2, 4)))})"),
                (3, lambda: f"{self.pick(TYPE_TESTS)}({self.operand(self.pick(['num', 'text', 'table', 'any']), d)})"),
                (2, lambda: f"len({self.operand(self.pick(['text', 'num']), d)})"),
                (2, lambda: f"count({self.operand(self.pick(['table', 'table', 'text']), d)})"),
                (2, lambda: f"{self.pick(['inStr', 'inStrRev', 'strCmp'])}({self.operand('text', d)}, {self.operand('text', d)})"),
                (1, lambda: f"asc({self.operand('text', d)})"),
                (2, lambda: f"regexSearch({self.operand('text', d)}, {self.pattern()})"),
                (1, lambda: f"unref({self.operand(self.pick(['ref', 'num']), d)})"),
                (1, lambda: f"toInt({self.operand('text', d)})"),
            ]
        return self.weighted(table)()

    def small(self):
        if self.chance(0.1):
            return self.pick(["5", "-1", "2.5", "99", "-0.5", "2147483648"])
        return self.pick(["0", "1", "2", "len(\"a\")"])

    # Calls --------------------------------------------------------------------------

    def argument(self, kind, depth):
        roll = self.r.random()
        if roll < 0.06:
            name = self.var("num") or self.var("table")
            if name:
                return f"ref({name})"
        if roll < 0.07:
            quiet = [f for f in self.callable if f.shape in ("no_return", "empty")]
            if quiet:
                f = self.pick(quiet)
                return f"{f.name}({', '.join(self.argument(k, 0) for k in f.kinds)})"
        if roll < 0.14:
            kind = self.pick(["num", "text", "table", "ref", "const", "any"])
        return self.expr(kind, max(0, depth - 1))

    def depth_literal(self, f):
        return str(self.r.randint(0, f.max_depth))

    def user_call(self, kind="num", depth=1, statement=False):
        candidates = [f for f in self.callable if f.cost * self.loop_mult + self.cost_here <= self.budget]
        if not statement and self.chance(0.98):
            # A call that gives no value fails the expression it stands in.
            candidates = [f for f in candidates if f.returns]
            if self.chance(0.85):
                fitting = [f for f in candidates if f.return_kind in (kind, "any")]
                candidates = fitting or candidates
        if not candidates:
            return None
        f = self.pick(candidates)
        self.cost_here += f.cost * self.loop_mult
        arguments = []
        for index, parameter_kind in enumerate(f.kinds):
            if index == 0 and f.depth_first:
                arguments.append(self.depth_literal(f))
            else:
                arguments.append(self.argument(parameter_kind, depth))
        if self.chance(0.015):
            # A wrong number of arguments.
            if arguments and self.chance(0.5):
                arguments.pop()
            else:
                arguments.append(self.number())
        return f"{f.name}({', '.join(arguments)})"

    # Statements ---------------------------------------------------------------------

    def block(self, count, indent):
        lines = []
        for _ in range(count):
            lines += self.statement(indent)
        return lines

    def statement(self, indent):
        pad = "    " * indent
        in_function = not self.scope.top()
        table = [
            (14, "print"), (6, "let"), (6, "assign"), (3, "step"), (6, "element"),
            (4, "copy"), (5, "call"), (5, "if"), (3 if self.loop_depth < 2 else 0, "while"),
            (2, "ref"), (2, "const"), (5, "effect_print"), (3, "table_builtins"),
            (2, "text_builtins"), (2, "json"), (2, "numbers"), (0.8, "error"),
            (1, "file"), (1, "scan"), (4 if in_function else 0.5, "return"),
            (1, "self_table"), (1, "comment"), (1, "define") if indent else (0, "define"),
        ]
        choice = self.weighted(table)
        return [pad + line if not line.startswith("\0") else line[1:]
                for line in getattr(self, "s_" + choice)(indent)]

    def nested(self, indent, count=None):
        """The statements of a braced block. What they declare may not exist after it (the
        block need not run), so later statements do not count on it."""
        count = count if count is not None else self.r.randint(1, 3)
        saved = dict(self.globals), dict(self.scope.locals)
        lines = [line.removeprefix("    " * indent) for line in self.block(count, indent + 1)]
        self.globals, self.scope.locals = saved
        return lines

    def declare(self, name, kind):
        if self.scope.top():
            self.globals[name] = kind
        else:
            self.scope.locals[name] = kind

    def s_print(self, indent):
        count = self.weighted([(6, 1), (2, 2), (1, 3)])
        kinds = [self.pick(["num", "num", "text", "table", "any"]) for _ in range(count)]
        return [f"print({', '.join(self.expr(kind, 2) for kind in kinds)});"]

    def s_let(self, indent):
        kind = self.pick(["num", "num", "text", "table"])
        existing = self.visible(kind)
        if existing and self.chance(0.2):
            name = self.pick(existing)  # declared again
        else:
            name = self.fresh({"num": "n", "text": "s", "table": "t"}[kind])
        value = self.expr(kind, 2)
        if self.chance(0.1):
            operator = self.pick(COMPOUND_OPERATORS)
            self.declare(name, "any")
            return [f"let {name} {operator} {value};"]
        self.declare(name, kind)
        if self.chance(0.05):
            return [f"let {name};"]
        return [f"let {name} = {value};"]

    def s_assign(self, indent):
        names = [n for n in self.visible() if self.visible_kind(n) in ("num", "text", "table", "any")]
        if not names:
            return self.s_let(indent)
        name = self.pick(names)
        kind = self.visible_kind(name)
        if kind == "any":
            kind = "num"
        if self.loop_depth and kind in ("text", "table"):
            # Doubling a text or a table in a loop grows past what a quick run should print.
            return [f"{name} = {self.atom(kind)};"]
        if kind == "num" and self.chance(0.35):
            return [f"{name} {self.pick(COMPOUND_OPERATORS)} {self.expr('num', 1)};"]
        if self.chance(0.05):
            new_kind = self.pick(["num", "text", "table"])
            self.set_kind(name, new_kind)
            return [f"{name} = {self.expr(new_kind, 1)};"]
        return [f"{name} = {self.expr(kind, 2)};"]

    def visible_kind(self, name):
        if name in self.scope.locals:
            return self.scope.locals[name]
        return self.globals.get(name)

    def set_kind(self, name, kind):
        if name in self.scope.locals:
            self.scope.locals[name] = kind
        else:
            self.globals[name] = kind

    def s_step(self, indent):
        name = self.var("num") or self.var("ref")
        if not name:
            return self.s_let(indent)
        return [f"{name}{self.pick(['++', '--'])};"]

    def s_element(self, indent):
        table = self.var("table")
        if not table:
            name = self.fresh("t")
            self.declare(name, "table")
            return [f"let {name} = array();", f"{name}[0] = {self.number()};",
                    f"{name}[1] = {self.text()};", f'{name}["a"] = {self.number()};']
        roll = self.r.random()
        value_kind = self.pick(["num", "num", "text", "table"])
        value = self.expr(value_kind, 1)
        if value_kind == "table" or roll >= 0.4:
            self.nested_tables.add(table)
        if value_kind == "table" and self.loop_depth:
            value = "array()"
        if roll < 0.4:
            return [f"{table}[{self.key()}] = {value};"]
        if roll < 0.6:
            outer, inner = self.nest(), self.key()
            self.nested_pairs.add((outer, inner))
            return [f"{table}[{outer}][{inner}] = {value};"]
        if roll < 0.7:
            return [f"{table}[{self.nest()}][{self.nest()}][{self.key()}] = {value};"]
        if roll < 0.85 and self.nested_pairs:
            outer, inner = self.pick(sorted(self.nested_pairs))
            return [f"print({table}[{outer}][{inner}]);"]
        return [f"print({table}[{self.read_key()}]);"]

    def s_copy(self, indent):
        """A copy by let, by argument or by return, then one side changed and both printed."""
        table = self.var("table")
        if not table:
            return self.s_element(indent)
        copy = self.fresh("t")
        self.declare(copy, "table")
        lines = []
        roll = self.r.random()
        identity = [f for f in self.callable if f.shape == "identity"]
        if table in self.nested_tables:
            self.nested_tables.add(copy)
        if roll < 0.5 or not identity:
            lines.append(f"let {copy} = {table};")
        else:
            lines.append(f"let {copy} = {self.pick(identity).name}({table});")
        changed = self.pick([table, copy])
        lines.append(f"{changed}[{self.key()}] = {self.expr('num', 1)};")
        if self.chance(0.4):
            lines.append(f"{changed}[{self.nest()}][{self.key()}] = {self.text()};")
            self.nested_tables.add(changed)
        lines.append(f"print(jsonEncode({table}), jsonEncode({copy}));")
        return lines

    def s_call(self, indent):
        call = self.user_call("num", 2, statement=True)
        if not call:
            return self.s_print(indent)
        if self.chance(0.5):
            return [f"print({call});"]
        return [f"{call};"]

    def s_if(self, indent):
        lines = [f"if ({self.condition()}) {{"]
        lines += self.nested(indent)
        while self.chance(0.3):
            lines.append(f"}} else if ({self.condition()}) {{")
            lines += self.nested(indent)
        if self.chance(0.4):
            lines.append("} else {")
            lines += self.nested(indent)
        lines.append("}")
        return lines

    def condition(self):
        roll = self.r.random()
        if roll < 0.25:
            return self.effect(1)
        if roll < 0.5:
            left = self.operand("num", 1)
            return f"{left} {self.pick(['<', '>', '==', '!=', '<=', '>='])} {self.operand('num', 1)}"
        return self.expr(self.pick(["num", "num", "text", "any"]), 2)

    def s_while(self, indent):
        counter = self.fresh("w")
        bound = self.r.randint(0, 4)
        head = f"{counter} < {bound}"
        if self.chance(0.2):
            head = f"{head} && {self.effect(1)}"
        # The counter steps first, on the head's line, so that no shrinking step can leave
        # a loop without its step.
        lines = [f"let {counter} = 0;", f"while ({head}) {{ {counter}++;"]
        self.declare(counter, "counter")
        self.loop_depth += 1
        saved = self.loop_mult
        self.loop_mult *= max(bound, 1)
        lines += self.nested(indent)
        self.loop_mult = saved
        self.loop_depth -= 1
        lines.append("}")
        return lines

    def s_ref(self, indent):
        target = self.var("num") or self.var("table")
        if not target:
            return self.s_let(indent)
        name = self.fresh("r")
        self.declare(name, "ref" if self.visible_kind(target) == "num" else "table")
        lines = [f"let {name} = ref({target});"]
        roll = self.r.random()
        if roll < 0.3:
            lines.append(f"{name}++;")
        elif roll < 0.5 and self.visible_kind(target) == "num":
            lines.append(f"{name} = {self.expr('num', 1)};")
        elif roll < 0.7:
            changers = [f for f in self.callable if f.shape == "param_changer"]
            if changers:
                f = self.pick(changers)
                arguments = [name] + [self.argument(k, 0) for k in f.kinds[1:]]
                lines.append(f"{f.name}({', '.join(arguments)});")
        elif roll < 0.8:
            table = self.var("table")
            if table:
                lines.append(f"let {self.fresh('r')} = ref({table}[{self.read_key()}]);")
        lines.append(f"print({target}, unref({name}));")
        return lines

    def s_const(self, indent):
        name = self.fresh("c")
        kind = self.pick(["num", "num", "text", "table"])
        self.declare(name, "const" if kind == "num" else "const_" + kind)
        lines = [f"const {name} = {self.expr(kind, 1)};"]
        roll = self.r.random()
        if roll < 0.04:
            lines.append(f"{name} = 1;")
        elif roll < 0.06:
            lines.append(f"{name}++;")
        elif roll < 0.08:
            lines.append(f"const {name} = 2;")
        elif roll < 0.2:
            lines.append(f"let {name} = 3;")
            self.declare(name, "num")
        return lines

    def s_effect_print(self, indent):
        expression = self.effect(2)
        roll = self.r.random()
        if roll < 0.5:
            return [f"print({expression});"]
        if roll < 0.7:
            name = self.fresh("n")
            self.declare(name, "any")
            return [f"let {name} = {expression};", f"print({name});"]
        if roll < 0.85:
            return [f"print({expression}, {self.var('num') or 'g'});"]
        return [f"if ({expression}) {{", f"    print({self.text()});", "}"]

    def s_table_builtins(self, indent):
        table = self.var("table") or "array()"
        roll = self.r.random()
        if roll < 0.25:
            return [f"print(sort({self.sortable()}));"]
        if roll < 0.45:
            return [f"print(count({table}), jsonEncode({table}));"]
        if roll < 0.6:
            return [f"print({table} + {self.expr('num', 0)});"]
        if roll < 0.62:
            return [f"arrayUnset({table}, {self.key()});"]
        if roll < 0.85:
            return [f"print({table});"]
        return [f"print(isArrayType({table}), count(sort({self.sortable()})));"]

    def s_text_builtins(self, indent):
        return [f"print({self.builtin('text', 2)});", f"print({self.builtin('num', 2)});"]

    def s_json(self, indent):
        roll = self.r.random()
        if roll < 0.4:
            return [f"print(jsonEncode(jsonDecode({self.json_text()})));"]
        if roll < 0.7:
            table = self.var("table") or "array()"
            return [f"print(jsonEncode({table}));"]
        return [f"print(jsonDecode({self.json_text()}));"]

    def s_numbers(self, indent):
        return [f"print({', '.join(self.pick(SPECIAL_NUMBERS) for _ in range(self.r.randint(1, 4)))});"]

    def s_error(self, indent):
        return [self.pick([
            lambda: f"print({self.pick(MISSING_FUNCTIONS)}({self.number()}));",
            lambda: f"print(missing + {self.number()});",
            lambda: f"print(count({self.number()}));",
            lambda: f"print(array() < {self.number()});",
            lambda: f"print(sort({self.text()}));",
            lambda: f"print(left({self.text()}));",
            lambda: f"print(mid({self.text()}, 1));",
            lambda: f"print({self.var('num') or 'g'}[0]);",
            lambda: f"{self.var('num') or 'g'}[0] = 1;",
            lambda: f"print(ref(missing));",
            lambda: f"print(undefinedName);",
            lambda: f"print(pow(1));",
        ])()]

    def s_file(self, indent):
        name = self.pick(['"f1.txt"', '"f2.txt"'])
        return [f"print(fileWrite({name}, {self.expr(self.pick(['text', 'num', 'table']), 1)}));",
                f"print(fileExists({name}), fileRead({name}), fileExists(\"none.txt\"));"]

    def s_scan(self, indent):
        name = self.fresh("n")
        self.declare(name, "any")
        return [f"let {name} = {EMPTY};", f"scan({name});", f"print({name});"]

    def s_return(self, indent):
        if self.scope.top():
            kind = self.pick(["num", "text", "table"])
            return [f"return {self.expr(kind, 2)};"]
        f = self.scope.function
        return [f"return {self.expr(f.return_kind, 2)};"]

    def s_self_table(self, indent):
        table = self.var("table")
        if not table or self.loop_depth:
            return self.s_table_builtins(indent)
        if self.chance(0.5):
            return [f"print({table} + {table});", f"print(jsonEncode({table}));"]
        copy = self.fresh("t")
        self.declare(copy, "table")
        self.nested_tables.update((table, copy))
        return [f"{table}[{self.key()}] = {table};", f"let {copy} = {table};",
                f"{copy}[{self.key()}] = {self.number()};", f"print({table}, {copy});"]

    def s_comment(self, indent):
        return [self.pick(["/* a comment */", "/* two */ /* comments */", "/** stars **/"])]

    def s_define(self, indent):
        # A definition inside a block: registered whether or not the block runs.
        return ["\0" + line for line in self.function_definition(indent)]

    # Functions ----------------------------------------------------------------------

    def function_definition(self, indent=0):
        shape = self.weighted([
            (6, "number"), (4, "general"), (3, "recursive"), (1.5, "mutual"), (2, "reader"),
            (2, "param_changer"), (3, "setter"), (2, "table_setter"), (1.5, "twice"),
            (1, "no_return"), (1, "empty"), (1.5, "identity"), (1, "deep_error"),
            (1.5, "many"),
        ])
        f, lines = getattr(self, "f_" + shape)()
        pad = "    " * indent
        self.callable.append(f)
        if f.partner:
            self.callable.append(f.partner)
        return [pad + line for line in lines]

    def new_function(self, shape, count, kinds=None):
        name = self.fresh("f")
        params = [self.fresh("p") for _ in range(count)]
        kinds = kinds or [self.pick(["num", "num", "num", "text", "table"]) for _ in range(count)]
        f = Function(name, shape, params, kinds)
        f.return_kind = "num"
        return f

    def body(self, f, count):
        """A body of random statements in the function's own scope."""
        saved = (self.scope, self.loop_depth, self.loop_mult, self.cost_here)
        self.scope = Scope(f)
        for name, kind in zip(f.params, f.kinds):
            self.scope.locals[name] = kind
        self.loop_depth, self.loop_mult, self.cost_here = 0, 1, 0
        lines = [line for line in self.block(count, 1)]
        f.cost += self.cost_here
        self.scope, self.loop_depth, self.loop_mult, self.cost_here = saved
        return lines

    def head(self, f):
        return f"function {f.name}({', '.join(f.params)}) {{"

    def numeric(self, names, depth=2):
        """An expression on the given parameters' numbers and literals only."""
        if depth <= 0 or self.chance(0.3):
            if names and self.chance(0.7):
                return self.pick(names)
            return self.pick(NUMBER_LITERALS[:20])
        operator = self.pick(["+", "-", "*", "/", "%", "<", ">", "==", "!=", "<=", ">=",
                              "&", "|", "^", "<<", ">>", "&&", "||"])
        left = self.numeric(names, depth - 1)
        right = self.numeric(names, depth - 1)
        left = left if self.is_atomic(left) else f"({left})"
        right = right if self.is_atomic(right) else f"({right})"
        if self.chance(0.1):
            return f"-{left}"
        return f"{left} {operator} {right}"

    def f_number(self):
        f = self.new_function("number", self.r.randint(0, 5), None)
        f.kinds = ["num"] * len(f.params)
        names = list(f.params)
        lines = [self.head(f)]
        if self.chance(0.4):
            local = self.fresh("l")
            lines.append(f"    let {local} = {self.numeric(names)};")
            names.append(local)
        if self.chance(0.6):
            lines.append(f"    if ({self.numeric(names, 1)}) {{")
            lines.append(f"        return {self.numeric(names)};")
            if self.chance(0.4):
                lines.append(f"    }} else if ({self.numeric(names, 1)}) {{")
                lines.append(f"        return {self.numeric(names)};")
            lines.append("    }")
        if self.chance(0.25):
            counter = self.fresh("w")
            lines.append(f"    let {counter} = 0;")
            lines.append(f"    while ({counter} < {self.r.randint(1, 4)}) {{ {counter}++;")
            if names and self.chance(0.7):
                lines.append(f"        {self.pick(names)} += {self.numeric(names, 1)};")
            if self.chance(0.3):
                lines.append(f"        if ({self.numeric(names, 1)}) {{")
                lines.append(f"            return {self.numeric(names)};")
                lines.append("        }")
            lines.append("    }")
        if self.chance(0.85):
            lines.append(f"    return {self.numeric(names)};")
        else:
            f.returns = False
        lines.append("}")
        return f, lines

    def f_many(self):
        f = self.new_function("number", self.r.randint(6, 10), None)
        f.kinds = [self.pick(["num", "num", "text"]) for _ in f.params]
        lines = [self.head(f)]
        terms = self.r.sample(f.params, self.r.randint(2, len(f.params)))
        lines.append(f"    return {' + '.join(terms)};")
        lines.append("}")
        return f, lines

    def f_general(self):
        f = self.new_function("general", self.r.randint(0, 4))
        f.return_kind = self.pick(["num", "num", "text", "table", "any"])
        lines = [self.head(f)]
        lines += self.body(f, self.r.randint(1, 5))
        if self.chance(0.7):
            f_scope = self.scope
            self.scope = Scope(f)
            for name, kind in zip(f.params, f.kinds):
                self.scope.locals[name] = kind
            lines.append(f"    return {self.expr(f.return_kind, 2)};")
            self.scope = f_scope
        else:
            f.returns = False
        lines.append("}")
        return f, lines

    def f_recursive(self):
        f = self.new_function("recursive", self.r.randint(1, 3))
        f.kinds = ["num"] + ["num"] * (len(f.params) - 1)
        n = f.params[0]
        others = f.params[1:]
        branching = self.chance(0.3)
        f.max_depth = 7 if branching else 12
        f.cost = 60 if branching else 13
        base = self.numeric(f.params, 1)
        lines = [self.head(f)]
        lines.append(f"    if ({n} <= 0) {{ return {base}; }}")
        if self.chance(0.3):
            lines.append(f"    print({n});")
        if self.chance(0.3):
            local = self.fresh("l")
            lines.append(f"    let {local} = {n} * 2;")
            others = others + [local]
        arguments = ", ".join([f"{n} - 1"] + [self.numeric(f.params, 1) for _ in f.params[1:]])
        call = f"{f.name}({arguments})"
        if branching:
            arguments2 = ", ".join([f"{n} - 2"] + [self.numeric(f.params, 1) for _ in f.params[1:]])
            call = f"{call} {self.pick(['+', '-', '*'])} {f.name}({arguments2})"
        operator = self.pick(["+", "*", "-", "<", "&&"])
        term = self.pick(others) if others else self.pick(["1", "2", n])
        if self.chance(0.5):
            lines.append(f"    return {call} {operator} {term};")
        else:
            lines.append(f"    return {term} {operator} {call};")
        lines.append("}")
        return f, lines

    def f_deep_error(self):
        """An error at the bottom of a recursion, with the stack trace through every level."""
        f = self.new_function("deep_error", 1, ["num"])
        f.max_depth = 5
        f.cost = 6
        n = f.params[0]
        failure = self.pick(["missing + 1", "count(1)", "nothere(1)", "array() < 1", "sort(5)"])
        lines = [self.head(f),
                 f"    if ({n} <= 0) {{ return {failure}; }}",
                 f"    return {f.name}({n} - 1) {self.pick(['+', '*'])} 1;",
                 "}"]
        return f, lines

    def f_mutual(self):
        f = self.new_function("mutual", 1, ["num"])
        g = self.new_function("mutual", 1, ["num"])
        f.max_depth = g.max_depth = 10
        f.cost = g.cost = 11
        f.partner = g
        a, b = f.params[0], g.params[0]
        lines = [self.head(f),
                 f"    if ({a} == 0) {{ return {self.pick(['1', '0', EVEN])}; }}",
                 f"    return {g.name}({a} - 1);",
                 "}",
                 self.head(g),
                 f"    if ({b} == 0) {{ return {self.pick(['1', '0', ODD])}; }}",
                 f"    return {f.name}({b} - 1);",
                 "}"]
        return f, lines

    def f_reader(self):
        f = self.new_function("reader", self.r.randint(1, 3))
        f.kinds[0] = "table"
        t = f.params[0]
        scale = [p for p in f.params[1:]]
        term = f"{t}[{self.read_key()}]"
        if scale and self.chance(0.6):
            term = f"{term} * {self.pick(scale)}"
        lines = [self.head(f)]
        if self.chance(0.3):
            lines += [f"    if ({t}[{self.read_key()}] > {self.number()}) {{",
                      f"        return {t}[{self.read_key()}];", "    }"]
        lines += [f"    return {term} + {t}[{self.read_key()}];", "}"]
        return f, lines

    def f_param_changer(self):
        f = self.new_function("param_changer", self.r.randint(1, 3))
        f.kinds[0] = self.pick(["table", "num", "ref"])
        f.return_kind = "table" if f.kinds[0] == "table" else "num"
        p = f.params[0]
        lines = [self.head(f)]
        roll = self.r.random()
        if f.kinds[0] == "table":
            lines.append(f"    {p}[{self.key()}] = {self.number()};")
            lines.append(f"    {p}[{self.nest()}][{self.key()}] = {self.text()};")
        elif roll < 0.6:
            lines.append(f"    {p}++;")
        else:
            lines.append(f"    {p} = {self.number()};")
        if self.chance(0.6):
            lines.append(f"    return {p};")
        else:
            f.returns = False
        lines.append("}")
        return f, lines

    def f_setter(self):
        f = self.new_function("setter", 1, ["num"])
        f.target = self.pick([name for name, kind in self.globals.items() if kind == "num"] or ["g"])
        lines = [self.head(f), f"    {f.target} = {f.params[0]};"]
        if self.chance(0.2):
            lines.append(f"    {f.target}++;")
        lines += [f"    return {self.pick(['50', '1', '0', f.params[0], RET])};", "}"]
        return f, lines

    def f_table_setter(self):
        f = self.new_function("table_setter", 1, ["num"])
        table = self.pick([name for name, kind in self.globals.items() if kind == "table"] or ["t"])
        key = self.pick(["0", "1", '"a"'])
        f.target = f"{table}[{key}]"
        lines = [self.head(f), f"    {table}[{key}] = {f.params[0]};",
                 f"    return {self.pick(['3', '2', f.params[0]])};", "}"]
        return f, lines

    def f_twice(self):
        f = self.new_function("twice", 2, ["num", "num"])
        p = f.params[0]
        f.params = [p, p] + self.r.sample(["q", "z"], self.r.randint(0, 1))
        f.kinds = ["num"] * len(f.params)
        lines = [self.head(f), f"    return {p} {self.pick(['+', '*', '-'])} {self.number()};", "}"]
        return f, lines

    def f_no_return(self):
        f = self.new_function("no_return", self.r.randint(0, 2))
        lines = [self.head(f)]
        lines += self.body(f, self.r.randint(1, 2))
        if f.params and self.chance(0.5):
            lines.append(f"    if ({f.params[0]} == {self.number()}) {{ return 1; }}")
        lines.append("}")
        return f, lines

    def f_empty(self):
        f = self.new_function("empty", self.r.randint(0, 2))
        return f, [self.head(f) + "}"]

    def f_identity(self):
        f = self.new_function("identity", 1, ["table"])
        f.return_kind = "table"
        p = f.params[0]
        lines = [self.head(f)]
        if self.chance(0.4):
            lines.append(f"    {p}[{self.key()}] = {self.number()};")
        lines += [f"    return {p};", "}"]
        return f, lines

    # Whole programs -----------------------------------------------------------------

    def script(self):
        self.budget = self.r.choice([50, 200, 600])
        lines = []
        if self.chance(0.1):
            lines.append("/* generated */")
        # The globals the effect functions change, declared before anything can call them.
        self.globals.update({"g": "num", "h": "num", "s": "text", "t": "table"})
        lines += [f"let g = {self.pick(['1', '2', '0', '5', '0.5'])};",
                  f"let h = {self.number()};",
                  f"let s = {self.text()};",
                  "let t = array();",
                  f"t[0] = {self.number()};",
                  f"t[1] = {self.number()};",
                  f't["a"] = {self.text()};']
        if self.chance(0.5):
            lines.append(f"t[{self.nest()}][{self.key()}] = {self.number()};")
            self.nested_tables.add("t")
        # Definitions come before and after the calls, since calls are resolved as they run.
        definitions = [self.function_definition() for _ in range(self.r.randint(1, 6))]
        body = []
        statements = self.r.randint(3, 15)
        for _ in range(statements):
            body.append(self.statement(0))
            if self.chance(0.12):
                body.append(self.function_definition())
        positions = sorted(self.r.randint(0, len(body)) for _ in definitions)
        for offset, (position, definition) in enumerate(zip(positions, definitions)):
            body.insert(position + offset, definition)
        for part in body:
            lines += part
        if self.chance(0.1):
            lines += self.s_return(0)
        # Tells a run that reached the end from one that a top-level return ended.
        lines.append(f"print({END_MARK});")
        return "\n".join(lines) + "\n"


class WordGenerator(Generator):
    """Programs of one word each for text mode: no blanks, so no declarations."""

    def word(self):
        roll = self.r.random()
        name = self.pick(["x", "y", "g"])
        value = self.compact(self.expr_word(2))
        if roll < 0.35:
            return f"print({value});"
        if roll < 0.5:
            return f"{name}={value};print({name}{self.pick(['', '++', '--'])});"
        if roll < 0.6:
            return f"return({value});"
        if roll < 0.7:
            return f"if({value}){{print({self.pick(WORD_TEXTS)});}}else{{print(0);}}"
        if roll < 0.75:
            return f"w=0;while(w<3){{w++;print(w);}}"
        if roll < 0.8:
            return self.pick(["print(x);", "print(1", "x=;", "}", ";", "print(\"a\")", "1", "(",
                              "/*c*/print(2);", "print(missing+1);"])
        if roll < 0.9:
            return f"print({value},{value});"
        return f"t[0]={value};print(t);"

    def expr_word(self, depth):
        if depth <= 0 or self.chance(0.3):
            return self.pick(["1", "2", "0.5", "7", "x", "PI", "true"] + WORD_TEXTS)
        roll = self.r.random()
        if roll < 0.6:
            return f"({self.expr_word(depth - 1)}{self.pick(BINARY_OPERATORS)}{self.expr_word(depth - 1)})"
        if roll < 0.8:
            return f"{self.pick(['len', 'str', 'abs', 'sqrt', 'toUpper', 'jsonEncode', 'count'])}({self.expr_word(depth - 1)})"
        return self.pick(SPECIAL_NUMBERS).replace(" ", "")

    @staticmethod
    def compact(text):
        return text.replace(" ", "")

    def stdin(self):
        words = [self.word() for _ in range(self.r.randint(1, 8))]
        if self.chance(0.3):
            words.insert(self.r.randint(0, len(words)), "exit")
        separators = [self.pick([" ", "\n", "\n", "  ", "\t"]) for _ in words]
        return "".join(word + separator for word, separator in zip(words, separators))


def generate(seed):
    r = random.Random(seed)
    kind = r.choices(["run", "format", "text"], weights=[80, 10, 10])[0]
    if kind == "text":
        return {"kind": kind, "script": "", "stdin": WordGenerator(seed).stdin(), "args": ["-t"]}
    script = Generator(seed).script()
    if kind == "format":
        return {"kind": kind, "script": script, "stdin": "", "args": ["--oc", "{}"]}
    stdin = "".join(r.choice(["12\n", "abc\n", "\n", "3.5\n", "-1\n"]) for _ in range(r.randint(0, 3)))
    return {"kind": kind, "script": script, "stdin": stdin, "args": ["{}"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("seed", type=int)
    parser.add_argument("--case", action="store_true", help="print the whole case as JSON")
    options = parser.parse_args()
    case = generate(options.seed)
    if options.case:
        json.dump(case, sys.stdout, indent=1, ensure_ascii=False)
        print()
    elif case["kind"] == "text":
        sys.stdout.write(case["stdin"])
    else:
        sys.stdout.write(case["script"])


if __name__ == "__main__":
    main()
