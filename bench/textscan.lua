-- Text scan: a text of about 1 MB built by joins, eight letters counted over it byte by byte,
-- and every occurrence of a word found with find from a moving start.
local lines = 20000
local parts = {}
local i = 0
while i < lines do
    local line = "row " .. tostring(i) .. ": the quick brown fox jumps over the lazy dog"
    if i % 10 == 3 then
        line = line .. " (seen)"
    end
    parts[#parts + 1] = line .. ";"
    i = i + 1
end
-- Repeated .. on one growing string copies it at every step; a table of parts is Lua's join.
local text = table.concat(parts)
local size = #text
local counted = 0
local letters = "etaoinsr"
for v = 1, #letters do
    local letter = string.sub(letters, v, v)
    i = 1
    while i <= size do
        if string.sub(text, i, i) == letter then
            counted = counted + 1
        end
        i = i + 1
    end
end
local word = "seen"
local found = 0
local start = string.find(text, word, 1, true)
while start do
    found = found + 1
    start = string.find(text, word, start + #word, true)
end
print(size)
print(counted)
print(found)
