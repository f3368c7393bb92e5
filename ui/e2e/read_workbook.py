#!/usr/bin/python3
"""Reads a workbook with openpyxl, a reader that is not ours, and prints what the tests check as
JSON: per sheet its name, frozen pane, merged ranges, column widths, row heights and hidden rows,
the column and row of each picture, its drop-down lists with their choices, its protection (and
which of the given passwords its hash matches), and every cell with its value, type and style.
Usage: read_workbook.py FILE [PASSWORD...]"""
import base64
import hashlib
import json
import re
import sys
import warnings
import zipfile

from openpyxl import load_workbook
from openpyxl.utils import get_column_letter

# Pictures are read from the drawing parts below; openpyxl only warns that it skips shapes.
warnings.filterwarnings("ignore", message="DrawingML support is incomplete")


def password_matches(protection, password):
    """The ECMA-376 password hash: SHA-512 of salt + UTF-16LE password, then spun with the
    iteration number appended as 4 little-endian bytes."""
    if protection.algorithmName != "SHA-512" or not protection.saltValue:
        return False
    digest = hashlib.sha512(base64.b64decode(protection.saltValue) + password.encode("utf-16-le")).digest()
    for i in range(int(protection.spinCount)):
        digest = hashlib.sha512(digest + i.to_bytes(4, "little")).digest()
    return base64.b64encode(digest).decode() == protection.hashValue


def picture_anchors(path):
    """Top-left anchors (1-based column and row) of the pictures of each sheet, read from the
    drawing parts directly (openpyxl drops pictures without the imaging library)."""
    anchors = {}
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        for name in names:
            match = re.fullmatch(r"xl/worksheets/sheet(\d+)\.xml", name)
            if not match:
                continue
            rels_name = f"xl/worksheets/_rels/sheet{match.group(1)}.xml.rels"
            found = []
            if rels_name in names:
                rels = archive.read(rels_name).decode()
                for target in re.findall(r'Target="\.\./drawings/(drawing\d+\.xml)"', rels):
                    drawing = archive.read(f"xl/drawings/{target}").decode()
                    for col, row in re.findall(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", drawing):
                        found.append([int(col) + 1, int(row) + 1])
            anchors[int(match.group(1))] = found
    return anchors


LOCKABLE = [
    "formatCells", "formatColumns", "formatRows", "insertColumns", "insertRows", "insertHyperlinks",
    "deleteColumns", "deleteRows", "sort", "autoFilter", "pivotTables", "objects", "scenarios",
]


def color(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None


def column_widths(sheet):
    """Each column's width: neighbouring columns of one width are stored as one range."""
    widths = {}
    for dimension in sheet.column_dimensions.values():
        if dimension.customWidth:
            for column in range(dimension.min, dimension.max + 1):
                widths[get_column_letter(column)] = dimension.width
    return widths


def validation_facts(sheet, validation):
    """A drop-down list with its choices, whether written inline or as a range of cells."""
    formula = validation.formula1 or ""
    if formula.startswith('"'):
        choices = formula[1:-1].split(",")
    else:
        choices = [cell.value for row in sheet[formula.replace("$", "")] for cell in row]
    return {
        "range": str(validation.sqref),
        "type": validation.type,
        "choices": choices,
        "allowBlank": bool(validation.allow_blank),
        "showError": bool(validation.showErrorMessage),
        "errorStyle": validation.errorStyle,
        "errorTitle": validation.errorTitle,
        "error": validation.error,
        "prompt": validation.prompt,
    }


def cell_facts(cell):
    fill = cell.fill.fgColor.rgb if cell.fill is not None and cell.fill.fill_type == "solid" else None
    return {
        "ref": cell.coordinate,
        "value": cell.value,
        "type": cell.data_type,
        "bold": bool(cell.font.b),
        "italic": bool(cell.font.i),
        "size": cell.font.sz,
        "color": color(cell.font.color),
        "fill": fill,
        "vertical": cell.alignment.vertical,
        "top": cell.border.top.style,
        "topColor": color(cell.border.top.color),
        "bottom": cell.border.bottom.style,
        "bottomColor": color(cell.border.bottom.color),
    }


def main():
    path, passwords = sys.argv[1], sys.argv[2:]
    book = load_workbook(path)
    anchors = picture_anchors(path)
    sheets = []
    for index, sheet in enumerate(book.worksheets, start=1):
        protection = sheet.protection
        sheets.append({
            "name": sheet.title,
            "frozen": sheet.freeze_panes,
            "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
            "widths": column_widths(sheet),
            "firstRowHeight": sheet.row_dimensions[1].height,
            "rowHeights": {str(r): d.height for r, d in sheet.row_dimensions.items() if d.height is not None},
            "hiddenRows": sorted(r for r, d in sheet.row_dimensions.items() if d.hidden),
            "validations": [validation_facts(sheet, v) for v in sheet.data_validations.dataValidation],
            "pictures": anchors.get(index, []),
            "protection": {
                "sheet": bool(protection.sheet),
                "algorithm": protection.algorithmName,
                "spinCount": protection.spinCount,
                # openpyxl reads each flag as "this action is locked".
                "selectionAllowed": not protection.selectLockedCells and not protection.selectUnlockedCells,
                "locked": [name for name in LOCKABLE if getattr(protection, name)],
                "passwords": [p for p in passwords if password_matches(protection, p)],
            },
            "rows": [[cell_facts(c) for c in row] for row in sheet.iter_rows()],
        })
    print(json.dumps({"creator": book.properties.creator, "sheets": sheets}, ensure_ascii=False, default=str))


main()
