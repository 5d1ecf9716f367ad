# 100,000 unary minus signs end in one syntax error at the nesting limit.
print("print(" + "- " * 100000 + "1);")
