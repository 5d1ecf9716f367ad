# A script whose tree does not fit in memory ends with the out-of-memory line before
# any of it runs.
import sys

sys.stdout.write('print("never printed");\n' + "x = x + 1;\n" * 1048576)
