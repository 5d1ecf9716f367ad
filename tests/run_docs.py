#!/usr/bin/env python3
"""Runs the examples of the Markdown documentation as script tests.

An example is a fenced block tagged `orvo` holding a script, directly followed (blank
lines aside) by an optional block tagged `input`, the standard input, and then by a block
tagged `output`, the exact standard output of the run; a block tagged `stderr` may follow
it with the exact standard error (otherwise standard error is not compared). Words after
the tags set:
  orvo args="WORDS"  the command-line words instead of the script's name, "{}" standing
                     for it (as in the NAME.args files of tests/scripts/)
  output status=N    the expected exit status (otherwise 0)
A block tagged `orvo-norun` is shown but never run (it needs the network, the clock or
the shell's state); what it prints may be shown in a `text` block, never in `output`.

Each example runs like a script case: the script is written to example.oc in a fresh
temporary folder, which is the working directory, with TZ=UTC, no standard input unless
the example has an input block, and a limit of 30 s. The interpreter runs under the name
build/orvo, as the documentation's command lines call it, so its usage text reads so.

Examples are named docs/<file>/<heading>/<k>: the file's name without .md, the slug of the
nearest heading above (as Markdown renderers make its anchor) and the example's number
under that heading, from 1.

    run_docs.py --list FILE...                  the names, one a line
    run_docs.py --orvo PATH FILE NAME           run one example
    run_docs.py --orvo PATH FILE                run every example of the file
    run_docs.py --builtins SOURCE FILE          every registered built-in has a heading
                                                of its own in FILE with an example

Exit status 0 when everything passes, 1 otherwise; a malformed example is an error of
every mode.
"""

import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import run_script  # noqa: E402  (the reports of script cases)

PROGRAM_NAME = "build/orvo"
SCRIPT_NAME = "example.oc"
FENCE = re.compile(r"^(`{3,})\s*(.*)$")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")


class LayoutError(Exception):
    pass


class Block:
    def __init__(self, line, tag, attributes, text):
        self.line = line
        self.tag = tag
        self.attributes = attributes
        self.text = text


class Example:
    def __init__(self, name, line, script, args, stdin, stdout, status, stderr):
        self.name = name
        self.line = line
        self.script = script
        self.args = args
        self.stdin = stdin
        self.stdout = stdout
        self.status = status
        self.stderr = stderr


def slug(heading):
    """The anchor a renderer gives a heading: lower case, code marks and punctuation
    dropped, blanks as hyphens."""
    text = heading.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def read_items(path):
    """The headings and fenced blocks of a Markdown file, in order."""
    items = []
    lines = path.read_text(encoding="utf-8").split("\n")
    index = 0
    while index < len(lines):
        line = lines[index]
        fence = FENCE.match(line)
        if fence:
            ticks, info = fence.group(1), fence.group(2)
            try:
                words = shlex.split(info)
            except ValueError as error:
                raise LayoutError(f"{path}:{index + 1}: bad fence words: {error}")
            body = []
            start = index + 1
            index += 1
            while index < len(lines) and lines[index].strip() != ticks:
                body.append(lines[index])
                index += 1
            if index == len(lines):
                raise LayoutError(f"{path}:{start}: fenced block never closed")
            text = "".join(part + "\n" for part in body)
            tag = words[0] if words else ""
            attributes = {}
            for word in words[1:]:
                key, separator, value = word.partition("=")
                if not separator:
                    raise LayoutError(f"{path}:{start}: expected KEY=VALUE after {tag!r}, got {word!r}")
                attributes[key] = value
            items.append(Block(start, tag, attributes, text))
        else:
            heading = HEADING.match(line)
            if heading:
                items.append(heading.group(2))
        index += 1
    return items


def allow(block, path, keys):
    for key in block.attributes:
        if key not in keys:
            raise LayoutError(f"{path}:{block.line}: unknown word {key!r} on a {block.tag!r} block")


def examples_of(path):
    items = read_items(path)
    examples = []
    heading = ""
    numbers = {}
    position = 0
    while position < len(items):
        item = items[position]
        position += 1
        if isinstance(item, str):
            heading = slug(item)
            continue
        if item.tag in ("input", "output", "stderr"):
            raise LayoutError(f"{path}:{item.line}: {item.tag!r} block without an orvo block before it")
        if item.tag == "orvo-norun":
            if position < len(items) and isinstance(items[position], Block) and items[position].tag == "output":
                raise LayoutError(f"{path}:{items[position].line}: an example that is not run has no output block")
            continue
        if item.tag != "orvo":
            continue
        allow(item, path, ("args",))
        following = []
        while position < len(items) and isinstance(items[position], Block) \
                and items[position].tag in ("input", "output", "stderr"):
            following.append(items[position])
            position += 1
        tags = [block.tag for block in following]
        if tags not in (["output"], ["input", "output"], ["output", "stderr"],
                        ["input", "output", "stderr"]):
            raise LayoutError(f"{path}:{item.line}: an orvo block needs [input], output, [stderr] "
                              f"after it, found {tags}")
        blocks = {block.tag: block for block in following}
        allow(blocks["output"], path, ("status",))
        for tag in ("input", "stderr"):
            if tag in blocks:
                allow(blocks[tag], path, ())
        numbers[heading] = numbers.get(heading, 0) + 1
        name = f"docs/{path.stem}/{heading or 'top'}/{numbers[heading]}"
        args = shlex.split(item.attributes["args"]) if "args" in item.attributes else None
        status = blocks["output"].attributes.get("status", "0")
        if not status.lstrip("-").isdigit():
            raise LayoutError(f"{path}:{blocks['output'].line}: status must be a number, got {status!r}")
        examples.append(Example(
            name, item.line, item.text, args,
            blocks["input"].text.encode() if "input" in blocks else None,
            blocks["output"].text.encode(), int(status),
            blocks["stderr"].text.encode() if "stderr" in blocks else None))
    return examples


def run_example(example, orvo):
    """Runs one example in a folder of its own; prints what differs and returns whether it
    passed."""
    env = dict(os.environ)
    env["TZ"] = "UTC"
    with tempfile.TemporaryDirectory(prefix="orvo-doc-") as folder:
        (Path(folder) / SCRIPT_NAME).write_text(example.script, encoding="utf-8")
        words = [SCRIPT_NAME] if example.args is None else \
            [word.replace("{}", SCRIPT_NAME) for word in example.args]
        command = [PROGRAM_NAME] + words
        try:
            process = subprocess.run(command, executable=orvo, cwd=folder, env=env,
                                     input=example.stdin or b"",
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     timeout=run_script.RUN_TIMEOUT_SECONDS,
                                     start_new_session=True)
            status, stdout, stderr = process.returncode, process.stdout, process.stderr
        except subprocess.TimeoutExpired as expired:
            status, stdout, stderr = None, expired.stdout or b"", expired.stderr or b""
    passed = True
    if stdout != example.stdout:
        run_script.report_diff("standard output", example.stdout, stdout)
        passed = False
    if example.stderr is not None and stderr != example.stderr:
        run_script.report_diff("standard error", example.stderr, stderr)
        passed = False
    if status != example.status:
        print(f"expected exit status {example.status}, got {run_script.describe_status(status)}")
        passed = False
    if not passed:
        print(f"example {example.name}, its script at line {example.line}")
        if example.stderr is None and stderr:
            print("standard error:")
            run_script.print_limited(run_script.visible(line) for line in stderr.splitlines(keepends=True))
    return passed


REGISTRATION = re.compile(r'registerBuiltin<\w+>\("([^"]+)"\)')


def check_builtins(source, path):
    """Every name that the function table registers has a heading of its own, its name
    in code marks, followed by at least one example before the next heading."""
    registered = sorted(set(REGISTRATION.findall(source.read_text(encoding="utf-8"))))
    if not registered:
        print(f"no registrations found in {source}")
        return False
    documented = set()
    current = None
    for item in read_items(path):
        if isinstance(item, str):
            match = re.fullmatch(r"`(\w+)`", item.strip())
            current = match.group(1) if match else None
        elif current and item.tag in ("orvo", "orvo-norun"):
            documented.add(current)
    missing = [name for name in registered if name not in documented]
    for name in missing:
        print(f"built-in {name} has no heading `{name}` with an example in {path}")
    print(f"{len(registered)} built-ins registered, {len(registered) - len(missing)} documented")
    return not missing


def main():
    parser = argparse.ArgumentParser(description="Run the examples of the documentation.")
    parser.add_argument("--orvo", help="the interpreter to test")
    parser.add_argument("--list", action="store_true", help="print the examples' names")
    parser.add_argument("--builtins", metavar="SOURCE",
                        help="check that every built-in registered in SOURCE is documented")
    parser.add_argument("file", nargs="+", help="Markdown files (with --orvo: FILE [NAME])")
    arguments = parser.parse_args()
    try:
        if arguments.list:
            for path in arguments.file:
                for example in examples_of(Path(path)):
                    print(example.name)
            return 0
        if arguments.builtins:
            return 0 if check_builtins(Path(arguments.builtins), Path(arguments.file[0])) else 1
        if not arguments.orvo or len(arguments.file) > 2:
            parser.error("running examples needs --orvo PATH FILE [NAME]")
        path = Path(arguments.file[0])
        examples = examples_of(path)
        if len(arguments.file) == 2:
            examples = [example for example in examples if example.name == arguments.file[1]]
            if not examples:
                print(f"no example {arguments.file[1]} in {path}")
                return 1
    except LayoutError as error:
        print(error)
        return 1
    orvo = str(Path(arguments.orvo).resolve())
    failed = [example.name for example in examples if not run_example(example, orvo)]
    if len(examples) > 1:
        print(f"{len(examples) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
