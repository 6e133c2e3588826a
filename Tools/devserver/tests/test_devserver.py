"""End-to-end tests of the development server over loopback.

The server runs as its own process, as scripts and the end-to-end test start it. Every package sent
here is built byte by byte with struct, and every answer is checked against bytes written out here,
so a fault of the server's own encoder cannot hide itself.
"""

import io
import json
import math
import os
import select
import socket
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request
import zipfile

SERVER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "devserver.py")
KEY = os.environ.get("DEVSERVER_RC4_KEY", "quandelit_hazymost_garbeyt")
GUARD_SECONDS = 30  # only against a hang: a missing answer fails the test instead of blocking it


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 255
        s[i], s[j] = s[j], s[i]
    i = j = 0
    out = bytearray()
    for b in data:
        i = (i + 1) & 255
        j = (j + s[i]) & 255
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) & 255])
    return bytes(out)


def cipher(password):
    return rc4(KEY.encode(), password.encode()).hex().upper()


def text(value):
    data = value.encode() + b"\0"
    return struct.pack("<H", len(data)) + data


def command(group, action, body=b"", target=0):
    return struct.pack("<HHIIIII", group, action, 0, 0, target, 0, len(body)) + body


def package(*commands):
    payload = b"".join(commands)
    return struct.pack("<HHI", 8 + len(payload), 0, len(commands)) + payload


def login_body(login_type, user, password_wire):
    return struct.pack("<hi", login_type, 0) + text(user) + text(password_wire)


class Cursor:
    """Reads an answer body field by field; running past the end fails the test."""

    def __init__(self, test, data):
        self.test, self.data, self.pos = test, data, 0

    def take(self, fmt):
        size = struct.calcsize(fmt)
        self.test.assertLessEqual(self.pos + size, len(self.data), "body ends inside a field")
        value = struct.unpack_from(fmt, self.data, self.pos)
        self.pos += size
        return value if len(value) > 1 else value[0]

    def string(self):
        length = self.take("<H")
        self.test.assertGreaterEqual(length, 1)
        raw = self.data[self.pos:self.pos + length]
        self.test.assertEqual(len(raw), length)
        self.test.assertEqual(raw[-1:], b"\0")
        self.pos += length
        return raw[:-1].decode()

    def done(self):
        self.test.assertEqual(self.pos, len(self.data), "bytes left after the last field")


class Connection:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=GUARD_SECONDS)

    def send(self, data):
        self.sock.sendall(data)

    def recv_exactly(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                return data
            data += chunk
        return data

    def package(self):
        """The raw bytes of the next package."""
        head = self.recv_exactly(2)
        assert len(head) == 2, "connection closed before an answer"
        (total,) = struct.unpack("<H", head)
        return head + self.recv_exactly(total - 2)

    def answer(self):
        """(group, action, target, body) of the next package, which must hold exactly one command."""
        data = self.package()
        total, zero, count = struct.unpack_from("<HHI", data)
        assert (total, zero, count) == (len(data), 0, 1), (total, zero, count)
        group, action, z1, z2, target, z3, length = struct.unpack_from("<HHIIIII", data, 8)
        assert (z1, z2, z3) == (0, 0, 0) and 32 + length == total
        return group, action, target, data[32:]

    def closed(self):
        return self.sock.recv(1) == b""

    def close(self):
        self.sock.close()


class ServerProcess:
    def __init__(self, *args):
        self.log_file = tempfile.NamedTemporaryFile(prefix="devserver-", suffix=".log", delete=False)
        env = dict(os.environ, DEVSERVER_RC4_KEY=KEY)
        self.proc = subprocess.Popen([sys.executable, SERVER] + list(args), stdout=subprocess.PIPE,
                                     stderr=self.log_file, env=env)
        ready, _, _ = select.select([self.proc.stdout], [], [], GUARD_SECONDS)
        line = self.proc.stdout.readline() if ready else b""
        if not line:
            self.stop()
            raise RuntimeError("the server printed no ports line:\n" + self.log())
        self.ports = json.loads(line)

    def log(self):
        with open(self.log_file.name, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(GUARD_SECONDS)
        self.proc.stdout.close()
        self.log_file.close()
        return self.proc.returncode

    def remove(self):
        os.unlink(self.log_file.name)


class ServerTest(unittest.TestCase):
    server_args = ()

    @classmethod
    def setUpClass(cls):
        cls.server = ServerProcess(*cls.server_args)
        cls.ports = cls.server.ports

    @classmethod
    def tearDownClass(cls):
        code = cls.server.stop()
        cls.server.remove()
        assert code == 0, "the server did not exit cleanly on SIGTERM: %r" % code

    def connect(self, which):
        conn = Connection(self.ports[which])
        self.addCleanup(conn.close)
        return conn

    def log_in(self, login_type, user, password_wire):
        conn = self.connect("login")
        conn.send(package(command(4097, 1, login_body(login_type, user, password_wire))))
        return conn.answer()

    def expect_login_answer(self, answer, player_id):
        """The exact bytes of a successful plain login answer; gives the check code it carries."""
        group, action, target, body = answer
        self.assertEqual((group, action, target), (4097, 2, 0))
        self.assertGreaterEqual(len(body), 9)
        (code,) = struct.unpack_from("<i", body, 5 + len(text("127.0.0.1")) + 4)
        self.assertGreater(code, 0)
        expected = (b"\x01" + struct.pack("<i", player_id) + text("127.0.0.1")
                    + struct.pack("<ii", self.ports["gateway"], code) + b"\x01\x00\x00" + b"\x01\x00\x00")
        self.assertEqual(body, expected)
        return code

    def enter_gateway(self, player_id, code):
        conn = self.connect("gateway")
        conn.send(package(command(4100, 1, struct.pack("<ii", player_id, code))))
        self.assertEqual(conn.answer(), (4100, 2, player_id, b"\x01"))
        return conn

    def read_snapshot(self, body, stored_equipment=0, names=None):
        c = Cursor(self, body)
        c.take("<B")
        c.string()
        c.string()
        sites = {}
        for _city in range(c.take("<h")):
            for _building in range(c.take("<h")):
                position, building_id, level, _state = c.take("<BhBB")
                self.assertNotIn(position, sites, "one building a site")
                sites[position] = (building_id, level)
        for _research in range(c.take("<h")):
            c.take("<hhh")
        self.assertEqual(c.take("<h"), 0, "no running work timers in the canned city")
        city = dict(c.take("<hf") for _ in range(c.take("<h")))
        lord = dict(c.take("<hf") for _ in range(c.take("<i")))
        name = c.string()
        if names is not None:
            names.append(name)
        for _equipment in range(c.take("<B")):
            _id, _slot, _level, gems = c.take("<iBBB")
            for _gem in range(gems):
                c.take("<h")
        for _goods in range(c.take("<i")):
            c.take("<hi")
        self.assertEqual(c.take("<i"), stored_equipment, "the count of the (empty) stored-equipment list")
        self.assertEqual(c.take("<B"), 0, "no timed effects in the canned city")
        for _arms in range(5):
            c.take("<ii")
        for _prop in range(c.take("<B")):
            c.take("<hf")
        self.assertEqual(c.take("<h"), 0, "no trade run in the canned city")
        c.string()
        c.string()
        c.take("<i")
        c.done()
        return sites, city, lord


class BuiltInAccountTest(ServerTest):
    server_args = ("--app-version", "2.3.4")

    def test_ports_line_names_three_distinct_loopback_ports(self):
        self.assertEqual(self.ports["host"], "127.0.0.1")
        ports = {self.ports["http"], self.ports["login"], self.ports["gateway"]}
        self.assertEqual(len(ports), 3)

    def test_login_answer_names_the_gateway_and_a_check_code(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        self.assertIn("recv 4097/1 target=0 body=%dB type=3 user='dev@example.com' password=accepted"
                      % len(login_body(3, "dev@example.com", cipher("devpass1"))), self.server.log())
        self.enter_gateway(10001, code)
        self.assertIn("recv 4100/1 target=0 body=8B player=10001 code=issued result=1", self.server.log())

    def test_refused_logins_carry_their_error_code(self):
        cases = [
            ("wrong password", 3, "dev@example.com", cipher("devpass2"), b"\x00\x03"),
            ("unknown user", 3, "nobody@example.com", cipher("devpass1"), b"\x00\x02"),
            ("platform type for an e-mail account", 7, "dev@example.com", cipher("dev@example.com"), b"\x00\x02"),
            ("lower-case hexadecimal", 3, "dev@example.com", cipher("devpass1").lower(), b"\x00\x03"),
            ("odd-length ciphertext", 3, "dev@example.com", cipher("devpass1")[:-1], b"\x00\x03"),
            ("clear-text password", 3, "dev@example.com", "devpass1", b"\x00\x03"),
        ]
        for name, login_type, user, wire, body in cases:
            with self.subTest(name):
                self.assertEqual(self.log_in(login_type, user, wire), (4097, 2, 0, body))

    def test_check_code_is_used_once_and_must_match(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        conn = self.connect("gateway")
        conn.send(package(command(4100, 1, struct.pack("<ii", 10001, code ^ 1))))
        self.assertEqual(conn.answer(), (4100, 2, 0, b"\x00"))
        self.enter_gateway(10001, code)
        conn = self.connect("gateway")
        conn.send(package(command(4100, 1, struct.pack("<ii", 10001, code))))
        self.assertEqual(conn.answer(), (4100, 2, 0, b"\x00"))
        self.assertIn("code=not-issued result=0", self.server.log())

    def test_gateway_answers_nothing_before_the_check(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        conn = self.connect("gateway")
        conn.send(package(command(4104, 1, struct.pack("<i", 10001), target=10001)))
        conn.send(package(command(4100, 1, struct.pack("<ii", 10001, code))))
        self.assertEqual(conn.answer(), (4100, 2, 10001, b"\x01"))
        self.assertIn("recv 4104/1 target=10001 body=4B ignored: the gateway check has not passed",
                      self.server.log())

    def test_log_never_holds_the_password_its_ciphertext_or_the_check_code(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        self.enter_gateway(10001, code)
        log = self.server.log()
        for secret in ("devpass1", cipher("devpass1"), "code=%d" % code, KEY):
            self.assertNotIn(secret, log)

    def test_server_list_publishes_the_app_version_and_its_own_login_server(self):
        url = "http://127.0.0.1:%d/Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/krvphp/serverConfig.php" % self.ports["http"]
        with urllib.request.urlopen(url, timeout=GUARD_SECONDS) as response:
            document = json.loads(response.read().decode("utf-8"))
        for prefix in ("android", "android_AMAZON_", "android_Korea_", ""):
            self.assertEqual(document["gameVersion"][prefix + "version"], "2.3.4")
            self.assertEqual(document["gameVersion"][prefix + "isForcedUpdate"], "0")
            self.assertEqual(document["updateVersion"][prefix + "version"], "0.0")
        self.assertEqual(list(document["serverList"]), ["server0"])
        server = document["serverList"]["server0"]
        self.assertEqual((server["Ip"], server["Port"], server["Web"], server["Status"], server["isMaintain"]),
                         ("127.0.0.1", str(self.ports["login"]), "127.0.0.1:%d" % self.ports["http"], "0", "0"))
        self.assertEqual(document["announcement"]["isMaintain"], "0")
        self.assertTrue(all(isinstance(v, str) for v in document["announcement"].values()))

    def test_announcements_and_unknown_paths(self):
        base = "http://127.0.0.1:%d/Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/krvphp/" % self.ports["http"]
        with urllib.request.urlopen(base + "GetAnnouncement.php?isstop=0", timeout=GUARD_SECONDS) as response:
            document = json.loads(response.read().decode("utf-8"))
        self.assertEqual(list(document), ["a0"])
        self.assertEqual(sorted(document["a0"]), ["c", "e", "s", "t"])
        for path in ("../../etc/passwd", "serverConfig.php/x", "update/Update0.1.zip"):
            with self.subTest(path):
                with self.assertRaises(urllib.error.HTTPError) as caught:
                    urllib.request.urlopen(base + path, timeout=GUARD_SECONDS)
                self.assertEqual(caught.exception.code, 404)
                caught.exception.close()

    def test_the_rankings_answer_a_canned_page(self):
        url = ("http://127.0.0.1:%d/Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/rank/rank.php?p=1&t=3&id=10001"
               % self.ports["http"])
        with urllib.request.urlopen(url, timeout=GUARD_SECONDS) as response:
            document = json.loads(response.read().decode("utf-8"))
        self.assertEqual([entry["key"] for entry in document["menu"]], ["UserName", "Level"])
        self.assertEqual(document["list"][0]["PlayID"], "10001")
        self.assertEqual((document["count"], document["rank"]), (1, 1))
        self.assertIsInstance(document["time"], str)
        with urllib.request.urlopen(url.replace("p=1", "p=2"), timeout=GUARD_SECONDS) as response:
            self.assertEqual(json.loads(response.read().decode("utf-8"))["list"], [])

    def test_city_profile_farm_positions_and_version_answers(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        conn = self.enter_gateway(10001, code)
        me = struct.pack("<i", 10001)
        conn.send(package(command(4097, 13, me + struct.pack("<i", 1) + text("2.3.4"), target=10001)))
        self.assertEqual(conn.answer(), (4097, 14, 10001, b"\x01"))

        conn.send(package(command(4104, 1, me, target=10001)))
        group, action, target, body = conn.answer()
        self.assertEqual((group, action, target), (4104, 2, 10001))
        sites, city, lord = self.read_snapshot(body)
        # Buildings stand on the sites 1 to 22, the town hall on site 8, the wall on its own site 22; the
        # city itself (1000) is none.
        self.assertTrue(all(1 <= site <= 22 for site in sites))
        self.assertEqual(sites[8][0], 1001)
        self.assertEqual(sites[22][0], 1002)
        self.assertNotIn(1000, [building for building, _level in sites.values()])
        self.assertNotEqual(city[5020], 3.0)
        for resource in (5001, 5002, 5003, 5004, 5005, 5006, 5027):
            self.assertGreater(city[resource], 0)
        self.assertLessEqual(max(city[i] for i in (5001, 5002, 5003, 5004)), city[5204])
        self.assertLessEqual(city[5005], city[5205])  # silver is held at its capacity
        # The glory the castle's level needs (300 for level 3 in the development tables), not the next one's
        # (700), so the city keeps its level.
        self.assertEqual(city[5010], 3.0)
        self.assertTrue(300 <= city[5011] - city[5013] < 700)
        self.assertLessEqual(city[5009], city[5007])
        self.assertLessEqual(city[5007], city[5201])
        self.assertLessEqual(lord[5309], lord[5215])
        self.assertGreater(lord[5301], 1)

        conn.send(package(command(4114, 20, struct.pack("<ii", 1, 10001), target=10001)))
        group, action, target, body = conn.answer()
        self.assertEqual((group, action, target), (4114, 21, 10001))
        profile = self.read_profiles(body)[10001]
        self.assertEqual(profile["name"], "DevLord")
        self.assertNotEqual(profile["x"], -1)
        self.assertNotEqual(profile["y"], -1)
        self.assertGreater(profile["level"], 1)
        self.assertGreater(profile["ranking"], 0)
        self.assertNotEqual(profile["state"], 3)

        conn.send(package(command(4103, 1, me + me, target=10001)))
        group, action, target, body = conn.answer()
        self.assertEqual((group, action, target), (4103, 2, 10001))
        self.read_farm(body)

        conn.send(package(command(4113, 5, struct.pack("<iii", 2, 10001, 999), target=10001)))
        self.assertEqual(conn.answer(), (4113, 6, 10001, struct.pack("<iihh", 1, 10001, profile["x"],
                                                                     profile["y"])))

    def test_heartbeats_and_unknown_commands_get_no_answer(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        conn = self.enter_gateway(10001, code)
        conn.send(package(command(0, 0)))
        conn.send(package(command(4106, 21, target=10001)))
        conn.send(package(command(4114, 20, struct.pack("<ii", 0, 0), target=10001)))
        self.assertEqual(conn.answer(), (4114, 21, 10001, struct.pack("<i", 0)))
        log = self.server.log()
        self.assertIn("recv 0/0 target=0 body=0B heartbeat", log)
        self.assertIn("recv 4106/21 target=10001 body=0B unknown, not answered", log)

    def test_malformed_packages_are_dropped_and_the_connection_goes_on(self):
        conn = self.connect("login")
        one = command(4097, 1, login_body(3, "dev@example.com", cipher("devpass1")))
        cases = [
            ("count above the commands that fit", struct.pack("<HHI", 8 + len(one), 0, 2) + one),
            ("body past the total length", struct.pack("<HHI", 8 + 24 + 2, 0, 1)
             + struct.pack("<HHIIIII", 4097, 1, 0, 0, 0, 0, 50) + b"\0\0"),
            ("command header past the total length", struct.pack("<HHI", 8 + 10, 0, 1) + b"\0" * 10),
        ]
        for _name, data in cases:
            conn.send(data)
        # A body too short for its fields: no answer either.
        conn.send(package(command(4097, 1, struct.pack("<h", 3))))
        conn.send(package(one))
        self.expect_login_answer(conn.answer(), 10001)
        log = self.server.log()
        self.assertEqual(log.count("bad package of"), len(cases))
        self.assertIn("recv 4097/1 target=0 body=2B malformed body, not answered", log)

    def test_a_length_field_below_eight_ends_the_connection(self):
        conn = self.connect("gateway")
        conn.send(struct.pack("<H", 5) + b"\0" * 6)
        self.assertTrue(conn.closed())
        self.assertIn("length field 5 names no package; closing the connection", self.server.log())

    def test_registration_creates_a_new_player_who_creates_a_character(self):
        conn = self.connect("login")
        register = struct.pack("<h", 3) + text("fresh@example.com") + text(cipher("freshpw"))
        conn.send(package(command(4098, 1, register)))
        self.assertEqual(conn.answer(), (4098, 2, 0, b"\x01"))
        conn.send(package(command(4098, 1, register)))
        self.assertEqual(conn.answer(), (4098, 2, 0, b"\x00\x08"))
        conn.send(package(command(4097, 1, login_body(3, "fresh@example.com", cipher("freshpw")))))
        answer = conn.answer()
        (player_id,) = struct.unpack_from("<i", answer[3], 1)
        code = self.expect_login_answer(answer, player_id)
        gateway = self.enter_gateway(player_id, code)

        gateway.send(package(command(4114, 20, struct.pack("<ii", 1, player_id), target=player_id)))
        profile = self.read_profiles(gateway.answer()[3])[player_id]
        self.assertEqual((profile["x"], profile["y"], profile["level"], profile["ranking"]), (-1, -1, 1, 0))

        gateway.send(package(command(4114, 3, text("") + b"\x01\x01", target=player_id)))
        self.assertEqual(gateway.answer(), (4114, 4, player_id, b"\x00"))
        gateway.send(package(command(4114, 3, text("Newbie") + b"\x02\x05", target=player_id)))
        group, action, target, body = gateway.answer()
        self.assertEqual((group, action, target), (4114, 4, player_id))
        c = Cursor(self, body)
        self.assertEqual((c.take("<B"), c.string(), c.take("<B"), c.take("<B")), (1, "Newbie", 2, 5))
        x, y = c.take("<h"), c.take("<h")
        c.done()
        self.assertTrue(0 <= x < 300 and 0 <= y < 300)
        gateway.send(package(command(4114, 3, text("Again") + b"\x02\x05", target=player_id)))
        self.assertEqual(gateway.answer(), (4114, 4, player_id, b"\x00"))

        gateway.send(package(command(4114, 20, struct.pack("<ii", 1, player_id), target=player_id)))
        profile = self.read_profiles(gateway.answer()[3])[player_id]
        self.assertEqual((profile["name"], profile["x"], profile["y"]), ("Newbie", x, y))

    # Independent readers of the answer bodies.

    def read_profiles(self, body):
        c = Cursor(self, body)
        profiles = {}
        for _ in range(c.take("<i")):
            record = {"id": c.take("<i"), "name": c.string(), "icon": c.take("<B"), "text": c.string(),
                      "camp": c.take("<B"), "level": c.take("<h"), "ranking": c.take("<i"),
                      "city level": c.take("<B"), "score": c.take("<i"), "x": c.take("<h"), "y": c.take("<h"),
                      "state": c.take("<B"), "w13": c.take("<h"), "w14": c.take("<h"), "vip": c.take("<i"),
                      "vip state": c.take("<B"), "social": c.string()}
            profiles[record["id"]] = record
        c.done()
        return profiles

    def read_farm(self, body):
        c = Cursor(self, body)
        c.take("<i")
        for _soil in range(c.take("<i")):
            c.take("<i")
            state = c.take("<B")
            if state == 1:
                c.take("<hh")
                c.string()
            elif state == 2:
                c.take("<hh")
                for _visitor in range(c.take("<i")):
                    c.take("<i")
        tree = c.take("<B")
        if tree == 0:
            for _visitor in range(c.take("<i")):
                c.take("<i")
        elif tree == 1:
            c.string()
        c.string()
        c.take("<ii")
        c.done()


class AccountFileTest(ServerTest):
    @classmethod
    def setUpClass(cls):
        cls.accounts = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
        json.dump({"accounts": [{"user": "a@b.c", "password": "pw", "playerId": 77, "name": "Ann"},
                                {"user": "plat-42", "loginType": 7, "playerId": 78}]}, cls.accounts)
        cls.accounts.close()
        cls.server_args = ("--accounts", cls.accounts.name, "--no-announcements")
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        os.unlink(cls.accounts.name)

    def test_accounts_of_the_file_log_in(self):
        self.expect_login_answer(self.log_in(3, "a@b.c", cipher("pw")), 77)
        self.assertEqual(self.log_in(3, "dev@example.com", cipher("devpass1")), (4097, 2, 0, b"\x00\x02"))

    def test_a_platform_login_sends_its_user_id_as_the_password(self):
        self.expect_login_answer(self.log_in(7, "plat-42", cipher("plat-42")), 78)
        self.assertEqual(self.log_in(7, "plat-42", cipher("other")), (4097, 2, 0, b"\x00\x03"))
        self.assertIn("type=7 user='plat-42' platform-password=accepted player=78", self.server.log())

    def test_no_announcements_answers_an_empty_list(self):
        url = ("http://127.0.0.1:%d/Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/krvphp/GetAnnouncement.php?isstop=0"
               % self.ports["http"])
        with urllib.request.urlopen(url, timeout=GUARD_SECONDS) as response:
            self.assertEqual(response.read(), b"[]")


class StallRankingsTest(ServerTest):
    server_args = ("--stall-rankings",)

    def test_the_rankings_answer_stops_after_its_first_bytes_and_the_rest_still_answers(self):
        with socket.create_connection(("127.0.0.1", self.ports["http"]), timeout=GUARD_SECONDS) as conn:
            conn.sendall(b"GET /Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/rank/rank.php?p=1&t=0&id=10001 HTTP/1.1\r\n"
                         b"Host: 127.0.0.1\r\n\r\n")
            received = b""
            while b"\r\n\r\n" not in received or len(received.split(b"\r\n\r\n", 1)[1]) < 16:
                chunk = conn.recv(4096)
                self.assertTrue(chunk, "the connection closed")
                received += chunk
            head, body = received.split(b"\r\n\r\n", 1)
            self.assertTrue(head.startswith(b"HTTP/1.0 200") or head.startswith(b"HTTP/1.1 200"), head)
            announced = int([line.split(b":")[1] for line in head.split(b"\r\n")
                             if line.lower().startswith(b"content-length:")][0])
            self.assertGreater(announced, 16)
            conn.settimeout(1.5)
            with self.assertRaises(socket.timeout):
                body += conn.recv(4096)
            self.assertEqual(len(body), 16)
        url = "http://127.0.0.1:%d/Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/krvphp/serverConfig.php" % self.ports["http"]
        with urllib.request.urlopen(url, timeout=GUARD_SECONDS) as response:
            self.assertIn("serverList", json.loads(response.read().decode("utf-8")))
        self.assertIn("rankings: the answer stalls after 16 of", self.server.log())


def intact(data):
    """The client's integrity check, written out here: total length, count and every command within it."""
    if len(data) < 8:
        return False
    total, _zero, count = struct.unpack_from("<HHI", data)
    if total < 8 or total > len(data):
        return False
    pos = 8
    for _ in range(count):
        if pos + 24 > total:
            return False
        (length,) = struct.unpack_from("<I", data, pos + 20)
        if pos + 24 + length > total:
            return False
        pos += 24 + length
    return True


class MalformedAfterProfileTest(ServerTest):
    server_args = ("--malformed-after-profile",)

    def test_the_first_profile_answer_is_followed_by_packages_that_fail_the_check(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        conn = self.enter_gateway(10001, code)
        conn.send(package(command(4114, 20, struct.pack("<ii", 1, 10001), target=10001)))
        self.assertEqual(conn.answer()[:3], (4114, 21, 10001))
        received, kinds = 0, set()
        while received < 64 * 1024:
            data = conn.package()
            total, _zero, count = struct.unpack_from("<HHI", data)
            self.assertGreaterEqual(total, 8)
            self.assertGreaterEqual(count, 1)
            self.assertFalse(intact(data), data[:40].hex())
            if len(data) >= 32:
                kinds.add(struct.unpack_from("<HH", data, 8))
            received += len(data)
        self.assertEqual(kinds, {(4133, 99)})
        # The connection goes on, and a second profile request gets its answer alone.
        conn.send(package(command(4114, 20, struct.pack("<ii", 1, 10001), target=10001)))
        while True:
            data = conn.package()
            if intact(data):
                break
        self.assertEqual(struct.unpack_from("<HH", data, 8), (4114, 21))
        self.assertIn("send malformed packages", self.server.log())


class HostileAfterProfileTest(ServerTest):
    server_args = ("--hostile-after-profile",)

    def enter_city(self):
        code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
        conn = self.enter_gateway(10001, code)
        conn.send(package(command(4114, 20, struct.pack("<ii", 1, 10001), target=10001)))
        self.assertEqual(conn.answer()[:3], (4114, 21, 10001))
        return conn

    def test_smithy_time_requests_get_the_hostile_packages_then_a_cut_one_and_the_next_login_a_hostile_city(self):
        conn = self.enter_city()
        smith_time_request = package(command(4104, 34, target=10001))
        long_text = ("hostile-text-" * 5000)[:63 * 1024 - 1]
        date = text("2026-01-01 00:00:00")
        expected = [
            (4104, 73, b"\x01" + struct.pack("<ii", 1, -2 ** 31)),
            (4104, 73, b"\x01" + struct.pack("<ii", 2, 2 ** 31 - 1)),
            (4110, 2, b"\x01" + struct.pack("<iihi", -2 ** 31, 0, 5102, 0)),
            (4110, 2, b"\x01" + struct.pack("<iihi", 2 ** 31 - 1, 0, 5102, 2 ** 31 - 1)),
            (4104, 69, date + struct.pack("<i", 2 ** 31 - 1)),
            (4104, 71, b"\x01" + date + struct.pack("<i", -2 ** 31)),
            (4104, 35, text(long_text)),
        ]
        self.assertEqual(len(text(long_text)), 2 + 64512)
        for group, action, body in expected:
            conn.send(smith_time_request)
            self.assertEqual(conn.answer(), (group, action, 10001, body))
        # The next one: ten bytes of a package (a total length that says more), then the end of the stream.
        conn.send(smith_time_request)
        cut = conn.recv_exactly(11)
        self.assertEqual(len(cut), 10)
        (total,) = struct.unpack_from("<H", cut)
        self.assertGreater(total, 10)
        self.assertIn("closing mid-package", self.server.log())

        # The login after the close takes the hostile city snapshot; the one after that the canned city.
        for hostile in (True, False):
            code = self.expect_login_answer(self.log_in(3, "dev@example.com", cipher("devpass1")), 10001)
            again = self.enter_gateway(10001, code)
            again.send(package(command(4104, 1, struct.pack("<i", 10001), target=10001)))
            group, action, target, body = again.answer()
            self.assertEqual((group, action, target), (4104, 2, 10001))
            names = []
            _sites, city, _lord = self.read_snapshot(body, 0, names)
            if not hostile:
                self.assertEqual((city[5002], city[5005], names), (9800.0, 35000.0, ["DevLord"]))
                break
            self.assertTrue(math.isnan(city[5002]))
            self.assertEqual((city[5003], city[5004]), (math.inf, -math.inf))
            self.assertEqual(city[5006], 2.0 ** 31)
            for pid, value in ((5005, 3.4e38), (5027, -3.4e38), (5265, 3.4e38)):
                self.assertAlmostEqual(city[pid] / value, 1.0, places=6)
            self.assertEqual((city[5001], city[5010], city[5011]), (12500.0, 3.0, 350.0))
            self.assertEqual(names, [long_text])
            # The smithy requests of this connection get no hostile answer: the sequence runs once a run.
            again.send(smith_time_request)
            again.send(package(command(4097, 13, struct.pack("<ii", 10001, 1) + text("1.0.0"), target=10001)))
            self.assertEqual(again.answer(), (4097, 14, 10001, b"\x01"))
        self.assertIn("hostile snapshot", self.server.log())


class StartUpTest(unittest.TestCase):
    def run_server(self, *args):
        return subprocess.run([sys.executable, SERVER] + list(args), stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=GUARD_SECONDS)

    def test_refuses_a_gateway_on_the_login_port(self):
        result = self.run_server("--login-port", "40000", "--gateway-port", "40000")
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"ports must differ", result.stderr)
        self.assertEqual(result.stdout, b"")

    def test_a_restart_takes_the_ports_of_the_stopped_run(self):
        # The client reconnects to the addresses it already has, so a restarted server must be able to
        # listen on them again while the old connections are still winding down.
        first = ServerProcess()
        ports = first.ports
        conn = Connection(ports["login"])
        conn.send(package(command(4097, 1, login_body(3, "dev@example.com", cipher("devpass1")))))
        self.assertEqual(conn.answer()[:3], (4097, 2, 0))
        self.assertEqual(first.stop(), 0)
        first.remove()
        self.assertTrue(conn.closed())
        conn.close()
        second = ServerProcess("--http-port", str(ports["http"]), "--login-port", str(ports["login"]),
                               "--gateway-port", str(ports["gateway"]))
        try:
            self.assertEqual(second.ports, ports)
            conn = Connection(ports["login"])
            conn.send(package(command(4097, 1, login_body(3, "dev@example.com", cipher("devpass1")))))
            self.assertEqual(conn.answer()[:3], (4097, 2, 0))
            conn.close()
        finally:
            second.stop()
            second.remove()

    def test_refuses_an_unusable_account_file(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json") as f:
            f.write('{"accounts": [{"user": "x", "loginType": 3}]}')
            f.flush()
            result = self.run_server("--accounts", f.name)
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"needs a \"password\" text", result.stderr)
        self.assertEqual(result.stdout, b"")


class DamagedUpdateTest(ServerTest):
    server_args = ("--resource-version", "0.1", "--damaged-update")

    def test_the_published_package_is_a_zip_whose_entry_fails_its_crc(self):
        base = "http://127.0.0.1:%d/Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo/krvphp/" % self.ports["http"]
        with urllib.request.urlopen(base + "serverConfig.php", timeout=GUARD_SECONDS) as response:
            document = json.loads(response.read().decode("utf-8"))
        self.assertEqual(document["updateVersion"]["androidversion"], "0.1")
        self.assertEqual(document["updateVersion"]["androidurl"], base + "update/")
        with urllib.request.urlopen(base + "update/Update0.1.zip", timeout=GUARD_SECONDS) as response:
            data = response.read()
        with zipfile.ZipFile(io.BytesIO(data)) as archive:
            self.assertEqual(archive.namelist(), ["damaged_resource.txt"])
            self.assertEqual(archive.testzip(), "damaged_resource.txt")
        # Only the published version's package is served.
        with self.assertRaises(urllib.error.HTTPError) as caught:
            urllib.request.urlopen(base + "update/Update0.2.zip", timeout=GUARD_SECONDS)
        self.assertEqual(caught.exception.code, 404)
        caught.exception.close()


if __name__ == "__main__":
    unittest.main()
