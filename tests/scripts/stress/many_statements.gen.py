# 100,000 statements in one block run, and the chain is released, without deep recursion.
print("let x = 0;")
for _ in range(100000):
    print("x = x + 1;")
print("print(x);")
