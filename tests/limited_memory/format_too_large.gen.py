# The formatter meets a script whose tree does not fit in memory: it prints the empty
# text, as for a script that does not parse, and ends normally.
import sys

sys.stdout.write("let x = 0;\n" + "x = x + 1;\n" * 1048576)
