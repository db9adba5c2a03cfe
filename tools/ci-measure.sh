#!/usr/bin/env bash
# Measures what CI pays: clones a commit into a temporary folder and runs `.ci/run` there as CI
# does (a clean checkout, nothing built before), pinned to a few cores, then prints the time spent
# installing, configuring, compiling, linking and testing.
#
#   tools/ci-measure.sh                 HEAD on two cores (0 and 1), two build and test jobs
#   tools/ci-measure.sh --cpus 4,5      HEAD on cores 4 and 5 (pick idle ones on a shared machine)
#   tools/ci-measure.sh --all           HEAD on every core, as many jobs as cores
#   tools/ci-measure.sh --rev main      another commit (anything `git rev-parse` takes)
#   tools/ci-measure.sh --keep          keep the clone, its build and the logs (the path is printed)
#   tools/ci-measure.sh --cold-cache    an empty per-machine cache for this run (XDG_CACHE_HOME),
#                                       so that it pays for what a fresh machine builds once
#
# Only committed work is measured: the clone is of the commit, not of the working tree.
#
# How: `cmake` and `ctest` are found first on PATH as small wrappers that time each call (the
# configure step, the build, the test run); the compiler and the linker are timed through CMake's
# launchers (CMAKE_<LANG>_COMPILER_LAUNCHER and CMAKE_<LANG>_LINKER_LAUNCHER from the
# environment), so the build under test needs no hook of its own. Compiles and links overlap when
# jobs run side by side: each second of the build's wall time is shared out among the commands
# running in it, so the compile and link rows add up to the build's busy time, and "other" is the
# rest (test discovery, CMake's own steps, a job waiting for another). The cpu column is the
# processor time of the commands themselves.
#
# The machine's load is printed, and how busy the pinned cores were with other work: taskset keeps
# the run on its cores but does not keep other work off them, and a run that shared its cores
# gives wall times that are too high (the cpu column much less so). Measure again when it did.
set -euo pipefail
# The whole script is one block, read in full before it runs: editing this file while a
# measurement runs (it takes a while) does not change the running one.
{
repo="$(cd "$(dirname "$0")/.." && pwd)"
cpus="0,1"
rev="HEAD"
keep=0
cold=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cpus) cpus="$2"; shift 2 ;;
    --all) cpus=""; shift ;;
    --rev) rev="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    --cold-cache) cold=1; shift ;;
    -h|--help) sed -n '2,27p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "ci-measure: unknown argument '$1' (see --help)" >&2; exit 2 ;;
  esac
done

commit="$(git -C "$repo" rev-parse --verify "$rev^{commit}")"
work="$(mktemp -d "${TMPDIR:-/tmp}/ln-ci-measure.XXXXXX")"
cleanup() { if [ "$keep" -eq 0 ]; then rm -rf "$work"; else echo "kept: $work"; fi; }
trap cleanup EXIT

git clone --quiet --no-local --no-checkout "$repo" "$work/clone"
git -C "$work/clone" checkout --quiet --detach "$commit"

# One timer serves every wrapper: it runs the command, then appends
#   kind start end user system [output]
# (wall clock from EPOCHREALTIME, processor seconds of the command and its children, the file a
# compile or link writes) to the log. A line this short is written by one append, so parallel
# jobs do not interleave.
times_log="$work/commands.log"
: >"$times_log"
cat >"$work/timed" <<'EOF'
#!/usr/bin/env bash
kind="$1"
shift
out=""
prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out="$a"
  prev="$a"
done
s=$EPOCHREALTIME
"$@"
rc=$?
e=$EPOCHREALTIME
# The shell's `times` (no subshell: its second line is this shell's waited-for children).
times >"$LN_MEASURE_LOG.$$"
{ read -r _; read -r cu cs; } <"$LN_MEASURE_LOG.$$"
rm -f "$LN_MEASURE_LOG.$$"
echo "$kind $s $e $cu $cs $out" >>"$LN_MEASURE_LOG"
exit $rc
EOF
chmod +x "$work/timed"
export LN_MEASURE_LOG="$times_log"
for kind in compile link; do
  printf '#!/bin/sh\nexec "%s" %s "$@"\n' "$work/timed" "$kind" >"$work/time-$kind"
  chmod +x "$work/time-$kind"
done
export CMAKE_C_COMPILER_LAUNCHER="$work/time-compile" CMAKE_CXX_COMPILER_LAUNCHER="$work/time-compile"
export CMAKE_C_LINKER_LAUNCHER="$work/time-link" CMAKE_CXX_LINKER_LAUNCHER="$work/time-link"
mkdir "$work/bin"
real_cmake="$(command -v cmake || true)"
real_ctest="$(command -v ctest || true)"
# Wrappers only where the tools exist already; on a fresh machine the run installs them first and
# the untimed real ones are used (the install and the first configure then show as one phase).
if [ -n "$real_cmake" ]; then
  cat >"$work/bin/cmake" <<EOF
#!/bin/sh
case "\$1" in --build) k=build ;; -E|-P|--version|--help) exec "$real_cmake" "\$@" ;; *) k=configure ;; esac
exec "$work/timed" "\$k" "$real_cmake" "\$@"
EOF
fi
if [ -n "$real_ctest" ]; then
  printf '#!/bin/sh\nexec "%s" tests "%s" "$@"\n' "$work/timed" "$real_ctest" >"$work/bin/ctest"
fi
chmod +x "$work/bin/"* 2>/dev/null || true
export PATH="$work/bin:$PATH"
# The per-machine cache (docs/build.md, "Caches outside the clone"): the machine's own, as CI
# sees it, or an empty one.
if [ "$cold" -eq 1 ]; then
  export XDG_CACHE_HOME="$work/cache"
  mkdir -p "$XDG_CACHE_HOME"
fi

pin=()
if [ -n "$cpus" ]; then
  pin=(taskset -c "$cpus")
  jobs="$("${pin[@]}" nproc)"
  cores="$cpus"
else
  jobs="$(nproc)"
  cores="0-$((jobs - 1))"
fi
export LN_JOBS="$jobs"

# Busy ticks (USER_HZ) of the given cores, summed: user nice system irq softirq steal.
busy_ticks() {
  local list
  list="$(echo "$1" | awk -F, '{ for (i = 1; i <= NF; i++) { n = split($i, r, "-"); a = r[1]; b = (n > 1 ? r[2] : r[1]); for (c = a; c <= b; c++) printf "cpu%d ", c } }')"
  awk -v list=" $list" '$1 ~ /^cpu[0-9]+$/ && index(list, " " $1 " ") { s += $2 + $3 + $4 + $7 + $8 + $9 } END { print s + 0 }' /proc/stat
}
# The load average every ten seconds while the run lasts.
loadlog="$work/load.log"
(while sleep 10; do cut -d' ' -f1 /proc/loadavg; done) >"$loadlog" &
sampler=$!

echo "commit:  $(git -C "$repo" log -1 --format='%h %s' "$commit")"
echo "cores:   $cores ($jobs jobs); $(nproc --all) on the machine"
echo "load:    $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) at the start"

log="$work/run.log"
busy0="$(busy_ticks "$cores")"
start=$EPOCHREALTIME
set +e
"${pin[@]}" bash "$work/clone/.ci/run" >"$log" 2>&1
status=$?
set -e
end=$EPOCHREALTIME
busy1="$(busy_ticks "$cores")"
kill "$sampler" 2>/dev/null || true
wait "$sampler" 2>/dev/null || true

awk -v start="$start" -v end="$end" -v busy="$((busy1 - busy0))" -v hz="$(getconf CLK_TCK)" \
    -v cores="$cores" -v loadlog="$loadlog" '
  function secs(s,   m) {  # "1m2.345s" -> 62.345
    m = index(s, "m")
    return substr(s, 1, m - 1) * 60 + substr(s, m + 1, length(s) - m - 1)
  }
  # First pass: the phases (configure, build, tests). Second pass: the compiles and links of the
  # build (those before it are the compiler checks of the configure step).
  BEGIN { CONVFMT = "%.6f" }  # times are joined into strings below: keep their microseconds
  { kind = $1; s = $2 - start; e = $3 - start; cpu = secs($4) + secs($5) }
  NR == FNR && kind != "compile" && kind != "link" {
    if (!(kind in first)) first[kind] = s
    wall[kind] += e - s; cpus[kind] += cpu
  }
  NR != FNR && (kind == "compile" || kind == "link") && ("build" in first) && s >= first["build"] {
    n++; ev[n] = s " 1 " kind; n++; ev[n] = e " -1 " kind
    count[kind]++; cpus[kind] += cpu
    # Which part of the program the command built, by the folder its output goes to.
    part = "other"
    if ($6 ~ /ln_fuzzinput/) part = "tests"
    else if ($6 ~ /fuzz/) part = "fuzzer"
    else if ($6 ~ /ln_testsupport|test_|\/tests\//) part = "tests"
    else if ($6 ~ /ln_engine\.dir|libln_engine/) part = "engine"
    else if ($6 ~ /ln_game\.dir|libln_game/) part = "game"
    else if ($6 ~ /bench/) part = "bench"
    pcpu[part] += cpu; pn[part]++
  }
  END {
    # Sweep over the compile and link commands in time order, sharing each interval out.
    for (i = 1; i <= n; i++) { split(ev[i], f, " "); t[i] = f[1] + 0; d[i] = f[2] + 0; k[i] = f[3] }
    for (i = 2; i <= n; i++) {  # insertion sort by time, ends before starts at the same time
      tt = t[i]; dd = d[i]; kk = k[i]
      for (j = i - 1; j >= 1 && (t[j] > tt || (t[j] == tt && d[j] > dd)); j--) { t[j + 1] = t[j]; d[j + 1] = d[j]; k[j + 1] = k[j] }
      t[j + 1] = tt; d[j + 1] = dd; k[j + 1] = kk
    }
    run = 0
    for (i = 1; i <= n; i++) {
      if (run > 0) for (kind in active) share[kind] += (t[i] - prev) * active[kind] / run
      active[k[i]] += d[i]; run += d[i]; prev = t[i]
    }
    installed = ("configure" in first ? first["configure"] : end - start)
    total = end - start
    printf "\n%-34s %9s %9s\n", "phase", "wall s", "cpu s"
    printf "%-34s %9.1f\n", "install packages", installed
    printf "%-34s %9.1f %9.1f\n", "configure", wall["configure"], cpus["configure"]
    printf "%-34s %9.1f %9.1f   %d compiles\n", "build: compile", share["compile"], cpus["compile"], count["compile"]
    printf "%-34s %9.1f %9.1f   %d links\n", "build: link", share["link"], cpus["link"], count["link"]
    printf "%-34s %9.1f\n", "build: other (discovery, cmake)", wall["build"] - share["compile"] - share["link"]
    printf "%-34s %9.1f %9.1f\n", "build in all", wall["build"], cpus["build"]
    printf "%-34s %9.1f %9.1f\n", "tests", wall["tests"], cpus["tests"]
    printf "%-34s %9.1f %9.1f\n", "total", total, cpus["configure"] + cpus["build"] + cpus["tests"]
    printf "\ncompiles and links by part (cpu s, commands):"
    split("engine game tests bench fuzzer other", parts, " ")
    for (i = 1; i <= 6; i++) if (parts[i] in pn) printf " %s %.0f (%d),", parts[i], pcpu[parts[i]], pn[parts[i]]
    printf "\n"
    while ((getline l < loadlog) > 0) { ln++; ls += l; if (l > lmax) lmax = l }
    if (ln) printf "\nload during the run: %.1f on average, %.1f at most\n", ls / ln, lmax
    other = busy / hz - (cpus["configure"] + cpus["build"] + cpus["tests"])
    if (other < 0) other = 0
    printf "cores %s: %.0f s busy, of which about %.0f s other work (%.0f%% of the run on those cores)\n",
      cores, busy / hz, other, 100 * other / (busy / hz > 0 ? busy / hz : 1)
  }' "$times_log" "$times_log"

echo
grep -E 'tests passed|tests failed' "$log" || true
echo "slowest tests:"
grep -E ' Test +#[0-9]+: ' "$log" |
  awk '{ for (i = 1; i <= NF; i++) if ($i == "sec") print $(i - 1), $4 }' | sort -gr |
  awk 'NR <= 8 { printf "  %8.1f s  %s\n", $1, $2 }'
if [ "$status" -ne 0 ]; then
  echo "ci-measure: .ci/run failed (exit $status); the last lines of its output:" >&2
  tail -40 "$log" >&2
  keep=1
  exit "$status"
fi
exit 0
}
