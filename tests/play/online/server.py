#!/usr/bin/env python3
"""The driver scripts' web server on loopback: the files of this folder, and a few answers that go wrong.

    /status/CODE        answers with that HTTP status and a short text body
    /silent             never answers while the program runs (the connection stays open)
    /flaky/PATH         fails the first request by closing the connection unanswered, then serves PATH

Prints "Serving HTTP on 127.0.0.1 port N" once it listens (port 0: any free one), as python's own server does.
"""
import http.server
import os
import socketserver
import sys
import threading
import time

ROOT = os.path.dirname(os.path.abspath(__file__))
flaky_seen = set()
flaky_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ROOT, **kwargs)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path.startswith("/status/"):
            code = int(path[len("/status/"):])
            body = f"status {code}\n".encode()
            self.send_response(code)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        if path == "/silent":
            time.sleep(3600)
            return
        if path.startswith("/flaky/"):
            with flaky_lock:
                first = path not in flaky_seen
                flaky_seen.add(path)
            if first:
                self.close_connection = True
                return  # closed with no answer at all
            self.path = path[len("/flaky"):]
        super().do_GET()

    def log_message(self, format, *args):
        sys.stdout.write("%s %s\n" % (self.address_string(), format % args))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    server = Server(("127.0.0.1", port), Handler)
    print(f"Serving HTTP on 127.0.0.1 port {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
