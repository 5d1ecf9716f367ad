# Fasta: three sequences of DNA letters in lines of 60. The first repeats a fixed
# sequence; the other two draw their letters with a linear congruential generator
# from tables of cumulative probabilities, each line joined from its letters. For each
# sequence it prints the number of lines and a rolling hash of their bytes, not the text.

IM = 139968
IA = 3877
IC = 29573
HASH_MODULUS = 1000000007
LINE_LENGTH = 60

ALU = ("GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGG"
       "GAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGA"
       "CCAGCCTGGCCAACATGGTGAAACCCCGTCTCTACTAAAAAT"
       "ACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCA"
       "GCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGG"
       "AGGCGGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCC"
       "AGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA")

IUB = [("a", 0.27), ("c", 0.12), ("g", 0.12), ("t", 0.27),
       ("B", 0.02), ("D", 0.02), ("H", 0.02), ("K", 0.02),
       ("M", 0.02), ("N", 0.02), ("R", 0.02), ("S", 0.02),
       ("V", 0.02), ("W", 0.02), ("Y", 0.02)]

HOMO_SAPIENS = [("a", 0.3029549426680), ("c", 0.1979883004921),
                ("g", 0.1975473066391), ("t", 0.3015094502008)]

last = 42


def next_random(limit):
    global last
    last = (last * IA + IC) % IM
    return limit * last / IM


def hash_line(h, line):
    for code in line.encode():
        h = (h * 31 + code) % HASH_MODULUS
    return h


def repeat_fasta(name, sequence, n):
    doubled = sequence + sequence
    position = 0
    lines = 0
    h = 0
    while n > 0:
        length = min(LINE_LENGTH, n)
        line = doubled[position:position + length]
        position = (position + length) % len(sequence)
        h = hash_line(h, line)
        lines += 1
        n -= length
    print(f"{name} {lines} {h}")


def random_fasta(name, weights, n):
    letters = [letter for letter, _ in weights]
    cumulative = []
    total = 0.0
    for _, probability in weights:
        total += probability
        cumulative.append(total)
    last_index = len(weights) - 1
    lines = 0
    h = 0
    while n > 0:
        length = min(LINE_LENGTH, n)
        chosen = []
        for _ in range(length):
            r = next_random(1.0)
            k = 0
            while k < last_index and r >= cumulative[k]:
                k += 1
            chosen.append(letters[k])
        line = "".join(chosen)
        h = hash_line(h, line)
        lines += 1
        n -= length
    print(f"{name} {lines} {h}")


def main():
    n = 150000  # size
    repeat_fasta("ONE", ALU, 2 * n)
    random_fasta("TWO", IUB, 3 * n)
    random_fasta("THREE", HOMO_SAPIENS, 5 * n)


main()
