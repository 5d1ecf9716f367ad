# Text scan: a text of about 1 MB built by joins, eight letters counted over it byte by byte,
# and every occurrence of a word found with find from a moving start.
lines = 20000
parts = []
i = 0
while i < lines:
    line = "row " + str(i) + ": the quick brown fox jumps over the lazy dog"
    if i % 10 == 3:
        line += " (seen)"
    parts.append(line + ";")
    i += 1
# Repeated += on a global text copies it at every step; a list of parts is Python's join.
text = "".join(parts)
size = len(text)
counted = 0
for letter in "etaoinsr":
    i = 0
    while i < size:
        if text[i] == letter:
            counted += 1
        i += 1
word = "seen"
found = 0
start = text.find(word)
while start >= 0:
    found += 1
    start = text.find(word, start + len(word))
print(size)
print(counted)
print(found)
