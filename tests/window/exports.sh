#!/usr/bin/env bash
# The real application under Xvfb: the Stocks page exported to PDF and to a locked workbook
# through GTK's save dialog (the path typed into it, then Enter), under the page's
# Content-Security-Policy; the files are read back by tools not ours (pdftotext, pdftoppm and
# zbarimg for the QR code, openpyxl).
source "$(dirname "$0")/prelude.bash"

export XDG_DATA_HOME="$work/home"
build/tiram-cmd >"$work/seed.txt" <<'JSON'
{"cmd": "set_establishment_name", "args": {"name": "CEM de Thiès"}}
{"cmd": "set_current_school_year", "args": {"year": "2024-2025"}}
{"cmd": "add_stock_item", "args": {"schoolYear": "2024-2025", "name": "Craies blanches", "unit": "boîte", "plannedConsumption": 5, "availableQuantity": 2, "observations": null}}
JSON
grep -q '"err"' "$work/seed.txt" && fail "the records could not be written: $(cat "$work/seed.txt")"
out="$work/cle-usb"
mkdir -p "$out"

cat > "$work/session.sh" <<SCRIPT
set -eu
source "$file_dialog"
"$app" >"$work/out.txt" 2>"$work/err.txt" &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
drive() { /usr/bin/python3 "$driver" "\$@"; }
# Clicks the export button, answers GTK's save dialog with the path, waits for the file.
export_to() {
  drive click "push button" "\$1"
  answer_file_dialog Enregistrer "\$2" || { echo "no save dialog for \$1" >"$work/failure.txt"; exit 1; }
  for _ in \$(seq 1 240); do [ -s "\$2" ] && return 0; sleep 0.25; done
  echo "no file written for \$1" >"$work/failure.txt"
  import -window root "$shots/window-export-failed.png"
  exit 1
}
drive click "push button" "Stocks"
drive wait "push button" "Exporter en PDF"
export_to "Exporter en PDF" "$out/stocks.pdf"
export_to "Exporter en Excel (verrouillé)" "$out/stocks.xlsx"
sleep 1
import -window root "$shots/window-exports.png"
kill -0 \$pid
SCRIPT
timeout 240 xvfb-run "${virtual_screen[@]}" dbus-run-session -- bash "$work/session.sh" 2>"$work/session-err.txt" ||
  fail "the session did not run through: $(cat "$work/failure.txt" 2>/dev/null) $(tail -n 3 "$work/session-err.txt")"

text=$(pdftotext -layout "$out/stocks.pdf" -)
[[ $text == *"CEM de Thiès"* && $text == *"Craies blanches"* ]] || fail "the PDF lacks the school or the item: $text"
pdftoppm -r 200 -f 1 -l 1 -singlefile -png "$out/stocks.pdf" "$work/page"
qr=$(zbarimg --nodbus -q --raw -Sbinary --oneshot "$work/page.png" | iconv -f UTF-8 -t UTF-8) || fail "no QR code on the PDF's first page"
[[ -n $qr ]] || fail "the QR code is empty"
cells=$(/usr/bin/python3 - "$out/stocks.xlsx" <<'PY'
import sys
from openpyxl import load_workbook
book = load_workbook(sys.argv[1])
print(all(sheet.protection.sheet for sheet in book.worksheets))
print("|".join(str(c) for sheet in book.worksheets for row in sheet.iter_rows(values_only=True) for c in row if c is not None))
PY
) || fail "openpyxl could not read the workbook"
[[ $(head -n 1 <<<"$cells") == True ]] || fail "a sheet of the workbook is not locked"
[[ $cells == *"Craies blanches"* ]] || fail "the workbook lacks the item: $cells"
echo "ok: the PDF (its QR code beginning \"$(head -n 1 <<<"$qr")\") and the locked workbook were written from the real window and read back"
