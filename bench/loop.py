# Counting loop: 3,000,000 iterations of an addition and an increment.
s = 0
i = 0
while i < 3000000:
    s += i
    i += 1
print(s)
