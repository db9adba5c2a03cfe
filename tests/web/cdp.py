"""A small client of Chromium's DevTools protocol over --remote-debugging-pipe (no sockets, no
packages beyond Python's own): start a headless Chromium, open a page, send commands to it.

    with Browser.start(chromium_path, profile_dir) as browser:
        page = browser.new_page()
        page.call("Page.navigate", url="http://127.0.0.1:8000/")
        page.evaluate("1 + 1")   # -> 2

The browser reads commands on its fd 3 and writes replies and events on its fd 4, each a JSON
object ended by a NUL byte.
"""

import base64
import fcntl
import json
import os
import queue
import shutil
import subprocess
import threading
import time


class ProtocolError(RuntimeError):
    pass


def find_chromium(setting=None):
    """The browser to use: the setting (a path or a name on PATH), else LN_CHROMIUM, else the
    usual names on PATH. None when there is none."""
    for candidate in (setting, os.environ.get("LN_CHROMIUM"), "chromium", "chromium-browser", "google-chrome",
                      "google-chrome-stable"):
        if not candidate:
            continue
        path = candidate if os.path.sep in candidate else shutil.which(candidate)
        if path and os.access(path, os.X_OK):
            return path
    return None


class Browser:
    def __init__(self, process, to_browser, from_browser):
        self._process = process
        self._out = to_browser
        self._in = from_browser
        self._next_id = 0
        self._lock = threading.Lock()
        self._waiting = {}
        self._events = {}  # session id ("" for the browser) -> queue of events
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    @staticmethod
    def start(chromium, profile_dir, extra_args=()):
        """Starts a headless Chromium of its own profile folder, driven through the pipe."""
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        # The browser's ends go to fd 3 and 4 in the child, by way of high numbers so that neither
        # dup2 overwrites the other end before it is moved.
        high_in = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 20)
        high_out = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 21)

        def child_fds():
            os.dup2(high_in, 3)
            os.dup2(high_out, 4)

        args = [chromium, "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + profile_dir,
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-default-apps", "--disable-extensions",
                "--disable-quic", "--mute-audio", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--window-size=1280,720"]
        # Chromium refuses to start as root with its sandbox on; nobody else needs it off.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")
        args += list(extra_args)
        args.append("about:blank")
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, pass_fds=(3, 4), preexec_fn=child_fds)
        for fd in (to_browser_r, from_browser_w, high_in, high_out):
            os.close(fd)
        threading.Thread(target=lambda: process.stderr.read(), daemon=True).start()
        return Browser(process, os.fdopen(to_browser_w, "wb", buffering=0), os.fdopen(from_browser_r, "rb"))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self._closed:
            return
        self._closed = True
        try:
            self.call("Browser.close", wait=5)
        except Exception:
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        try:
            self._out.close()
        except OSError:
            pass

    def _read(self):
        buf = b""
        while True:
            chunk = self._in.read1(65536) if hasattr(self._in, "read1") else os.read(self._in.fileno(), 65536)
            if not chunk:
                break
            buf += chunk
            while b"\0" in buf:
                raw, buf = buf.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._lock:
                        slot = self._waiting.pop(message["id"], None)
                    if slot is not None:
                        slot.put(message)
                else:
                    self._event_queue(message.get("sessionId", "")).put(message)
        with self._lock:
            for slot in self._waiting.values():
                slot.put({"error": {"message": "the browser closed its pipe"}})
            self._waiting.clear()

    def _event_queue(self, session):
        with self._lock:
            return self._events.setdefault(session, queue.Queue())

    def call(self, method, params=None, session="", wait=30):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
            slot = queue.Queue()
            self._waiting[ident] = slot
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self._out.write(json.dumps(message).encode() + b"\0")
        try:
            reply = slot.get(timeout=wait)
        except queue.Empty:
            raise ProtocolError(f"{method}: no answer in {wait} s") from None
        if "error" in reply:
            raise ProtocolError(f"{method}: {reply['error'].get('message')} {reply['error'].get('data', '')}")
        return reply.get("result", {})

    def new_page(self):
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, session)


class Page:
    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.console = []  # the page's console messages and uncaught errors, as text
        self.call("Page.enable")
        self.call("Runtime.enable")

    def call(self, method, wait=30, **params):
        return self.browser.call(method, params, session=self.session, wait=wait)

    def drain_events(self):
        """Reads the events so far; keeps the console's messages and the page's errors."""
        events = self.browser._event_queue(self.session)
        seen = []
        while True:
            try:
                e = events.get_nowait()
            except queue.Empty:
                return seen
            seen.append(e)
            if e["method"] == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                self.console.append(f"console.{e['params']['type']}: {text}")
            elif e["method"] == "Runtime.exceptionThrown":
                d = e["params"]["exceptionDetails"]
                self.console.append("error: " + d.get("exception", {}).get("description", d.get("text", "")))

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression (a promise is awaited)."""
        r = self.call("Runtime.evaluate", wait=timeout + 5, expression=expression, awaitPromise=True,
                      returnByValue=True, timeout=timeout * 1000)
        self.drain_events()
        if "exceptionDetails" in r:
            d = r["exceptionDetails"]
            raise ProtocolError("page: " + d.get("exception", {}).get("description", d.get("text", "")))
        return r["result"].get("value")

    def wait_for(self, expression, timeout=60, every=0.1):
        """Waits until the expression is truthy; returns its value."""
        end = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > end:
                raise ProtocolError(f"waited {timeout} s for: {expression}")
            time.sleep(every)

    def navigate(self, url, timeout=60):
        self.call("Page.navigate", wait=timeout, url=url)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", wait=60, format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def emulate(self, width, height, scale, mobile):
        """The viewport of a phone (touch, mobile) or of a desktop window."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5 if mobile else 1)

    def tap(self, x, y):
        """A finger down and up at a point of the viewport (CSS pixels)."""
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def hold(self, x, y, seconds):
        """A finger held down at a point of the viewport (CSS pixels) for a while, then lifted."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(seconds)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
