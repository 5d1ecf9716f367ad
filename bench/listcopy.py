# Copies of a linked list of dicts, node["next"] = list, whose last node holds a
# reference to another dict: building the list copies it once per node, and each
# round copies it whole once more (a deep copy, as assignment makes in the other
# language; the referenced dict is shared, as a reference is).
n = 1000  # size
target = {0: 1}


def deep_copy(table):
    root = {}
    pending = [(table, root)]
    while pending:
        source, copy = pending.pop()
        for key, value in source.items():
            if isinstance(value, dict) and value is not target:
                inner = {}
                copy[key] = inner
                pending.append((value, inner))
            else:
                copy[key] = value
    return root


lst = {"ref": target}
i = 0
while i < n:
    node = {}
    node["next"] = deep_copy(lst)
    node["value"] = i
    lst = node
    i += 1
rounds = 0
total = 0
while rounds < 50:
    c = deep_copy(lst)
    total = total + c["value"]
    rounds += 1
print(total)
