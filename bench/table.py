# Table fill and sort: 50,000 pseudo-random numbers stored under the keys 1 to 50000,
# read back, sorted, and the sorted table read back in index order.
n = 50000
t = {}
x = 1
i = 1
while i <= n:
    x = (x * 75 + 74) % 65537
    t[str(i)] = x
    i += 1
total = 0
i = 1
while i <= n:
    total += t[str(i)]
    i += 1
# The sorted values go to the keys in their byte order ("1", "10", "100", ...).
keys = sorted(t)
values = sorted(t.values())
ordered = dict(zip(keys, values))
check = 0
i = 1
while i <= n:
    check += (i % 7) * ordered[str(i)]
    i += 1
print(len(ordered))
print(total)
print(check)
