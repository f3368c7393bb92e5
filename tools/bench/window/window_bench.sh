#!/usr/bin/env bash
# The real window on the benchmark's ten-year school against an empty data folder, side by
# side under Xvfb, alternating the two and keeping medians (see README "Speed"):
# - start to the dashboard's figures drawn: from the launch to the last frame drawn once the
#   window is shown, before the screen stays still for STILL ms (default 5000); the window's
#   text is then checked to show the figures (a run that settled before them fails);
# - the change of school year from the header (large school): from the key press to the last
#   frame before the screen stays still, checked to show the other year's figures;
# - peak memory: each process of the window (the application and its WebKit processes) at its
#   peak resident size, summed.
# With --tabs, the large school alone: each tab in turn, from a click at its place to the last
# frame before the screen stays still for TAB_STILL ms (default 3000), checked to show its page
# read (no "Chargement..." left); the tabs are found through the accessibility tree.
# Every start gets a fresh data folder (a copy of the school's file), so each makes the day's
# automatic copy as a first start of the day does.
#   tools/bench/window/window_bench.sh [--dir FOLDER] [--runs N] [--still-ms STILL] [--tabs [--tab-still-ms TAB_STILL]] [--app BINARY]
# FOLDER is tiram-bench's (default build/bench-data); it is filled first when it holds no school.
# BINARY is the application to time (default build/tiram), such as an earlier build kept aside.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
self="$root/tools/bench/window/window_bench.sh"
source "$root/tests/window/screen.bash"
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run "${virtual_screen[@]}" "$self" "$@"; fi
if [[ " $* " == *" --tabs "* && -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then exec dbus-run-session -- "$self" "$@"; fi
cd "$root"

dir=build/bench-data
runs=5
still=5000
tabs=
tab_still=3000
app=build/tiram
while (($#)); do
  case "$1" in
    --dir) dir=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --still-ms) still=$2; shift 2 ;;
    --tabs) tabs=1; shift ;;
    --tab-still-ms) tab_still=$2; shift 2 ;;
    --app) app=$2; shift 2 ;;
    *) echo "usage: $0 [--dir FOLDER] [--runs N] [--still-ms STILL] [--tabs [--tab-still-ms TAB_STILL]] [--app BINARY]" >&2; exit 2 ;;
  esac
done
school="$dir/com.carveno.tiram.public/tiram.sqlite3"
[[ -f "$school" ]] || build/tiram-bench --dir "$dir" --fill-only >/dev/null
work=$(mktemp -d)
pid=
watcher=
trap 'for p in $pid $watcher; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

fail() { echo "window_bench: $*" >&2; exit 1; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Every frame drawn from now on, one time a line, in frames.txt.
watch_frames() {
  build/tiram-screen-frames >"$work/frames.txt" &
  watcher=$!
  until [[ -s "$work/frames.txt" ]]; do sleep 0.02; done
}

stop_watching() {
  kill "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
}

# The Recettes card's figure as the window's text shows it ("…" before it is read). A copy
# that finds nothing (the clipboard's former owner, an ended window, still answering) is made
# again.
income_figure() {
  local figure= try
  for try in 1 2 3; do
    timeout 10 xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    figure=$({ timeout 10 xclip -selection clipboard -o 2>/dev/null | grep -B1 -xF -- "Recettes" || true; } | head -1)
    [[ -n "$figure" ]] && break
    sleep 1
  done
  echo "$figure"
}

# Waits until the screen has been still for $2 ms (default STILL) since its last frame at or
# after $1 (a time in ms), and sets `frame` to that frame.
wait_until_still() {
  local since=$1 quiet=${2:-$still} deadline=$(($(date +%s) + 180)) last
  while (($(date +%s) < deadline)); do
    sleep 0.2
    kill -0 "$pid" 2>/dev/null || fail "the window ended ($(head -c 300 "$work/err.txt"))"
    last=$(awk -v since="$since" '$1 ~ /^[0-9]+$/ && $1 >= since { last = $1 } END { print last }' "$work/frames.txt")
    if [[ -n "$last" ]] && (($(date +%s%3N) - last >= quiet)); then
      frame=$last
      return 0
    fi
  done
  fail "the screen never settled"
}

# The window's processes: the application and, below it, its WebKit processes.
process_tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1" || true); do process_tree "$child"; done
}

peak_memory_kib() {
  local total=0 p
  for p in $(process_tree "$1"); do
    total=$((total + $(awk '/^VmHWM:/ { print $2 }' "/proc/$p/status" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

# Each tab from a click at its place to its page drawn; appends "label<TAB>ms" lines to $1.
time_tabs() {
  local label x y pressed
  for label in "Matériel" "Finances" "Budget" "Stocks" "Partenariats" "Rapports" "Paramètres" "Tableau de bord"; do
    read -r x y < <(/usr/bin/python3 tests/window/page_driver.py where "push button" "$label") || fail "no tab $label"
    xdotool mousemove "$x" "$y"
    sleep 0.5
    watch_frames
    pressed=$(date +%s%3N)
    xdotool click 1
    wait_until_still "$pressed" "$tab_still"
    stop_watching
    timeout 10 xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    if timeout 10 xclip -selection clipboard -o 2>/dev/null | grep -q "Chargement"; then
      fail "the tab $label settled before its page was read; try a longer --tab-still-ms"
    fi
    printf '%s\t%s\n' "$label" "$((frame - pressed))" | tee -a "$1" | sed 's/^/  tab /'
  done
}

current_year() { sqlite3 "$home/com.carveno.tiram.public/tiram.sqlite3" "SELECT value FROM settings WHERE key = 'current_school_year'"; }

# One start of the window; appends "drawn_ms peak_memory_kib [change_of_year_ms]" to $3.
one_start() {
  local kind=$1 run=$2 drawn switch= before started pressed window figure
  home="$work/$kind-$run"
  mkdir -p "$home/com.carveno.tiram.public"
  [[ "$kind" == large ]] && cp "$school" "$home/com.carveno.tiram.public/"
  xdotool mousemove 1279 799
  watch_frames
  started=$(date +%s%3N)
  XDG_DATA_HOME="$home" "$app" >/dev/null 2>"$work/err.txt" &
  pid=$!
  until window=$(xdotool search --onlyvisible --name TIRAM 2>/dev/null | head -1) && [[ -n "$window" ]]; do
    kill -0 "$pid" 2>/dev/null || fail "the window ended ($(head -c 300 "$work/err.txt"))"
    sleep 0.05
  done
  wait_until_still "$started"
  drawn=$((frame - started))
  stop_watching
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  figure=$(income_figure)
  [[ "$figure" =~ ^-?[0-9\ ]+\ FCFA$ ]] || fail "the $kind school settled without its figures ('$figure'); try a longer --still-ms"
  if [[ -n "$tabs" ]]; then
    time_tabs "$work/tabs.txt"
  elif [[ "$kind" == large ]]; then
    before=$(current_year)
    watch_frames
    pressed=$(date +%s%3N)
    # The header's year select is the third control (after the bell and the theme toggle).
    xdotool key Tab Tab Tab Up
    wait_until_still "$pressed"
    switch=$((frame - pressed))
    stop_watching
    [[ "$(current_year)" != "$before" && "$(income_figure)" != "$figure" ]] ||
      fail "the change of year settled without the other year's figures; try a longer --still-ms"
  fi
  echo "$drawn $(peak_memory_kib "$pid") $switch" | tee -a "$3" | sed "s/^/  $kind: drawn ms, peak KiB, change of year ms: /"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  rm -rf "$home"
}

operations=$(sqlite3 "$school" "SELECT COUNT(*) FROM transactions WHERE school_year =
  (SELECT value FROM settings WHERE key = 'current_school_year')")
if [[ -n "$tabs" ]]; then
  echo "tab benchmark: $runs starts on the large school ($(du -m "$school" | cut -f1) MiB, $operations operations in the current year)"
  : >"$work/tabs.txt"
  for run in $(seq 1 "$runs"); do one_start large "$run" "$work/large.txt"; done
  printf '%-40s %10s %10s %7s\n' "click to page drawn, ms" "median" "max" "target"
  cut -f1 "$work/tabs.txt" | awk '!seen[$0]++' | while IFS= read -r label; do
    printf '%-40s %10s %10s %7s\n' "$label" "$(awk -F'\t' -v l="$label" '$1 == l { print $2 }' "$work/tabs.txt" | median)" \
      "$(awk -F'\t' -v l="$label" '$1 == l && $2 > m { m = $2 } END { print m }' "$work/tabs.txt")" "1000"
  done
  exit 0
fi
echo "window benchmark: $runs starts each, alternated; large school: $(du -m "$school" | cut -f1) MiB, $operations operations in the current year"
: >"$work/large.txt"
: >"$work/empty.txt"
for run in $(seq 1 "$runs"); do
  one_start large "$run" "$work/large.txt"
  one_start empty "$run" "$work/empty.txt"
done
large_drawn=$(cut -d' ' -f1 "$work/large.txt" | median)
empty_drawn=$(cut -d' ' -f1 "$work/empty.txt" | median)
printf '%-58s %10s %10s %7s %7s\n' "measure (median)" "large" "empty" "ratio" "target"
printf '%-58s %10s %10s %7.2f %7s\n' "start to the dashboard's figures drawn, ms" "$large_drawn" "$empty_drawn" \
  "$(awk -v a="$large_drawn" -v b="$empty_drawn" 'BEGIN { print a / b }')" "1.5"
printf '%-58s %10s %10s\n' "change of school year from the header to its figures, ms" "$(cut -d' ' -f3 "$work/large.txt" | median)" "-"
printf '%-58s %10s %10s\n' "peak memory of the window's processes, MiB" \
  "$(cut -d' ' -f2 "$work/large.txt" | median | awk '{ printf "%.0f", $1 / 1024 }')" \
  "$(cut -d' ' -f2 "$work/empty.txt" | median | awk '{ printf "%.0f", $1 / 1024 }')"
