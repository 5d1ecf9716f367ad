"""fileRead of a file above the read limit of 1 GiB (a sparse file, so it takes no room):
the empty text, as for a file that cannot be read, never a part of it. The scratch path
is this run's own under /tmp."""
import os
import uuid

SCRIPT = r'''
let path = "SCRATCH";
print(command("truncate -s 1073741825 " + path));
print(fileExists(path));
print(len(fileRead(path)));
print(command("truncate -s 5 " + path));
print(len(fileRead(path)));
print(command("rm " + path));
'''

scratch = f"/tmp/orvo-read-above-limit-{os.getpid()}-{uuid.uuid4().hex}"
print(SCRIPT.replace("SCRATCH", scratch), end="")
