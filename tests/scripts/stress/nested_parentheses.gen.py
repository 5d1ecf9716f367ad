# 100,000 nested parentheses end in one syntax error at the nesting limit.
depth = 100000
print("print(" + "(" * depth + "1" + ")" * depth + ");")
