#!/usr/bin/python3
"""Makes assets/sound/: music (scores.py through FluidSynth and the General MIDI sound font), effects
(synthesised with sox) and the announcer (flite, treated with sox). Everything ends as Ogg Vorbis, 44.1 kHz.

Levels: music is brought to one loudness (RMS -18 dBFS), effects and voice lines to theirs (peaks at -3 dBFS,
voice RMS matched), and nothing peaks above -1 dBFS; the figures are printed. Repeatable: sox runs with -R
(fixed dither and noise seeds) and the Ogg streams get fixed serial numbers, so the same sources give the same
files.

    python3 art/sound/make.py [music|sfx|voice]...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "assets", "sound")
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
sys.path.insert(0, HERE)

import scores  # noqa: E402
from midi import Song  # noqa: E402

MUSIC_RMS = -18.0
VOICE_RMS = -16.0
PEAK_LIMIT = -1.0


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox(*args):
    run("sox", "-R", "-V1", *args)


def levels(path):
    """(peak dBFS, RMS dBFS) of a sound file."""
    out = subprocess.run(["sox", "-R", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+|-inf)", out).group(1))
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", out).group(1))
    return peak, rms


SERIAL = [1000]


def encode(wav, name, quality=4):
    """Ogg Vorbis with a fixed stream serial (oggenc would otherwise pick a random one)."""
    path = os.path.join(OUT, name + ".ogg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    SERIAL[0] += 1
    run("oggenc", "-Q", "-q", str(quality), "-s", str(SERIAL[0]), "-o", path, wav)
    peak, _ = levels(path)
    if peak >= -0.3:
        sys.exit(f"{path}: peaks at {peak} dBFS after encoding")
    return path


def match(src, dst, rms_target=None, peak_target=None):
    """Gain to an RMS (or a peak) target; a limiter keeps the peaks under PEAK_LIMIT. Limiting lowers the RMS a
    little, so the gain is corrected and the sound made again until it is within 0.1 dB of its target."""
    peak, rms = levels(src)
    gain = (rms_target - rms) if rms_target is not None else (peak_target - peak)
    for _ in range(4):
        if peak + gain > PEAK_LIMIT:
            # Soft knee from 6 dB under the limit: the loud hits are held just under it.
            sox(src, dst, "gain", f"{gain:.2f}", "compand", "0.002,0.08",
                f"-60,-60,{PEAK_LIMIT - 6},{PEAK_LIMIT - 6},0,{PEAK_LIMIT - 0.6}", "0", "-90", "0.002",
                "gain", "-0.3")
        else:
            sox(src, dst, "gain", f"{gain:.2f}")
        out_peak, out_rms = levels(dst)
        if rms_target is None or abs(out_rms - rms_target) < 0.1:
            break
        gain += rms_target - out_rms
    peak, rms = levels(dst)
    if peak > PEAK_LIMIT - 0.2:  # what the limiter let through: the whole sound comes down a little
        held = dst + ".held.wav"
        sox(dst, held, "gain", f"{PEAK_LIMIT - 0.2 - peak:.2f}")
        os.replace(held, dst)
        peak, rms = levels(dst)
    return peak, rms


# ---- music ----------------------------------------------------------------------------------------------------------

def music(tmp):
    for name, (tempo, write) in scores.TRACKS.items():
        song = Song(tempo)
        beats = write(song)
        mid = os.path.join(tmp, name + ".mid")
        song.write(mid)
        raw = os.path.join(tmp, name + "_raw.wav")
        run("fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-o", "synth.reverb.active=1",
            "-o", "synth.chorus.active=0", "-o", "audio.file.format=float", "-F", raw, SOUND_FONT, mid)
        trimmed = os.path.join(tmp, name + "_trim.wav")
        length = beats * 60.0 / tempo + 1.5  # the last hit rings out
        sox(raw, "-b", "16", trimmed, "trim", "0", f"{length:.3f}", "fade", "t", "0", "-0", "1.2")
        final = os.path.join(tmp, name + ".wav")
        peak, rms = match(trimmed, final, rms_target=MUSIC_RMS)
        path = encode(final, f"music/{name}", 4)
        print(f"music/{name}: {length:.1f} s, peak {peak:.1f} dBFS, RMS {rms:.1f} dBFS, {os.path.getsize(path)} bytes")


# ---- effects --------------------------------------------------------------------------------------------------------

# Each effect is layers of sox synthesis mixed together, then shaped: name -> (layers, effects after mixing, peak).
# A layer is (length s, synth arguments, effects).
EFFECTS = {
    "hit_light": ([(0.16, ["sine", "180-60"], ["fade", "q", "0", "0.16", "0.14"]),
                   (0.09, ["noise"], ["lowpass", "2500", "fade", "q", "0", "0.09", "0.08"]),
                   (0.05, ["square", "90"], ["fade", "0", "0.05", "0.04"])],
                  ["overdrive", "8", "bass", "+4"], -4.0),
    "hit_heavy": ([(0.32, ["sine", "120-38"], ["fade", "q", "0", "0.32", "0.28"]),
                   (0.2, ["brownnoise"], ["lowpass", "1200", "fade", "q", "0", "0.2", "0.18"]),
                   (0.12, ["noise"], ["highpass", "1500", "fade", "q", "0", "0.12", "0.11"]),
                   (0.08, ["square", "60"], ["fade", "0", "0.08", "0.07"])],
                  ["overdrive", "14", "bass", "+6", "reverb", "15", "50", "30"], -3.5),
    "block": ([(0.14, ["square", "950-620"], ["fade", "q", "0", "0.14", "0.13", "lowpass", "3500"]),
               (0.05, ["noise"], ["highpass", "2500", "fade", "q", "0", "0.05", "0.045"]),
               (0.22, ["sine", "1870"], ["fade", "q", "0.002", "0.22", "0.2", "gain", "-14"])],
              ["reverb", "10", "40", "20"], -5.0),
    "swing": ([(0.26, ["pinknoise"], ["highpass", "500", "lowpass", "4200", "fade", "q", "0.08", "0.26", "0.16"]),
               (0.26, ["sine", "300-900"], ["fade", "q", "0.08", "0.26", "0.16", "gain", "-22"])],
              ["equalizer", "1600", "1.5q", "+6"], -8.0),
    "swing_heavy": ([(0.38, ["brownnoise"], ["highpass", "200", "lowpass", "2200",
                                             "fade", "q", "0.14", "0.38", "0.22"]),
                     (0.38, ["pinknoise"], ["highpass", "900", "fade", "q", "0.16", "0.38", "0.2", "gain", "-8"])],
                    ["equalizer", "700", "1q", "+6"], -7.0),
    "fall": ([(0.45, ["sine", "85-32"], ["fade", "q", "0", "0.45", "0.4"]),
              (0.3, ["brownnoise"], ["lowpass", "500", "fade", "q", "0", "0.3", "0.28"]),
              (0.5, ["pinknoise"], ["highpass", "900", "lowpass", "3000", "fade", "q", "0.04", "0.5", "0.45",
                                    "gain", "-16"])],
             ["bass", "+5", "reverb", "20", "50", "40"], -3.0),
    "ui_click": ([(0.045, ["square", "1400"], ["fade", "0", "0.045", "0.04", "lowpass", "5000"])], [], -10.0),
    "ui_confirm": ([(0.09, ["sine", "660"], ["fade", "q", "0.003", "0.09", "0.05"]),
                    (0.16, ["sine", "990"], ["pad", "0.07", "0", "fade", "q", "0.003", "0.23", "0.14"])],
                   ["reverb", "20", "50", "30"], -8.0),
    "ui_back": ([(0.09, ["sine", "880"], ["fade", "q", "0.003", "0.09", "0.05"]),
                 (0.16, ["sine", "587"], ["pad", "0.07", "0", "fade", "q", "0.003", "0.23", "0.14"])],
                ["reverb", "20", "50", "30"], -8.0),
    "ui_swipe": ([(0.18, ["pinknoise"], ["highpass", "1200", "lowpass", "6000", "fade", "q", "0.05", "0.18",
                                         "0.12"])], [], -10.0),
    "ui_coins": ([(0.07, ["sine", "1568"], ["fade", "q", "0.002", "0.07", "0.05"]),
                  (0.07, ["sine", "2093"], ["pad", "0.06", "0", "fade", "q", "0.002", "0.13", "0.06"]),
                  (0.2, ["sine", "2637"], ["pad", "0.12", "0", "fade", "q", "0.002", "0.32", "0.18"])],
                 ["reverb", "25", "50", "40"], -8.0),
}


def effects(tmp):
    for name, (layers, after, peak_target) in EFFECTS.items():
        parts = []
        for i, (length, synth, shaping) in enumerate(layers):
            part = os.path.join(tmp, f"{name}_{i}.wav")
            sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", part, "synth", str(length), *synth, *shaping)
            parts.append(part)
        mixed = os.path.join(tmp, f"{name}_mix.wav")
        if len(parts) > 1:
            sox("-m", *parts, mixed, *after)
        else:
            sox(parts[0], mixed, *after)
        final = os.path.join(tmp, f"{name}.wav")
        peak, rms = match(mixed, final, peak_target=peak_target)
        path = encode(final, f"sfx/{name}", 5)
        print(f"sfx/{name}: peak {peak:.1f} dBFS, RMS {rms:.1f} dBFS, {os.path.getsize(path)} bytes")


# ---- announcer ------------------------------------------------------------------------------------------------------

LINES = {
    "round_one": "Round one!", "round_two": "Round two!", "round_three": "Round three!",
    "final_round": "Final round!", "fight": "Fight!", "knockout": "K. O.!", "time_over": "Time over!",
    "perfect": "Perfect!", "you_win": "You win!", "you_lose": "You lose.", "draw": "Draw game.",
}


def voice(tmp):
    for name, text in LINES.items():
        raw = os.path.join(tmp, f"{name}_raw.wav")
        run("flite", "-voice", "rms", "--setf", "duration_stretch=1.12", "--setf", "int_f0_target_mean=96",
            "-t", text, "-o", raw)
        treated = os.path.join(tmp, f"{name}_fx.wav")
        # Deeper, fuller and in a hall: an arena announcer rather than a reading voice.
        sox(raw, "-r", str(RATE), "-c", "1", treated, "pitch", "-180", "bass", "+5", "treble", "+3",
            "overdrive", "4", "reverb", "45", "50", "80", "pad", "0.05", "0.4")
        final = os.path.join(tmp, f"{name}.wav")
        peak, rms = match(treated, final, rms_target=VOICE_RMS)
        path = encode(final, f"voice/{name}", 4)
        print(f"voice/{name}: peak {peak:.1f} dBFS, RMS {rms:.1f} dBFS, {os.path.getsize(path)} bytes")


def main(parts):
    parts = parts or ["music", "sfx", "voice"]
    for tool in ("fluidsynth", "sox", "flite", "oggenc"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: see art/packages.txt")
    tmp = tempfile.mkdtemp(prefix="vellmor-sound-")
    try:
        # Serial numbers are given in this fixed order, whichever parts are made.
        for part, make, first in (("music", music, 1000), ("sfx", effects, 2000), ("voice", voice, 3000)):
            SERIAL[0] = first
            if part in parts:
                make(tmp)
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main(sys.argv[1:])
