-- Nested calls with three parameters: tak(18, 12, 6) repeated 100 times; every argument of
-- the recursive call is itself a call.
local function tak(x, y, z)
    if y < x then
        return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
    end
    return z
end
local total = 0
local i = 0
while i < 100 do
    total = total + tak(18, 12, 6)
    i = i + 1
end
print(total)
