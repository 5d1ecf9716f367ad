-- Regular expressions: 10,000 generated lines such as "id=123;name=abc;" searched with a
-- bracket expression and rewritten with a group, in Lua's own patterns.
local letters = "abcdefghij"
local hits = 0
local total = 0
local i = 0
while i < 10000 do
    local line = "id=" .. tostring(i * 7) .. ";name=" .. string.sub(letters, i % 8 + 1, i % 8 + 3) .. ";"
    if string.find(line, "name=[a-d]+;") then
        hits = hits + 1
    end
    total = total + #(string.gsub(line, "id=([0-9]+);", "<%1>"))
    i = i + 1
end
print(hits)
print(total)
