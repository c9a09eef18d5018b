"""Standard MIDI files (format 1) written byte by byte: one tempo track, then one track per part.
Times are in ticks of TICKS_PER_BEAT; events at the same tick keep the order they were added in,
except that note-offs go before note-ons so a repeated note is never cut by its own release."""
import struct

TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=0, program=None):
        self.name = name
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self._count = 0
        if program is not None and channel != DRUM_CHANNEL:
            self.add(0, bytes([0xC0 | channel, program]))

    def add(self, tick, data, order=1):
        self.events.append((int(tick), order, self._count, data))
        self._count += 1

    def control(self, tick, number, value):
        self.add(tick, bytes([0xB0 | self.channel, number, max(0, min(127, int(value)))]))

    def note(self, tick, length, pitch, velocity):
        pitch = max(0, min(127, int(pitch)))
        velocity = max(1, min(127, int(velocity)))
        self.add(tick, bytes([0x90 | self.channel, pitch, velocity]), order=1)
        self.add(tick + max(1, int(length)), bytes([0x80 | self.channel, pitch, 0]), order=0)

    def chunk(self):
        body = bytearray(b"\x00\xff\x03" + _varlen(len(self.name)) + self.name.encode("ascii"))
        last = 0
        for tick, _, _, data in sorted(self.events, key=lambda e: (e[0], e[1], e[2])):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def tempo_track(micros_per_beat, end_tick):
    t = Track("tempo")
    t.add(0, b"\xff\x51\x03" + struct.pack(">I", micros_per_beat)[1:])
    t.add(0, b"\xff\x58\x04\x04\x02\x18\x08")  # 4/4
    # An empty marker holds the file open to the end of the render's tail.
    t.add(end_tick, b"\xff\x06\x03end")
    return t


def write(path, tracks):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(header + b"".join(t.chunk() for t in tracks))
