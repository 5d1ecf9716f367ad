-- A table of records: 10,000 small tables of three fields, then 50 rounds in which each
-- record is passed on its own to a function that reads one field of it.
local function amount(record)
    return record["amount"]
end
local records = {}
local count = 0
local i = 0
while i < 10000 do
    local record = {}
    record["id"] = i
    record["amount"] = i % 100
    record["name"] = "item" .. i
    records[i] = record
    count = count + 1
    i = i + 1
end
local total = 0
local round = 0
while round < 50 do
    i = 0
    while i < 10000 do
        total = total + amount(records[i])
        i = i + 1
    end
    round = round + 1
end
print(count)
print(total)
