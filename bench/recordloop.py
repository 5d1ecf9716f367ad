# Records passed to a function: 10,000 small tables of three fields, each built in a loop
# and handed with a second argument to a function that declares a local; 20 rounds.
def weight(record, scale):
    sum = record["x"] * scale + record["y"]
    return sum - record["z"]


total = 0
round = 0
while round < 20:
    i = 0
    while i < 10000:
        record = {}
        record["x"] = i
        record["y"] = i % 7
        record["z"] = round
        total += weight(record, 2)
        i += 1
    round += 1
print(total)
