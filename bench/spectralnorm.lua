-- Spectral norm: the largest singular value of the infinite matrix A(i, j) =
-- 1 / ((i + j) * (i + j + 1) / 2 + i + 1), cut to 250 x 250, by ten rounds of the power
-- method on A transposed times A. Every product takes a table of numbers and gives a new
-- one. Printed in billionths.
local function a(i, j)
    return 1.0 / ((i + j) * (i + j + 1) // 2 + i + 1)
end

local function timesA(v, n)
    local out = {}
    for i = 0, n - 1 do
        local sum = 0.0
        for j = 0, n - 1 do
            sum = sum + a(i, j) * v[j]
        end
        out[i] = sum
    end
    return out
end

local function timesTransposedA(v, n)
    local out = {}
    for i = 0, n - 1 do
        local sum = 0.0
        for j = 0, n - 1 do
            sum = sum + a(j, i) * v[j]
        end
        out[i] = sum
    end
    return out
end

local function timesAtA(v, n)
    return timesTransposedA(timesA(v, n), n)
end

local n = 250 -- size
local u = {}
for i = 0, n - 1 do
    u[i] = 1.0
end
local v = {}
for _ = 1, 10 do
    v = timesAtA(u, n)
    u = timesAtA(v, n)
end
local vBv, vv = 0.0, 0.0
for i = 0, n - 1 do
    vBv = vBv + u[i] * v[i]
    vv = vv + v[i] * v[i]
end
print(math.floor(math.sqrt(vBv / vv) * 1e9))
