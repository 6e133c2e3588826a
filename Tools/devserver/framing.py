"""Wire format of the game server connection: packages, commands and command bodies.

A package is a 16-bit little-endian total length (its 8 header bytes included), a 16-bit zero, a
32-bit command count, then the commands back to back. A command is a 24-byte little-endian header
(16-bit group, 16-bit action, two zero words, 32-bit target id, a zero word, 32-bit body length)
followed by its body. Body fields are little-endian integers of 1, 2 and 4 bytes, 32-bit floats, and
strings as a 16-bit length that counts a terminating zero, then the bytes.

Everything read here comes from the network: every read is bounded by what arrived. A body read past
its end gives a fixed value (-1, 255 for a byte, an empty string) and marks the reader bad; a package
whose commands do not fit in its total length is rejected whole.
"""

import struct

PACKAGE_HEADER_SIZE = 8
COMMAND_HEADER_SIZE = 24
MAX_PACKAGE_SIZE = 0xFFFF

_PACKAGE_HEADER = struct.Struct("<HHI")
_COMMAND_HEADER = struct.Struct("<HHIIIII")


class Command:
    """One command: group, action, target id and the raw body bytes."""

    __slots__ = ("group", "action", "target", "body")

    def __init__(self, group, action, target=0, body=b""):
        self.group = group
        self.action = action
        self.target = target
        self.body = bytes(body)

    def name(self):
        return "%d/%d" % (self.group, self.action)

    def encode(self):
        return _COMMAND_HEADER.pack(self.group, self.action, 0, 0, self.target, 0, len(self.body)) + self.body


class PackageError(ValueError):
    """A package whose header and command lengths disagree."""


def encode_package(commands):
    """The bytes of one package holding the given commands in order."""
    payload = b"".join(command.encode() for command in commands)
    total = PACKAGE_HEADER_SIZE + len(payload)
    if total > MAX_PACKAGE_SIZE:
        raise PackageError("package of %d bytes exceeds the 16-bit length" % total)
    return _PACKAGE_HEADER.pack(total, 0, len(commands)) + payload


def decode_package(data):
    """Splits one whole package (exactly its total length of bytes) into its commands.

    The package is intact when its total length is at least 8 and not more than the bytes given, and
    each counted command's header and body lie within the total length; bytes after the last counted
    command are ignored. Raises PackageError otherwise, naming what was wrong.
    """
    if len(data) < PACKAGE_HEADER_SIZE:
        raise PackageError("package of %d bytes is shorter than its header" % len(data))
    total, _zero, count = _PACKAGE_HEADER.unpack_from(data, 0)
    if total < PACKAGE_HEADER_SIZE or total > len(data):
        raise PackageError("total length %d does not match the %d bytes received" % (total, len(data)))
    commands = []
    offset = PACKAGE_HEADER_SIZE
    # Each command takes at least 24 bytes, so a huge count fails within a few thousand steps.
    for index in range(count):
        if offset + COMMAND_HEADER_SIZE > total:
            raise PackageError("command %d of %d: header passes the total length %d" % (index + 1, count, total))
        group, action, _z1, _z2, target, _z3, length = _COMMAND_HEADER.unpack_from(data, offset)
        end = offset + COMMAND_HEADER_SIZE + length
        if end > total:
            raise PackageError("command %d of %d: body of %d bytes passes the total length %d"
                               % (index + 1, count, length, total))
        commands.append(Command(group, action, target, data[offset + COMMAND_HEADER_SIZE:end]))
        offset = end
    return commands


class FrameReader:
    """Cuts a byte stream into whole packages by their 16-bit total length."""

    def __init__(self, recv):
        """recv(n) returns at most n bytes, or b"" at the end of the stream."""
        self._recv = recv

    def _exactly(self, n):
        chunks = []
        while n > 0:
            chunk = self._recv(min(n, 65536))
            if not chunk:
                return None
            chunks.append(chunk)
            n -= len(chunk)
        return b"".join(chunks)

    def next_package(self):
        """The bytes of the next package; None at the end of the stream.

        Raises PackageError for a length field below 8: such a field names no package, so the stream
        has no reliable next boundary and the caller ends the connection.
        """
        head = self._exactly(2)
        if head is None:
            return None
        (total,) = struct.unpack("<H", head)
        if total < PACKAGE_HEADER_SIZE:
            raise PackageError("length field %d names no package" % total)
        rest = self._exactly(total - 2)
        if rest is None:
            return None
        return head + rest


class BodyReader:
    """Reads body fields in order; a read past the end gives the fixed value and sets `bad`."""

    def __init__(self, body):
        self._body = body
        self._pos = 0
        self.bad = False

    def left(self):
        return len(self._body) - self._pos

    def _take(self, fmt, fallback):
        size = struct.calcsize(fmt)
        if self._pos + size > len(self._body):
            self.bad = True
            self._pos = len(self._body)
            return fallback
        (value,) = struct.unpack_from(fmt, self._body, self._pos)
        self._pos += size
        return value

    def byte(self):
        return self._take("<B", 255)

    def int16(self):
        return self._take("<h", -1)

    def uint16(self):
        return self._take("<H", 65535)

    def int32(self):
        return self._take("<i", -1)

    def uint32(self):
        return self._take("<I", 4294967295)

    def float32(self):
        return self._take("<f", 1e-5)

    def block(self):
        """A 16-bit length and that many bytes; None when they do not fit."""
        length = self.uint16()
        if self.bad:
            return None
        if self._pos + length > len(self._body):
            self.bad = True
            self._pos = len(self._body)
            return None
        data = self._body[self._pos:self._pos + length]
        self._pos += length
        return data

    def string(self):
        """Text up to the block's first zero byte, decoded as UTF-8 (undecodable bytes replaced)."""
        data = self.block()
        if data is None:
            return ""
        return data.split(b"\0", 1)[0].decode("utf-8", "replace")


class BodyWriter:
    """Builds a body field by field."""

    def __init__(self):
        self._parts = []

    def _put(self, fmt, value):
        self._parts.append(struct.pack(fmt, value))
        return self

    def byte(self, value):
        return self._put("<B", value & 0xFF)

    def int16(self, value):
        return self._put("<h", value)

    def int32(self, value):
        return self._put("<i", value)

    def uint32(self, value):
        return self._put("<I", value)

    def float32(self, value):
        return self._put("<f", value)

    def string(self, text):
        data = text.encode("utf-8") + b"\0"
        if len(data) > 0xFFFF:
            raise ValueError("string of %d bytes exceeds the 16-bit length" % len(data))
        self._parts.append(struct.pack("<H", len(data)) + data)
        return self

    def bytes(self):
        return b"".join(self._parts)
