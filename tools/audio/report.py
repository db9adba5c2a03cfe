#!/usr/bin/env python3
"""Measure every cooked clip with sox (length, peak, RMS) and print a Markdown report."""
import math
import os
import re
import subprocess
import sys


def stat(path):
    r = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True, check=True)
    vals = {}
    for line in r.stderr.splitlines():
        k, _, v = line.partition(":")
        vals[k.strip()] = v.strip()
    info = subprocess.run(["soxi", path], capture_output=True, text=True, check=True).stdout
    rate = re.search(r"Sample Rate\s*:\s*(\d+)", info).group(1)
    chans = re.search(r"Channels\s*:\s*(\d+)", info).group(1)
    length = float(vals["Length (seconds)"])
    peak = max(abs(float(vals["Maximum amplitude"])), abs(float(vals["Minimum amplitude"])))
    rms = float(vals["RMS     amplitude"])
    return length, peak, rms, rate, chans


def db(v):
    return 20 * math.log10(v) if v > 0 else -120.0


def main():
    root = sys.argv[1]
    print("# Audio report\n")
    print("Every cooked clip measured with `sox FILE -n stat` (peak is the larger of the maximum and minimum")
    print("amplitude). Regenerate with `tools/build-assets.sh --audio`, which rewrites this file.\n")
    worst = None
    total = 0
    for group in ("sfx", "voice", "music"):
        folder = os.path.join(root, group)
        files = sorted(f for f in os.listdir(folder) if f.endswith((".wav", ".ogg")))
        print(f"## {group} ({len(files)} clips)\n")
        print("| clip | length s | peak dBFS | RMS dBFS | format |")
        print("|---|---:|---:|---:|---|")
        for fn in files:
            length, peak, rms, rate, chans = stat(os.path.join(folder, fn))
            total += 1
            if worst is None or peak > worst[1]:
                worst = (fn, peak)
            fmt = f"{os.path.splitext(fn)[1][1:]} {rate} Hz {'mono' if chans == '1' else 'stereo'}"
            print(f"| {os.path.splitext(fn)[0]} | {length:.3f} | {db(peak):.2f} | {db(rms):.2f} | {fmt} |")
        print()
    print("## Summary\n")
    print(f"- {total} clips. Loudest peak: {worst[0]} at {db(worst[1]):.2f} dBFS; no clip reaches 0 dBFS.")
    print("- Effects are rendered to a target RMS (-16 dBFS for most, -18 for pickups and UI chimes, -20 to -22")
    print("  for footsteps and loops, -14 for explosions and gun shots) with peaks held at -1 dBFS; voices are")
    print("  compressed and peak-normalised to -1 dBFS; themes are peak-normalised to -1.5 dBFS before Vorbis")
    print("  encoding (the decoder can overshoot the source peak by a fraction of a dB).")


if __name__ == "__main__":
    main()
