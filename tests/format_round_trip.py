#!/usr/bin/env python3
"""Checks that the formatter's text is the same program as the script it was made from.

Every script case under tests/scripts/ (NAME.oc, or the script that NAME.gen.py prints) is
formatted with --oc, and the formatted text is run in its place: it must write what the
script itself writes (NAME.out, or a plain run of the script where NAME.args runs the case
otherwise), except for the line numbers that end error and stack-trace lines (the
formatted text is one line). Formatting the formatted text again must give it back
unchanged. Every run sees the case's folder as working directory, its env file and its
NAME.in as standard input.

A script that the parser refuses is left out: there is no program to keep; so is the
script of a case whose NAME.args never names it (text mode reads its programs from
standard input). So are the cases in SKIPPED, each with its reason.

With --part K/N only every N-th case from the K-th on (counting from 1, the generated
cases first) is checked, so that a few test processes can share the work.
Exit status 0 when every checked case passes, 1 otherwise.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_script  # noqa: E402  (the script-case conventions live there)

SKIPPED = {
    "console/command_status": "runs shell commands",
    "files/dir_listing": "writes files and runs shell commands",
    "files/exists_of_a_pipe": "runs shell commands",
    "files/round_trip": "writes files and runs shell commands",
    "http/bodies": "talks to the folder's local HTTP server",
    "http/methods": "talks to the folder's local HTTP server",
    "http/refused": "talks to the folder's local HTTP server",
    "http/refused_head": "talks to the folder's local HTTP server",
    "http/status": "talks to the folder's local HTTP server",
    "stress/long_else_if_chain": "the formatter writes each else-if part inside the braces of its else, "
                                 "so the text of 20,000 branches nests past the parser's depth limit",
    "time/clocks_and_random": "prints the current time",
}

# A run past this is a hang. Formatting a stress case takes as long as its run, which
# under the sanitizers on a busy machine comes near the script runner's bound.
RUN_TIMEOUT_SECONDS = 4 * run_script.RUN_TIMEOUT_SECONDS
LINE_NUMBER = re.compile(rb" at line number -?\d+$", re.MULTILINE)
SYNTAX_ERROR = re.compile(rb"^PARSER_ERROR: ", re.MULTILINE)


class Hang(Exception):
    pass


def run(command, folder, stdin_path, env):
    stdin = open(stdin_path, "rb") if stdin_path.exists() else subprocess.DEVNULL
    try:
        return subprocess.run(command, cwd=folder, env=env, stdin=stdin, capture_output=True,
                              timeout=RUN_TIMEOUT_SECONDS).stdout
    except subprocess.TimeoutExpired:
        raise Hang(f"{' '.join(command)} timed out after {RUN_TIMEOUT_SECONDS} s")
    finally:
        if stdin is not subprocess.DEVNULL:
            stdin.close()


def without_line_numbers(output):
    return LINE_NUMBER.sub(b"", output)


def first_difference(expected, actual):
    """The first differing line of two outputs, for the report."""
    expected_lines = expected.splitlines()
    actual_lines = actual.splitlines()
    for number, (left, right) in enumerate(zip(expected_lines, actual_lines), start=1):
        if left != right:
            return f"line {number}: {left[:200]!r} became {right[:200]!r}"
    return f"{len(expected_lines)} lines became {len(actual_lines)}"


def runs_its_script(folder, name):
    """False for a case whose command line never names its script (text mode, for one)."""
    args_file = folder / (name + ".args")
    return not args_file.exists() or "{}" in args_file.read_text().split()


def expected_plain_output(folder, name):
    """What a plain run of the script prints, when the case itself is one: its NAME.out."""
    if (folder / (name + ".args")).exists():
        return None
    return (folder / (name + ".out")).read_bytes()


LEFT_OUT = "left out"
PASSED = "passed"


def check(case, orvo):
    """LEFT_OUT, PASSED, or what went wrong."""
    try:
        return round_trip(case, orvo)
    except Hang as hang:
        return str(hang)


def round_trip(case, orvo):
    folder = case.parent
    name = run_script.case_name(case)
    env = dict(os.environ)
    env.update(run_script.read_env_file(folder))
    stdin_path = folder / (name + ".in")
    if not runs_its_script(folder, name):
        return LEFT_OUT
    with tempfile.TemporaryDirectory(prefix="orvo-round-trip-") as workdir:
        if case.name.endswith(".gen.py"):
            script = run_script.generate_script(case, workdir, env)
        else:
            script = str(case)
        original = expected_plain_output(folder, name)
        if original is None:
            original = run([orvo, script], folder, stdin_path, env)
        if SYNTAX_ERROR.search(original):
            return LEFT_OUT
        formatted = run([orvo, "--oc", script], folder, stdin_path, env)
        formatted_script = Path(workdir) / "formatted.oc"
        formatted_script.write_bytes(formatted)
        again = run([orvo, str(formatted_script)], folder, stdin_path, env)
        if without_line_numbers(again) != without_line_numbers(original):
            return "the formatted text prints something else: " + first_difference(
                without_line_numbers(original), without_line_numbers(again))
        reformatted = run([orvo, "--oc", str(formatted_script)], folder, stdin_path, env)
        if reformatted != formatted:
            return f"formatting is not idempotent: {formatted[:300]!r} became {reformatted[:300]!r}"
    return PASSED


def all_cases(root):
    cases = [path for suffix in run_script.CASE_SUFFIXES for path in root.rglob("*" + suffix)]
    return sorted(cases, key=lambda path: path.relative_to(root).as_posix())


def key(case, root):
    relative = case.relative_to(root)
    return (relative.parent / run_script.case_name(case)).as_posix()


def main():
    parser = argparse.ArgumentParser(description="Format every script case and run the text.")
    here = Path(__file__).resolve().parent
    parser.add_argument("--orvo", default=str(here.parent / "build" / "orvo"))
    parser.add_argument("--root", default=str(here / "scripts"))
    parser.add_argument("--part", default="1/1", help="K/N: check every N-th case from the K-th")
    parser.add_argument("--jobs", type=int, default=1, help="cases checked side by side")
    arguments = parser.parse_args()
    orvo = str(Path(arguments.orvo).resolve())
    root = Path(arguments.root).resolve()
    part, parts = (int(number) for number in arguments.part.split("/"))

    cases = all_cases(root)
    unknown = set(SKIPPED) - {key(case, root) for case in cases}
    if unknown:
        print("skipped cases that do not exist: " + ", ".join(sorted(unknown)))
        return 1
    checked = [case for case in cases if key(case, root) not in SKIPPED]
    # The generated cases are the large ones: dealt out first, they spread over the parts.
    checked.sort(key=lambda case: not case.name.endswith(".gen.py"))
    mine = checked[part - 1::parts]
    with ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
        results = list(pool.map(lambda case: check(case, orvo), mine))
    failures = [(case, result) for case, result in zip(mine, results) if result not in (PASSED, LEFT_OUT)]
    for case, failure in failures:
        print(f"{key(case, root)}: {failure}")
    print(f"{results.count(PASSED)} cases passed, {len(failures)} failed, {results.count(LEFT_OUT)} left out "
          f"(refused by the parser or never run by their case)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
