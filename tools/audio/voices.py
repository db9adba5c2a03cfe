#!/usr/bin/env python3
"""Speak the voice lines of voices.txt with espeak-ng and finish them with sox.

Shared chain after each line's own effects: high-pass 90 Hz (rumble), low-pass 9 kHz, a short
room (reverb 12 %), a gentle compressor for even loudness, trimmed silence, a 10 ms fade and a
peak of -1 dBFS; 44.1 kHz mono 16-bit. sox runs with -R (repeatable dither) and espeak-ng has
no randomness, so a rebuild gives the same files.
"""
import argparse
import os
import subprocess
import tempfile


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("lines")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    n = 0
    with open(args.lines, encoding="utf-8") as fh:
        for line in fh:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, voice, pitch, wpm, text, fx = (p.strip() for p in line.split("|"))
            with tempfile.TemporaryDirectory() as tmp:
                raw = os.path.join(tmp, "raw.wav")
                subprocess.run(["espeak-ng", "-v", voice, "-p", pitch, "-s", wpm, "-a", "180", "-w", raw, text],
                               check=True)
                out = os.path.join(args.out, name + ".wav")
                chain = (["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]
                         + fx.split()
                         + ["highpass", "90", "lowpass", "9000", "reverb", "12", "50", "40", "channels", "1",
                            "compand", "0.005,0.12", "6:-60,-50,-30,-14,-10,-8,0,-6", "-4", "-40", "0.02",
                            "rate", "44100"])
                mid = os.path.join(tmp, "mid.wav")
                subprocess.run(["sox", "-R", "-V1", raw, "-c", "1", mid] + chain, check=True)
                subprocess.run(["sox", "-R", "-V1", mid, "-b", "16", out, "fade", "t", "0.005", "-0", "0.01",
                                "norm", "-1"], check=True)
            n += 1
    print(f"{n} voice clips")


if __name__ == "__main__":
    main()
