# A quarter of mixed_script: 262,144 statements of the same shapes in 200 MiB of
# address space.
import sys

statements = 262144
block = "a = a + 1;\nb = a * 2 - b;\nt[1] = b;\ng(a);\n"
sys.stdout.write("function g(x) { return x; }\nlet a = 0;\nlet b = 0;\nlet t = array();\n"
                 + block * (statements // 4) + "print(a);\nprint(t[1]);\n")
