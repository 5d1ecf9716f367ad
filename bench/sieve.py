# Sieve of Eratosthenes: a list of 1,000,000 flags filled in a loop, the multiples of
# every prime up to the square root crossed out, and the primes counted.
n = 1000000
flags = []
i = 0
while i <= n:
    flags.append(1)
    i += 1
flags[0] = 0
flags[1] = 0
p = 2
while p * p <= n:
    if flags[p] == 1:
        multiple = p * p
        while multiple <= n:
            flags[multiple] = 0
            multiple += p
    p += 1
primes = 0
i = 0
while i <= n:
    if flags[i] == 1:
        primes += 1
    i += 1
print(primes)
