#!/usr/bin/env bash
# The real application under Xvfb on a system in the C locale, used with the pointer as a user
# would (xdotool clicks at the places the accessibility tree gives): an option chosen in the
# drop-down lists of two drawers closes its list and is saved; date fields read dd/mm/yyyy;
# GTK's file dialog and the page's confirmations and prompt speak French, the latter titled
# with the program's name, and their answers are kept. Every save is read back with sqlite3.
source "$(dirname "$0")/prelude.bash"

export XDG_DATA_HOME="$work/home" LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
build/tiram-cmd >"$work/seed.txt" <<'JSON'
{"cmd": "set_current_school_year", "args": {"year": "2024-2025"}}
JSON
grep -q '"err"' "$work/seed.txt" && fail "the settings could not be written: $(cat "$work/seed.txt")"

db="$XDG_DATA_HOME/com.carveno.tiram.public/tiram.sqlite3"
cat > "$work/session.sh" <<SCRIPT
set -eu
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
failed() { echo "\$*" >"$work/failure.txt"; import -window root "$shots/window-c-locale-failed.png"; exit 1; }
drive() { /usr/bin/python3 "$driver" "\$@" || failed "while the page was driven (\$*)"; }
# A press of the pointer in the middle of the control.
point() {
  xy=\$(drive where "\$@") || exit 1
  xdotool mousemove \$xy click 1
}
# Chooses an option of a drawer's drop-down with the pointer; the list must close on it.
choose() {
  point "combo box" "\$1" dialog
  point "list item" "\$2" dialog
  drive gone "list box" "\$1" dialog
}
confirmation_title() {
  for _ in \$(seq 1 40); do
    xdotool search --onlyvisible --name '^TIRAM\$' getwindowname 2>/dev/null && return 0
    sleep 0.25
  done
  failed "no confirmation titled TIRAM (windows: \$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '/'))"
}

drive click "push button" "Matériel"
drive click "push button" "Ajouter un matériel"
choose "Catégorie" "Mobilier"
point entry "Désignation" dialog
xdotool type --delay 20 "Armoire"
# The date field's name lists its parts in the order it shows them (month first in C).
point entry "Date d'acquisition day / month / year" dialog
sleep 0.5
import -window root "$shots/window-c-locale-calendar.png"
xdotool key Escape
xdotool type --delay 40 "02/03/2025"
sleep 0.3
import -window root "$shots/window-c-locale-equipment.png"
drive click "push button" "Ajouter" dialog
drive gone "push button" "Ajouter" dialog
sqlite3 "$db" "SELECT name, category, acquisition_date FROM equipment" >"$work/equipment.txt"

drive click "push button" "Finances"
drive click "push button" "Enregistrer une recette"
choose "Source de financement" "Subventions"
choose "Compte" "Banque"
point entry "Montant total (FCFA)" dialog
xdotool type --delay 20 "5000,5"
point entry "Date day / month / year" dialog
xdotool key Escape
xdotool type --delay 40 "02/03/2025"
drive click "push button" "Enregistrer" dialog
drive gone "push button" "Enregistrer" dialog
sqlite3 "$db" "SELECT category, account, amount, transaction_date FROM transactions" >"$work/operation.txt"

# A deletion asked, refused, asked again and accepted.
point "push button" "Supprimer"
confirmation_title >"$work/confirm-title.txt"
drive wait label "Supprimer cette opération ?" alert
import -window root "$shots/window-c-locale-confirm.png"
point "push button" "Annuler" alert
drive gone label "Supprimer cette opération ?" alert
sqlite3 "$db" "SELECT count(*) FROM transactions" >"$work/kept.txt"
point "push button" "Supprimer"
confirmation_title >/dev/null
point "push button" "OK" alert
drive wait "push button" "Enregistrer une recette"

# GTK's own texts of the save dialog, in French.
drive click "push button" "Paramètres"
drive click "push button" "Créer une sauvegarde"
for _ in \$(seq 1 40); do
  xdotool search --onlyvisible --name '^Enregistrer\$' >/dev/null 2>&1 && break
  sleep 0.25
done
drive wait label "Autres emplacements" "file chooser"
import -window root "$shots/window-c-locale-save-dialog.png"
point "push button" "Annuler" "file chooser"
drive gone "file chooser" "Enregistrer"

# Erase-all: its confirmation accepted, then its prompt answered with the word typed.
point "push button" "Effacer toutes les données"
confirmation_title >/dev/null
point "push button" "OK" alert
drive wait text "" alert
xdotool type --delay 20 "EFFACER"
import -window root "$shots/window-c-locale-prompt.png"
point "push button" "OK" alert
for _ in \$(seq 1 40); do
  [ "\$(sqlite3 "$db" 'SELECT count(*) FROM equipment')" = 0 ] && break
  sleep 0.25
done
kill -0 \$pid || failed "the window ended"
SCRIPT
timeout 240 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "the session did not run through: $(cat "$work/failure.txt" 2>/dev/null) $(tail -n 3 "$work/session-err.txt")"

[[ $(cat "$work/equipment.txt") == "Armoire|Mobilier|2025-03-02" ]] ||
  fail "equipment saved as: $(cat "$work/equipment.txt")"
[[ $(cat "$work/operation.txt") == "Subventions|banque|5000.5|2025-03-02" ]] || fail "operation saved as: $(cat "$work/operation.txt")"
[[ $(cat "$work/confirm-title.txt") == TIRAM ]] || fail "the confirmation is titled '$(cat "$work/confirm-title.txt")'"
[[ $(cat "$work/kept.txt") == 1 ]] || fail "Annuler did not keep the operation"
[[ $(sqlite3 "$db" "SELECT count(*) FROM transactions") == 0 ]] || fail "OK did not delete the operation"
[[ $(sqlite3 "$db" "SELECT count(*) FROM equipment") == 0 ]] || fail "the prompt's answer did not erase the records"
echo "ok: lists closed on the pointer's choice, dates read dd/mm/yyyy, French dialogs titled TIRAM answered"
