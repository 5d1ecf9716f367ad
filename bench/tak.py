# Nested calls with three parameters: tak(18, 12, 6) repeated 100 times; every argument of
# the recursive call is itself a call.
def tak(x, y, z):
    if y < x:
        return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
    return z


total = 0
i = 0
while i < 100:
    total += tak(18, 12, 6)
    i += 1
print(total)
