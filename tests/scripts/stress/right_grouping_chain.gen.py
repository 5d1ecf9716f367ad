# Each "||" nests its right operand, so a long chain meets the nesting limit.
print("print(0" + " || 0" * 100000 + ");")
