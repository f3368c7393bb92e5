#!/usr/bin/env bash
# The real application under Xvfb: one import on each register page, the file chosen in GTK's
# own open dialog (the path typed into it, then Enter), the rows saved and read back with the
# sqlite3 tool; then each file reviewed again in the dark theme. Such a session of a few dozen
# calls, several through dialogs, once ended the window during a reply. Screenshots of every
# review, light and dark. The page is driven through the accessibility tree
# (tests/window/page_driver.py), the dialog with xdotool.
source "$(dirname "$0")/prelude.bash"

export XDG_DATA_HOME="$work/home"
build/tiram-cmd >"$work/seed.txt" <<'JSON'
{"cmd": "set_establishment_name", "args": {"name": "CEM de Thiès"}}
{"cmd": "set_current_school_year", "args": {"year": "2024-2025"}}
JSON
grep -q '"err"' "$work/seed.txt" && fail "the settings could not be written: $(cat "$work/seed.txt")"

# One file of each kind: a workbook with a title above its header, CSV with "," and with ";",
# Windows-1252 text. Each has rows an import refuses.
files="$work/fichiers"
mkdir -p "$files"
/usr/bin/python3 - "$files" <<'PY'
import datetime, sys
from openpyxl import Workbook
folder = sys.argv[1]
book = Workbook()
sheet = book.active
sheet.append(["Inventaire du matériel — CEM de Thiès"])
sheet.merge_cells("A1:G1")
sheet.append([])
sheet.append(["Désignation", "Catégorie", "Bon état", "À réparer", "Hors service", "Emplacement", "Date d'acquisition"])
sheet.append(["Chaises élèves", "mobilier", 30, None, 2, "Salle 4", datetime.date(2024, 9, 2)])
sheet.append(["Ordinateurs de l'économat", "Salle informatique", None, 1, None, "Économat", "15/01/2025"])
sheet.append(["Tableaux", "Mobilier", 0, None, None, "Salle 1", None])
sheet.append(["Vidéoprojecteur", "Matériel informatique", 1, None, None, None, "2099-03-01"])
book.save(f"{folder}/materiel.xlsx")
with open(f"{folder}/stocks.csv", "w", encoding="utf-8", newline="") as f:
    f.write('Nomenclature,Unité,Prévision de consommation,Disponible,Observations\r\n'
            'Papier rame A4,ramette,50,20,\r\n"Craie blanche, boîte",boîte,"12,5",3,"Rangée 1\r\narmoire B"\r\n'
            'Encre bleue,flacon,beaucoup,4,\r\n')
with open(f"{folder}/partenaires.txt", "wb") as f:
    f.write("Partenaire;Type;Domaine d'intervention;Réalisation;Commentaire\r\n"
            "Mairie de Thiès;Collectivité locale;Réhabilitation;Réfection de 2 salles;Don de 500 000 €\r\n"
            "Fondation L’Avenir;mecene;Bourses;;\r\n;Autre;Cantine;;\r\nAmicale des anciens;ONG;;;\r\n".encode("cp1252"))
with open(f"{folder}/operations.csv", "w", encoding="utf-8") as f:
    f.write("Type;Catégorie;Montant;Date;Moyen de paiement;Compte;Rubrique;Financée par;N° de pièce\n"
            "Recette;Cotisations APE;150 000;01/10/2024;Virement;Banque;;;\n"
            "Dépenses;Tirage des sujets;25 000,50;2024-10-05;Chèque;Banque;r3;subventions;P-12\n"
            "Dépense;Gardiennage;10 000;2024-10-07;;;;;\n"
            "dépense;papier;7500;2024-10-08;;;;;\n")
PY

cat > "$work/session.sh" <<SCRIPT
set -eu
source "$file_dialog"
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
alive() {
  kill -0 \$pid 2>/dev/null && return 0
  status=0
  wait \$pid || status=\$?
  echo "the window ended (status \$status) \$1" >"$work/failure.txt"
  exit 1
}
drive() { /usr/bin/python3 "$driver" "\$@" || { alive "while the page was driven (\$*)"; exit 1; }; }
# Chooses a file in GTK's open dialog: the location typed, then Enter.
choose_file() {
  drive click "push button" "Choisir un fichier à importer .xlsx, .csv ou .txt" dialog
  answer_file_dialog Ouvrir "$files/\$1" || { echo "no open dialog for \$1" >"$work/failure.txt"; exit 1; }
  drive wait "push button" "Recommencer" dialog || { import -window root "$shots/window-import-failed.png"; exit 1; }
}
while read -r tab file ready; do
  drive click "push button" "\$tab"
  drive click "push button" "Importer depuis Excel/CSV"
  choose_file "\$file"
  alive "after reading \$file"
  sleep 0.5
  import -window root "$shots/window-import-\$file-light.png"
  drive click "push button" "Importer \$ready éléments" dialog
  drive gone "push button" "Importer \$ready éléments" dialog
  drive click "push button" "Fermer" dialog
  alive "after importing \$file"
done <<'LIST'
Matériel materiel.xlsx 3
Stocks stocks.csv 3
Partenariats partenaires.txt 3
Finances operations.csv 3
LIST
drive click "push button" "Passer en thème sombre"
while read -r tab file; do
  drive click "push button" "\$tab"
  drive click "push button" "Importer depuis Excel/CSV"
  choose_file "\$file"
  alive "after reading \$file again"
  sleep 0.5
  import -window root "$shots/window-import-\$file-dark.png"
  drive click "push button" "Recommencer" dialog
  drive click "push button" "Fermer" dialog
done <<'LIST'
Matériel materiel.xlsx
Stocks stocks.csv
Partenariats partenaires.txt
Finances operations.csv
LIST
alive "at the end"
SCRIPT
timeout 400 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "the session did not run through: $(cat "$work/failure.txt" 2>/dev/null) $(tail -n 3 "$work/session-err.txt")"

db="$XDG_DATA_HOME/com.carveno.tiram.public/tiram.sqlite3"
query() { sqlite3 "$db" "$1" | tr '\n' '/'; }
[[ $(query "SELECT name, state, quantity FROM equipment ORDER BY name, state;") == \
  "Chaises élèves|bon|30/Chaises élèves|hors_service|2/Ordinateurs de l'économat|a_reparer|1/Vidéoprojecteur|bon|1/" ]] ||
  fail "equipment: $(query 'SELECT name, state, quantity FROM equipment;')"
[[ $(query "SELECT name, planned_consumption, observations FROM stock_items ORDER BY name;") == \
  "Craie blanche, boîte|12.5|Rangée 1/armoire B/Encre bleue|0.0|/Papier rame A4|50.0|/" ]] ||
  fail "stock items: $(query 'SELECT name, planned_consumption, observations FROM stock_items;')"
[[ $(query "SELECT name, partner_type, comment FROM partnerships ORDER BY name;") == \
  "Amicale des anciens|autre|/Fondation L’Avenir|mecene|/Mairie de Thiès|collectivite_locale|Don de 500 000 €/" ]] ||
  fail "partnerships: $(query 'SELECT name, partner_type, comment FROM partnerships;')"
[[ $(query "SELECT category, amount FROM transactions ORDER BY transaction_date;") == \
  "Cotisations APE|150000.0/Tirage des sujets|25000.5/Papier|7500.0/" ]] ||
  fail "operations: $(query 'SELECT category, amount FROM transactions;')"
[[ $(query "SELECT kind, rubrique FROM finance_categories WHERE label IN ('Cotisations APE', 'Tirage des sujets') ORDER BY kind;") == \
  "depense|R3/recette|/" ]] || fail "the new categories are missing"
echo "ok: four imports through GTK's open dialog saved their ready rows, and the files reviewed again in the dark theme"
