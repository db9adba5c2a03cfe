#!/usr/bin/env python3
"""Render the themes from their note patterns (music/*.txt) to looping OGG files.

A theme file names a tempo, a root, a scale, one chord per bar and a few parts:
  tempo BPM            bars N (loop length)          root MIDI_NOTE       scale SEMITONES...
  chords C1 C2 ...     chord roots as scale degrees (cycled one per bar; suffix nothing)
  lead PROGRAM VEL     then "A:" / "B:" lines of eight eighth-notes per bar, bars split by "|":
                       a number is a scale degree (0 = root, 7 = an octave up for a 7-note
                       scale; negative goes down), "." holds the previous note, "-" rests
  form A A B A ...     which lead section plays in each block of 8 bars ("I" = intro, lead silent)
  bass PROGRAM VEL RHYTHM      plays the chord root, x = hit, . = rest (eighths)
  pad PROGRAM VEL              holds the chord (root, third and fifth of the scale) each bar
  arp PROGRAM VEL RHYTHM       walks the chord tones on each x
  drum NOTE VEL RHYTHM         General MIDI percussion (36 kick, 38 snare, 42 hat, 45 low tom...)
The MIDI file is played through fluidsynth with the General MIDI sound font, trimmed to exactly
the loop length (the reverb tail is folded back onto the start so the loop point is seamless),
normalised to -1.5 dBFS peak (the Vorbis decoder may overshoot by a few tenths) and encoded as Ogg Vorbis.
"""
import argparse
import os
import struct
import subprocess
import tempfile
import wave

TPQ = 480
SF2 = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def track_bytes(events):
    """events: (tick, order, bytes); sorted and delta-encoded."""
    events.sort(key=lambda e: (e[0], e[1]))
    out, last = b"", 0
    for t, _o, data in events:
        out += vlq(t - last) + data
        last = t
    out += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(out)) + out


def parse(path):
    th = {"lead": None, "sections": {}, "parts": [], "form": []}
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            key, _, rest = line.partition(" ")
            if key in ("tempo", "bars", "root"):
                th[key] = int(rest)
            elif key == "scale":
                th["scale"] = [int(x) for x in rest.split()]
            elif key == "chords":
                th["chords"] = [int(x) for x in rest.split()]
            elif key == "form":
                th["form"] = rest.split()
            elif key == "lead":
                prog, vel = rest.split()[:2]
                th["lead"] = (int(prog), int(vel))
            elif key.endswith(":"):
                th["sections"].setdefault(key[:-1], []).extend(b.split() for b in rest.split("|") if b.strip())
            elif key in ("bass", "pad", "arp", "drum"):
                f_ = rest.split()
                th["parts"].append((key, int(f_[0]), int(f_[1]), f_[2] if len(f_) > 2 else ""))
    return th


def note_of(th, degree, octave_shift=0):
    sc = th["scale"]
    o, d = divmod(degree, len(sc))
    return th["root"] + 12 * (o + octave_shift) + sc[d]


def build_midi(th, path):
    bar = TPQ * 4
    eighth = TPQ // 2
    bars = th["bars"]
    tracks = []
    tempo = 60_000_000 // th["tempo"]
    meta = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))]
    tracks.append(track_bytes(meta))
    chan = 0

    def chord(b):
        return th["chords"][b % len(th["chords"])]

    def add_note(ev, ch, t, dur, note, vel):
        ev.append((t, 1, bytes([0x90 | ch, note, vel])))
        ev.append((t + dur, 0, bytes([0x80 | ch, note, 0])))

    # lead
    if th["lead"]:
        prog, vel = th["lead"]
        ev = [(0, 0, bytes([0xC0 | chan, prog])), (0, 0, bytes([0xB0 | chan, 91, 50]))]
        for blk, sec in enumerate(th["form"]):
            if sec == "I":
                continue
            lines = th["sections"][sec]
            for k in range(8):
                b = blk * 8 + k
                if b >= bars:
                    break
                steps = lines[k % len(lines)]
                cur = None
                for s_i, tok in enumerate(steps):
                    t = b * bar + s_i * eighth
                    if tok == ".":
                        if cur:
                            cur[1] += eighth
                        continue
                    if cur:
                        add_note(ev, chan, cur[0], cur[1] - 10, cur[2], vel)
                        cur = None
                    if tok != "-":
                        cur = [t, eighth, note_of(th, int(tok), 1)]
                if cur:
                    add_note(ev, chan, cur[0], cur[1] - 10, cur[2], vel)
        tracks.append(track_bytes(ev))
        chan += 1
    for kind, prog, vel, rhythm in th["parts"]:
        if kind == "drum":
            ev = []
            for b in range(bars):
                if th["form"][b // 8] == "I" and prog not in (42, 44, 46, 81, 70):
                    continue
                for s_i, tok in enumerate(rhythm):
                    if tok in "xX":
                        v = vel if tok == "x" else min(127, vel + 20)
                        add_note(ev, 9, b * bar + s_i * (bar // len(rhythm)), 60, prog, v)
            tracks.append(track_bytes(ev))
            continue
        ch = chan if chan != 9 else chan + 1
        chan = ch + 1
        ev = [(0, 0, bytes([0xC0 | ch, prog])), (0, 0, bytes([0xB0 | ch, 91, 60]))]
        for b in range(bars):
            r = chord(b)
            if kind == "pad":
                for dg in (0, 2, 4):
                    add_note(ev, ch, b * bar, bar - 20, note_of(th, r + dg, 0), vel)
            elif kind == "bass":
                step = bar // len(rhythm)
                for s_i, tok in enumerate(rhythm):
                    if tok in "xo":
                        n = note_of(th, r, -2) + (12 if tok == "o" else 0)
                        add_note(ev, ch, b * bar + s_i * step, step - 20, n, vel)
            elif kind == "arp":
                step = bar // len(rhythm)
                seq = (0, 2, 4, 7, 4, 2)
                k = 0
                for s_i, tok in enumerate(rhythm):
                    if tok == "x":
                        add_note(ev, ch, b * bar + s_i * step, step * 2, note_of(th, r + seq[k % len(seq)], 0), vel)
                        k += 1
        tracks.append(track_bytes(ev))
    with open(path, "wb") as fh:
        fh.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ) + b"".join(tracks))


def fold_tail(src, dst, loop_seconds):
    """Cut to the loop length and add what rings past the end onto the start."""
    with wave.open(src, "rb") as w:
        ch, width, rate = w.getnchannels(), w.getsampwidth(), w.getframerate()
        frames = w.readframes(w.getnframes())
    n = len(frames) // (width * ch)
    s = list(struct.unpack(f"<{n * ch}h", frames))
    loop = int(round(loop_seconds * rate))
    body = s[:loop * ch] + [0] * max(0, loop * ch - len(s))
    tail = s[loop * ch:]
    for i, v in enumerate(tail[:loop * ch]):
        body[i] = max(-32768, min(32767, body[i] + v))
    with wave.open(dst, "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(struct.pack(f"<{len(body)}h", *body))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("themes", nargs="+")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for path in args.themes:
        name = os.path.splitext(os.path.basename(path))[0]
        th = parse(path)
        loop_s = th["bars"] * 4 * 60.0 / th["tempo"]
        with tempfile.TemporaryDirectory() as tmp:
            mid, raw, folded = (os.path.join(tmp, x) for x in ("t.mid", "raw.wav", "fold.wav"))
            build_midi(th, mid)
            subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", "0.5", "-r", "44100", "-o", "synth.cpu-cores=1",
                            "-F", raw, SF2, mid], check=True, stdout=subprocess.DEVNULL)
            fold_tail(raw, folded, loop_s)
            out = os.path.join(args.out, name + ".ogg")
            subprocess.run(["sox", "-R", "-V1", folded, "-C", "4", out, "norm", "-1.5"], check=True)
        print(f"{name}: {loop_s:.1f} s loop")


if __name__ == "__main__":
    main()
