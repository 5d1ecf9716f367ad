# Matrix multiply: two 120x120 tables of numbers, filled in loops, multiplied by the
# schoolbook triple loop into a third, whose trace and one corner are printed.
n = 120
a = []
b = []
i = 0
while i < n:
    a.append([])
    b.append([])
    j = 0
    while j < n:
        a[i].append((i * 7 + j * 3) % 11)
        b[i].append((i * 5 + j * 2) % 13)
        j += 1
    i += 1
c = []
i = 0
while i < n:
    c.append([])
    j = 0
    while j < n:
        total = 0
        k = 0
        while k < n:
            total += a[i][k] * b[k][j]
            k += 1
        c[i].append(total)
        j += 1
    i += 1
trace = 0
i = 0
while i < n:
    trace += c[i][i]
    i += 1
print(trace)
print(c[n - 1][0])
