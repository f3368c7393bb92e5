#!/usr/bin/env bash
# The real window while a large PDF is built: the Finances journal of 2,000 operations exported
# through GTK's save dialog. The file is made off the page's thread, so while the status line
# says it is being made, the page still answers a click (a filter chip is pressed), and the file
# then arrives whole (read back with pdftotext).
source "$(dirname "$0")/prelude.bash"

export XDG_DATA_HOME="$work/home"
operations=2000
{
  echo '{"cmd": "set_establishment_name", "args": {"name": "Lycée de Thiès"}}'
  echo '{"cmd": "set_current_school_year", "args": {"year": "2025-2026"}}'
  for ((i = 0; i < operations; i++)); do
    if ((i % 4 == 0)); then kind=recette category=Subventions; else kind=depense category=Papier; fi
    printf '{"cmd": "add_transaction", "args": {"schoolYear": "2025-2026", "kind": "%s", "category": "%s", "amount": %d, "transactionDate": "2025-%02d-%02d", "method": "especes", "note": "Opération n° %d", "receiptNumber": "R-%d", "quantity": null, "unitPrice": null, "account": "caisse", "fundedByCategory": null}}\n' \
      "$kind" "$category" $((1250 * (1 + i % 977))) $((10 + i % 3)) $((1 + i % 28)) $((i + 1)) $((1000 + i))
  done
} | build/tiram-cmd >"$work/seed.txt"
grep -q '"err"' "$work/seed.txt" && fail "the records could not be written: $(grep -m1 '"err"' "$work/seed.txt")"

file="$work/exports/journal.pdf"
mkdir -p "$(dirname "$file")"
busy="Création du fichier PDF en cours…"

# While the status line says the file is being made, the filter chip is pressed and shows pressed,
# and the status line still says so. The controls are found once, before the export, so that
# each step is one quick question to the page.
cat >"$work/answers.py" <<PYTHON
import sys, time
sys.path.insert(0, "$(dirname "$driver")")
from page_driver import Atspi
from page_driver import press, text_of, wait_for
status = wait_for("status bar", "", by_text=True)
chip = wait_for("toggle button", "Recettes (500)")
open("$work/ready", "w").close()
end = time.monotonic() + 60
while text_of(status) != "$busy":
    if time.monotonic() > end:
        sys.exit("the status line never said that the file was being made")
    time.sleep(0.02)
press(chip)
while not chip.get_state_set().contains(Atspi.StateType.PRESSED):
    time.sleep(0.02)
if text_of(status) != "$busy":
    sys.exit("the file was made before the page answered: nothing shows that it answered during the build")
PYTHON

cat >"$work/session.sh" <<SCRIPT
set -eu
source "$file_dialog"
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
/usr/bin/python3 "$driver" click "push button" "Finances"
/usr/bin/python3 "$work/answers.py" >"$work/answers.txt" 2>&1 &
watcher=\$!
until [ -e "$work/ready" ]; do sleep 0.1; done
/usr/bin/python3 "$driver" click "push button" "Exporter en PDF"
answer_file_dialog Enregistrer "$file" || { echo "no save dialog" >"$work/failure.txt"; exit 1; }
import -window root "$shots/window-export-busy.png"
wait \$watcher || { cat "$work/answers.txt" >"$work/failure.txt"; exit 1; }
echo "answered while building" >>"$work/log.txt"
for _ in \$(seq 1 240); do
  [ -s "$file" ] && break
  sleep 0.25
done
sleep 1
SCRIPT
timeout 300 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "the session did not run through: $(cat "$work/failure.txt" 2>/dev/null) $(cat "$work/log.txt" 2>/dev/null) $(tail -n 5 "$work/session-err.txt")"

grep -q "answered while building" "$work/log.txt" || fail "the page did not answer while the file was built"
[[ -s "$file" ]] || fail "no PDF was written at $file"
text=$(pdftotext -layout "$file" -)
receipts=$(grep -oE 'R-[0-9]+' <<<"$text" | sort -u | wc -l)
((receipts == operations)) || fail "the PDF holds $receipts operations of $operations"
grep -qE 'Opérations exportées +2000' <<<"$text" || fail "the PDF lacks its summary"
echo "ok: the page answered while the PDF of $operations operations was built; the file holds them all"
