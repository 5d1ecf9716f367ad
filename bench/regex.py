# Regular expressions: 10,000 generated lines such as "id=123;name=abc;" searched with a
# bracket expression and rewritten with a group.
import re

letters = "abcdefghij"
hits = 0
total = 0
i = 0
while i < 10000:
    line = "id=" + str(i * 7) + ";name=" + letters[i % 8:i % 8 + 3] + ";"
    if re.search("name=[a-d]+;", line):
        hits += 1
    total += len(re.sub("id=([0-9]+);", r"<\1>", line))
    i += 1
print(hits)
print(total)
