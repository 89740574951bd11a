"""The music, written out as notes. Each track is a function that fills a midi.Song.

General MIDI channels used: 0 lead, 1 second lead / counter-melody, 2 chords, 3 bass, 4 stabs, 9 drums.
Drum keys: 36 kick, 38 snare, 40 rim snare, 42 closed hat, 46 open hat, 49 crash, 51 ride, 45/47/50 toms,
39 hand clap.
"""
import re

from midi import Song

CHORDS = {  # pitch names of each chord, low to high
    "Dm": ["D3", "A3", "D4", "F4"], "C": ["C3", "G3", "C4", "E4"], "Bb": ["Bb2", "F3", "Bb3", "D4"],
    "A": ["A2", "E3", "A3", "C#4"], "Gm": ["G2", "D3", "G3", "Bb3"], "F": ["F2", "C3", "F3", "A3"],
    "A7": ["A2", "E3", "G3", "C#4"], "G": ["G2", "D3", "G3", "B3"], "Em": ["E2", "B2", "E3", "G3"],
    "Am": ["A2", "E3", "A3", "C4"], "D": ["D2", "A2", "D3", "F#3"], "Cmaj": ["C3", "G3", "C4", "E4"],
    "E5": ["E2", "B2", "E3", "B3"], "F5": ["F2", "C3", "F3", "C4"], "G5": ["G2", "D3", "G3", "D4"],
    "D5": ["D2", "A2", "D3", "A3"], "C5": ["C2", "G2", "C3", "G3"],
    "Amaj": ["A2", "E3", "A3", "C#4"], "Bmaj": ["B2", "F#3", "B3", "D#4"], "F#m": ["F#2", "C#3", "F#3", "A3"],
    "Dmaj": ["D3", "A3", "D4", "F#4"], "E": ["E2", "B2", "E3", "G#3"],
}
ROOT = {"Dm": "D2", "C": "C2", "Bb": "Bb1", "A": "A1", "Gm": "G1", "F": "F2", "A7": "A1", "G": "G1", "Em": "E2",
        "Am": "A1", "D": "D2", "Cmaj": "C2", "E5": "E1", "F5": "F1", "G5": "G1", "D5": "D2", "C5": "C2",
        "Amaj": "A1", "Bmaj": "B1", "F#m": "F#1", "Dmaj": "D2", "E": "E2"}
FIFTH = {"Dm": "A2", "C": "G2", "Bb": "F2", "A": "E2", "Gm": "D2", "F": "C3", "A7": "E2", "G": "D2", "Em": "B2",
         "Am": "E2", "D": "A2", "Cmaj": "G2", "E5": "B1", "F5": "C2", "G5": "D2", "D5": "A2", "C5": "G2",
         "Amaj": "E2", "Bmaj": "F#2", "F#m": "C#2", "Dmaj": "A2", "E": "B2"}
OCTAVE = {"Dm": "D3", "C": "C3", "Bb": "Bb2", "A": "A2", "Gm": "G2", "F": "F3", "A7": "A2", "G": "G2", "Em": "E3",
          "Am": "A2", "D": "D3", "Cmaj": "C3", "E5": "E2", "F5": "F2", "G5": "G2", "D5": "D3", "C5": "C3",
          "Amaj": "A2", "Bmaj": "B2", "F#m": "F#2", "Dmaj": "D3", "E": "E3"}


def octave(notes, shift):
    """The same line `shift` octaves up (or down)."""
    return re.sub(r"([A-G][#b]?)(-?\d+):", lambda m: f"{m.group(1)}{int(m.group(2)) + shift}:", notes)


def line(song, channel, start, notes, velocity, gate=0.92):
    """notes: a string of 'PITCH:BEATS' ('r' rests); returns the beat after the last note."""
    t = start
    for item in notes.split():
        name, beats = item.split(":")
        beats = float(beats)
        if name != "r":
            song.note(channel, name, t, beats * gate, velocity)
        t += beats
    return t


def drive_bass(song, start, chords, velocity=96):
    """Eighth notes on the root with the octave and fifth pushing into the next bar."""
    for bar, chord in enumerate(chords):
        t = start + bar * 4
        pattern = [ROOT, ROOT, OCTAVE, ROOT, ROOT, FIFTH, OCTAVE, FIFTH]
        for k, table in enumerate(pattern):
            accent = 14 if k in (0, 3, 6) else 0
            song.note(3, table[chord], t + k * 0.5, 0.42, velocity - 10 + accent)


def pad(song, start, chords, velocity=58, channel=2):
    for bar, chord in enumerate(chords):
        for key in CHORDS[chord]:
            song.note(channel, key, start + bar * 4, 3.9, velocity)


def stabs(song, start, chords, velocity=84):
    """Brass hits on the one and the and-of-two, a fighting-game push."""
    for bar, chord in enumerate(chords):
        for beat in (0.0, 1.5, 3.0):
            for key in CHORDS[chord][1:]:
                song.note(4, key, start + bar * 4 + beat, 0.35, velocity)


def drums(song, start, bars, fill=True, crash=True, half=False):
    for bar in range(bars):
        t = start + bar * 4
        last = fill and bar == bars - 1
        if crash and bar == 0:
            song.note(9, 49, t, 0.5, 104)
        kicks = (0, 2.5) if half else (0, 0.75, 2, 2.5)
        for k in kicks:
            song.note(9, 36, t + k, 0.2, 112)
        for s in ((2,) if half else (1, 3)):
            if not (last and s == 3):
                song.note(9, 38, t + s, 0.2, 108)
        for h in range(8):
            if last and h >= 6:
                continue
            song.note(9, 46 if h == 7 and bar % 2 else 42, t + h * 0.5, 0.2, 70 + (14 if h % 2 == 0 else 0))
        if last:  # a snare and tom fill into the next section
            for k, key in enumerate((38, 38, 47, 47, 45, 45, 38, 38)):
                song.note(9, key, t + 3 + k * 0.125, 0.1, 80 + k * 5)


def salt_quay(song):
    """"Salt Quay": D Dorian, 132 bpm, a fiddle tune over driving bass; about 70 s. Intro, A, B, A, B with the
    melody up an octave, outro."""
    song.program(0, 40)   # violin: the tune
    song.program(1, 21)   # accordion: counter-melody and doubling
    song.program(2, 48)   # strings: chords
    song.program(3, 33)   # finger bass
    song.program(4, 61)   # brass section: stabs
    song.control(0, 91, 50)
    song.control(2, 91, 70)
    song.control(1, 10, 40)
    song.control(0, 10, 84)
    a_chords = ["Dm", "C", "Bb", "C", "Dm", "C", "Bb", "A"]
    b_chords = ["Gm", "Dm", "Bb", "A", "Gm", "Dm", "Bb", "A7"]
    a_tune = ("D5:1 A4:0.5 D5:0.5 E5:0.5 F5:0.5 E5:0.5 D5:0.5 "
              "E5:1 C5:0.5 E5:0.5 G5:1 E5:1 "
              "F5:1.5 E5:0.5 D5:1 Bb4:1 "
              "C5:0.5 D5:0.5 E5:0.5 G5:0.5 E5:2 "
              "D5:1 A4:0.5 D5:0.5 F5:0.5 A5:0.5 G5:0.5 F5:0.5 "
              "G5:1 E5:0.5 G5:0.5 C6:1 G5:1 "
              "A5:1 G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:0.5 E5:0.5 "
              "C#5:0.5 E5:0.5 A5:1 r:2")
    b_tune = ("Bb5:2 A5:1 G5:1 "
              "F5:2 E5:1 D5:1 "
              "D5:1 F5:1 Bb5:1 A5:1 "
              "A5:3 E5:1 "
              "G5:1 Bb5:1 D6:1.5 C6:0.5 "
              "A5:2 F5:1 A5:1 "
              "G5:1 F5:0.5 E5:0.5 D5:1 F5:1 "
              "E5:1 C#5:1 A4:2")
    counter = ("A4:2 F4:2 G4:2 E4:2 F4:2 D4:2 E4:2 G4:2 A4:2 F4:2 G4:2 E4:2 D4:2 F4:2 E4:4")

    t = 0.0
    # Intro: four bars of rhythm section and stabs.
    drums(song, t, 4)
    drive_bass(song, t, a_chords[:4])
    stabs(song, t, a_chords[:4])
    t += 16
    # A
    drums(song, t, 8)
    drive_bass(song, t, a_chords)
    pad(song, t, a_chords)
    line(song, 0, t, a_tune, 100)
    t += 32
    # B: the accordion answers the fiddle
    drums(song, t, 8, half=False)
    drive_bass(song, t, b_chords)
    pad(song, t, b_chords, 64)
    line(song, 0, t, b_tune, 102)
    line(song, 1, t, counter, 70)
    t += 32
    # A again, with stabs under it
    drums(song, t, 8)
    drive_bass(song, t, a_chords)
    pad(song, t, a_chords)
    stabs(song, t, a_chords, 70)
    line(song, 0, t, a_tune, 104)
    line(song, 1, t, octave(a_tune, -1), 62)
    t += 32
    # B up an octave
    drums(song, t, 8)
    drive_bass(song, t, b_chords)
    pad(song, t, b_chords, 66)
    stabs(song, t, b_chords, 74)
    line(song, 0, t, octave(b_tune, 1), 96)
    line(song, 1, t, b_tune, 74)
    t += 32
    # Outro: two bars and the final hit
    drums(song, t, 2)
    drive_bass(song, t, ["Dm", "A7"])
    stabs(song, t, ["Dm", "A7"])
    line(song, 0, t, "D5:1 A4:1 D5:1 E5:1 C#5:1 E5:1 A5:2", 104)
    t += 8
    for key in CHORDS["Dm"] + ["D5", "A5"]:
        song.note(4, key, t, 1.5, 100)
    song.note(3, "D2", t, 1.5, 110)
    song.note(9, 49, t, 2, 110)
    song.note(9, 36, t, 0.3, 120)
    return t + 4


def walking_bass(song, start, chords, velocity=84):
    """Quarter notes: root, fifth, octave, and a step leading into the next chord."""
    for bar, chord in enumerate(chords):
        t = start + bar * 4
        nxt = chords[(bar + 1) % len(chords)]
        for k, key in enumerate((ROOT[chord], FIFTH[chord], OCTAVE[chord], FIFTH[nxt])):
            song.note(3, key, t + k, 0.9, velocity + (10 if k == 0 else 0))


def light_drums(song, start, bars, fill=True):
    """Ride and rim click over a soft kick: an easy walking groove."""
    for bar in range(bars):
        t = start + bar * 4
        for k in (0, 2.5):
            song.note(9, 36, t + k, 0.2, 92)
        for k in (1, 3):
            song.note(9, 37, t + k, 0.2, 84)
        for k in range(4):
            song.note(9, 51, t + k, 0.3, 76)
            song.note(9, 51, t + k + 0.66, 0.2, 58)  # the swung upbeat
        if fill and bar == bars - 1:
            for k, key in enumerate((50, 48, 47, 45)):
                song.note(9, key, t + 3 + k * 0.25, 0.2, 84)


def lantern_walk(song):
    """"Lantern Walk", the menu theme: G Mixolydian, 104 bpm, clarinet and vibraphone over a walking bass and an
    easy swing; about 74 s. Intro, A, B, A, coda."""
    song.program(0, 71)   # clarinet: the tune
    song.program(1, 11)   # vibraphone: answers and colour
    song.program(2, 4)    # electric piano: chords
    song.program(3, 32)   # acoustic bass
    song.control(0, 91, 60)
    song.control(1, 91, 80)
    song.control(1, 10, 84)
    song.control(2, 10, 44)
    a_chords = ["G", "F", "Cmaj", "G", "G", "F", "Am", "D"]
    b_chords = ["Em", "Am", "F", "G", "Em", "Am", "F", "D"]
    a_tune = ("D5:1.5 B4:0.5 D5:1 G5:1 "
              "F5:1.5 E5:0.5 D5:1 C5:1 "
              "E5:1 G5:1 C5:1 E5:1 "
              "D5:3 r:1 "
              "B4:0.5 D5:0.5 G5:1 A5:1 B5:1 "
              "A5:1.5 G5:0.5 F5:1 D5:1 "
              "E5:1 C5:1 A4:1 C5:1 "
              "D5:2 F#5:1 A5:1")
    b_tune = ("G5:2 E5:1 B4:1 "
              "C5:1.5 E5:0.5 A5:2 "
              "A5:1 G5:1 F5:1 C5:1 "
              "D5:2 B4:2 "
              "E5:1 G5:1 B5:1.5 A5:0.5 "
              "G5:1 E5:1 C5:2 "
              "F5:1 A5:1 C6:1 A5:1 "
              "F#5:2 D5:2")
    answer = ("r:3 B5:0.5 A5:0.5 r:3 G5:0.5 F5:0.5 r:3 E5:0.5 G5:0.5 r:2 D6:1 B5:1 "
              "r:3 D6:0.5 B5:0.5 r:3 A5:0.5 F5:0.5 r:3 C6:0.5 A5:0.5 r:2 A5:1 F#5:1")
    t = 0.0
    light_drums(song, t, 4)
    walking_bass(song, t, a_chords[:4])
    pad(song, t, a_chords[:4], 54)
    t += 16
    for tune, chords, extra in ((a_tune, a_chords, answer), (b_tune, b_chords, None), (a_tune, a_chords, answer),
                                (octave(b_tune, 0), b_chords, octave(b_tune, 1))):
        light_drums(song, t, 8)
        walking_bass(song, t, chords)
        pad(song, t, chords, 56)
        line(song, 0, t, tune, 96)
        if extra:
            line(song, 1, t, extra, 70 if extra is answer else 52)
        t += 32
    light_drums(song, t, 2, fill=False)
    walking_bass(song, t, ["Cmaj", "G"])
    pad(song, t, ["Cmaj", "G"], 56)
    line(song, 0, t, "E5:1 D5:1 C5:1 E5:1 D5:4", 92)
    t += 8
    song.note(3, "G1", t, 2, 90)
    for key in CHORDS["G"]:
        song.note(2, key, t, 3, 60)
    song.note(1, "G5", t, 3, 70)
    song.note(9, 51, t, 2, 80)
    return t + 3


def power_chords(song, start, chords, channel=2, velocity=92):
    """Palm-muted eighths with an open hit on the one: the quarry's grind."""
    for bar, chord in enumerate(chords):
        keys = CHORDS[chord][:3]
        for k in range(8):
            length = 1.4 if k == 0 else 0.3
            for key in keys:
                song.note(channel, key, start + bar * 4 + k * 0.5, length, velocity + (14 if k in (0, 3, 6) else 0))


def cinder_quarry(song):
    """"Cinder Quarry": E Phrygian, 144 bpm, overdriven guitar riffs, a synth lead and pounding drums; about
    70 s. Intro riff, A, B, A, breakdown, A, end hit."""
    song.program(0, 81)   # sawtooth lead
    song.program(1, 30)   # distortion guitar: the riff's doubling
    song.program(2, 29)   # overdriven guitar: power chords
    song.program(3, 38)   # synth bass
    song.program(4, 61)   # brass hits
    song.control(0, 91, 40)
    song.control(2, 10, 40)
    song.control(1, 10, 88)
    a_chords = ["E5", "F5", "E5", "G5", "E5", "F5", "D5", "E5"]
    b_chords = ["C5", "D5", "E5", "E5", "C5", "D5", "F5", "E5"]
    riff = ("E3:0.5 E3:0.5 F3:0.5 E3:0.5 G3:0.5 E3:0.5 F3:0.5 E3:0.5 ") * 2
    a_lead = ("E5:1 F5:0.5 G5:0.5 A5:1 G5:1 "
              "F5:1.5 E5:0.5 D5:1 F5:1 "
              "E5:0.5 F5:0.5 G5:0.5 B5:0.5 A5:1 G5:1 "
              "G5:2 B5:1 D6:1 "
              "E6:1 D6:0.5 C6:0.5 B5:1 A5:1 "
              "F5:1.5 G5:0.5 A5:1 C6:1 "
              "D6:1 C6:1 B5:1 A5:1 "
              "B5:3 r:1")
    b_lead = ("C6:2 B5:1 G5:1 D6:2 C6:1 A5:1 B5:1 G5:1 E5:1 G5:1 B5:4 "
              "C6:1 E6:1 D6:1 C6:1 D6:2 F6:1 E6:1 F6:1 E6:1 D6:1 C6:1 B5:4")
    t = 0.0
    drums(song, t, 4, crash=True)
    line(song, 1, t, riff * 2, 100)
    for bar in range(4):
        song.note(3, "E1", t + bar * 4, 3.5, 100)
    t += 16
    for chords, lead, extra in ((a_chords, a_lead, None), (b_chords, b_lead, riff), (a_chords, a_lead, riff)):
        drums(song, t, 8)
        drive_bass(song, t, chords, 100)
        power_chords(song, t, chords)
        line(song, 0, t, lead, 104)
        if extra:
            line(song, 1, t, extra * 4, 78)
        t += 32
    # Breakdown: half-time drums, the riff alone, then the band back in.
    drums(song, t, 4, half=True)
    line(song, 1, t, riff * 4, 104)
    stabs(song, t, ["E5", "F5", "G5", "F5"], 80)
    t += 16
    drums(song, t, 8)
    drive_bass(song, t, a_chords, 104)
    power_chords(song, t, a_chords, velocity=98)
    line(song, 0, t, octave(a_lead, 0), 108)
    line(song, 1, t, riff * 4, 80)
    t += 32
    for key in ("E2", "B2", "E3", "B3", "E4"):
        song.note(2, key, t, 2.5, 112)
        song.note(4, key, t, 1.5, 100)
    song.note(3, "E1", t, 2.5, 120)
    song.note(9, 49, t, 2, 120)
    song.note(9, 36, t, 0.3, 127)
    return t + 3


def glasshouse(song):
    """"Glasshouse": A Lydian, 120 bpm, marimba and flute over a bright syncopated groove; about 72 s."""
    song.program(0, 73)   # flute
    song.program(1, 12)   # marimba
    song.program(2, 89)   # warm pad
    song.program(3, 35)   # fretless bass
    song.program(4, 56)   # trumpet for the answers
    song.control(0, 91, 60)
    song.control(1, 10, 36)
    a_chords = ["Amaj", "Bmaj", "Amaj", "Bmaj", "F#m", "Bmaj", "Dmaj", "E"]
    b_chords = ["Dmaj", "E", "F#m", "Amaj", "Dmaj", "E", "Bmaj", "E"]
    a_tune = ("E5:1 A5:0.5 B5:0.5 C#6:1 B5:1 "
              "D#6:1.5 C#6:0.5 B5:2 "
              "A5:0.5 B5:0.5 C#6:1 E6:1 C#6:1 "
              "D#6:2 F#6:1 D#6:1 "
              "C#6:1 A5:0.5 F#5:0.5 A5:1 C#6:1 "
              "B5:1 D#6:1 F#6:1 D#6:1 "
              "D6:1 C#6:0.5 B5:0.5 A5:1 F#5:1 "
              "G#5:3 r:1")
    b_tune = ("F#5:1.5 A5:0.5 D6:2 E6:1.5 D6:0.5 B5:2 C#6:1 A5:1 F#5:1 A5:1 E5:4 "
              "F#5:1 A5:1 D6:1 F#6:1 E6:1.5 D6:0.5 B5:2 D#6:1 C#6:1 B5:1 D#6:1 E6:4")
    t = 0.0

    def marimba(start, chords):
        for bar, chord in enumerate(chords):
            keys = CHORDS[chord]
            for k, step in enumerate((0, 2, 1, 3, 2, 1, 3, 2)):
                song.note(1, midi_up(keys[step], 12), start + bar * 4 + k * 0.5, 0.45, 74 + (10 if k % 3 == 0 else 0))

    drums(song, t, 4, crash=False, half=True)
    marimba(t, a_chords[:4])
    walking_bass(song, t, a_chords[:4])
    t += 16
    for chords, tune in ((a_chords, a_tune), (b_chords, b_tune), (a_chords, a_tune), (b_chords, octave(b_tune, 0))):
        drums(song, t, 8)
        marimba(t, chords)
        walking_bass(song, t, chords)
        pad(song, t, chords, 50)
        line(song, 0, t, tune, 98)
        t += 32
    drums(song, t, 2, fill=False)
    marimba(t, ["Dmaj", "E"])
    walking_bass(song, t, ["Dmaj", "E"])
    t += 8
    for key in CHORDS["Amaj"] + ["A5", "E6"]:
        song.note(2, key, t, 3, 70)
    song.note(1, "A5", t, 1, 90)
    song.note(3, "A1", t, 2, 96)
    song.note(9, 49, t, 2, 96)
    return t + 3


def midi_up(name, semitones):
    from midi import pitch
    return pitch(name) + semitones


TRACKS = {"salt_quay": (132, salt_quay), "lantern_walk": (104, lantern_walk), "cinder_quarry": (144, cinder_quarry),
          "glasshouse": (120, glasshouse)}
