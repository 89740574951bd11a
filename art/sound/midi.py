"""A small Standard MIDI File writer: notes and program changes on channels, written as one type-0 track."""
import struct

TICKS = 480  # per beat

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is 60; sharps and flats as 'C#4', 'Bb3'."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + NOTE_NAMES[letter] + shift


class Song:
    def __init__(self, tempo_bpm):
        self.tempo = tempo_bpm
        self.events = []  # (tick, order, bytes)

    def program(self, channel, number, tick=0):
        self.events.append((tick, 0, bytes([0xC0 | channel, number])))

    def control(self, channel, controller, value, tick=0):
        self.events.append((tick, 0, bytes([0xB0 | channel, controller, value])))

    def note(self, channel, key, start_beat, beats, velocity):
        key = pitch(key) if isinstance(key, str) else key
        on = int(round(start_beat * TICKS))
        off = int(round((start_beat + beats) * TICKS))
        velocity = max(1, min(127, int(velocity)))
        self.events.append((on, 2, bytes([0x90 | channel, key, velocity])))
        self.events.append((max(off - 1, on + 1), 1, bytes([0x80 | channel, key, 0])))

    def write(self, path):
        track = bytearray()
        tempo = int(round(60_000_000 / self.tempo))
        track += b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big")
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1], e[2])):
            track += variable(tick - last) + data
            last = tick
        track += b"\x00\xff\x2f\x00"
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS))
            f.write(b"MTrk" + struct.pack(">I", len(track)) + track)


def variable(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))
