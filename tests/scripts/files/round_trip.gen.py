"""fileWrite, fileRead and fileExists on a scratch file of this run's own under /tmp.

The script is generated so that parallel runs never share the scratch path.
"""
import os
import uuid

SCRIPT = r'''
let path = "SCRATCH";
print(fileExists(path));
print(fileRead(path) + "|");
print(fileWrite(path, "first"));
print(fileExists(path));
print(fileRead(path));
print(fileWrite(path, 12));
print(fileRead(path) + "|");
print(fileWrite(path, ""));
print(fileRead(path) + "|");
let lines = fileRead("round_trip_lines.txt");
print(fileWrite(path, lines));
print(fileRead(path) + "|");
let bytes = fileRead("round_trip_bytes.bin");
print(fileWrite(path, bytes));
print(command("cmp -s round_trip_bytes.bin " + path));
print(fileRead(path) == bytes);
print(bytes);
let head = "head";
let joined = head + " and more";
print(fileWrite(path, head));
print(fileRead(path) + "|");
print(fileWrite(path, ref(joined)));
print(fileRead(path) + "|");
print(command("rm " + path));
print(fileExists(path));
'''

scratch = f"/tmp/orvo-round-trip-{os.getpid()}-{uuid.uuid4().hex}"
print(SCRIPT.replace("SCRATCH", scratch), end="")
