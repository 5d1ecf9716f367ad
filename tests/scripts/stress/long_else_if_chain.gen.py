# An else-if chain is not nesting: 20,000 branches parse, run and format.
count = 20000
print("let x = %d;" % count)
print("let y = 0;")
print("if (x == 0) { y = 0; }")
for branch in range(1, count + 1):
    print("else if (x == %d) { y = %d; }" % (branch, branch * 2))
print("print(y);")
