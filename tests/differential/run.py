#!/usr/bin/env python3
"""Differential tester: random programs run on the build under test and on a reference build
of the pinned commit, compared byte for byte (standard output and exit status).

The reference is built from the repository's own history: `git archive` of the commit named in
tests/differential/PIN into build-reference/<commit>/, then a release build of its orvo target
there, kept for the next run. Each program comes from generate.py with a seed of its own
(--seed, --seed + 1, ...), runs in a fresh working directory on both builds with the same
timeout (both timing out counts as agreement), and a difference is kept under
build-differential/findings/<seed>/ with both outputs, then shrunk line by line to a small
script that still differs.

    tests/differential/run.py --orvo build/orvo --seconds 300 --jobs 2
    tests/differential/run.py --orvo build/orvo --seed 1234 --count 1   # one program again

Exit status: 0 when every program agreed, 1 when any differed, 2 when the reference could not
be had (the pinned commit missing from the clone's history, or its build failing).
"""

import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import generate  # noqa: E402

ROOT = HERE.parent.parent
# A record line as the interpreter prints it after a run: the kind, ": ", the message.
ERROR_LINE = re.compile(rb"^(ERROR|WARNING|INFO|FUNCTION_ERROR|PARSER_ERROR|STATEMENT_ERROR|"
                        rb"RUNTIME_ERROR|UNKNOWN ERROR): ", re.MULTILINE)
END_LINE = generate.END_MARK.strip('"').encode() + b"\n"
# A shrink that runs longer than this many candidate pairs is cut short: the script is
# already far smaller by then, and other findings wait.
MAX_SHRINK_TRIALS = 3000


class Failure(Exception):
    """The reference cannot be had; the message says why."""


def read_pin(path):
    for line in path.read_text().splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            return line.split()[0]
    raise Failure(f"{path} names no commit")


def git(*words, capture=True):
    return subprocess.run(["git", "-C", str(ROOT), *words], check=False,
                          stdout=subprocess.PIPE if capture else None,
                          stderr=subprocess.PIPE if capture else None)


def reference_build(pin, jobs):
    """The path of the reference interpreter, built first when it is not there yet."""
    found = git("rev-parse", "--verify", "--quiet", f"{pin}^{{commit}}")
    if found.returncode != 0:
        shallow = git("rev-parse", "--is-shallow-repository").stdout.decode().strip()
        hint = (" This clone is shallow: `git fetch --unshallow` brings the history."
                if shallow == "true" else "")
        raise Failure(f"The pinned commit {pin} (tests/differential/PIN) is not in this "
                      f"clone's history, so there is no reference to compare with.{hint}")
    commit = found.stdout.decode().strip()
    folder = ROOT / "build-reference" / commit
    orvo = folder / "build" / "orvo"
    stamp = folder / "built"
    if stamp.exists() and orvo.exists():
        return orvo
    print(f"Building the reference interpreter of {commit[:12]} in {folder} ...", flush=True)
    shutil.rmtree(folder, ignore_errors=True)
    source = folder / "source"
    source.mkdir(parents=True)
    archive = subprocess.Popen(["git", "-C", str(ROOT), "archive", "--format=tar", commit],
                               stdout=subprocess.PIPE)
    unpack = subprocess.run(["tar", "-x", "-C", str(source)], stdin=archive.stdout)
    archive.stdout.close()
    if archive.wait() != 0 or unpack.returncode != 0:
        raise Failure(f"git archive of {commit} failed")
    log = folder / "build.log"
    with open(log, "wb") as out:
        for step in (["cmake", "-S", str(source), "-B", str(folder / "build"),
                      "-DCMAKE_BUILD_TYPE=Release"],
                     ["cmake", "--build", str(folder / "build"), "--target", "orvo",
                      f"-j{jobs}"]):
            if subprocess.run(step, stdout=out, stderr=subprocess.STDOUT).returncode != 0:
                raise Failure(f"The reference build of {commit[:12]} failed; see {log}")
    stamp.write_text(commit + "\n")
    return orvo


class Runner:
    def __init__(self, test, reference, timeout):
        self.builds = {"test": str(Path(test).resolve()), "reference": str(Path(reference).resolve())}
        self.timeout = timeout
        # The same environment for both builds, and for every run.
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C",
                    "TZ": "UTC", "HOME": "/nonexistent"}

    def run(self, build, case):
        """(exit status, standard output) of one case on one build; status "timeout" when the
        run was stopped."""
        with tempfile.TemporaryDirectory(prefix="orvo-diff-") as folder:
            if case["script"] or "{}" in case["args"]:
                Path(folder, "script.oc").write_text(case["script"], encoding="utf-8")
            args = [word.replace("{}", "script.oc") for word in case["args"]]
            try:
                done = subprocess.run([self.builds[build], *args], cwd=folder, env=self.env,
                                      input=case["stdin"].encode(), stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, timeout=self.timeout)
            except subprocess.TimeoutExpired as stopped:
                return "timeout", stopped.stdout or b""
            return done.returncode, done.stdout

    def compare(self, case):
        """Both results and whether they differ."""
        test = self.run("test", case)
        reference = self.run("reference", case)
        if test[0] == "timeout" and reference[0] == "timeout":
            return test, reference, False
        return test, reference, test != reference


def outcome(case, result):
    status, out = result
    if status == "timeout":
        return "timeout"
    if case["kind"] != "run":
        return case["kind"]
    if ERROR_LINE.search(out):
        return "error"
    if out.endswith(END_LINE):
        return "normal"
    return "return"


# Shrinking ----------------------------------------------------------------------------

def brace_balance(line):
    """Opening minus closing braces outside text literals."""
    balance = 0
    quoted = escaped = False
    for character in line:
        if quoted:
            if escaped:
                escaped = False
            elif character == "\\":
                escaped = True
            elif character == '"':
                quoted = False
        elif character == '"':
            quoted = True
        elif character == "{":
            balance += 1
        elif character == "}":
            balance -= 1
    return balance


def blocks(lines):
    """(first, last) line pairs of every braced block whose head opens it on its own line."""
    spans = []
    for first, line in enumerate(lines):
        if brace_balance(line) <= 0 or line.lstrip().startswith("}"):
            continue
        depth = 0
        for last in range(first, len(lines)):
            depth += brace_balance(lines[last])
            if depth <= 0:
                spans.append((first, last))
                break
    return spans


def split_arguments(text):
    """The top-level comma-separated parts of a call's argument text."""
    parts, depth, quoted, escaped, start = [], 0, False, False, 0
    for index, character in enumerate(text):
        if quoted:
            if escaped:
                escaped = False
            elif character == "\\":
                escaped = True
            elif character == '"':
                quoted = False
        elif character == '"':
            quoted = True
        elif character in "([{":
            depth += 1
        elif character in ")]}":
            depth -= 1
        elif character == "," and depth == 0:
            parts.append(text[start:index].strip())
            start = index + 1
    parts.append(text[start:].strip())
    return parts


PRINT_LINE = re.compile(r"^(\s*)print\((.*)\);$")


def line_variants(line):
    """Smaller forms of one line: a print with one of its arguments fewer."""
    match = PRINT_LINE.match(line)
    if not match:
        return []
    parts = split_arguments(match.group(2))
    if len(parts) < 2:
        return []
    return [f"{match.group(1)}print({', '.join(parts[:i] + parts[i + 1:])});"
            for i in range(len(parts))]


def shrink_items(items, still_differs, variants=lambda item: []):
    """The smallest list of items found by dropping chunks, halving their size, then whole
    blocks and block heads, while still_differs holds."""
    trials = 0

    def attempt(candidate):
        nonlocal trials
        trials += 1
        return still_differs(candidate)

    progress = True
    while progress and trials < MAX_SHRINK_TRIALS:
        progress = False
        chunk = max(len(items) // 2, 1)
        while chunk >= 1 and trials < MAX_SHRINK_TRIALS:
            start = 0
            while start < len(items) and trials < MAX_SHRINK_TRIALS:
                candidate = items[:start] + items[start + chunk:]
                if candidate and attempt(candidate):
                    items = candidate
                    progress = True
                else:
                    start += chunk
            chunk //= 2
        for first, last in reversed(blocks(items)):
            if trials >= MAX_SHRINK_TRIALS or last >= len(items):
                break
            for candidate in (items[:first] + items[last + 1:],
                              items[:first] + items[first + 1:last] + items[last + 1:]):
                if candidate and attempt(candidate):
                    items = candidate
                    progress = True
                    break
        index = 0
        while index < len(items) and trials < MAX_SHRINK_TRIALS:
            for variant in variants(items[index]):
                candidate = items[:index] + [variant] + items[index + 1:]
                if attempt(candidate):
                    items = candidate
                    progress = True
                    break
            else:
                index += 1
    return items


def shrink(runner, case):
    """A smaller case that still differs: lines of the script, or words of text mode."""
    def differs(candidate):
        test, reference, different = runner.compare(candidate)
        return different and "timeout" not in (test[0], reference[0])

    if case["kind"] == "text":
        words = case["stdin"].split()

        def with_words(items):
            return dict(case, stdin="\n".join(items) + "\n")
        return with_words(shrink_items(words, lambda items: differs(with_words(items))))
    lines = case["script"].splitlines()

    def with_lines(items):
        return dict(case, script="\n".join(items) + "\n")
    return with_lines(shrink_items(lines, lambda items: differs(with_lines(items)), line_variants))


# Findings -----------------------------------------------------------------------------

def keep_finding(folder, seed, case, test, reference):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "seed").write_text(f"{seed}\n")
    (folder / "case.json").write_text(json.dumps(case, indent=1, ensure_ascii=False) + "\n")
    if case["script"]:
        (folder / "script.oc").write_text(case["script"])
    if case["stdin"]:
        (folder / "stdin").write_text(case["stdin"])
    (folder / "test.out").write_bytes(test[1])
    (folder / "reference.out").write_bytes(reference[1])
    (folder / "status").write_text(f"test {test[0]}\nreference {reference[0]}\n")


def keep_shrunk(folder, case, test, reference):
    (folder / "shrunk.json").write_text(json.dumps(case, indent=1, ensure_ascii=False) + "\n")
    text = case["script"] if case["kind"] != "text" else case["stdin"]
    (folder / ("shrunk.oc" if case["kind"] != "text" else "shrunk.stdin")).write_text(text)
    (folder / "shrunk.test.out").write_bytes(test[1])
    (folder / "shrunk.reference.out").write_bytes(reference[1])


def describe(case):
    words = " ".join(word.replace("{}", "shrunk.oc") for word in case["args"])
    return f"orvo {words}" + (" < shrunk.stdin" if case["kind"] == "text" else "")


def excerpt(data, limit=12):
    lines = data.decode("utf-8", "replace").splitlines()
    shown = lines[:limit] + ([f"... ({len(lines) - limit} more lines)"] if len(lines) > limit else [])
    return "\n".join("    | " + line for line in shown) or "    | (nothing)"


# The run ------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--orvo", default=str(ROOT / "build" / "orvo"),
                        help="the build under test (default build/orvo)")
    parser.add_argument("--reference", help="a reference interpreter to use instead of "
                        "building the pinned commit")
    parser.add_argument("--seconds", type=float, help="run for this long")
    parser.add_argument("--count", type=int, help="run this many programs")
    parser.add_argument("--seed", type=int, help="seed of the first program (default: "
                        "from the clock, printed)")
    parser.add_argument("--jobs", type=int, default=2, help="programs run side by side")
    parser.add_argument("--timeout", type=float, default=10,
                        help="seconds one run may take, on either build")
    parser.add_argument("--findings", default=str(ROOT / "build-differential" / "findings"))
    parser.add_argument("--shrink-limit", type=int, default=20,
                        help="findings shrunk in one run; later ones are kept unshrunk")
    options = parser.parse_args()
    if options.seconds is None and options.count is None:
        options.seconds = 60

    if not Path(options.orvo).is_file():
        print(f"No build under test at {options.orvo}", file=sys.stderr)
        return 2
    try:
        reference = options.reference or reference_build(read_pin(HERE / "PIN"),
                                                          min(options.jobs * 2, 4))
    except Failure as failure:
        print(f"differential: {failure}", file=sys.stderr)
        return 2
    seed = options.seed if options.seed is not None else int(time.time() * 1000) % 10**9
    print(f"differential: {options.orvo} against {reference}, seeds from {seed}, "
          f"{options.jobs} jobs, " + (f"{options.seconds:g} s" if options.seconds is not None
                                      else f"{options.count} programs"), flush=True)

    runner = Runner(options.orvo, reference, options.timeout)
    findings_root = Path(options.findings)
    lock = threading.Lock()
    outcomes = {}
    findings = []
    shrunk = [0]

    def one(program_seed):
        case = generate.generate(program_seed)
        test, reference_result, different = runner.compare(case)
        with lock:
            key = outcome(case, test)
            outcomes[key] = outcomes.get(key, 0) + 1
        if not different:
            return
        folder = findings_root / str(program_seed)
        keep_finding(folder, program_seed, case, test, reference_result)
        with lock:
            shrink_this = shrunk[0] < options.shrink_limit
            shrunk[0] += shrink_this
        small = None
        if shrink_this:
            small = shrink(runner, case)
            small_test, small_reference, _ = runner.compare(small)
            keep_shrunk(folder, small, small_test, small_reference)
            small = (small, small_test, small_reference)
        with lock:
            findings.append((program_seed, folder, small))
            print(f"difference after {time.monotonic() - started:.1f} s: seed {program_seed}, "
                  f"kept in {folder}", flush=True)

    started = time.monotonic()
    deadline = started + options.seconds if options.seconds is not None else None
    submitted = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        pending = set()
        while True:
            out_of_time = deadline is not None and time.monotonic() >= deadline
            out_of_count = options.count is not None and submitted >= options.count
            if not out_of_time and not out_of_count and len(pending) < options.jobs * 2:
                pending.add(pool.submit(one, seed + submitted))
                submitted += 1
                continue
            if not pending:
                break
            done, pending = concurrent.futures.wait(
                pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                future.result()
    elapsed = time.monotonic() - started

    ran = sum(outcomes.values())
    print(f"\ndifferential: {ran} programs in {elapsed:.1f} s ({ran / max(elapsed, 1e-9):.0f} "
          f"per second), seeds {seed} to {seed + ran - 1}")
    scripts = sum(outcomes.get(key, 0) for key in ("error", "return", "normal"))
    if scripts:
        print("  script runs: " + ", ".join(
            f"{key} {outcomes.get(key, 0)} ({100 * outcomes.get(key, 0) / scripts:.0f}%)"
            for key in ("error", "return", "normal")))
    print(f"  formatter runs {outcomes.get('format', 0)}, text-mode runs "
          f"{outcomes.get('text', 0)}, timeouts on the build under test "
          f"{outcomes.get('timeout', 0)}")
    print(f"  findings: {len(findings)}")
    unshrunk = [finding for finding in findings if not finding[2]]
    for program_seed, folder, small in sorted(findings, key=lambda finding: finding[0]):
        if small:
            print(f"\n  seed {program_seed}: {folder}")
            case, test, reference_result = small
            shown = case["script"] if case["kind"] != "text" else case["stdin"]
            print(f"    shrunk ({describe(case)}):")
            print("\n".join("    > " + line for line in shown.splitlines()))
            print(f"    build under test (status {test[0]}):")
            print(excerpt(test[1]))
            print(f"    reference (status {reference_result[0]}):")
            print(excerpt(reference_result[1]))
    if unshrunk:
        print(f"\n  {len(unshrunk)} more findings kept unshrunk in {findings_root}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
