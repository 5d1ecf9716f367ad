"""Writes the deep-nesting script: objects nested to the reader's limit read back
whole, one level more and a 100,000-deep text give no value without a crash."""

LIMIT = 512


def nested_objects(levels):
    # In a script literal a backslash takes the next character as it is.
    return '{\\"a\\":' * levels + "1" + "}" * levels


print(f'let atLimit = "{nested_objects(LIMIT)}";')
print("print(jsonEncode(jsonDecode(atLimit)) == atLimit);")
print(f'print(jsonDecode("{nested_objects(LIMIT + 1)}"));')
print(f'print(jsonDecode("{nested_objects(100000)}"));')
# Array items are scalars, so deep brackets are one unreadable item of an empty array.
print(f'print(jsonDecode("{"[" * 100000}1{"]" * 100000}"));')
print('print("end");')
