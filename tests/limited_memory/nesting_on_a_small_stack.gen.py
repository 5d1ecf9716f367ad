"""990 nested brackets, within the parser's limit of 1,000, where the 1 GiB run stack
cannot be mapped and the process stack is 1 MiB: the run takes a smaller stack of its
own and gives the value."""
print("print(" + "(" * 990 + "1" + ")" * 990 + ");")
