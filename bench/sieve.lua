-- Sieve of Eratosthenes: a table of 1,000,000 flags filled in a loop, the multiples of
-- every prime up to the square root crossed out, and the primes counted.
local n = 1000000
local flags = {}
local i = 0
while i <= n do
    flags[i] = 1
    i = i + 1
end
flags[0] = 0
flags[1] = 0
local p = 2
while p * p <= n do
    if flags[p] == 1 then
        local multiple = p * p
        while multiple <= n do
            flags[multiple] = 0
            multiple = multiple + p
        end
    end
    p = p + 1
end
local primes = 0
i = 0
while i <= n do
    if flags[i] == 1 then
        primes = primes + 1
    end
    i = i + 1
end
print(primes)
