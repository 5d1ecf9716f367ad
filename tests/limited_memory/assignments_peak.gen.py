# A script of 1,048,576 assignments `a = a + 1;` (11.5 MB) peaks below 600 MB, and a
# quarter of it (assignments_peak_quarter) below a quarter of that and the start-up: the tree
# of a statement costs a few hundred bytes, and its memory grows with the statements.
import sys

statements = 1048576
sys.stdout.write("let a = 0;\n" + "a = a + 1;\n" * statements + "print(a);\n")
