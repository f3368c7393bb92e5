#!/usr/bin/env bash
# The real application under Xvfb: first start on an empty data folder, and a data folder
# that cannot be made.
source "$(dirname "$0")/prelude.bash"
title='TIRAM — CARVENO (Établissements publics)'

# 1. First start: the data folder and the database are made, the window becomes visible,
#    and the page's first command reaches the core.
cat > "$work/first_start.sh" <<SCRIPT
set -u
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
for _ in \$(seq 1 60); do
  if xdotool search --onlyvisible --name "TIRAM" >/dev/null 2>&1; then break; fi
  sleep 0.25
done
xdotool search --onlyvisible --name "TIRAM" getwindowname >"$work/visible.txt" 2>/dev/null || true
sleep 2
import -window root "$shots/window-first-start.png" 2>/dev/null || true
kill \$pid
SCRIPT
XDG_DATA_HOME="$work/home" timeout 60 xvfb-run "${virtual_screen[@]}" bash "$work/first_start.sh"
data="$work/home/com.carveno.tiram.public"
[[ -d "$data" ]] || fail "the data folder was not created"
[[ -f "$data/tiram.sqlite3" ]] || fail "tiram.sqlite3 was not created"
[[ -f "$data/sauvegardes-auto/quotidienne-$(date +%F).sqlite3" ]] || fail "no daily copy was made at start"
grep -qxF "$title" "$work/visible.txt" || fail "no visible window titled '$title' ($(cat "$work/visible.txt"))"
# The page's first reading of the settings makes a school year current through the core.
year=$(sqlite3 "$data/tiram.sqlite3" "SELECT value FROM settings WHERE key = 'current_school_year'")
[[ "$year" =~ ^[0-9]{4}-[0-9]{4}$ ]] || fail "the page's commands did not reach the core (current year: '$year')"
echo "ok: first start shows '$title', creates the database and its daily copy, and the page made $year current"

# 2. A data folder below a regular file: exit 101, a message on standard error, no window.
touch "$work/plain-file"
cat > "$work/bad_folder.sh" <<SCRIPT
set -u
"$app" >/dev/null 2>"$work/err2.txt" &
pid=\$!
visible=no
for _ in \$(seq 1 20); do
  xdotool search --onlyvisible --name "TIRAM" >/dev/null 2>&1 && visible=yes
  kill -0 \$pid 2>/dev/null || break
  sleep 0.25
done
wait \$pid
echo "\$? \$visible" >"$work/status.txt"
SCRIPT
XDG_DATA_HOME="$work/plain-file/below" timeout 60 xvfb-run "${virtual_screen[@]}" bash "$work/bad_folder.sh" || true
read -r status visible <"$work/status.txt"
[[ "$status" == 101 ]] || fail "expected exit status 101, got $status"
[[ "$visible" == no ]] || fail "a window was shown although start-up failed"
[[ -s "$work/err2.txt" ]] || fail "nothing was written on standard error"
echo "ok: an unusable data folder ends start-up with 101 ($(head -c 200 "$work/err2.txt"))"
