# A script of 1,048,576 statements of the shapes scripts are made of: assignments of
# operators, an element store and a call, four to a block. Its tree must stay small:
# it runs in 700 MiB of address space, where a quarter of it needs 200 MiB
# (mixed_script_quarter), so its memory grows with its statements and no faster.
import sys

statements = 1048576
block = "a = a + 1;\nb = a * 2 - b;\nt[1] = b;\ng(a);\n"
sys.stdout.write("function g(x) { return x; }\nlet a = 0;\nlet b = 0;\nlet t = array();\n"
                 + block * (statements // 4) + "print(a);\nprint(t[1]);\n")
