-- Dropped cycles: 1,000,000 tables, each holding a reference to itself, made and
-- dropped in turn. Only a cycle collector frees them during the run, so the peak
-- memory shows whether it does: it must not grow with the number of tables.
local n = 1000000
local i = 0
while i < n do
    local t = {}
    t[0] = t
    i = i + 1
end
print(i)
