# Scanning alone (-b) of a script whose tokens do not fit in memory ends with the
# out-of-memory line instead of an abort.
import sys

sys.stdout.write("x = x + 1;\n" * 4194304)
