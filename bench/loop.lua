-- Counting loop: 3,000,000 iterations of an addition and an increment.
local s = 0
local i = 0
while i < 3000000 do
    s = s + i
    i = i + 1
end
print(s)
