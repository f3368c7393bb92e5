#!/usr/bin/env bash
# The real application under Xvfb on the demonstration school: each of the seven pages and the
# dashboard shown in turn, in the light theme then the dark one, with the window still up after
# every page (the pages' answers are large here), and a screenshot of each page.
source "$(dirname "$0")/prelude.bash"

# The demonstration data of the year the page makes current, written by the real core first.
export XDG_DATA_HOME="$work/home"
month=$(date +%-m)
start=$(date +%Y)
((month >= 9)) || start=$((start - 1))
year="$start-$((start + 1))"
build/tiram-cmd >"$work/seed.txt" <<JSON
{"cmd": "set_current_school_year", "args": {"year": "$year"}}
{"cmd": "seed_demo_data", "args": {"schoolYear": "$year"}}
JSON
grep -q '"err"' "$work/seed.txt" && fail "the demonstration data could not be written: $(cat "$work/seed.txt")"

cat > "$work/session.sh" <<SCRIPT
set -eu
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
for theme in light dark; do
  for page in "Tableau de bord" "Matériel" "Finances" "Budget" "Stocks" "Partenariats" "Rapports" "Paramètres"; do
    if ! { /usr/bin/python3 "$driver" click "push button" "\$page" && /usr/bin/python3 "$driver" wait "heading" "\$page"; }; then
      kill -0 \$pid 2>/dev/null && what="no page" || what="the window ended on the way to the page"
      echo "\$what \"\$page\" (\$theme theme)" >"$work/failure.txt"
      exit 1
    fi
    sleep 1.5
    kill -0 \$pid 2>/dev/null || { echo "the window ended on the page \"\$page\" (\$theme theme)" >"$work/failure.txt"; exit 1; }
    import -window root "$shots/window-demo-\$theme-\$(echo "\$page" | tr ' ' '-').png"
  done
  [ \$theme = dark ] || /usr/bin/python3 "$driver" click "push button" "Passer en thème sombre"
done
SCRIPT
timeout 300 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "$(cat "$work/failure.txt" 2>/dev/null || tail -n 3 "$work/session-err.txt")"
echo "ok: the eight pages of the demonstration school ($year) shown in both themes, the window up throughout"
