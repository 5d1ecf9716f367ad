#!/usr/bin/env python3
"""Runs one limited-memory case: a script case as under tests/scripts/ (see run_script.py),
run with the address space of the interpreter limited, as on a machine whose memory runs
out, or held to a bound of the memory it may use. Beside NAME.oc or NAME.gen.py, NAME.limit
holds the limit in MiB; NAME.peak a bound in MB (millions of bytes) of the largest resident
memory of the run, as the kernel counts it; and NAME.stack, if present, a limit of the
process stack in KiB (as `ulimit -s` sets it).

    run_limited.py --orvo PATH [--sanitized] tests/limited_memory/NAME.oc

With --sanitized the case is skipped (exit status 77): the sanitizers' runtime reserves
terabytes of address space at start-up, so no limit can be set under which it starts.
Exit status 0 when the case passes, 1 when it fails.
"""

import argparse
import resource
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_script  # noqa: E402  (the script-case conventions live there)

SKIPPED_STATUS = 77


def number_in(case, suffix):
    path = case.parent / (run_script.case_name(case) + suffix)
    return int(path.read_text().strip()) if path.exists() else None


def within_peak(case):
    """Whether the children's largest resident set stayed within the case's bound: the
    interpreter's, or a generator's, which holds only the script's text."""
    bound = number_in(case, ".peak")
    if bound is None:
        return True
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    print(f"peak {peak / 1e6:.1f} MB, bound {bound} MB")
    if peak > bound * 1000 * 1000:
        print("the run held more memory than its bound")
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description="Run one orvo case under an address-space limit.")
    parser.add_argument("--orvo", required=True, help="the interpreter to test")
    parser.add_argument("--sanitized", action="store_true", help="the interpreter is a sanitizer build")
    parser.add_argument("case", help="path to NAME.oc or NAME.gen.py")
    arguments = parser.parse_args()
    case = Path(arguments.case).resolve()
    if arguments.sanitized:
        print("skipped: a sanitizer build cannot start under an address-space limit")
        return SKIPPED_STATUS
    # For the interpreter alone: this process and a generator need more than some limits leave.
    limit = number_in(case, ".limit")
    if limit is not None:
        run_script.CHILD_LIMITS.append((resource.RLIMIT_AS, limit << 20))
    stack = number_in(case, ".stack")
    if stack is not None:
        run_script.CHILD_LIMITS.append((resource.RLIMIT_STACK, stack << 10))
    passed = run_script.check(case, str(Path(arguments.orvo).resolve())) and within_peak(case)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
