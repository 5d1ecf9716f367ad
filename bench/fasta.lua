-- Fasta: three sequences of DNA letters in lines of 60. The first repeats a fixed
-- sequence; the other two draw their letters with a linear congruential generator
-- from tables of cumulative probabilities, each line joined from its letters. For each
-- sequence it prints the number of lines and a rolling hash of their bytes, not the text.
local IM = 139968
local IA = 3877
local IC = 29573
local HASH_MODULUS = 1000000007
local LINE_LENGTH = 60

local ALU = "GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGG" ..
            "GAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGA" ..
            "CCAGCCTGGCCAACATGGTGAAACCCCGTCTCTACTAAAAAT" ..
            "ACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCA" ..
            "GCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGG" ..
            "AGGCGGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCC" ..
            "AGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA"

local IUB = {
    { "a", 0.27 }, { "c", 0.12 }, { "g", 0.12 }, { "t", 0.27 },
    { "B", 0.02 }, { "D", 0.02 }, { "H", 0.02 }, { "K", 0.02 },
    { "M", 0.02 }, { "N", 0.02 }, { "R", 0.02 }, { "S", 0.02 },
    { "V", 0.02 }, { "W", 0.02 }, { "Y", 0.02 },
}

local HOMO_SAPIENS = {
    { "a", 0.3029549426680 }, { "c", 0.1979883004921 },
    { "g", 0.1975473066391 }, { "t", 0.3015094502008 },
}

local last = 42

local function nextRandom(limit)
    last = (last * IA + IC) % IM
    return limit * last / IM
end

local function hashLine(h, line)
    for i = 1, #line do
        h = (h * 31 + line:byte(i)) % HASH_MODULUS
    end
    return h
end

local function repeatFasta(name, sequence, n)
    local doubled = sequence .. sequence
    local position = 0
    local lines = 0
    local h = 0
    while n > 0 do
        local length = math.min(LINE_LENGTH, n)
        local line = doubled:sub(position + 1, position + length)
        position = (position + length) % #sequence
        h = hashLine(h, line)
        lines = lines + 1
        n = n - length
    end
    print(name .. " " .. lines .. " " .. h)
end

local function randomFasta(name, weights, n)
    local letters = {}
    local cumulative = {}
    local total = 0.0
    for k = 1, #weights do
        letters[k] = weights[k][1]
        total = total + weights[k][2]
        cumulative[k] = total
    end
    local lastIndex = #weights
    local lines = 0
    local h = 0
    local chosen = {}
    while n > 0 do
        local length = math.min(LINE_LENGTH, n)
        for j = 1, length do
            local r = nextRandom(1.0)
            local k = 1
            while k < lastIndex and r >= cumulative[k] do
                k = k + 1
            end
            chosen[j] = letters[k]
        end
        local line = table.concat(chosen, "", 1, length)
        h = hashLine(h, line)
        lines = lines + 1
        n = n - length
    end
    print(name .. " " .. lines .. " " .. h)
end

local n = 150000 -- size
repeatFasta("ONE", ALU, 2 * n)
randomFasta("TWO", IUB, 3 * n)
randomFasta("THREE", HOMO_SAPIENS, 5 * n)
