#!/usr/bin/env bash
# The real application under Xvfb whose page process is killed (as the system does when
# memory runs out): the window stays, loads the page again and says that the last action was
# interrupted and nothing was lost; a page process that ends again at once is not reloaded in
# a loop, and the bar then offers to reload it by hand.
source "$(dirname "$0")/prelude.bash"
reloaded="La page de TIRAM s'est arrêtée et a été rechargée : la dernière action a été interrompue, aucune donnée enregistrée n'a été perdue."
stopped="La page de TIRAM s'est de nouveau arrêtée juste après avoir été rechargée ; elle n'est plus rechargée d'elle-même. Aucune donnée enregistrée n'a été perdue. Rechargez la page, ou fermez TIRAM et rouvrez-le."
export XDG_DATA_HOME="$work/home"

cat > "$work/session.sh" <<SCRIPT
set -eu
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
step() { echo "\$1" >"$work/step.txt"; }
# The page's process: a descendant of the application named WebKitWebProcess (the name is
# cut at 15 characters).
page_process() {
  ps -eo pid=,ppid=,comm= | awk -v root=\$pid '
    { parent[\$1] = \$2; name[\$1] = \$3 }
    END { for (p in name) if (name[p] == "WebKitWebProces") { q = p; while (q in parent && q != root) q = parent[q]; if (q == root) print p } }'
}
new_page_process() {  # waits for a page process other than \$1
  for _ in \$(seq 1 120); do
    p=\$(page_process); [ -n "\$p" ] && [ "\$p" != "\$1" ] && { echo "\$p"; return 0; }
    sleep 0.25
  done
  return 1
}
page_answers() {
  /usr/bin/python3 "$driver" click "push button" "Paramètres"
  /usr/bin/python3 "$driver" wait "push button" "Créer une sauvegarde"
}

step "first page"
page_answers
first=\$(page_process)

step "first end"
kill -9 \$first
second=\$(new_page_process \$first)
/usr/bin/python3 "$driver" wait label "$reloaded"
page_answers
kill -0 \$pid
import -window root "$shots/window-page-reloaded.png"
echo reloaded >>"$work/result.txt"

# Long after the first: reloaded again. Then, as soon as the page is back, a third time: not
# reloaded. (A page process killed while it is being started ends the whole window in WebKit's
# own launcher, so the test waits for the page.)
step "second end"
sleep 11
kill -9 \$second
third=\$(new_page_process \$second)
/usr/bin/python3 "$driver" wait "push button" "Paramètres"
step "third end"
kill -9 \$third
/usr/bin/python3 "$driver" wait label "$stopped"
sleep 2
[ -z "\$(page_process)" ] || { echo "reloaded in a loop" >"$work/step.txt"; exit 1; }
import -window root "$shots/window-page-stopped.png"
kill -0 \$pid
echo stopped >>"$work/result.txt"

step "reload by hand"
/usr/bin/python3 "$driver" click "push button" "Recharger la page"
new_page_process \$third >/dev/null
page_answers
/usr/bin/python3 "$driver" gone label "$stopped"
kill -0 \$pid
echo by-hand >>"$work/result.txt"
SCRIPT
timeout 240 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "the session stopped at '$(cat "$work/step.txt" 2>/dev/null)': $(tail -n 5 "$work/session-err.txt") $(tail -n 5 "$work/err.txt" 2>/dev/null)"
[[ $(tr '\n' ' ' <"$work/result.txt") == "reloaded stopped by-hand " ]] || fail "incomplete: $(cat "$work/result.txt")"
echo "ok: a killed page process is reloaded with a notice; one ending again at once is left stopped until reloaded by hand"
