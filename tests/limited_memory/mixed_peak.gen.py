# A script of 1,048,576 statements of the shapes scripts are made of (assignments of
# operators, an element store, a call) peaks below 600 MB, as the assignments alone do;
# a quarter of it (mixed_peak_quarter) below 160 MB.
import sys

statements = 1048576
block = "a = a + 1;\nb = a * 2 - b;\nt[1] = b;\ng(a);\n"
sys.stdout.write("function g(x) { return x; }\nlet a = 0;\nlet b = 0;\nlet t = array();\n"
                 + block * (statements // 4) + "print(a);\nprint(t[1]);\n")
