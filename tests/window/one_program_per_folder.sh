#!/usr/bin/env bash
# One program per data folder, with the real application under Xvfb: a second start says so
# in one line and ends without a window; a killed program leaves no guard behind; a start
# while the running program ends (as in its own restart) waits for it and opens.
source "$(dirname "$0")/prelude.bash"

cat > "$work/run.sh" <<SCRIPT
set -u
visible() { xdotool search --onlyvisible --name "TIRAM" 2>/dev/null | wc -l; }
wait_visible() {
  for _ in \$(seq 1 240); do [ "\$(visible)" -ge 1 ] && return 0; sleep 0.25; done
  return 1
}

"$app" 2>"$work/first.err" &
first=\$!
wait_visible || { echo "first: no window" >"$work/result.txt"; exit 0; }

# A second start on the same folder: one line on stderr, status 0, no second window.
"$app" >/dev/null 2>"$work/second.err"
echo "second_status=\$?" >"$work/result.txt"
echo "windows_after_second=\$(visible)" >>"$work/result.txt"
kill -0 \$first 2>/dev/null && echo "first_alive=yes" >>"$work/result.txt"

# Killed, the first leaves nothing that turns the next start away.
kill -9 \$first
wait \$first 2>/dev/null
"$app" 2>"$work/third.err" &
third=\$!
wait_visible && echo "third_visible=yes" >>"$work/result.txt"

# A start while the running program is ending: it waits for the guard, then opens.
"$app" 2>"$work/fourth.err" &
fourth=\$!
sleep 1.5
kill -9 \$third
wait \$third 2>/dev/null
sleep 1
for _ in \$(seq 1 80); do
  kill -0 \$fourth 2>/dev/null || break
  [ "\$(visible)" -ge 1 ] && { echo "fourth_visible=yes" >>"$work/result.txt"; break; }
  sleep 0.25
done
kill \$fourth 2>/dev/null || true
SCRIPT
XDG_DATA_HOME="$work/home" timeout 120 xvfb-run "${virtual_screen[@]}" bash "$work/run.sh" || true
[[ -f "$work/result.txt" ]] || fail "the run under Xvfb did not finish"
grep -qx "first: no window" "$work/result.txt" && fail "the first start showed no window within 60 s: $(cat "$work/first.err")"
data="$work/home/com.carveno.tiram.public"
cat "$work/result.txt"
grep -qx "second_status=0" "$work/result.txt" || fail "the second start did not end with status 0"
grep -qx "windows_after_second=1" "$work/result.txt" || fail "the second start showed a window"
grep -qx "first_alive=yes" "$work/result.txt" || fail "the first program did not survive the second start"
expected="TIRAM : le programme est déjà ouvert sur ce dossier de données ($data)."
[[ "$(cat "$work/second.err")" == "$expected" ]] || fail "second start said '$(cat "$work/second.err")'"
grep -qx "third_visible=yes" "$work/result.txt" || fail "a killed program turned the next start away: $(cat "$work/third.err")"
grep -qx "fourth_visible=yes" "$work/result.txt" || fail "a start during the end of the running program was turned away: $(cat "$work/fourth.err")"
echo "ok: a second start on one data folder says '$expected' and ends; a killed program leaves no guard; a start while it ends waits and opens"
