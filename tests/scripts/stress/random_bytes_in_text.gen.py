"""Writes a literal of 64 KiB of random bytes (a fixed seed) without quotes or
backslashes, NUL and every byte from 0x80 up among them: the text keeps every
byte but the line breaks, which a file's lines never hold."""

import random
import sys

data = bytes(b for b in random.Random(11).randbytes(64 * 1024) if b not in b"\"'\\")
assert b"\0" in data and max(data) >= 0x80
kept = len(data) - data.count(b"\n")
sys.stdout.buffer.write(b'let t = "' + data + b'";\n')
sys.stdout.buffer.write(b"print(len(t));\n")
sys.stdout.buffer.write(b'print(len(t) == %d);\n' % kept)
sys.stdout.buffer.write(b"print(asc(mid(t, 0, 1)), asc(right(t, 1)));\n")
