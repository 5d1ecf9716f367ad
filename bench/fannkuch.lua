-- Fannkuch-redux: every permutation of 0..n-1 in turn (n = 9), generated in place in a
-- table by rotations counted per position; for each, the prefix up to the first number
-- is reversed by swaps until a 0 comes first. Prints the checksum (the flip counts added
-- and taken in turn) and the most flips of any permutation.
local function fannkuch(n)
    local perm1, perm, count = {}, {}, {}
    for i = 0, n - 1 do
        perm1[i] = i
        count[i] = 0
    end
    local maxFlips = 0
    local checksum = 0
    local sign = 1
    local r = n
    while true do
        while r ~= 1 do
            count[r - 1] = r
            r = r - 1
        end
        for i = 0, n - 1 do
            perm[i] = perm1[i]
        end
        local flips = 0
        local k = perm[0]
        while k ~= 0 do
            local i, j = 0, k
            while i < j do
                perm[i], perm[j] = perm[j], perm[i]
                i = i + 1
                j = j - 1
            end
            flips = flips + 1
            k = perm[0]
        end
        if flips > maxFlips then
            maxFlips = flips
        end
        checksum = checksum + sign * flips
        sign = -sign
        -- The next permutation: rotate the first r + 1 entries left until a position
        -- has not yet run through all its rotations.
        while true do
            if r == n then
                return checksum, maxFlips
            end
            local first = perm1[0]
            for i = 0, r - 1 do
                perm1[i] = perm1[i + 1]
            end
            perm1[r] = first
            count[r] = count[r] - 1
            if count[r] > 0 then
                break
            end
            r = r + 1
        end
    end
end

local n = 9 -- size
local checksum, maxFlips = fannkuch(n)
print(checksum)
print("Pfannkuchen(" .. n .. ") = " .. maxFlips)
