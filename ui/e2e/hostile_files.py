#!/usr/bin/env python3
"""Writes the hostile import files of the import benchmarks into a folder (full size):
a zip bomb sheet, a workbook whose 1.1 GB sits in a picture, a workbook of 1,048,576 rows, a CSV
of 50 MiB on one line (and one of 49 MiB, one quoted cell, under the size limit), a CSV of 476,625 ordinary lines and a sheet of a million nested levels.
Usage: hostile_files.py FOLDER"""
import os
import sys
import zipfile
import zlib

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
GB11 = 1100 * 1024 * 1024
HEAD = (b'<?xml version="1.0" encoding="UTF-8"?><worksheet '
        b'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>')
TAIL = b'</sheetData></worksheet>'
CONTENT_TYPES = (b'<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                 b'<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                 b'<Default Extension="xml" ContentType="application/xml"/>'
                 b'<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
                 b'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
                 b'</Types>')
RELS = (b'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        b'<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
        b'</Relationships>')
WORKBOOK = (b'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>'
            b'<sheet name="Feuil1" sheetId="1" r:id="rId1"/></sheets></workbook>')
WORKBOOK_RELS = (b'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                 b'<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
                 b'</Relationships>')


def row(r):
    return (f'<row r="{r}"><c r="A{r}" t="inlineStr"><is><t>Chaise {r}</t></is></c>'
            f'<c r="B{r}"><v>{r % 9 + 1}</v></c></row>').encode()


def workbook(name, sheet_chunks, extra=None):
    """sheet_chunks: an iterable of bytes written as the sheet, streamed into the zip."""
    with zipfile.ZipFile(os.path.join(folder, name), 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr('[Content_Types].xml', CONTENT_TYPES)
        z.writestr('_rels/.rels', RELS)
        z.writestr('xl/workbook.xml', WORKBOOK)
        z.writestr('xl/_rels/workbook.xml.rels', WORKBOOK_RELS)
        with z.open('xl/worksheets/sheet1.xml', 'w', force_zip64=False) as sheet:
            for chunk in sheet_chunks:
                sheet.write(chunk)
        if extra:
            with z.open(extra[0], 'w', force_zip64=False) as part:
                for chunk in extra[1]:
                    part.write(chunk)


def spaces(total, size=1 << 20):
    block = b' ' * size
    for _ in range(total // size):
        yield block


def header_and(rows):
    yield HEAD
    yield b'<row r="1"><c r="A1" t="inlineStr"><is><t>D\xc3\xa9signation</t></is></c><c r="B1" t="inlineStr"><is><t>Bon \xc3\xa9tat</t></is></c></row>'
    yield from rows
    yield TAIL


workbook('bombe.xlsx', [HEAD, *spaces(GB11), TAIL])
workbook('image.xlsx', header_and([row(2), row(3)]), ('xl/media/image1.png', (b'\0' * (1 << 20) for _ in range(1100))))
workbook('lignes.xlsx', header_and(b''.join(row(r) for r in range(start, min(start + 10_000, 1_048_577)))
                                   for start in range(2, 1_048_577, 10_000)))
workbook('imbrique.xlsx', [HEAD, b'<a>' * 1_000_000, b'</a>' * 1_000_000, TAIL])
with open(os.path.join(folder, 'une-ligne.csv'), 'wb') as f:
    f.write(b'D\xc3\xa9signation;Bon \xc3\xa9tat\n')
    f.write(b'Chaise;' * (50 * 1024 * 1024 // 7))
with open(os.path.join(folder, 'une-cellule.csv'), 'wb') as f:
    f.write(b'D\xc3\xa9signation;Bon \xc3\xa9tat\n"')
    f.write(b'Chaise; ' * (49 * 1024 * 1024 // 8))
    f.write(b'";1\n')
with open(os.path.join(folder, 'lignes.csv'), 'wb') as f:
    f.write('Désignation;Catégorie;Bon état;À réparer;Hors service;Emplacement\n'.encode())
    for i in range(476_624):
        f.write(f'Chaise {i};Mobilier;{i % 9 + 1};;;Salle {i % 30}\n'.encode())
for name in sorted(os.listdir(folder)):
    print(f'{name}: {os.path.getsize(os.path.join(folder, name)):,} bytes')
