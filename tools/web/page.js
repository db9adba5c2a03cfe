// The page's side of the browser build, run before the game's own script (emcc --pre-js). It
// builds the game's command line from the page's address, keeps the profile folder in the
// browser's storage, collects the automation console's replies and shows the run's state.
//
// The page's address takes (all optional):
//   ?seed=N      the random seed (a whole number), as --seed
//   ?scene=NAME  the first scene (letters, digits and _), as --scene
//   ?mute        no sound, as --mute
//   ?console     console time from the start: no frame runs but the console's (tests)
//
// window.lanternNinja, for tests and the curious:
//   ready                 a promise, settled once the first frame is drawn
//   run(script)           queues script lines (docs/console.md) and returns a promise of their
//                         replies (parsed JSON objects), settled when the queue is empty or the
//                         run has ended (a failed line ends it, as --exec does)
//   replies, events       every reply and every {"event":...} line so far (parsed); the text of
//                         each also goes to the page's <pre id="console">
//   exitStatus            null while the game runs, then its exit status (0, 1 or 2)
//   persisted, persisting how many copies of the profile folder have reached the browser's
//                         storage, and whether one is on its way
//   stats()               the cost of the frames and console commands so far (C++ side)
//   resetStats()
//   timing                firstFrameMs: from the start of the page's load to the first frame
//   readFile(path)        a file of the game's in-memory folders (a screenshot the script took)
//   audioState()          the state of the sound's AudioContext ("suspended" until a first touch)
(function () {
  'use strict';
  const params = new URLSearchParams(window.location.search);
  const ln = (window.lanternNinja = {
    replies: [],
    events: [],
    exitStatus: null,
    persisted: 0,
    persisting: false,
    persistErrors: 0,
    timing: {},
  });
  const consoleView = () => document.getElementById('console');
  const statusView = () => document.getElementById('status');
  const showStatus = (text) => {
    const el = statusView();
    if (el) {
      el.textContent = text;
      el.hidden = !text;
    }
  };

  // The command line: only what the address may safely choose. The profile lives in /profile,
  // which the browser's storage backs.
  const args = ['--profile-dir', '/profile'];
  const seed = params.get('seed');
  if (seed !== null && /^[0-9]{1,20}$/.test(seed)) args.push('--seed', seed);
  const scene = params.get('scene');
  if (scene !== null && /^[A-Za-z0-9_]{1,64}$/.test(scene)) args.push('--scene', scene);
  if (params.has('mute')) args.push('--mute');
  Module.arguments = args;
  Module.lnConsoleTime = params.has('console');
  Module.canvas = document.getElementById('canvas');

  // stdout carries the console's replies and events, one JSON object a line.
  Module.print = function (line) {
    const view = consoleView();
    if (view) view.textContent += line + '\n';
    let value = null;
    try {
      value = JSON.parse(line);
    } catch (e) {
      console.log(line);
      return;
    }
    if (value && typeof value === 'object' && 'event' in value) ln.events.push(value);
    else if (value && typeof value === 'object' && 'cmd' in value) ln.replies.push(value);
    else console.log(line);
  };
  Module.printErr = function (line) {
    console.warn(line);
  };
  Module.setStatus = function (text) {
    if (ln.exitStatus === null && !ln.timing.firstFrameMs) showStatus(text ? 'Lantern Ninja: ' + text : '');
  };

  // The profile folder: loaded from the browser's storage before the game starts, written back
  // after each commit (the game's file layer asks through lnPersist), once per frame at most.
  let queued = false;
  let syncing = false;
  let again = false;
  function persist() {
    queued = false;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    ln.persisting = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) {
        ln.persistErrors++;
        console.error('Lantern Ninja: the profile could not be stored in the browser', err);
      } else {
        ln.persisted++;
      }
      if (again) {
        again = false;
        persist();
      } else {
        ln.persisting = false;
      }
    });
  }
  Module.lnPersist = function () {
    if (queued) return;
    queued = true;
    // After the frame that committed: the copy holds whole commits only.
    Promise.resolve().then(persist);
  };

  // The log and the analytics file share the folder and grow with every run; in the browser's
  // storage they keep their last quarter megabyte.
  function trim(path) {
    const limit = 512 * 1024;
    const keep = 256 * 1024;
    try {
      const data = FS.readFile(path);
      if (data.length <= limit) return;
      let start = data.length - keep;
      while (start < data.length && data[start - 1] !== 10) start++;
      FS.writeFile(path, data.subarray(start));
    } catch (e) {
      // Not there yet.
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/profile');
    FS.mount(IDBFS, {}, '/profile');
    addRunDependency('profile');
    FS.syncfs(true, function (err) {
      if (err) console.error('Lantern Ninja: the stored profile could not be read', err);
      trim('/profile/lantern-ninja.log');
      trim('/profile/analytics.jsonl');
      removeRunDependency('profile');
    });
  });

  let readyResolve;
  ln.ready = new Promise(function (resolve) {
    readyResolve = resolve;
  });
  Module.lnFirstFrame = function () {
    ln.timing.firstFrameMs = performance.now();
    showStatus('');
    readyResolve();
  };

  // Console runs: settled when the game's queue is empty or the run has ended.
  let waiting = [];
  function settle() {
    const done = waiting;
    waiting = [];
    for (const w of done) w.resolve(ln.replies.slice(w.from));
  }
  Module.lnConsoleIdle = settle;
  Module.lnExit = function (status) {
    ln.exitStatus = status;
    showStatus(status === 0 ? 'The game has ended.' : 'The game has stopped (status ' + status + ').');
    settle();
  };
  ln.run = function (script) {
    return ln.ready.then(function () {
      if (ln.exitStatus !== null) return [];
      return new Promise(function (resolve) {
        waiting.push({ from: ln.replies.length, resolve: resolve });
        Module.ccall('ln_web_console', null, ['string'], [String(script)]);
      });
    });
  };
  ln.stats = function () {
    return JSON.parse(Module.ccall('ln_web_stats', 'string', [], []));
  };
  ln.resetStats = function () {
    Module.ccall('ln_web_stats_reset', null, [], []);
  };
  ln.readFile = function (path) {
    return FS.readFile(path);
  };
  ln.audioState = function () {
    const sdl = Module.SDL2;
    return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';
  };

  // Sound: a browser lets a page start its AudioContext only from a user's gesture, and counts a
  // finger's lift (not its touch down, where SDL's own helper tries once and gives up), a click
  // or a key. Every such gesture tries until the sound runs.
  function startSound() {
    const sdl = Module.SDL2;
    const ctx = sdl && sdl.audioContext;
    if (!ctx) return;
    if (ctx.state === 'running') {
      for (const t of gestures) document.removeEventListener(t, startSound, true);
      return;
    }
    ctx.resume();
  }
  const gestures = ['touchend', 'pointerup', 'mousedown', 'click', 'keydown'];
  for (const t of gestures) document.addEventListener(t, startSound, true);

  window.addEventListener('error', function (e) {
    showStatus('Lantern Ninja could not start: ' + (e.message || e));
  });
})();
