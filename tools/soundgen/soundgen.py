#!/usr/bin/env python3
"""Makes the game's short sound clips as 16-bit mono WAV files under resources/Sound/.

Every clip is synthesised here from a few sine partials, pitch glides and filtered noise with
soft attack and decay envelopes, so the sounds are ours and the files reproducible: the same
script writes byte-identical files. Run: python3 tools/soundgen/soundgen.py [out-folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def env(t, length, attack=0.005, decay=None):
    """Soft start, exponential tail, and a short fade so the clip ends in silence."""
    a = min(1.0, t / attack) if attack > 0 else 1.0
    d = math.exp(-t / decay) if decay else 1.0
    fade = min(1.0, (length - t) / 0.01)
    return a * d * max(0.0, fade)


def tone(freq, length, decay, partials=((1, 1.0),), glide=0.0, attack=0.005):
    """A tone whose pitch moves by `glide` octaves over its length."""
    out = []
    phase = [0.0] * len(partials)
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        f = freq * (2.0 ** (glide * t / length))
        s = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            s += amp * math.sin(phase[k])
        out.append(s * env(t, length, attack, decay))
    return out


def noise(length, decay, seed, lowpass=0.2, sweep=0.0):
    rng = random.Random(seed)
    out = []
    y = 0.0
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        k = min(0.95, max(0.01, lowpass + sweep * t / length))
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y * env(t, length, 0.01, decay))
    return out


def mix(*parts):
    """Parts are (start seconds, samples, gain)."""
    n = max(int(start * RATE) + len(s) for start, s, _ in parts)
    out = [0.0] * n
    for start, s, gain in parts:
        o = int(start * RATE)
        for i, v in enumerate(s):
            out[o + i] += v * gain
    return out


def write(path, samples, peak=0.6):
    top = max(1e-9, max(abs(v) for v in samples))
    scale = peak / top
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in samples))


BELL = ((1, 1.0), (2, 0.35), (3.01, 0.12))
SOFT = ((1, 1.0), (2, 0.15))


def bubble(freq, glide):
    return tone(freq, 0.14, 0.045, SOFT, glide=glide, attack=0.002)


def arpeggio(freqs, step, length, decay, partials=BELL, gain=1.0):
    return mix(*[(i * step, tone(f, length, decay, partials), gain) for i, f in enumerate(freqs)])


C5, D5, E5, F5, G5, A5, B5 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77
C6, E6, G6, C7 = 1046.5, 1318.5, 1568.0, 2093.0

CLIPS = {
    # Board: soft bubbles, each a little different in pitch and direction.
    "sound_bubble_1": bubble(700, -0.6),
    "sound_bubble_2": bubble(620, 0.9),
    "sound_bubble_3": mix((0, bubble(330, -0.8), 1.0), (0.06, bubble(300, -0.8), 0.7)),
    "sound_bubble_4": tone(1200, 0.07, 0.02, SOFT, glide=0.3, attack=0.001),
    "undo": tone(800, 0.12, 0.05, SOFT, glide=-1.0, attack=0.002),
    "sound_hint": mix((0, tone(E6, 0.5, 0.18, BELL), 0.8), (0.08, tone(C7, 0.45, 0.15, BELL), 0.5)),
    # Controls.
    "sound_switch": mix((0, tone(880, 0.05, 0.015, SOFT), 1.0), (0.045, tone(1320, 0.06, 0.02, SOFT), 0.8)),
    "sound_button": mix((0, tone(660, 0.08, 0.02, SOFT, glide=0.4, attack=0.001), 1.0),
                        (0, noise(0.02, 0.005, 1, 0.6), 0.3)),
    "sound_page_1": mix((0, noise(0.22, 0.08, 2, 0.05, 0.35), 1.0), (0.02, tone(520, 0.15, 0.05, SOFT, 0.5), 0.25)),
    "sound_page_2": noise(0.25, 0.09, 3, 0.35, -0.3),
    # Rewards.
    "sound_won": mix((0, arpeggio([C5, E5, G5, C6], 0.11, 0.6, 0.25), 1.0),
                     (0.44, tone(E6, 0.9, 0.35, BELL), 0.6), (0.44, tone(G6, 0.9, 0.35, BELL), 0.4)),
    "sound_dailyBox": mix((0, noise(0.12, 0.04, 4, 0.5), 0.6), (0.08, arpeggio([G5, C6, E6, G6], 0.06, 0.3, 0.1), 1.0)),
    "sound_getcup": mix((0, arpeggio([G5, C6, E6], 0.09, 0.45, 0.2), 1.0), (0.27, tone(G6, 0.7, 0.3, BELL), 0.8)),
    "FlyObjects/result_star": tone(C7, 0.35, 0.12, BELL, glide=0.1),
    "FlyObjects/FlyEndStar": mix((0, tone(G6, 0.3, 0.1, BELL), 1.0), (0.05, tone(C7, 0.3, 0.1, BELL), 0.6)),
    "FlyObjects/fly_coin": mix((0, tone(B5 * 2, 0.08, 0.03, BELL), 0.8), (0.07, tone(E6 * 2, 0.4, 0.12, BELL), 1.0)),
    "Garden/Buy": mix((0, noise(0.05, 0.015, 5, 0.7), 0.5), (0.03, tone(E6, 0.35, 0.12, BELL), 1.0),
                      (0.1, tone(A5 * 2, 0.4, 0.14, BELL), 0.8)),
    "Garden/level_up_grade": arpeggio([C5, E5, G5, C6, E6], 0.07, 0.4, 0.16),
    "Garden/goldcard_insert": mix((0, noise(0.18, 0.07, 6, 0.1, 0.5), 0.9), (0.16, tone(1760, 0.2, 0.06, BELL), 0.8)),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Sound")
    for name, samples in CLIPS.items():
        write(os.path.join(root, name + ".wav"), samples)
    print("soundgen: %d clips in %s" % (len(CLIPS), os.path.normpath(root)), file=sys.stderr)


if __name__ == "__main__":
    main()
