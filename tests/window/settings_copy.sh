#!/usr/bin/env bash
# The real application under Xvfb: a manual copy of the database written from the Paramètres
# page through GTK's own save dialog (the path typed into it, then Enter), read back with the
# sqlite3 tool; and the page shown in the real window, light and dark. The page is driven
# through the accessibility tree (tests/window/page_driver.py), the dialog with xdotool.
source "$(dirname "$0")/prelude.bash"

# The school's records, written by the real core before the window starts.
export XDG_DATA_HOME="$work/home"
build/tiram-cmd >"$work/seed.txt" <<'JSON'
{"cmd": "set_establishment_name", "args": {"name": "CEM de Thiès"}}
{"cmd": "set_current_school_year", "args": {"year": "2024-2025"}}
{"cmd": "add_stock_item", "args": {"schoolYear": "2024-2025", "name": "Craies", "unit": "boîte", "plannedConsumption": 5, "availableQuantity": 2, "observations": null}}
JSON
grep -q '"err"' "$work/seed.txt" && fail "the records could not be written: $(cat "$work/seed.txt")"

copy="$work/cle-usb/copie-manuelle.sqlite3"
mkdir -p "$(dirname "$copy")"

cat > "$work/session.sh" <<SCRIPT
set -eu
source "$file_dialog"
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
/usr/bin/python3 "$driver" click "push button" "Paramètres"
/usr/bin/python3 "$driver" wait "push button" "Créer une sauvegarde"
sleep 1
import -window root "$shots/window-settings-light.png"
/usr/bin/python3 "$driver" click "push button" "Créer une sauvegarde"
answer_file_dialog Enregistrer "$copy" "$shots/window-settings-save-dialog.png" ||
  { echo "no save dialog" >"$work/failure.txt"; exit 1; }
for _ in \$(seq 1 80); do
  [ -s "$copy" ] && break
  sleep 0.25
done
sleep 1
/usr/bin/python3 "$driver" click "push button" "Passer en thème sombre"
sleep 1
import -window root "$shots/window-settings-dark.png"
SCRIPT
timeout 120 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "the session did not run through: $(cat "$work/failure.txt" 2>/dev/null) $(tail -n 5 "$work/session-err.txt")"

[[ -s "$copy" ]] || fail "no copy was written at $copy"
[[ $(sqlite3 "$copy" 'PRAGMA integrity_check;') == ok ]] || fail "the copy is not a sound database"
[[ $(sqlite3 "$copy" 'SELECT name FROM stock_items;') == Craies ]] || fail "the copy lacks the stock item"
[[ $(sqlite3 "$copy" "SELECT value FROM settings WHERE key = 'establishment_name';") == "CEM de Thiès" ]] ||
  fail "the copy lacks the establishment name"
echo "ok: the GTK save dialog ('Enregistrer') wrote the manual copy, a sound database with the records"
