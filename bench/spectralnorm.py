# Spectral norm: the largest singular value of the infinite matrix A(i, j) =
# 1 / ((i + j) * (i + j + 1) / 2 + i + 1), cut to 250 x 250, by ten rounds of the power
# method on A transposed times A. Every product takes a list of numbers and gives a new
# one. Printed in billionths.
import math


def a(i, j):
    return 1.0 / ((i + j) * (i + j + 1) // 2 + i + 1)


def times_a(v, n):
    out = []
    for i in range(n):
        total = 0.0
        for j in range(n):
            total += a(i, j) * v[j]
        out.append(total)
    return out


def times_transposed_a(v, n):
    out = []
    for i in range(n):
        total = 0.0
        for j in range(n):
            total += a(j, i) * v[j]
        out.append(total)
    return out


def times_at_a(v, n):
    return times_transposed_a(times_a(v, n), n)


def main():
    n = 250  # size
    u = [1.0] * n
    v = []
    for _ in range(10):
        v = times_at_a(u, n)
        u = times_at_a(v, n)
    v_bv = 0.0
    vv = 0.0
    for i in range(n):
        v_bv += u[i] * v[i]
        vv += v[i] * v[i]
    print(math.floor(math.sqrt(v_bv / vv) * 1e9))


main()
