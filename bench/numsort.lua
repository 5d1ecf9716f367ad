-- Sorting texts that read as numbers: 10,000 pseudo-random numbers turned into texts
-- and stored under the keys 1 to 10000, sorted, and read back in key order.
local n = 10000
local t = {}
local keys = {}
local x = 1
local i = 1
while i <= n do
    x = (x * 75 + 74) % 65537
    t[tostring(i)] = tostring(x / 8)
    keys[i] = tostring(i)
    i = i + 1
end
-- Texts that read as numbers sort as those numbers; the sorted values go to the keys in
-- their byte order ("1", "10", "100", ...).
local values = {}
for k = 1, n do values[k] = t[keys[k]] end
table.sort(keys)
table.sort(values, function(a, b) return tonumber(a) < tonumber(b) end)
local ordered = {}
for k = 1, n do ordered[keys[k]] = values[k] end
local check = 0
i = 1
while i <= n do
    check = check + (i % 7) * tonumber(ordered[tostring(i)])
    i = i + 1
end
print(n)
print(check)
