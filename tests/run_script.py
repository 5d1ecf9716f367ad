#!/usr/bin/env python3
"""Runs one script test case through orvo and compares what it did with the expected files.

A case is tests/scripts/<area>/NAME.oc, or NAME.gen.py whose standard output is the script
(for inputs too large to keep in the repository). Beside it:
  NAME.out   exact expected standard output (required)
  NAME.args  command-line words, "{}" standing for the script path; empty means no argument
  NAME.in    standard input (otherwise empty)
  NAME.code  expected exit status (otherwise 0)
  NAME.err   exact expected standard error (otherwise not compared); "{orvo}" stands for
             the interpreter's path, which the usage text names
  NAME.stdout  a path (from the case's folder) that standard output is written to
             instead of being compared, e.g. /dev/full; NAME.out is then empty
In NAME.args, "{fifo}" stands for a named pipe that the runner writes the script into
once, as a program piping a script in would.
Per folder:
  env        KEY=VALUE lines added to the environment of every case in the folder
  fixture.py setup() -> dict of extra environment, teardown(); called around each run
Exit status 0 when the case passes, 1 when it fails.
"""

import argparse
import difflib
import errno
import importlib.util
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

# A run past this is a hang: the interpreter itself must never loop forever.
RUN_TIMEOUT_SECONDS = 30
# Large stress outputs must not flood the ctest log.
MAX_REPORT_LINES = 200

CASE_SUFFIXES = (".gen.py", ".oc")

# Resource limits, as (resource, soft limit) pairs, that the interpreter's process starts
# with; this process and a case's generator keep their own.
CHILD_LIMITS = []


def limit_child():
    import resource
    for kind, value in CHILD_LIMITS:
        resource.setrlimit(kind, (value, resource.getrlimit(kind)[1]))


def case_name(case):
    for suffix in CASE_SUFFIXES:
        if case.name.endswith(suffix):
            return case.name[: -len(suffix)]
    raise SystemExit(f"not a script case (expected .oc or .gen.py): {case}")


def read_env_file(folder):
    extra = {}
    path = folder / "env"
    if not path.exists():
        return extra
    for line in path.read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        key, separator, value = line.partition("=")
        if not separator:
            raise SystemExit(f"{path}: expected KEY=VALUE, got {line!r}")
        extra[key.strip()] = value
    return extra


def load_fixture(folder):
    path = folder / "fixture.py"
    if not path.exists():
        return None
    fixture_source = importlib.util.spec_from_file_location("case_fixture", path)
    module = importlib.util.module_from_spec(fixture_source)
    fixture_source.loader.exec_module(module)
    return module


def generate_script(case, workdir, env):
    """Runs NAME.gen.py and stores its output as the script to run."""
    result = subprocess.run([sys.executable, case.name], cwd=case.parent, env=env,
                            stdin=subprocess.DEVNULL, capture_output=True,
                            timeout=RUN_TIMEOUT_SECONDS)
    if result.returncode != 0:
        sys.stderr.write(result.stderr.decode("utf-8", "backslashreplace"))
        raise SystemExit(f"generator {case} failed with status {result.returncode}")
    script = Path(workdir) / (case_name(case) + ".oc")
    script.write_bytes(result.stdout)
    return str(script)


def args_words(folder, name):
    """The words of NAME.args, or None when the case has none."""
    args_file = folder / (name + ".args")
    return args_file.read_text().split() if args_file.exists() else None


def command_line(orvo, words, script, fifo=None):
    if words is None:
        return [orvo, script]
    return [orvo] + [word.replace("{fifo}", fifo or "").replace("{}", script) for word in words]


class PipeWriter:
    """Writes a script into a named pipe once, as a quick program would: whoever opens
    the pipe first gets all of it, and a reader that closes the pipe before reading it
    finds no writer when it opens the pipe again."""

    def __init__(self, path, data):
        os.mkfifo(path)
        self.path = path
        self.closing = threading.Event()
        self.thread = threading.Thread(target=self._write, args=(data,), daemon=True)
        self.thread.start()

    def _write(self, data):
        # Waiting in an open of its own would leave the writer asleep when the reader
        # comes; trying every millisecond, it is running then, and writes and closes
        # while the reader is still waking up.
        while not self.closing.is_set():
            try:
                pipe = os.open(self.path, os.O_WRONLY | os.O_NONBLOCK)
            except OSError as error:
                if error.errno != errno.ENXIO:  # ENXIO: no reader yet
                    return
                time.sleep(0.001)
                continue
            try:
                os.set_blocking(pipe, True)
                os.write(pipe, data)
            except OSError:
                pass  # a reader that closed early: what it did shows in the case's output
            finally:
                os.close(pipe)
            return

    def close(self):
        self.closing.set()
        self.thread.join()


def run(command, folder, stdin_path, env, stdout_path=None):
    """Returns (status, stdout, stderr); status None means the run timed out. With
    stdout_path, standard output goes there and the stdout returned is empty."""
    stdin = open(stdin_path, "rb") if stdin_path.exists() else subprocess.DEVNULL
    stdout_target = open(stdout_path, "wb") if stdout_path else subprocess.PIPE
    try:
        # A session of its own, so a timeout also ends whatever the script started.
        process = subprocess.Popen(command, cwd=folder, env=env, stdin=stdin,
                                   stdout=stdout_target, stderr=subprocess.PIPE,
                                   start_new_session=True, preexec_fn=limit_child)
        try:
            stdout, stderr = process.communicate(timeout=RUN_TIMEOUT_SECONDS)
            return process.returncode, stdout or b"", stderr
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            stdout, stderr = process.communicate()
            return None, stdout or b"", stderr
    finally:
        if stdin is not subprocess.DEVNULL:
            stdin.close()
        if stdout_target is not subprocess.PIPE:
            stdout_target.close()


def run_case(case, orvo, folder, name, workdir, env):
    """Makes the script (and its pipe, where NAME.args asks for one) and runs the case."""
    script = generate_script(case, workdir, env) if case.name.endswith(".gen.py") else case.name
    words = args_words(folder, name)
    writer = None
    if words and any("{fifo}" in word for word in words):
        writer = PipeWriter(str(Path(workdir) / (name + ".pipe.oc")), (folder / script).read_bytes())
    stdout_file = folder / (name + ".stdout")
    stdout_path = folder / stdout_file.read_text().strip() if stdout_file.exists() else None
    command = command_line(orvo, words, script, writer.path if writer else None)
    try:
        return command, run(command, folder, folder / (name + ".in"), env, stdout_path)
    finally:
        if writer:
            writer.close()


def visible(line):
    """Decodes one output line for a report, making control bytes and bad UTF-8 readable."""
    text = line.decode("utf-8", "backslashreplace")
    ending = "\n" if text.endswith("\n") else ""
    body = text[: len(text) - len(ending)]
    body = "".join(c if c == "\t" or (ord(c) >= 0x20 and ord(c) != 0x7F) else f"\\x{ord(c):02x}"
                   for c in body)
    return body + (ending or "\n\\ No newline at end of file\n")


def print_limited(lines):
    for count, line in enumerate(lines):
        if count == MAX_REPORT_LINES:
            print(f"... (report cut after {MAX_REPORT_LINES} lines)")
            return
        sys.stdout.write(line)


def report_diff(what, expected, actual):
    print(f"{what} differs (--- expected, +++ actual):")
    diff = difflib.diff_bytes(difflib.unified_diff,
                              expected.splitlines(keepends=True),
                              actual.splitlines(keepends=True),
                              b"expected", b"actual")
    print_limited(visible(line) for line in diff)


def describe_status(status):
    if status is None:
        return f"timed out after {RUN_TIMEOUT_SECONDS} s"
    if status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"exit status {status}"


def check(case, orvo):
    folder = case.parent
    name = case_name(case)
    expected_out = folder / (name + ".out")
    if not expected_out.exists():
        print(f"missing expected output {expected_out}")
        return False
    code_file = folder / (name + ".code")
    expected_status = int(code_file.read_text().strip()) if code_file.exists() else 0
    err_file = folder / (name + ".err")

    env = dict(os.environ)
    env.update(read_env_file(folder))
    fixture = load_fixture(folder)
    with tempfile.TemporaryDirectory(prefix="orvo-case-") as workdir:
        if fixture:
            env.update(fixture.setup() or {})
        try:
            command, (status, stdout, stderr) = run_case(case, orvo, folder, name, workdir, env)
        finally:
            if fixture:
                fixture.teardown()

    passed = True
    if stdout != expected_out.read_bytes():
        report_diff("standard output", expected_out.read_bytes(), stdout)
        passed = False
    if err_file.exists():
        expected_err = err_file.read_bytes().replace(b"{orvo}", orvo.encode())
        if stderr != expected_err:
            report_diff("standard error", expected_err, stderr)
            passed = False
    if status != expected_status:
        print(f"expected exit status {expected_status}, got {describe_status(status)}")
        passed = False
    if not passed:
        print("command: " + " ".join(command))
        if not err_file.exists() and stderr:
            print("standard error:")
            print_limited(visible(line) for line in stderr.splitlines(keepends=True))
    return passed


def main():
    parser = argparse.ArgumentParser(description="Run one orvo script test case.")
    default_orvo = Path(__file__).resolve().parent.parent / "build" / "orvo"
    parser.add_argument("--orvo", default=str(default_orvo), help="the interpreter to test")
    parser.add_argument("case", help="path to NAME.oc or NAME.gen.py")
    arguments = parser.parse_args()
    case = Path(arguments.case).resolve()
    orvo = str(Path(arguments.orvo).resolve())
    return 0 if check(case, orvo) else 1


if __name__ == "__main__":
    sys.exit(main())
