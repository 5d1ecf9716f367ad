"""A small HTTP server on 127.0.0.1 for the HTTP cases, started around each run.

setup() gives the cases two addresses in the environment: ORVO_HTTP_URL, where the
server answers, and ORVO_HTTP_CLOSED_URL, a port that refuses connections (a socket
bound but not listening, held until teardown, so no other program can take it). The
scripts cannot read the environment, so each case is a NAME.gen.py that writes its
script through emit(), which puts the addresses in place of SERVER and CLOSED.

The server answers every method on any path with an echo of what it received:
  "<METHOD> <path>", then "length <n>: <body>" with bytes outside printable ASCII
  (and the backslash) written as \\xNN, so a zero byte shows and a lost one is seen.
Chunked request bodies are decoded, so an upload of standard input would show too.
/missing answers 404 and /redirect answers 302 to /echo. Every response carries an
X-Request header with the first line of the echo (a HEAD response has no body), and
fixed Server and Date headers, so whole header texts can be expected byte for byte.
"""

import http.server
import os
import socket
import threading

URL_VARIABLE = "ORVO_HTTP_URL"
CLOSED_URL_VARIABLE = "ORVO_HTTP_CLOSED_URL"

_server = None
_thread = None
_closed = None


def _visible(body):
    return "".join(chr(byte) if 0x20 <= byte < 0x7F and byte != 0x5C else f"\\x{byte:02x}"
                   for byte in body)


class _Handler(http.server.BaseHTTPRequestHandler):
    server_version = "local-test"
    sys_version = ""

    def version_string(self):
        return self.server_version

    def date_time_string(self, timestamp=None):
        return "Thu, 01 Jan 1970 00:00:00 GMT"

    def log_message(self, format, *args):
        pass

    def _read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    while self.rfile.readline() not in (b"\r\n", b"\n", b""):
                        pass
                    return body
                body += self.rfile.read(size)
                self.rfile.readline()
        return self.rfile.read(int(self.headers.get("Content-Length") or 0))

    def _answer(self):
        body = self._read_body()
        request = f"{self.command} {self.path}"
        extra = []
        if self.path == "/missing":
            status, text = 404, "no such page\n"
        elif self.path == "/redirect":
            status, text = 302, "moved\n"
            extra.append(("Location", "/echo"))
        else:
            status, text = 200, f"{request}\nlength {len(body)}: {_visible(body)}\n"
        data = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("X-Request", f"{request} length {len(body)}")
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    do_GET = do_POST = do_PUT = do_DELETE = do_HEAD = _answer


def setup():
    global _server, _thread, _closed
    _server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Handler)
    _server.daemon_threads = True
    # Shutting down waits for the next poll, so a short one keeps teardown quick.
    _thread = threading.Thread(target=_server.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True)
    _thread.start()
    _closed = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    _closed.bind(("127.0.0.1", 0))
    return {
        URL_VARIABLE: f"http://127.0.0.1:{_server.server_address[1]}",
        CLOSED_URL_VARIABLE: f"http://127.0.0.1:{_closed.getsockname()[1]}",
        # A proxy from the environment must not carry the requests off this machine.
        "no_proxy": "*",
        "NO_PROXY": "*",
    }


def teardown():
    global _server, _thread, _closed
    if _server:
        _server.shutdown()
        _server.server_close()
        _thread.join()
    if _closed:
        _closed.close()
    _server = _thread = _closed = None


def emit(script):
    """Writes a case's script with this run's addresses in place of SERVER and CLOSED."""
    text = script.lstrip("\n").replace("CLOSED", os.environ[CLOSED_URL_VARIABLE])
    print(text.replace("SERVER", os.environ[URL_VARIABLE]), end="")
