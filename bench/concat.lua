-- Text building: 50,000 joins of a two-byte text onto a growing text.
local text = ""
local i = 0
while i < 50000 do
    text = text .. "ab"
    i = i + 1
end
print(#text)
