# A left-grouping chain of 100,000 additions is a loop in the parser and a
# deep tree that still runs within the interpreter's stack.
print("print(" + " + ".join(["1"] * 100000) + ");")
