-- Mandelbrot: a grid of 400 x 400 points of the plane from -1.5 - i to 0.5 + i, each
-- iterated at most 50 times; a point is in the set while |z|^2 stays at most 4. The
-- points of a row are packed eight to a byte with shifts, the last byte of a row padded
-- with zeros; prints the number of points in the set and a rolling hash of the bytes.
local function mandelbrot(size)
    local inside = 0
    local hash = 0
    for y = 0, size - 1 do
        local ci = 2.0 * y / size - 1.0
        local bits = 0
        local bitCount = 0
        for x = 0, size - 1 do
            local cr = 2.0 * x / size - 1.5
            local zr, zi, tr, ti = 0.0, 0.0, 0.0, 0.0
            local i = 0
            while i < 50 and tr + ti <= 4.0 do
                zi = 2.0 * zr * zi + ci
                zr = tr - ti + cr
                tr = zr * zr
                ti = zi * zi
                i = i + 1
            end
            bits = bits << 1
            if tr + ti <= 4.0 then
                bits = bits | 1
                inside = inside + 1
            end
            bitCount = bitCount + 1
            if bitCount == 8 or x == size - 1 then
                bits = bits << (8 - bitCount)
                hash = (hash * 31 + bits) % 1000000007
                bits = 0
                bitCount = 0
            end
        end
    end
    print(inside)
    print(hash)
end

local n = 400 -- size
mandelbrot(n)
