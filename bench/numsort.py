# Sorting texts that read as numbers: 10,000 pseudo-random numbers turned into texts
# and stored under the keys 1 to 10000, sorted, and read back in key order.
n = 10000
t = {}
x = 1
i = 1
while i <= n:
    x = (x * 75 + 74) % 65537
    t[str(i)] = str(x / 8)
    i += 1
# Texts that read as numbers sort as those numbers; the sorted values go to the keys in
# their byte order ("1", "10", "100", ...).
keys = sorted(t)
values = sorted(t.values(), key=float)
ordered = dict(zip(keys, values))
check = 0
i = 1
while i <= n:
    check += (i % 7) * float(ordered[str(i)])
    i += 1
print(len(ordered))
print(check)
