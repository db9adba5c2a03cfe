#!/usr/bin/env python3
"""Where players die: reads an analytics log (analytics.jsonl from the profile folder) and draws,
for each level that has deaths, a heat map of the deaths over the level's preview picture.

Every death sends "Place_Player_Died" with the level, the ninja's position "(x, y, z)" and the
cause. The tool groups the deaths by level, has the game draw each level's preview (the whole level,
as `lantern-ninja --headless --scene LEVEL --preview FILE.png` draws it) and asks it for the level's
world bounds, then paints a soft glow per death (blue where few died, through yellow to red where
many did) with a ring at each exact spot, over the picture dimmed so the glow reads. It prints, per
level, the number of deaths, the causes and the deadliest spots.

  python3 tools/analytics/death_heatmap.py PROFILE/analytics.jsonl --out heatmaps/
  python3 tools/analytics/death_heatmap.py analytics.jsonl --out maps --level Truc5 --game build/rel/src/lantern-ninja

Writes OUT/<Level>_deaths.png. Lines that are not JSON, events of other names and positions that do
not parse are skipped and counted (a damaged log never stops the tool). Standard library only.
"""
import argparse
import collections
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from pnglib import read_png, write_png  # noqa: E402

EVENT = "Place_Player_Died"
POSITION_RE = re.compile(r"^\(\s*(-?[0-9.]+)\s*,\s*(-?[0-9.]+)\s*(?:,\s*(-?[0-9.]+)\s*)?\)$")
LEVEL_RE = re.compile(r"^[A-Za-z0-9_]+$")   # level names are scene names: no paths, no options
GLOW_UNITS = 1.1   # the glow's spread (one standard deviation), world units
CELL = 4           # the density grid's cell, picture pixels
DIM = 0.55         # how bright the level stays under the glow
RAMP = [(0.0, (40, 60, 255)), (0.35, (40, 220, 255)), (0.55, (60, 255, 90)), (0.75, (255, 230, 40)), (1.0, (255, 40, 30))]


def default_game():
    for p in ("build/rel/src/lantern-ninja", "build/release/src/lantern-ninja", "build/test/src/lantern-ninja"):
        path = os.path.join(ROOT, p)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return shutil.which("lantern-ninja")


def read_deaths(path):
    """{level: [(x, y, cause)]}, and the counts of what was skipped."""
    deaths = collections.defaultdict(list)
    skipped = collections.Counter()
    with open(path, encoding="utf-8", errors="replace") as fh:
        for line in fh:
            line = line.strip()
            if not line:
                continue
            try:
                event = json.loads(line)
            except json.JSONDecodeError:
                skipped["not JSON"] += 1
                continue
            if not isinstance(event, dict) or event.get("name") != EVENT:
                continue
            params = event.get("params") or {}
            level = str(params.get("Level", ""))
            m = POSITION_RE.match(str(params.get("Position", "")))
            if not LEVEL_RE.match(level) or not m:
                skipped["bad level or position"] += 1
                continue
            deaths[level].append((float(m.group(1)), float(m.group(2)), str(params.get("Reason", ""))))
    return deaths, skipped


def preview(game, assets, level, folder):
    """Draws the level's preview; returns (png path, (min x, min y), (max x, max y))."""
    png = os.path.join(folder, f"{level}_preview.png")
    script = os.path.join(folder, "bounds.txt")
    with open(script, "w") as fh:
        fh.write("get name:SceneSettings SceneSettings.worldBoundsMin\nget name:SceneSettings SceneSettings.worldBoundsMax\n")
    args = [game, "--headless", "--mute", "--seed", "1", "--scene", level, "--profile-dir", os.path.join(folder, "profile"),
            "--preview", png, "--exec", script]
    if assets:
        args += ["--assets", assets]
    run = subprocess.run(args, capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"the game could not draw {level}: {run.stderr.strip() or run.stdout.strip()}")
    values = []
    for line in run.stdout.splitlines():
        try:
            reply = json.loads(line)
        except json.JSONDecodeError:
            continue
        if reply.get("cmd") == "get" and reply.get("ok"):
            values.append(reply["value"])
    if len(values) != 2:
        raise RuntimeError(f"the game did not report the bounds of {level}")
    return png, tuple(values[0]), tuple(values[1])


def ramp(t):
    t = max(0.0, min(1.0, t))
    for (t0, c0), (t1, c1) in zip(RAMP, RAMP[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0)
            return tuple(int(a + (b - a) * k) for a, b in zip(c0, c1))
    return RAMP[-1][1]


def draw(png, bounds_min, bounds_max, points, out):
    w, h, px = read_png(png)
    sx = w / (bounds_max[0] - bounds_min[0])
    sy = h / (bounds_max[1] - bounds_min[1])
    spots = [((x - bounds_min[0]) * sx, (bounds_max[1] - y) * sy) for x, y, _ in points]
    gw, gh = (w + CELL - 1) // CELL, (h + CELL - 1) // CELL
    grid = [0.0] * (gw * gh)
    sigma = GLOW_UNITS * sx / CELL
    reach = int(math.ceil(3 * sigma))
    for fx, fy in spots:
        cx, cy = fx / CELL, fy / CELL
        for gy in range(max(0, int(cy) - reach), min(gh, int(cy) + reach + 1)):
            dy2 = (gy + 0.5 - cy) ** 2
            row = gy * gw
            for gx in range(max(0, int(cx) - reach), min(gw, int(cx) + reach + 1)):
                d2 = (gx + 0.5 - cx) ** 2 + dy2
                if d2 <= 9 * sigma * sigma:
                    grid[row + gx] += math.exp(-d2 / (2 * sigma * sigma))
    peak = max(grid) or 1.0
    outpx = bytearray(px)
    for y in range(h):
        grow = (y // CELL) * gw
        for x in range(w):
            i = (y * w + x) * 4
            d = grid[grow + x // CELL] / peak
            r, g, b = (int(c * DIM) for c in px[i:i + 3])
            if d > 0.02:
                a = min(0.85, 0.25 + 0.6 * d)
                hr, hg, hb = ramp(d)
                r, g, b = int(r + (hr - r) * a), int(g + (hg - g) * a), int(b + (hb - b) * a)
            outpx[i:i + 4] = bytes((r, g, b, 255))
    # a ring at each exact spot
    ring = max(3.0, 0.18 * sx)
    for fx, fy in spots:
        for k in range(48):
            ang = 2 * math.pi * k / 48
            for rr in (ring, ring + 1):
                x, y = int(fx + rr * math.cos(ang)), int(fy + rr * math.sin(ang))
                if 0 <= x < w and 0 <= y < h:
                    outpx[(y * w + x) * 4:(y * w + x) * 4 + 4] = b"\xff\xff\xff\xff"
    write_png(out, w, h, outpx)


def hot_spots(points, radius=1.5, top=3):
    """The deadliest places: death positions with the most deaths within `radius` units."""
    scored = []
    for x, y, _ in points:
        n = sum(1 for a, b, _ in points if (a - x) ** 2 + (b - y) ** 2 <= radius * radius)
        scored.append((n, x, y))
    scored.sort(key=lambda s: (-s[0], s[1]))
    picked = []
    for n, x, y in scored:
        if all((x - a) ** 2 + (y - b) ** 2 > (2 * radius) ** 2 for _, a, b in picked):
            picked.append((n, x, y))
        if len(picked) == top:
            break
    return picked


def main():
    ap = argparse.ArgumentParser(description="Heat maps of where players died, over each level's preview.")
    ap.add_argument("log", help="an analytics log (analytics.jsonl)")
    ap.add_argument("--out", required=True, help="the folder the pictures go to")
    ap.add_argument("--level", action="append", help="only this level (may be given more than once)")
    ap.add_argument("--game", default=None, help="the game binary (default: the build's, else lantern-ninja on PATH)")
    ap.add_argument("--assets", default=None, help="the asset folder the game should load")
    args = ap.parse_args()

    deaths, skipped = read_deaths(args.log)
    for what, n in sorted(skipped.items()):
        print(f"skipped {n} line(s): {what}", file=sys.stderr)
    levels = sorted(deaths)
    if args.level:
        levels = [lv for lv in levels if lv in set(args.level)]
    if not levels:
        print("no deaths to draw", file=sys.stderr)
        return 0
    game = args.game or default_game()
    if not game:
        print("death_heatmap: no game binary found; build it or pass --game", file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    status = 0
    with tempfile.TemporaryDirectory() as work:
        for level in levels:
            points = deaths[level]
            try:
                png, lo, hi = preview(game, args.assets, level, work)
            except RuntimeError as e:
                print(f"{level}: {e}", file=sys.stderr)
                status = 1
                continue
            out = os.path.join(args.out, f"{level}_deaths.png")
            draw(png, lo, hi, points, out)
            causes = collections.Counter(c for _, _, c in points)
            print(f"{level}: {len(points)} death(s) -> {out}")
            print("  causes: " + ", ".join(f"{c or '(none)'} {n}" for c, n in causes.most_common()))
            for n, x, y in hot_spots(points):
                print(f"  {n} near ({x:.1f}, {y:.1f})")
    return status


if __name__ == "__main__":
    sys.exit(main())
