# Binary trees: a complete tree of small lists built by a recursive function and its
# nodes counted by another; a stretch tree one level deeper, a long-lived tree kept
# through the run, and at every second depth from 4 up many short-lived trees. A node
# is a list of its two subtrees; a leaf is an empty list.


def bottom_up(depth):
    if depth > 0:
        return [bottom_up(depth - 1), bottom_up(depth - 1)]
    return []


def check(node):
    if not node:
        return 1
    return 1 + check(node[0]) + check(node[1])


def main():
    n = 14  # size
    min_depth = 4
    max_depth = max(min_depth + 2, n)

    stretch_depth = max_depth + 1
    print(f"stretch tree of depth {stretch_depth} check: {check(bottom_up(stretch_depth))}")

    long_lived = bottom_up(max_depth)

    for depth in range(min_depth, max_depth + 1, 2):
        iterations = 1 << (max_depth - depth + min_depth)
        total = 0
        for _ in range(iterations):
            total += check(bottom_up(depth))
        print(f"{iterations} trees of depth {depth} check: {total}")

    print(f"long lived tree of depth {max_depth} check: {check(long_lived)}")


main()
