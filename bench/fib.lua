-- Recursive calls: fib(27) makes about 630,000 calls of a user-defined function.
local function fib(n)
    if n < 2 then
        return n
    end
    return fib(n - 1) + fib(n - 2)
end
print(fib(27))
