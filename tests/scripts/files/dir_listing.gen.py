"""dir of a folder that the script creates under /tmp, checked without relying on entry order.

The script is generated so that parallel runs never share the folder.
"""
import os
import uuid

SCRIPT = r'''
let folder = "SCRATCH";
print(command("mkdir " + folder));
print(fileWrite(folder + "/alpha", "a"), fileWrite(folder + "/beta", "b"), fileWrite(folder + "/gamma", "c"));
let entries = dir(folder);
print(count(entries));
let dot = 0;
let dotdot = 0;
let alpha = 0;
let beta = 0;
let gamma = 0;
let entry = "";
let i = 1;
while (i <= 5) {
    entry = entries[i];
    if (entry == ".") { dot++; }
    if (entry == "..") { dotdot++; }
    if (entry == "alpha") { alpha++; }
    if (entry == "beta") { beta++; }
    if (entry == "gamma") { gamma++; }
    i++;
}
print(dot, dotdot, alpha, beta, gamma);
print(dir(folder + "/alpha"));
print(dir(folder + "/missing"));
print(command("rm -r " + folder));
'''

scratch = f"/tmp/orvo-dir-{os.getpid()}-{uuid.uuid4().hex}"
print(SCRIPT.replace("SCRATCH", scratch), end="")
