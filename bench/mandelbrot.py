# Mandelbrot: a grid of 400 x 400 points of the plane from -1.5 - i to 0.5 + i, each
# iterated at most 50 times; a point is in the set while |z|^2 stays at most 4. The
# points of a row are packed eight to a byte with shifts, the last byte of a row padded
# with zeros; prints the number of points in the set and a rolling hash of the bytes.


def mandelbrot(size):
    inside = 0
    hash_ = 0
    for y in range(size):
        ci = 2.0 * y / size - 1.0
        bits = 0
        bit_count = 0
        for x in range(size):
            cr = 2.0 * x / size - 1.5
            zr = zi = tr = ti = 0.0
            i = 0
            while i < 50 and tr + ti <= 4.0:
                zi = 2.0 * zr * zi + ci
                zr = tr - ti + cr
                tr = zr * zr
                ti = zi * zi
                i += 1
            bits <<= 1
            if tr + ti <= 4.0:
                bits |= 1
                inside += 1
            bit_count += 1
            if bit_count == 8 or x == size - 1:
                bits <<= 8 - bit_count
                hash_ = (hash_ * 31 + bits) % 1000000007
                bits = 0
                bit_count = 0
    print(inside)
    print(hash_)


def main():
    n = 400  # size
    mandelbrot(n)


main()
