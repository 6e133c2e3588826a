"""Packages that fail the client's integrity check, for the client's tests of malformed input.

Each is framed with a total length of 8 or more, so a reader that frames by the length stays on the
stream; none is intact: the first claims more commands than fit, the second holds a command whose body
runs past the total length, and the burst is 64 KB of packages each with a count of at least 1 and a
first command that does not fit in its total length. Their commands are of group 4133, action 99 (no
module answers them), so a command that got through would show in the client's log.
"""

import random
import struct

GROUP, ACTION = 4133, 99
BURST_BYTES = 64 * 1024


def _command(body_length, body, target=0):
    return struct.pack("<HHIIIII", GROUP, ACTION, 0, 0, target, 0, body_length) + body


def count_above_fit(target):
    """One whole command, but a count of 2."""
    payload = _command(4, b"\x01\x00\x00\x00", target)
    return struct.pack("<HHI", 8 + len(payload), 0, 2) + payload


def body_past_end(target):
    """A command whose body length says 100 while 4 bytes follow."""
    payload = _command(100, b"\x01\x00\x00\x00", target)
    return struct.pack("<HHI", 8 + len(payload), 0, 1) + payload


def garbage_burst(seed=20):
    """At least 64 KB of packages of random bytes whose first command cannot fit."""
    rnd = random.Random(seed)
    out = bytearray()
    while len(out) < BURST_BYTES:
        total = rnd.randint(8, 400)
        count = rnd.randint(1, 0xFFFF)
        rest = bytearray(rnd.getrandbits(8) for _ in range(total - 8))
        if len(rest) >= 24:
            # A header that fits: its body length runs past the package.
            struct.pack_into("<HHIIIII", rest, 0, GROUP, ACTION, 0, 0, 0, 0, len(rest) - 24 + rnd.randint(1, 5000))
        out += struct.pack("<HHI", total, 0, count) + rest
    return bytes(out)


def sequence(target):
    """Everything above, in that order, as one byte string."""
    return count_above_fit(target) + body_past_end(target) + garbage_burst()
