-- Matrix multiply: two 120x120 tables of numbers, filled in loops, multiplied by the
-- schoolbook triple loop into a third, whose trace and one corner are printed.
local n = 120
local a = {}
local b = {}
local i = 0
while i < n do
    a[i] = {}
    b[i] = {}
    local j = 0
    while j < n do
        a[i][j] = (i * 7 + j * 3) % 11
        b[i][j] = (i * 5 + j * 2) % 13
        j = j + 1
    end
    i = i + 1
end
local c = {}
i = 0
while i < n do
    c[i] = {}
    local j = 0
    while j < n do
        local sum = 0
        local k = 0
        while k < n do
            sum = sum + a[i][k] * b[k][j]
            k = k + 1
        end
        c[i][j] = sum
        j = j + 1
    end
    i = i + 1
end
local trace = 0
i = 0
while i < n do
    trace = trace + c[i][i]
    i = i + 1
end
print(trace)
print(c[n - 1][0])
