# A quarter of assignments_peak: 262,144 statements `a = a + 1;` peak below 160 MB.
import sys

statements = 262144
sys.stdout.write("let a = 0;\n" + "a = a + 1;\n" * statements + "print(a);\n")
