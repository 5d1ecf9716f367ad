# Text building: 50,000 joins of a two-byte text onto a growing text.
text = ""
i = 0
while i < 50000:
    text += "ab"
    i += 1
print(len(text))
