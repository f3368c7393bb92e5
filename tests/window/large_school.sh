#!/usr/bin/env bash
# The real window on a large school: three school years filled by the benchmark's filler
# (20,000 operations, 500 stock items a year, 2,000 equipment records), answers of megabytes
# through the bridge. The dashboard must draw the current year's figures, then those of the
# year chosen from the header after a few quick changes, and the process must stay up.
# What the window drew is read as its text: select all and copy, then the X clipboard.
#   tests/window/large_school.sh [DATABASE]   a copy of DATABASE (such as the benchmark's
#                                            ten years) instead of the three years filled here
source "$(dirname "$0")/prelude.bash"

export XDG_DATA_HOME="$work/school"
data="$XDG_DATA_HOME/com.carveno.tiram.public"
if (($#)); then
  mkdir -p "$data" && cp "$1" "$data/tiram.sqlite3"
else
  build/tiram-bench --dir "$work/school" --years 3 --fill-only >/dev/null 2>&1 || fail "the large school could not be filled"
fi
current=$(sqlite3 "$data/tiram.sqlite3" "SELECT value FROM settings WHERE key = 'current_school_year'")
earlier=$(sqlite3 "$data/tiram.sqlite3" "SELECT year FROM school_years WHERE year < '$current' ORDER BY year DESC LIMIT 1")
operations=$(sqlite3 "$data/tiram.sqlite3" "SELECT COUNT(*) FROM transactions WHERE school_year = '$current'")
equipment=$(sqlite3 "$data/tiram.sqlite3" "SELECT COUNT(*) FROM equipment")
((operations >= 20000)) || fail "only $operations operations in $current"

# An amount as the page writes it: whole FCFA, thousands apart by plain spaces.
fcfa() { printf '%.0f' "$1" | sed -E ':a;s/^(-?[0-9]+)([0-9]{3})/\1 \2/;ta;s/$/ FCFA/'; }
# What the dashboard of a year must show, as pairs of lines: a stat card's figure above its
# label (read from the core), the largest expense category above its total (from the file).
expected() {
  local year=$1 summary top
  summary=$(echo "{\"cmd\":\"get_finance_summary\",\"args\":{\"schoolYear\":\"$year\"}}" | build/tiram-cmd)
  field() { sed -E "s/.*\"$1\":(-?[0-9.e+]+).*/\1/" <<<"$summary"; }
  printf '%s\n' "$equipment" "Matériel enregistré"
  printf '%s\n' "$(fcfa "$(field total_recettes)")" "Recettes" "$(fcfa "$(field total_depenses)")" "Dépenses"
  printf '%s\n' "$(fcfa "$(field solde_caisse)")" "Solde caisse" "$(fcfa "$(field solde_banque)")" "Solde banque"
  top=$(sqlite3 -separator $'\t' "$data/tiram.sqlite3" "SELECT category, SUM(amount) FROM transactions
        WHERE school_year = '$year' AND kind = 'depense' GROUP BY category ORDER BY 2 DESC LIMIT 1")
  printf '%s\n' "${top%%$'\t'*}" "$(fcfa "${top#*$'\t'}")"
}
expected "$current" >"$work/expect-current.txt"
expected "$earlier" >"$work/expect-earlier.txt"

cat >"$work/session.sh" <<SCRIPT
set -u
note() { echo "\$*" >>"$work/log.txt"; }
alive() { kill -0 \$pid 2>/dev/null && ! grep -q "panic" "$work/err.txt"; }
# Copies the page's text and tells whether each pair of expected lines follows one another.
shows() {
  timeout 10 xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  # A clipboard owner that has just ended would keep xclip waiting.
  timeout 10 xclip -selection clipboard -o >"$work/page.txt" 2>/dev/null || return 1
  while IFS= read -r first && IFS= read -r second; do
    grep -x -A1 -F -- "\$first" "$work/page.txt" | grep -qxF -- "\$second" || return 1
  done <"\$1"
}
wait_shows() {
  for _ in \$(seq 1 240); do
    alive || return 1
    shows "\$1" && return 0
    sleep 0.5
  done
  return 1
}
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
for _ in \$(seq 1 240); do
  xdotool search --onlyvisible --name "TIRAM" >/dev/null 2>&1 && break
  sleep 0.5
done
window=\$(xdotool search --onlyvisible --name "TIRAM" | head -1)
[[ -n "\$window" ]] || { note "no window"; kill \$pid; exit; }
xdotool windowfocus --sync "\$window" 2>/dev/null || true
if wait_shows "$work/expect-current.txt"; then note "current drawn"; else note "current not drawn"; fi
alive || note "ended"
import -window root "$shots/window-large-school.png" 2>/dev/null || true
alive && note "alive after current"
# The header's year select is the third control from the start (after the bell and the
# theme toggle). Up and Down in quick succession, as a user looking through the years does,
# put several answers of megabytes in flight at once (what aborted the window before, in most
# runs of this burst); the last Up leaves the year before the current one chosen.
xdotool key Tab Tab Tab Up Down Up Down Up Down Up Down Up
if wait_shows "$work/expect-earlier.txt"; then note "earlier drawn"; else note "earlier not drawn"; fi
alive || note "ended"
import -window root "$shots/window-large-school-earlier-year.png" 2>/dev/null || true
alive && note "alive after earlier"
kill \$pid 2>/dev/null
SCRIPT
: >"$work/log.txt"
timeout 600 xvfb-run "${virtual_screen[@]}" bash "$work/session.sh" || true

log=$(cat "$work/log.txt")
grep -qx "ended" <<<"$log" && fail "the window ended ($(head -c 300 "$work/err.txt"); $log)"
grep -qx "current drawn" <<<"$log" || fail "the dashboard did not draw the figures of $current ($log; $(head -c 300 "$work/err.txt"))"
grep -qx "alive after current" <<<"$log" || fail "the window ended after drawing $current ($(head -c 300 "$work/err.txt"))"
grep -qx "earlier drawn" <<<"$log" || fail "choosing $earlier in the header did not draw its figures ($log; $(head -c 300 "$work/err.txt"))"
grep -qx "alive after earlier" <<<"$log" || fail "the window ended after the change of year ($(head -c 300 "$work/err.txt"))"
chosen=$(sqlite3 "$data/tiram.sqlite3" "SELECT value FROM settings WHERE key = 'current_school_year'")
[[ "$chosen" == "$earlier" ]] || fail "the current school year is '$chosen', not '$earlier'"
echo "ok: on a large school ($operations operations in $current) the window drew the dashboard, then $earlier chosen from the header, and stayed up"
