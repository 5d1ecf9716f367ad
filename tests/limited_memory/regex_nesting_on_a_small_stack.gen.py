"""A pattern of 20,000 nested groups on the default 8 MiB process stack, where the 1 GiB
run stack cannot be mapped: the compiler of patterns recurses once per level, so the
pattern is refused with an error line when the stack left cannot hold its compile."""
print('print(regexMatch("a", "' + "(" * 20000 + "a" + ")" * 20000 + '"));')
