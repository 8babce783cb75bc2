#!/usr/bin/env python3
"""Serves the page's folder: serve_page.py FOLDER HOST PORT.

Prints the addresses to open, one clear line on any failure (a port in use,
an address the machine does not have), and stops quietly on Ctrl+C.
"""
import fcntl
import functools
import http.server
import socket
import struct
import sys

PROGRAM = "scripts/web"


def own_addresses():
    """The machine's IPv4 addresses on its network interfaces, loopback last."""
    found = []
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        for _, name in socket.if_nameindex():
            try:
                # SIOCGIFADDR: the interface's IPv4 address.
                packed = fcntl.ioctl(probe.fileno(), 0x8915, struct.pack("256s", name.encode()[:15]))
            except OSError:
                continue
            found.append(socket.inet_ntoa(packed[20:24]))
    finally:
        probe.close()
    return sorted(set(found), key=lambda a: (a.startswith("127."), a))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        # The service worker keeps the page for offline use; the browser
        # asks the server first, so a new build reaches it at once.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    def server_bind(self):
        # Serves both IPv4 and IPv6 when given "::".
        if self.address_family == socket.AF_INET6:
            self.socket.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 0)
        super().server_bind()


def main():
    folder, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    try:
        family = socket.getaddrinfo(host, port, type=socket.SOCK_STREAM)[0][0]
    except socket.gaierror:
        print(f"{PROGRAM}: '{host}' is not an address of this machine", file=sys.stderr)
        return 1
    Server.address_family = family
    try:
        server = Server((host, port), functools.partial(Handler, directory=folder))
    except PermissionError:
        print(f"{PROGRAM}: port {port} needs root; pick one above 1023 with --port", file=sys.stderr)
        return 1
    except OSError as error:
        if error.errno == 98:
            print(f"{PROGRAM}: port {port} on {host} is in use; pick another with --port", file=sys.stderr)
        else:
            print(f"{PROGRAM}: cannot serve on {host} port {port}: {error.strerror}", file=sys.stderr)
        return 1
    if host in ("0.0.0.0", "::"):
        print("Serving the page to the network. Pupils open one of:")
        for address in own_addresses():
            print(f"  http://{address}:{port}/")
    else:
        shown = f"[{host}]" if ":" in host else host
        print(f"Serving the page on http://{shown}:{port}/")
    print("Ctrl+C stops.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
