# A script of 1,048,576 statements (11.5 MB) runs in 700 MiB of address space: its
# tokens are scanned as the parser reads them and dropped once passed, and its nodes
# stay small.
import sys

# Every 1024th statement counts, so that the end shows that all of them ran.
block = "let x = 1;\n" * 1023 + "total++;\n"
sys.stdout.write("let total = 0;\n" + block * 1023 + "let x = 1;\n" * 1022 + "print(total);\n")
