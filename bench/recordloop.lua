-- Records passed to a function: 10,000 small tables of three fields, each built in a loop
-- and handed with a second argument to a function that declares a local; 20 rounds.
local function weight(record, scale)
    local sum = record["x"] * scale + record["y"]
    return sum - record["z"]
end
local total = 0
local round = 0
while round < 20 do
    local i = 0
    while i < 10000 do
        local record = {}
        record["x"] = i
        record["y"] = i % 7
        record["z"] = round
        total = total + weight(record, 2)
        i = i + 1
    end
    round = round + 1
end
print(total)
