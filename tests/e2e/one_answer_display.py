# SPDX-FileCopyrightText: 2026 The Corvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A display that answers once: the first connection to it is passed on to a real X display,
every later one is accepted and hung up at once, as a display that goes away, or refuses more
clients, between a program's check and Qt's own connection. Takes the first free display number
from 190 on (its abstract socket, which Xvfb tries first too, so that no server takes the number
while it lives), prints it on a line and serves until it is ended.

Usage: one_answer_display.py REAL_DISPLAY_NUMBER
"""

import socket
import sys
import threading


def x_socket(number):
    return "\0/tmp/.X11-unix/X%d" % number


def listen():
    for number in range(190, 1000):
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            server.bind(x_socket(number))
        except OSError:
            server.close()
            continue
        server.listen(8)
        return number, server
    sys.exit("one_answer_display: no free display number from 190 to 999")


def pump(source, sink):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def main():
    real = int(sys.argv[1])
    number, server = listen()
    print(number, flush=True)
    client, _ = server.accept()
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(x_socket(real))
    threading.Thread(target=pump, args=(client, upstream), daemon=True).start()
    threading.Thread(target=pump, args=(upstream, client), daemon=True).start()
    while True:
        late, _ = server.accept()
        late.close()


if __name__ == "__main__":
    main()
