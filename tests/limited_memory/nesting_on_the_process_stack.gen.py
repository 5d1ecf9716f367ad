"""The same nesting where no stack of the run's own fits in the address space left: the
run stays on the process stack of 1 MiB, and the parser's nesting limit follows that
stack, so the script ends with a syntax error instead of a crash"""
print("print(" + "(" * 990 + "1" + ")" * 990 + ");")
