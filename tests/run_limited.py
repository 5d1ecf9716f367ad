#!/usr/bin/env python3
"""Runs one limited-memory case: a script case as under tests/scripts/ (see run_script.py),
run with the address space of the interpreter limited, as on a machine whose memory runs
out. Beside NAME.oc or NAME.gen.py, NAME.limit holds the limit in MiB, and NAME.stack, if
present, a limit of the process stack in KiB (as `ulimit -s` sets it).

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


def limit_of(case):
    path = case.parent / (run_script.case_name(case) + ".limit")
    return int(path.read_text().strip()) << 20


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
    run_script.CHILD_LIMITS.append((resource.RLIMIT_AS, limit_of(case)))
    stack = case.parent / (run_script.case_name(case) + ".stack")
    if stack.exists():
        run_script.CHILD_LIMITS.append((resource.RLIMIT_STACK, int(stack.read_text().strip()) << 10))
    return 0 if run_script.check(case, str(Path(arguments.orvo).resolve())) else 1


if __name__ == "__main__":
    sys.exit(main())
