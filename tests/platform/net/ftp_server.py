"""A loopback FTP server for the network tests.

Usage: ftp_server.py ROOT USER PASSWORD LOG_FILE [SEND_LIMIT]
With SEND_LIMIT (bytes a second) the server sends files no faster, so that a transfer can be cut off halfway.
Prints the chosen port on the first line of standard output. Every command received is appended to LOG_FILE, one a
line, with the password of PASS replaced by "***" so the log itself never holds it.
"""

import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password, log_file = sys.argv[1:5]
    send_limit = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            with open(log_file, "a", encoding="utf-8") as log:
                log.write(("PASS ***" if cmd == "PASS" else line) + "\n")
            super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    if send_limit:
        class Throttled(ThrottledDTPHandler):
            write_limit = send_limit

        Handler.dtp_handler = Throttled
    Handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    threading.Timer(120, server.close_all).start()
    server.serve_forever(timeout=0.2)


if __name__ == "__main__":
    main()
