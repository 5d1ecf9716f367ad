# Text processing: 100,000 lines built, trimmed, upper-cased, searched and cut with the built-ins.
hits = 0
total = 0
i = 0
while i < 100000:
    line = "  item-" + str(i) + "-end  "
    upper = line.strip().upper()
    dash = upper.find("-")
    total += len(upper[dash + 1:dash + 4]) + dash + len(upper[:6][::-1])
    if upper.find("77") >= 0:
        hits += 1
    i += 1
print(hits)
print(total)
