#!/usr/bin/env python3
"""The browser build played in a real browser: serves build/web/ on the loopback address, opens it
in headless Chromium as a phone (390 x 844 CSS pixels, three device pixels each, touch), plays a
completion script there through the page's automation console and compares every reply and the
stored profile with the desktop build's run of the same script; reloads the page and checks that
the profile came back from the browser's storage; taps the screen and checks that the sound
starts; turns the window into a 1280 x 720 desktop one and checks that the canvas follows.

    web_test.py --web build/web --game build/test/src/lantern-ninja [--script tests/levels/Truc3.txt]
                [--out DIR] [--chromium PATH] [--budget SECONDS] [--measure]

Exit status 0 when all holds, 1 with the differences when not, 77 (skipped) with a message when
there is no browser or no web build. --out keeps the screenshots (the page at both sizes, the
finish board) and a report.json; --measure adds the download size, the time to the first frame
and the frame cost of Truc5 at both sizes to the report.
"""

import argparse
import functools
import gzip
import http.server
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import stamp  # noqa: E402

SKIP = 77
PHONE = (390, 844, 3)
DESKTOP = (1280, 720, 1)
PHONE_RIGHT_ARROW = (59, 558)
PHONE_LEFT_ARROW = (22, 558)


def say(*parts):
    print("web_test:", *parts, flush=True)


class Server:
    """build/web/ on 127.0.0.1, a free port; counts the bytes it sends of each file."""

    def __init__(self, root):
        self.sent = {}
        sent = self.sent

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                              ".data": "application/octet-stream", ".js": "text/javascript"}

            def log_message(self, *args):
                pass

            def copyfile(self, source, outputfile):
                n = 0
                while True:
                    chunk = source.read(1 << 16)
                    if not chunk:
                        break
                    outputfile.write(chunk)
                    n += len(chunk)
                name = self.path.split("?")[0].lstrip("/") or "index.html"
                sent[name] = sent.get(name, 0) + n

            def end_headers(self):
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                     functools.partial(Handler, directory=root))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def profile_rows(path):
    """The stored profile: (key, type, value) rows by key."""
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return [list(r) for r in db.execute("SELECT key, type, value FROM prefs ORDER BY key")]
    finally:
        db.close()


def run_desktop(game, script, size, work):
    """The script on the desktop build, headless, seed 1, a fresh profile: its replies and profile."""
    folder = os.path.join(work, "desktop")
    os.makedirs(folder)
    with open(os.path.join(folder, "run.txt"), "w") as f:
        f.write(script)
    cmd = [game, "--headless", "--seed", "1", "--profile-dir", "profile", "--window", f"{size[0]}x{size[1]}",
           "--exec", "run.txt"]
    p = subprocess.run(cmd, cwd=folder, capture_output=True, text=True, timeout=600)
    replies = [json.loads(line) for line in p.stdout.splitlines() if line.startswith("{") and '"cmd"' in line]
    return p.returncode, replies, profile_rows(os.path.join(folder, "profile", "profile.db")), p.stderr


def differences(desktop, web, limit=10):
    out = []
    for i in range(max(len(desktop), len(web))):
        d = desktop[i] if i < len(desktop) else None
        w = web[i] if i < len(web) else None
        if d != w:
            out.append(f"  reply {i + 1}:\n    desktop {json.dumps(d)}\n    browser {json.dumps(w)}")
            if len(out) >= limit:
                out.append("  ...")
                break
    return out


class Test:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.failures = []
        self.report = {}
        self.out = args.out

    def check(self, ok, message):
        if not ok:
            self.failures.append(message)
            say("FAIL:", message)
        return ok

    def shot(self, page, name):
        if self.out:
            path = os.path.join(self.out, name)
            page.screenshot(path)
            say("screenshot", path)

    def load(self, page, url, budget):
        page.navigate(url)
        page.wait_for("window.lanternNinja && (window.lanternNinja.timing.firstFrameMs || "
                      "window.lanternNinja.exitStatus !== null)", timeout=budget)
        status = page.evaluate("lanternNinja.exitStatus")
        if status is not None:
            raise cdp.ProtocolError(f"the game stopped while starting (status {status}): "
                                    + "; ".join(page.console[-10:]))

    def read_file(self, page, path, dest):
        data = page.evaluate(f"Array.from(lanternNinja.readFile({json.dumps(path)}))", timeout=60)
        with open(dest, "wb") as f:
            f.write(bytes(data))
        return dest

    def run(self, browser, server):
        a = self.args
        with open(a.script) as f:
            script = f.read()
        level = os.path.splitext(os.path.basename(a.script))[0]
        # The test's own look at the end, as the desktop level test takes it.
        checks = "\n".join(["find name:FinishCavas", "get tag:MainEventLog MainEventsLog.currentLevel",
                            "get tag:MainEventLog MainEventsLog.Life", "get tag:MainEventLog MainEventsLog.newScroll",
                            "pref get Coin", "pref get DM"])

        page = browser.new_page()
        page.emulate(*PHONE, mobile=True)

        # 1. The phone, in console time, plays the script.
        t0 = time.monotonic()
        self.load(page, server.url + "?console&seed=1", a.budget)
        size = page.evaluate("[Module.canvas.width, Module.canvas.height]")
        self.check(size == [PHONE[0] * PHONE[2], PHONE[1] * PHONE[2]],
                   f"the canvas is {size} device pixels in a {PHONE[0]} x {PHONE[1]} window at x{PHONE[2]}")
        say(f"page up in {time.monotonic() - t0:.1f} s, canvas {size[0]} x {size[1]}; playing {level}")
        t1 = time.monotonic()
        web_replies = page.evaluate(f"lanternNinja.run({json.dumps(script + chr(10) + checks)})",
                                    timeout=a.budget)
        play_s = time.monotonic() - t1
        self.shot(page, f"phone-{level}-finish.png")
        self.report["scriptSeconds"] = round(play_s, 2)
        # The end of the run: the profile saved whole, as the desktop run's end saves it.
        page.evaluate("lanternNinja.run('quit')", timeout=60)
        page.wait_for("lanternNinja.exitStatus !== null && !lanternNinja.persisting && lanternNinja.persisted > 0",
                      timeout=60)
        self.check(page.evaluate("lanternNinja.exitStatus") == 0, "the browser run did not end with status 0")
        self.check(page.evaluate("lanternNinja.persistErrors") == 0, "storing the profile in the browser failed")
        web_profile = profile_rows(self.read_file(page, "/profile/profile.db", os.path.join(self.work, "web.db")))
        if self.out:
            for r in web_replies:
                if r.get("cmd") == "screenshot" and r.get("ok"):
                    self.read_file(page, "/" + r["file"], os.path.join(self.out, "browser-" + r["file"]))

        # The same script on the desktop build, at the same size of view.
        status, desk_replies, desk_profile, stderr = run_desktop(a.game, script + "\n" + checks + "\nquit\n", size,
                                                                 self.work)
        self.check(status == 0, f"the desktop run ended with status {status}: {stderr[-500:]}")
        web_replies_all = web_replies + [{"cmd": "quit", "ok": True}]
        diff = differences(desk_replies, web_replies_all)
        self.check(not diff, f"{len(diff)} replies differ from the desktop build's:\n" + "\n".join(diff))
        self.check(len(web_replies) > 20 and all(r.get("ok") for r in web_replies),
                   f"the browser run has {len(web_replies)} replies, not all ok")
        finish = [r for r in web_replies if r.get("cmd") == "find" and r.get("path") == "name:FinishCavas"]
        self.check(finish and finish[-1].get("active") is True, "the finish board is not up at the end")
        self.check(web_profile == desk_profile,
                   f"the stored profiles differ:\n  desktop {desk_profile}\n  browser {web_profile}")
        say(f"{len(web_replies)} replies and {len(web_profile)} stored keys, the same as the desktop build's "
            f"({play_s:.1f} s in the browser)" if not diff and web_profile == desk_profile else "compared")

        # 2. A reload, out of console time: the profile comes back from the browser's storage.
        self.load(page, server.url + "?seed=1", a.budget)
        kept = profile_rows(self.read_file(page, "/profile/profile.db", os.path.join(self.work, "reloaded.db")))
        self.check(kept == desk_profile, f"after a reload the profile is {kept}, not {desk_profile}")
        keys = ["Coin", "DM", "Truc4", f"{level}Scroll"]
        got = page.evaluate("lanternNinja.run(" + json.dumps("\n".join("pref get " + k for k in keys)) + ")")
        want = {r[0]: r[2] for r in desk_profile}
        for k, r in zip(keys, got):
            self.check(r.get("value") == want.get(k), f"after a reload {k} is {r.get('value')}, not {want.get(k)}")
        self.report["reload"] = {r["key"]: r.get("value") for r in got}
        say("after a reload:", self.report["reload"])

        # A save in the middle of play reaches the browser's storage by itself (no quit, nothing
        # stored when the page goes): the page reloaded straight after it has it.
        before = page.evaluate("lanternNinja.persisted")
        page.evaluate("lanternNinja.run('pref set Coin int 4321\\npref save')")
        page.wait_for(f"lanternNinja.persisted > {before} && !lanternNinja.persisting", timeout=20)
        self.load(page, server.url + "?seed=1", a.budget)
        coin = page.evaluate("lanternNinja.run('pref get Coin')")
        self.check(coin and coin[0].get("value") == 4321,
                   f"a save followed by a reload of the page left Coin at {coin}, not 4321")
        self.report["saveThenReload"] = coin[0].get("value") if coin else None
        say("a save, then a reload: Coin", self.report["saveThenReload"])

        # Sound waits for the first touch, as browsers require, and starts with it.
        page.evaluate("new Promise(r => setTimeout(r, 1500))")
        before = page.evaluate("lanternNinja.audioState()")
        page.tap(PHONE[0] / 2, PHONE[1] / 2)
        after = page.wait_for("lanternNinja.audioState() === 'running' && lanternNinja.audioState()", timeout=10)
        self.report["audio"] = [before, after]
        say(f"sound before a touch: {before}; after: {after}")
        self.check(before != "running" or a.autoplay, "the sound ran before any touch")
        self.shot(page, "phone-reloaded.png")

        # The touch controls: a finger held on the right arrow runs the ninja right, on the left
        # arrow back, and standing still he stays put. (The arrows' places, in CSS pixels, where
        # the phone's layout draws them in the corner of the view.)
        self.load(page, server.url + "?mute&seed=1&scene=Truc5", a.budget)
        page.evaluate("new Promise(r => setTimeout(r, 3000))")  # the level's fade-in

        def player_x():
            return page.evaluate("lanternNinja.run('find tag:Player')")[0]["position"][0]

        moves = {}
        x0 = player_x()
        page.evaluate("new Promise(r => setTimeout(r, 1000))")
        moves["none"] = player_x() - x0
        for name, point in (("right", PHONE_RIGHT_ARROW), ("left", PHONE_LEFT_ARROW)):
            x0 = player_x()
            page.hold(*point, seconds=1.0)
            moves[name] = player_x() - x0
        self.report["touchMoves"] = {k: round(v, 2) for k, v in moves.items()}
        say("the ninja's moves with no finger, one on the right arrow, one on the left:", self.report["touchMoves"])
        self.check(abs(moves["none"]) < 0.1 and moves["right"] > 2 and moves["left"] < -2,
                   f"the touch arrows do not move the ninja as they should: {self.report['touchMoves']}")
        self.shot(page, "phone-touch-Truc5.png")

        # 3. The same page turned into a desktop window: the canvas follows the new shape.
        page.emulate(*DESKTOP, mobile=False)
        page.wait_for(f"Module.canvas.width === {DESKTOP[0]} && Module.canvas.height === {DESKTOP[1]}", timeout=10)
        page.evaluate("new Promise(r => setTimeout(r, 500))")
        self.shot(page, "desktop-resized.png")
        self.check(page.evaluate("lanternNinja.exitStatus") is None, "the game stopped after the resize")
        page.drain_events()
        self.report["pageErrors"] = [c for c in page.console if c.startswith("error")]
        self.check(not self.report["pageErrors"], "the page had errors: " + "; ".join(self.report["pageErrors"]))

        if a.measure:
            self.measure(browser, server)

    def measure(self, browser, server):
        """Download size, time to the first frame and the frame cost of Truc5 at both sizes."""
        root = self.args.web
        files = {}
        for name in sorted(os.listdir(root)):
            with open(os.path.join(root, name), "rb") as f:
                data = f.read()
            files[name] = {"bytes": len(data), "gzip": len(gzip.compress(data, 6))}
        self.report["download"] = files
        self.report["downloadTotal"] = {k: sum(f[k] for f in files.values()) for k in ("bytes", "gzip")}
        for label, (w, h, scale), mobile in (("phone", PHONE, True), ("desktop", DESKTOP, False)):
            page = browser.new_page()
            page.emulate(w, h, scale, mobile=mobile)
            firsts = []
            for _ in range(3):
                self.load(page, server.url + "?mute", self.args.budget)
                firsts.append(round(page.evaluate("lanternNinja.timing.firstFrameMs")))
            self.load(page, server.url + "?mute&seed=1&scene=Truc5", self.args.budget)
            page.evaluate("new Promise(r => setTimeout(r, 2000))")
            page.evaluate("lanternNinja.resetStats()")
            # Ten seconds of play standing at the start, the soldiers patrolling, drawn at the
            # browser's frame rate; the frame callbacks' own cost, and how many came.
            frames = page.evaluate("new Promise(r => { let n = 0; const t0 = performance.now();"
                                   " const f = () => { n++; if (performance.now() - t0 < 10000) requestAnimationFrame(f);"
                                   " else r({n, ms: performance.now() - t0}); }; requestAnimationFrame(f); })", timeout=30)
            stats = page.evaluate("lanternNinja.stats()")
            self.report[f"truc5-{label}"] = {"firstFrameMs": firsts, "canvas": page.evaluate(
                "[Module.canvas.width, Module.canvas.height]"), "fps": round(frames["n"] * 1000 / frames["ms"], 1),
                "frameCost": stats["frames"]}
            self.shot(page, f"{label}-Truc5.png")
            say(label, json.dumps(self.report[f"truc5-{label}"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--web", required=True, help="the page folder (build/web)")
    ap.add_argument("--game", required=True, help="the desktop build's lantern-ninja")
    ap.add_argument("--script", default=os.path.join(os.path.dirname(__file__), "..", "levels", "Truc3.txt"))
    ap.add_argument("--chromium", help="the browser (default: LN_CHROMIUM, else chromium on PATH)")
    ap.add_argument("--out", help="a folder for the screenshots and report.json")
    ap.add_argument("--budget", type=float, default=180, help="seconds the whole run may take (default 180)")
    ap.add_argument("--measure", action="store_true", help="also measure download, first frame, frame cost")
    ap.add_argument("--autoplay", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()
    args.game = os.path.abspath(args.game)
    args.web = os.path.abspath(args.web)
    args.script = os.path.abspath(args.script)

    if not os.path.isfile(os.path.join(args.web, "index.html")):
        say(f"skipped: no web build in {args.web} (tools/web/build.sh makes it)")
        return SKIP
    # A page from other sources than this tree's would differ from the desktop build for that alone.
    stamp_file = os.path.join(args.web, "build-stamp")
    built = open(stamp_file).read().strip() if os.path.isfile(stamp_file) else None
    current = stamp.stamp(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    if built != current:
        say(f"skipped: the page in {args.web} was built from other sources than this tree's "
            f"({built or 'no build-stamp'}, the tree is {current}): run tools/web/build.sh again")
        return SKIP
    chromium = cdp.find_chromium(args.chromium)
    if not chromium:
        say("skipped: no Chromium found (apt-get install chromium, or set LN_CHROMIUM to the browser)")
        return SKIP
    if not os.access(args.game, os.X_OK):
        say(f"skipped: no desktop build at {args.game}")
        return SKIP
    if args.out:
        os.makedirs(args.out, exist_ok=True)

    work = tempfile.mkdtemp(prefix="ln_web_")
    server = Server(args.web)
    test = Test(args, work)
    started = time.monotonic()
    # The whole run is bounded: a browser that hangs is stopped and the test fails.
    watchdog = threading.Timer(args.budget, lambda: os._exit(say(f"FAIL: over the budget of {args.budget} s") or 1))
    watchdog.daemon = True
    watchdog.start()
    try:
        with cdp.Browser.start(chromium, os.path.join(work, "browser")) as browser:
            test.run(browser, server)
    except cdp.ProtocolError as e:
        test.failures.append(str(e))
        say("FAIL:", e)
    finally:
        watchdog.cancel()
        server.close()
        test.report["seconds"] = round(time.monotonic() - started, 1)
        test.report["failures"] = test.failures
        if args.out:
            with open(os.path.join(args.out, "report.json"), "w") as f:
                json.dump(test.report, f, indent=2)
        shutil.rmtree(work, ignore_errors=True)
    say(f"{'failed' if test.failures else 'passed'} in {test.report['seconds']} s")
    return 1 if test.failures else 0


if __name__ == "__main__":
    sys.exit(main())
