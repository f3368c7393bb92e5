#!/usr/bin/env bash
# The exports of the benchmark's large school in the real window under Xvfb (see README "Speed"):
# the Finances journal and the Rapports ledger of the current year, each as a PDF and as a
# workbook, and the PDF of a journal of 2,000 operations; each in a window started for it, timed
# by export_bench.py (dialog's Enter to the file written, the longest stretch the page could not
# answer, the web process's resident size before, at peak and 5 s after), with the file's size.
#   tools/bench/window/export_bench.sh [--dir FOLDER] [--runs N]
# FOLDER is tiram-bench's (default build/bench-data); it is filled first when it holds no school.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
self="$root/tools/bench/window/export_bench.sh"
source "$root/tests/window/screen.bash"
if [[ -z "${DISPLAY:-}" ]]; then exec xvfb-run "${virtual_screen[@]}" dbus-run-session -- "$self" "$@"; fi
cd "$root"

dir=build/bench-data
runs=3
while (($#)); do
  case "$1" in
    --dir) dir=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--dir FOLDER] [--runs N]" >&2; exit 2 ;;
  esac
done
school="$dir/com.carveno.tiram.public/tiram.sqlite3"
[[ -f "$school" ]] || build/tiram-bench --dir "$dir" --fill-only >/dev/null
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# A school of 2,000 operations, as the window test fills it.
small="$work/small/com.carveno.tiram.public"
mkdir -p "$small"
{
  echo '{"cmd": "set_current_school_year", "args": {"year": "2025-2026"}}'
  for ((i = 0; i < 2000; i++)); do
    printf '{"cmd": "add_transaction", "args": {"schoolYear": "2025-2026", "kind": "depense", "category": "Papier", "amount": %d, "transactionDate": "2025-10-%02d", "method": "especes", "note": "Opération n° %d", "receiptNumber": "R-%d", "quantity": null, "unitPrice": null, "account": "caisse", "fundedByCategory": null}}\n' \
      $((1250 * (1 + i % 977))) $((1 + i % 28)) $((i + 1)) $((1000 + i))
  done
} | XDG_DATA_HOME="$work/small" build/tiram-cmd >/dev/null

# One export in a window of its own on a fresh copy of the school: prints the figures and the size.
measure() {
  local from=$1 file=$2
  shift 2
  rm -rf "$work/home" && mkdir -p "$work/home/com.carveno.tiram.public"
  cp "$from" "$work/home/com.carveno.tiram.public/tiram.sqlite3"
  XDG_DATA_HOME="$work/home" build/tiram >/dev/null 2>&1 &
  pid=$!
  local figures
  figures=$(TIRAM_PID=$pid /usr/bin/python3 tools/bench/window/export_bench.py "$@" "$file")
  kill "$pid" && wait "$pid" 2>/dev/null || true
  pid=
  echo "$figures $(stat -c %s "$file")"
  rm -f "$file"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
  local label=$1 from=$2 file=$3
  shift 3
  : >"$work/runs.txt"
  for ((r = 0; r < runs; r++)); do measure "$from" "$work/$file" "$@" >>"$work/runs.txt"; done
  column() { awk -v k="$1" '{ print $k }' "$work/runs.txt" | median; }
  printf '  %s: %s s, longest unanswered %s s, web process %s / %s / %s MiB (before / peak / after), file %s kB\n' \
    "$label" "$(column 1)" "$(column 2)" "$(column 3)" "$(column 4)" "$(column 5)" "$(($(column 6 | cut -d. -f1) / 1024))"
}

echo "Exports in the real window (median of $runs; load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores):"
report "journal of 2,000 operations, PDF" "$small/tiram.sqlite3" journal-2000.pdf Finances "Exporter en PDF"
report "large school's journal, PDF" "$school" journal.pdf Finances "Exporter en PDF"
report "large school's journal, workbook" "$school" journal.xlsx Finances "Exporter en Excel (verrouillé)"
report "large school's ledger, PDF" "$school" ledger.pdf Rapports "Grand livre" "Exporter en PDF"
report "large school's ledger, workbook" "$school" ledger.xlsx Rapports "Grand livre" "Exporter en Excel (verrouillé)"
