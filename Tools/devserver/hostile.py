"""Well-framed, intact packages with hostile contents, for the client's tests of what a hostile server sends.

Each package passes the client's integrity check and holds one command the client handles in the city
scene; only the values are hostile, each stated exactly here so a test can name what the client must do.

In the city, after the first profile answer, each smithy refresh-time request (4104/34) of the client on that
connection is answered by the next of these (city_sequence, in this order), so whoever makes the client ask
sets the pace, and the client has handled one before the next comes:
  4104/73  smithy purchase, success, equipment 1, price -2^31: the city module spends -2^31 silver, so the
           silver becomes 35,000 + 2^31 (past the int range).
  4104/73  smithy purchase, success, equipment 2, price 2^31-1: the silver goes back to 35,001.
  4110/2   troop promotion, success, food cost -2^31, silver 0, class 5102, count 0: the food becomes
           12,500 + 2^31.
  4110/2   troop promotion, success, food cost 2^31-1, silver 0, class 5102, count 2^31-1: the food goes back
           to 12,501; the class's troops are held to the troop cap.
  4104/69  smithy offer, a date and a list count of 2^31-1 with no entries: the count does not fit the body.
  4104/71  smithy refresh, success, a date and a list count of -2^31 with no entries: likewise.
  4104/35  smithy refresh time whose date is a text of 63 KB (the 16-bit length says 64,512 with its zero).
The request after the last is answered by a close in the middle of a package: the first CUT_BYTES bytes of a
4104/35 package, then the connection closes.

On the login after that close (snapshot): the city snapshot (4104/2) with float property values NaN (wood
5002), +inf (metal 5003), -inf (stone 5004), 3.4e38 (silver 5005), 2^31 (gold 5006), -3.4e38 (coupons
5027) and 3.4e38 (the silver income bonus in percent, 5265) and a lord name of 63 KB; its lists are intact,
as a snapshot with a count its bytes cannot hold is taken as cut and applies nothing. Everything else is the
canned city.
"""

import struct

from framing import BodyWriter, Command, encode_package
import protocol

INT_MIN = -(2 ** 31)
INT_MAX = 2 ** 31 - 1
TEXT_BYTES = 63 * 1024 - 1  # with its terminating zero, a text field of 63 KB
CUT_BYTES = 10  # the package length, its zero word and half its count; the rest never comes
SMITH_DATE = "2026-01-01 00:00:00"

HOSTILE_PROPERTIES = {
    5002: float("nan"),
    5003: float("inf"),
    5004: float("-inf"),
    5005: 3.4e38,
    5006: 2.0 ** 31,
    5027: -3.4e38,
    5265: 3.4e38,
}


def long_text():
    """63 KB of text: a printable pattern, so a log line that holds it stays readable."""
    pattern = "hostile-text-"
    return (pattern * (TEXT_BYTES // len(pattern) + 1))[:TEXT_BYTES]


def _package(group, action, target, body):
    return encode_package([Command(group, action, target, body)])


def smith_purchase(target, equipment_id, price):
    return _package(4104, 73, target, BodyWriter().byte(1).int32(equipment_id).int32(price).bytes())


def promotion(target, food, silver, arms_class, count):
    body = BodyWriter().byte(1).int32(food).int32(silver).int16(arms_class).int32(count).bytes()
    return _package(4110, 2, target, body)


def smith_offer(target, count):
    return _package(4104, 69, target, BodyWriter().string(SMITH_DATE).int32(count).bytes())


def smith_refresh(target, count):
    return _package(4104, 71, target, BodyWriter().byte(1).string(SMITH_DATE).int32(count).bytes())


def smith_time(target, text):
    return _package(4104, 35, target, BodyWriter().string(text).bytes())


def city_sequence(target):
    """The in-city packages above, in their order, as a list of (name, bytes)."""
    return [
        ("4104/73 price=-2^31", smith_purchase(target, 1, INT_MIN)),
        ("4104/73 price=2^31-1", smith_purchase(target, 2, INT_MAX)),
        ("4110/2 food=-2^31", promotion(target, INT_MIN, 0, 5102, 0)),
        ("4110/2 food=2^31-1 count=2^31-1", promotion(target, INT_MAX, 0, 5102, INT_MAX)),
        ("4104/69 count=2^31-1", smith_offer(target, INT_MAX)),
        ("4104/71 count=-2^31", smith_refresh(target, INT_MIN)),
        ("4104/35 text=63KB", smith_time(target, long_text())),
    ]


def cut_package(target):
    """The first CUT_BYTES bytes of a 4104/35 package."""
    return smith_time(target, SMITH_DATE)[:CUT_BYTES]


def snapshot(player):
    """The body of the hostile 4104/2."""
    properties = [(pid, HOSTILE_PROPERTIES.get(pid, value)) for pid, value in protocol.CITY_PROPERTIES]
    return protocol.city_snapshot(player, properties=properties, lord_name=long_text())
