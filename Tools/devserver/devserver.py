#!/usr/bin/env python3
"""Development game server: the web services, a login server and a gateway on loopback ports.

Usage: devserver.py [--accounts FILE] [--app-version V] [--resource-version V.P] [--http-port N]
                    [--login-port N] [--gateway-port N] [--path-token T] [--server-name NAME]
                    [--no-announcements] [--rc4-key KEY] [--malformed-after-profile]
                    [--hostile-after-profile] [--stall-rankings] [--damaged-update]

It listens on 127.0.0.1 only, on free ports unless ports are given (the gateway's always differs from
the login server's, since the client tells the two apart by port). When all three listen it prints
one JSON line on standard output,
    {"host": "127.0.0.1", "http": 41234, "login": 41235, "gateway": 41236}
and from then on logs every connection, received command and sent answer on standard error. It runs
until interrupted (SIGINT or SIGTERM) and then exits 0.

The RC4 key of the password ciphertext comes from --rc4-key, else the environment variable
DEVSERVER_RC4_KEY, else the build setting's default; the environment keeps it out of process lists.

--hostile-after-profile sends, once per run, the hostile packages of hostile.py: after the first profile
answer, each smithy refresh-time request (4104/34) on that connection is answered by the next of the
city's hostile packages and, once they are all sent, by the close in the middle of a package; the login
after that close gets the hostile city snapshot.
"""

import argparse
import itertools
import json
import os
import signal
import socket
import socketserver
import sys
import threading
import time
import traceback

from accounts import DEFAULT_RC4_KEY, AccountBook, AccountError, load_accounts
import hostile
import malformed
from framing import FrameReader, PackageError, decode_package, encode_package
from protocol import Session
from web import DEFAULT_PATH_TOKEN, WebConfig, WebServer

HOST = "127.0.0.1"


class Log:
    """One line per event on standard error, whole lines even from several threads."""

    def __init__(self, stream):
        self._stream = stream
        self._lock = threading.Lock()

    def __call__(self, text):
        stamp = time.strftime("%H:%M:%S")
        with self._lock:
            try:
                self._stream.write("devserver %s %s\n" % (stamp, text))
                self._stream.flush()
            except (OSError, ValueError):
                pass  # a closed log stream must not stop the serving


class GameConnection(socketserver.BaseRequestHandler):
    """One client connection: whole packages in, each command handled, each answer in its own package."""

    def handle(self):
        server = self.server
        name = "%s#%d" % (server.role, next(server.numbers))
        server.log("%s connected from %s:%d" % (name, self.client_address[0], self.client_address[1]))
        session = Session(server.role, server.book, server.gateway_address)
        reader = FrameReader(self.request.recv)
        malformed_sent = False
        hostile_left = None  # the hostile city packages still to send, once armed on this connection
        try:
            while True:
                try:
                    package = reader.next_package()
                except PackageError as e:
                    server.log("%s bad package: %s; closing the connection" % (name, e))
                    break
                if package is None:
                    break
                try:
                    commands = decode_package(package)
                except PackageError as e:
                    server.log("%s bad package of %d bytes dropped: %s" % (name, len(package), e))
                    continue
                closing = False
                for command in commands:
                    key = (command.group, command.action)
                    if hostile_left is not None and key == (4104, 34):
                        server.log("%s recv %s target=%d body=%dB hostile answer"
                                   % (name, command.name(), command.target, len(command.body)))
                        if hostile_left:
                            label, data = hostile_left.pop(0)
                            self.request.sendall(data)
                            server.log("%s send hostile %s (%d bytes)" % (name, label, len(data)))
                            continue
                        self.request.sendall(hostile.cut_package(session.player_id or 0))
                        server.log("%s send hostile cut package (%d bytes), closing mid-package"
                                   % (name, hostile.CUT_BYTES))
                        server.hostile_stage.advance("city", "closed")
                        closing = True
                        break
                    summary, answers = session.handle(command)
                    if key == (4104, 1) and answers and server.hostile_stage.advance("closed", "done"):
                        player = session.book.player(session.player_id)
                        answers = [session.answer(4104, 2, hostile.snapshot(player))]
                        summary += " hostile snapshot"
                    server.log("%s recv %s target=%d body=%dB %s"
                               % (name, command.name(), command.target, len(command.body), summary))
                    for answer in answers:
                        self.request.sendall(encode_package([answer]))
                        server.log("%s send %s target=%d body=%dB"
                                   % (name, answer.name(), answer.target, len(answer.body)))
                    if server.malformed and (command.group, command.action) == (4114, 20) and answers \
                            and not malformed_sent:
                        malformed_sent = True
                        junk = malformed.sequence(session.player_id or 0)
                        self.request.sendall(junk)
                        server.log("%s send malformed packages (%d bytes)" % (name, len(junk)))
                    if key == (4114, 20) and answers and server.hostile_stage.advance("armed", "city"):
                        hostile_left = hostile.city_sequence(session.player_id or 0)
                        server.log("%s hostile packages armed" % name)
                if closing:
                    self.request.shutdown(socket.SHUT_RDWR)
                    break
        except OSError as e:
            server.log("%s connection error: %s" % (name, e.strerror or e))
        server.log("%s closed" % name)


class Stage:
    """A run-wide stage that moves on once, whichever connection thread gets there first."""

    def __init__(self, name):
        self._name = name
        self._lock = threading.Lock()

    def advance(self, expected, following):
        """Moves from `expected` to `following`; False when the stage was not `expected`."""
        with self._lock:
            if self._name != expected:
                return False
            self._name = following
            return True


class GameServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, role, port, book, log, gateway_address=None, malformed_after_profile=False,
                 hostile_after_profile=False):
        self.role = role
        self.malformed = malformed_after_profile
        # armed -> city (profile answered) -> closed (cut package sent) -> done (hostile snapshot sent)
        self.hostile_stage = Stage("armed" if hostile_after_profile else "off")
        self.book = book
        self.log = log
        self.numbers = itertools.count(1)
        super().__init__((HOST, port), GameConnection)
        self.port = self.server_address[1]
        self.gateway_address = gateway_address or (HOST, self.port)

    def handle_error(self, request, client_address):
        self.log("%s internal error while serving %s:\n%s" % (self.role, client_address, traceback.format_exc()))


def port_number(text):
    value = int(text)
    if not 0 <= value <= 65535:
        raise argparse.ArgumentTypeError("a port is 0 (any free port) to 65535")
    return value


def resource_version(text):
    pieces = text.split(".")
    if len(pieces) != 2 or not all(p.isdigit() for p in pieces) or not 0 <= int(pieces[1]) <= 9:
        raise argparse.ArgumentTypeError("a resource version is V.P with a point P from 0 to 9")
    return text


def parse_arguments(argv):
    p = argparse.ArgumentParser(description="Development game server on loopback ports.")
    p.add_argument("--accounts", metavar="FILE", help="JSON account list (default: the built-in "
                   "development account dev@example.com / devpass1)")
    p.add_argument("--app-version", default="1.0.0", help="the app version the client reports; the "
                   "server list publishes exactly this one (default %(default)s)")
    p.add_argument("--resource-version", type=resource_version, default="0.0", help="the resource "
                   "version the server list publishes; keep it at or below the shipped one (default %(default)s)")
    p.add_argument("--http-port", type=port_number, default=0, help="web service port (default: free)")
    p.add_argument("--login-port", type=port_number, default=0, help="login server port (default: free)")
    p.add_argument("--gateway-port", type=port_number, default=0, help="gateway port (default: free)")
    p.add_argument("--path-token", default=DEFAULT_PATH_TOKEN, help="first path segment of the web services")
    p.add_argument("--server-name", default="Dev", help="the server's name in the server list")
    p.add_argument("--no-announcements", action="store_true", help="answer the announcement list with []")
    p.add_argument("--rc4-key", help="password cipher key (default: $DEVSERVER_RC4_KEY, else the build default)")
    p.add_argument("--malformed-after-profile", action="store_true", help="after its first profile answer "
                   "(4114/21) on a connection, the gateway sends packages that fail the client's integrity check")
    p.add_argument("--hostile-after-profile", action="store_true", help="once per run: after the first "
                   "profile answer, each smithy refresh-time request (4104/34) is answered by the next intact "
                   "package with hostile values the city reads, then by a cut package and a close; the login "
                   "after gets a hostile city snapshot")
    p.add_argument("--stall-rankings", action="store_true", help="the rankings answer announces its length, "
                   "sends 16 bytes and then nothing (a web host gone silent)")
    p.add_argument("--damaged-update", action="store_true", help="serve the published resource version's "
                   "update package damaged (an entry whose data do not match its CRC); publish a version above the "
                   "shipped one with --resource-version")
    args = p.parse_args(argv)
    given = [port for port in (args.http_port, args.login_port, args.gateway_port) if port]
    if len(set(given)) != len(given):
        p.error("the three ports must differ (the client tells the gateway from the login server by port)")
    if not args.path_token or any(c in args.path_token for c in "/?#"):
        p.error("the path token is one path segment")
    return args


def main(argv):
    args = parse_arguments(argv)
    log = Log(sys.stderr)
    key = args.rc4_key or os.environ.get("DEVSERVER_RC4_KEY") or DEFAULT_RC4_KEY
    try:
        book = AccountBook(key, load_accounts(args.accounts) if args.accounts else None)
    except AccountError as e:
        print("devserver: %s" % e, file=sys.stderr)
        return 2
    servers = []
    try:
        gateway = GameServer("gateway", args.gateway_port, book, log,
                             malformed_after_profile=args.malformed_after_profile,
                             hostile_after_profile=args.hostile_after_profile)
        servers.append(gateway)
        login = GameServer("login", args.login_port, book, log, gateway_address=(HOST, gateway.port))
        servers.append(login)
        config = WebConfig(args.app_version, args.resource_version, args.path_token, login.port,
                           args.server_name, not args.no_announcements, damaged_update=args.damaged_update,
                           stall_rankings=args.stall_rankings)
        web = WebServer(args.http_port, config, log)
        servers.append(web)
    except OSError as e:
        print("devserver: cannot listen: %s" % (e.strerror or e), file=sys.stderr)
        for server in servers:
            server.server_close()
        return 2

    stop = threading.Event()
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    for server in servers:
        threading.Thread(target=server.serve_forever, name=type(server).__name__, daemon=True).start()
    print(json.dumps({"host": HOST, "http": web.server_address[1], "login": login.port,
                      "gateway": gateway.port}), flush=True)
    log("listening: http %d, login %d, gateway %d" % (web.server_address[1], login.port, gateway.port))
    while not stop.wait(0.5):
        pass
    log("stopping")
    for server in servers:
        server.shutdown()
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
