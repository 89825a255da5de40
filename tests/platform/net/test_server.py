"""A loopback HTTP server for the network tests.

Usage: test_server.py ROUTES_FILE LOG_FILE [CERTIFICATE KEY]
With a certificate and its key the server speaks HTTPS.
Prints the chosen port on the first line of standard output. Every request is appended to LOG_FILE as one JSON line
(method, path, headers, body as text). ROUTES_FILE is read at every request, so a test can change the answers while
the server runs: a JSON object mapping a path to {"status": int, "body": text, "delay": seconds, "mode": "cut" |
"silent" | "close"}. Unknown paths answer 404.
"""

import json
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8", "replace")
        with open(self.server.log_file, "a", encoding="utf-8") as log:
            log.write(json.dumps({"method": "POST", "path": self.path, "headers": dict(self.headers.items()),
                                  "body": body}) + "\n")
        with open(self.server.routes_file, encoding="utf-8") as f:
            routes = json.load(f)
        route = routes.get(self.path)
        if route is None:
            self.answer(404, "no such route")
            return
        time.sleep(route.get("delay", 0))
        mode = route.get("mode", "")
        if mode == "silent":
            time.sleep(60)
            return
        if mode == "close":
            self.close_connection = True
            return
        data = route.get("body", "").encode("utf-8")
        self.send_response(route.get("status", 200))
        self.send_header("Content-Type", "application/json")
        if mode == "cut":
            self.send_header("Content-Length", str(len(data) + 100))
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
            self.close_connection = True
            return
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def answer(self, status, text):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.routes_file, server.log_file = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    # Ends by itself should the test that started it die without stopping it.
    threading.Timer(120, lambda: server.shutdown()).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
