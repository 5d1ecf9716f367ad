# 10,000 nested blocks end in one syntax error at the nesting limit.
depth = 10000
for _ in range(depth):
    print("if (1) {")
print("print(1);")
for _ in range(depth):
    print("}")
