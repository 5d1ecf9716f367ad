# A table of records: 10,000 small tables of three fields, then 50 rounds in which each
# record is passed on its own to a function that reads one field of it.
def amount(record):
    return record["amount"]


records = []
i = 0
while i < 10000:
    record = {}
    record["id"] = i
    record["amount"] = i % 100
    record["name"] = "item" + str(i)
    records.append(record)
    i += 1
total = 0
round = 0
while round < 50:
    i = 0
    while i < 10000:
        total += amount(records[i])
        i += 1
    round += 1
print(len(records))
print(total)
