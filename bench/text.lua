-- Text processing: 100,000 lines built, trimmed, upper-cased, searched and cut with the built-ins.
local hits = 0
local total = 0
local i = 0
while i < 100000 do
    local line = "  item-" .. tostring(i) .. "-end  "
    local upper = string.upper(line:match("^%s*(.-)%s*$"))
    local dash = (string.find(upper, "-", 1, true) or 0) - 1
    total = total + #string.sub(upper, dash + 2, dash + 4) + dash + #string.reverse(string.sub(upper, 1, 6))
    if string.find(upper, "77", 1, true) then
        hits = hits + 1
    end
    i = i + 1
end
print(hits)
print(total)
