-- Table fill and sort: 50,000 pseudo-random numbers stored under the keys 1 to 50000,
-- read back, sorted, and the sorted table read back in index order.
local n = 50000
local t = {}
local keys = {}
local x = 1
local i = 1
while i <= n do
    x = (x * 75 + 74) % 65537
    t[tostring(i)] = x
    keys[i] = tostring(i)
    i = i + 1
end
local sum = 0
i = 1
while i <= n do
    sum = sum + t[tostring(i)]
    i = i + 1
end
-- The sorted values go to the keys in their byte order ("1", "10", "100", ...).
local values = {}
for k = 1, n do values[k] = t[keys[k]] end
table.sort(keys)
table.sort(values)
local ordered = {}
for k = 1, n do ordered[keys[k]] = values[k] end
local check = 0
i = 1
while i <= n do
    check = check + (i % 7) * ordered[tostring(i)]
    i = i + 1
end
print(n)
print(sum)
print(check)
