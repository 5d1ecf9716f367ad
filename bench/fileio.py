# Whole files: a file of 100 MB made by the shell, read into a text, written to a second file and read back.
import os

INPUT = "/tmp/orvo-bench-fileio-input"
OUTPUT = "/tmp/orvo-bench-fileio-output"
os.system("yes 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 2>/dev/null | head -c 104857600 > " + INPUT)
with open(INPUT, "rb") as file:
    text = file.read()
print(len(text))
with open(OUTPUT, "wb") as file:
    file.write(text)
print(1)
with open(OUTPUT, "rb") as file:
    print(len(file.read()))
os.system("rm -f " + INPUT + " " + OUTPUT)
