#!/usr/bin/env python3
"""The game's sound-effect synthesiser: renders every clip of a recipe file to a 16-bit WAV.

Recipe file: blocks that start with "[clip_name]", then lines:
  length S                 clip length in seconds
  level DB                 target RMS in dBFS (default -16); peaks are always held at -1 dBFS
  layer key=value ...      one sound source, summed with the others
Layer keys:
  wave   sine | square | saw | tri | noise                      (default sine)
  f      Hz, or A>B for a sweep; fc lin | exp (default exp)
  at     start time s;  dur  length s (default: to the end)
  a      attack s (linear);  d  decay time constant s (exponential fall, -60 dB at 6.9 d)
  hold   s of full level after the attack before the decay
  gain   linear amplitude (default 0.5)
  lp, hp one-pole low/high-pass cutoff in Hz (A>B sweeps)
  bp     band-pass centre Hz (A>B sweeps); q  its resonance (default 2)
  fm     ratio:index (sine modulator on the frequency)
  vib    rate:semitones
  drive  tanh saturation amount
  rep    count:interval  (the layer is played again every interval seconds, jittered by jit)
  jit    random spread of each repeat's frequency, fraction (default 0)
  am     rate:depth amplitude tremolo
Noise comes from a generator seeded by the clip name, so a rebuild gives the same samples.
"""
import argparse
import math
import os
import random
import struct
import sys
import wave
import zlib

RATE = 44100
PEAK = 10 ** (-1 / 20)  # -1 dBFS


def parse(path):
    clips = []
    cur = None
    with open(path, encoding="utf-8") as fh:
        for ln, line in enumerate(fh, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("["):
                cur = {"name": line.strip("[]"), "length": 0.5, "level": -16.0, "layers": [], "line": ln}
                clips.append(cur)
                continue
            if cur is None:
                raise SystemExit(f"{path}:{ln}: a line outside a [clip]")
            key, _, rest = line.partition(" ")
            if key == "length":
                cur["length"] = float(rest)
            elif key == "level":
                cur["level"] = float(rest)
            elif key == "layer":
                lay = {}
                for tok in rest.split():
                    k, _, v = tok.partition("=")
                    lay[k] = v
                cur["layers"].append(lay)
            else:
                raise SystemExit(f"{path}:{ln}: unknown key {key}")
    return clips


def sweep(spec, default):
    if spec is None:
        return default, default
    if ">" in spec:
        a, b = spec.split(">")
        return float(a), float(b)
    v = float(spec)
    return v, v


def interp(a, b, t, curve):
    if curve == "lin" or a <= 0 or b <= 0:
        return a + (b - a) * t
    return a * (b / a) ** t


def render_layer(lay, total, rnd, out, freq_scale=1.0, offset=0.0):
    wave_ = lay.get("wave", "sine")
    f0, f1 = sweep(lay.get("f"), 440.0)
    f0 *= freq_scale
    f1 *= freq_scale
    curve = lay.get("fc", "exp")
    at = float(lay.get("at", 0)) + offset
    dur = float(lay.get("dur", total - at))
    att = float(lay.get("a", 0.002))
    dec = float(lay.get("d", 1e9))
    hold = float(lay.get("hold", 0))
    gain = float(lay.get("gain", 0.5))
    lp0, lp1 = sweep(lay.get("lp"), 0.0)
    hp0, hp1 = sweep(lay.get("hp"), 0.0)
    bp0, bp1 = sweep(lay.get("bp"), 0.0)
    q = float(lay.get("q", 2))
    fm = lay.get("fm")
    fm_ratio, fm_index = (float(x) for x in fm.split(":")) if fm else (0.0, 0.0)
    vib = lay.get("vib")
    vib_rate, vib_depth = (float(x) for x in vib.split(":")) if vib else (0.0, 0.0)
    am = lay.get("am")
    am_rate, am_depth = (float(x) for x in am.split(":")) if am else (0.0, 0.0)
    drive = float(lay.get("drive", 0))
    start = int(at * RATE)
    n = min(int(dur * RATE), len(out) - start)
    if n <= 0:
        return
    phase = 0.0
    mod_phase = 0.0
    lp_y = hp_y = hp_x = 0.0
    b1 = b2 = 0.0  # band-pass state (state-variable filter)
    brown = 0.0
    for i in range(n):
        t = i / RATE
        u = i / max(1, n - 1)
        fr = interp(f0, f1, u, curve)
        if vib_rate:
            fr *= 2 ** (vib_depth * math.sin(2 * math.pi * vib_rate * t) / 12)
        if fm_ratio:
            mod_phase += 2 * math.pi * fr * fm_ratio / RATE
            fr += fr * fm_index * math.sin(mod_phase)
        phase += fr / RATE
        phase -= math.floor(phase)
        if wave_ == "sine":
            s = math.sin(2 * math.pi * phase)
        elif wave_ == "square":
            s = 1.0 if phase < 0.5 else -1.0
        elif wave_ == "saw":
            s = 2 * phase - 1
        elif wave_ == "tri":
            s = 4 * abs(phase - 0.5) - 1
        elif wave_ == "brown":
            brown = max(-1.0, min(1.0, brown + rnd.uniform(-0.12, 0.12)))
            s = brown * 2
        else:
            s = rnd.uniform(-1, 1)
        if lp0:
            c = interp(lp0, lp1, u, "exp")
            k = 1 - math.exp(-2 * math.pi * c / RATE)
            lp_y += k * (s - lp_y)
            s = lp_y
        if hp0:
            c = interp(hp0, hp1, u, "exp")
            k = math.exp(-2 * math.pi * c / RATE)
            y = k * (hp_y + s - hp_x)
            hp_x, hp_y = s, y
            s = y
        if bp0:
            c = interp(bp0, bp1, u, "exp")
            fq = 2 * math.sin(math.pi * min(c, RATE / 6) / RATE)
            low = b2 + fq * b1
            high = s - low - b1 / q
            band = fq * high + b1
            b1, b2 = band, low
            s = band
        if drive:
            s = math.tanh(s * drive) / math.tanh(drive)
        if t < att:
            env = t / att
        elif t < att + hold:
            env = 1.0
        else:
            env = math.exp(-(t - att - hold) / dec)
        # a 3 ms fade at the layer's end so nothing clicks
        tail = (n - i) / RATE
        if tail < 0.003:
            env *= tail / 0.003
        if am_rate:
            env *= 1 - am_depth * (0.5 + 0.5 * math.sin(2 * math.pi * am_rate * t))
        out[start + i] += s * env * gain


def render(clip):
    n = int(clip["length"] * RATE)
    out = [0.0] * n
    rnd = random.Random(zlib.crc32(clip["name"].encode()))
    for lay in clip["layers"]:
        rep = lay.get("rep")
        count, every = (1, 0.0)
        if rep:
            c, e = rep.split(":")
            count, every = int(c), float(e)
        jit = float(lay.get("jit", 0))
        for r in range(count):
            scale = 1 + rnd.uniform(-jit, jit) if jit else 1.0
            render_layer(lay, clip["length"], rnd, out, scale, r * every)
    peak = max(abs(s) for s in out) or 1.0
    rms = math.sqrt(sum(s * s for s in out) / n) or 1.0
    target = 10 ** (clip["level"] / 20)
    g = min(PEAK / peak, target / rms)
    # fade the very end of the clip
    for i in range(min(n, int(0.005 * RATE))):
        out[n - 1 - i] *= i / (0.005 * RATE)
    return [max(-32767, min(32767, int(round(s * g * 32767)))) for s in out]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def render_one(args):
    clip, out_dir = args
    write_wav(os.path.join(out_dir, clip["name"] + ".wav"), render(clip))
    return clip["name"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("recipes")
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", nargs="*")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    clips = parse(args.recipes)
    names = [c["name"] for c in clips]
    dup = {x for x in names if names.count(x) > 1}
    if dup:
        raise SystemExit(f"clips defined twice: {sorted(dup)}")
    if args.only:
        clips = [c for c in clips if c["name"] in args.only]
    from multiprocessing import Pool
    with Pool(os.cpu_count() or 2) as pool:
        done = pool.map(render_one, [(c, args.out) for c in clips])
    print(f"{len(done)} effect clips")


if __name__ == "__main__":
    sys.exit(main())
