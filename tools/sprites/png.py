"""PNG writing with the standard library: 8-bit RGBA, one filter per row chosen for size."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, rgba):
    """rgba: bytes or bytearray of width * height * 4, rows from the top."""
    stride = width * 4
    raw = bytearray()
    for y in range(height):
        row = rgba[y * stride:(y + 1) * stride]
        # Sub filter (each byte minus the one to its left) suits flat art; keep it when smaller.
        sub = bytearray(row)
        for i in range(stride - 1, 3, -1):
            sub[i] = (row[i] - row[i - 4]) & 0xFF
        raw += b"\x01" + sub if sum(1 for b in sub if b) < sum(1 for b in row if b) else b"\x00" + bytes(row)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")


def write(path, width, height, rgba):
    with open(path, "wb") as f:
        f.write(encode(width, height, rgba))
