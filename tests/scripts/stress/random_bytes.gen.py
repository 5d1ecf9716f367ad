"""Writes 64 KiB of random bytes (a fixed seed, so always the same ones): NUL, line
breaks, quotes and every byte from 0x80 up among them. The script is refused with
one syntax error line, and nothing runs."""

import random
import sys

data = random.Random(7).randbytes(64 * 1024)
assert b"\0" in data and max(data) >= 0x80
sys.stdout.buffer.write(data)
