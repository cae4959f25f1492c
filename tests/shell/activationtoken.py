#!/usr/bin/env python3
"""Asks the Wayland compositor for an xdg-activation token, as a launcher does
before it starts a program, and prints it. Speaks the wire protocol itself, so
it needs nothing but Python. Exits 1 when the compositor offers no
xdg_activation_v1 or gives no token within 10 seconds."""

import os
import select
import socket
import struct
import sys
import time

DISPLAY, REGISTRY = 1, 2


def string(s):
    b = s.encode() + b'\0'
    return struct.pack('<I', len(b)) + b + b'\0' * (-len(b) % 4)


def request(sock, obj, opcode, payload=b''):
    sock.sendall(struct.pack('<II', obj, (8 + len(payload)) << 16 | opcode) + payload)


def events(sock, deadline):
    buf = b''
    while time.monotonic() < deadline:
        if not select.select([sock], [], [], 0.1)[0]:
            continue
        chunk = sock.recv(65536)
        if not chunk:
            return
        buf += chunk
        while len(buf) >= 8:
            obj, word = struct.unpack_from('<II', buf)
            size = word >> 16
            if len(buf) < size:
                break
            yield obj, word & 0xffff, buf[8:size]
            buf = buf[size:]


def read_string(payload, at=0):
    (n,) = struct.unpack_from('<I', payload, at)
    return payload[at + 4:at + 4 + n - 1].decode(), at + 4 + n + (-n % 4)


def main():
    runtime = os.environ['XDG_RUNTIME_DIR']
    name = os.environ.get('WAYLAND_DISPLAY', 'wayland-0')
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(name if name.startswith('/') else os.path.join(runtime, name))
    deadline = time.monotonic() + 10
    request(sock, DISPLAY, 1, struct.pack('<I', REGISTRY))  # wl_display.get_registry
    request(sock, DISPLAY, 0, struct.pack('<I', 3))         # wl_display.sync: callback 3
    activation = None
    for obj, opcode, payload in events(sock, deadline):
        if obj == REGISTRY and opcode == 0:  # wl_registry.global(name, interface, version)
            (gname,) = struct.unpack_from('<I', payload)
            interface, at = read_string(payload, 4)
            if interface == 'xdg_activation_v1':
                activation = gname
        elif obj == 3:  # the sync is done: every global has been announced
            break
    if activation is None:
        print('activationtoken: the compositor offers no xdg_activation_v1', file=sys.stderr)
        return 1
    # wl_registry.bind(name, "xdg_activation_v1", 1, new id 4)
    request(sock, REGISTRY, 0, struct.pack('<I', activation) + string('xdg_activation_v1') + struct.pack('<II', 1, 4))
    request(sock, 4, 1, struct.pack('<I', 5))  # xdg_activation_v1.get_activation_token: token 5
    request(sock, 5, 3)                         # xdg_activation_token_v1.commit
    for obj, opcode, payload in events(sock, deadline):
        if obj == 5 and opcode == 0:  # xdg_activation_token_v1.done(token)
            print(read_string(payload)[0])
            return 0
        if obj == DISPLAY and opcode == 0:  # wl_display.error
            print('activationtoken: protocol error', payload, file=sys.stderr)
            return 1
    print('activationtoken: no token came', file=sys.stderr)
    return 1


sys.exit(main())
