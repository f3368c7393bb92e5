#!/usr/bin/env bash
# The real window on the hostile import files of ui/e2e/hostile_files.py (written into
# build/hostile-files when missing): for each, a fresh application under Xvfb, its Matériel
# import, the file typed into GTK's own open dialog; from the Enter key (import_watch.py), the
# time to the page's answer (a notification or the review), the slowest answer of the page to an
# accessibility call made every 50 ms meanwhile (its thread answers them: a slow one is a page
# that does not answer) and the peak resident memory of the window's processes (the program and
# its WebKit processes) above what they held just before; a screenshot of each answer. Prints figures and asserts nothing.
#   tools/bench/window/import_bench.sh [file name part]
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
self="$root/tools/bench/window/import_bench.sh"
source "$root/tests/window/screen.bash"
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run "${virtual_screen[@]}" dbus-run-session -- "$self" "$@"; fi
cd "$root"
filter=${1:-}
files=build/hostile-files
[[ -f "$files/lignes.csv" ]] || /usr/bin/python3 ui/e2e/hostile_files.py "$files"
driver="$root/tests/window/page_driver.py"
watch="$root/tools/bench/window/import_watch.py"
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

for file in bombe.xlsx image.xlsx lignes.xlsx imbrique.xlsx une-ligne.csv une-cellule.csv lignes.csv; do
  [[ "$file" == *"$filter"* ]] || continue
  rm -rf "$work/home"
  XDG_DATA_HOME="$work/home" build/tiram >/dev/null 2>&1 &
  pid=$!
  /usr/bin/python3 "$driver" click "push button" "Matériel"
  /usr/bin/python3 "$driver" click "push button" "Importer depuis Excel/CSV"
  /usr/bin/python3 "$driver" click "push button" "Choisir un fichier à importer .xlsx, .csv ou .txt" dialog
  dialog=
  for _ in $(seq 1 80); do
    dialog=$(xdotool search --onlyvisible --name '^Ouvrir$' 2>/dev/null | head -n 1) && [[ -n "$dialog" ]] && break
    sleep 0.25
  done
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  xdotool key --clearmodifiers ctrl+l
  sleep 0.5
  xdotool type --delay 5 "$root/$files/$file"
  sleep 1
  read -r seconds slowest peak idle answer < <(/usr/bin/python3 "$watch" "$pid")
  alive=yes
  kill -0 "$pid" 2>/dev/null || alive="NO (the window ended)"
  sleep 0.5
  mkdir -p build/screenshots
  import -window root "build/screenshots/window-import-bench-$file.png"
  echo "window: $file: answered in $seconds s ($answer, build/screenshots/window-import-bench-$file.png); slowest answer of the page $slowest ms; memory $idle MB idle, peak +$peak MB; window alive: $alive"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
done
