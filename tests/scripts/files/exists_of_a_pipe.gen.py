"""fileExists of a named pipe that no process writes to answers at once: the pipe opens
for reading without waiting for a writer. The pipe lies under /tmp, named per run."""
import uuid

pipe = f"/tmp/orvo-pipe-{uuid.uuid4().hex}"
print(f'''let pipe = "{pipe}";
print(command("mkfifo " + pipe));
print(fileExists(pipe));
print(command("rm " + pipe));
print(fileExists(pipe));''')
