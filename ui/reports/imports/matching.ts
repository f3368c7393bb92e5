// Matching a file's columns to a definition's fields by their headers, and texts to coded
// values, both compared without case or accents.
import type { FieldTable, ImportOption, ImportRow } from './importTypes';

// "Désignation" gives designation, "N° de pièce" gives n° de piece. A spreadsheet's
// autocorrect writes typographic apostrophes and quotes: they read as the straight ones, so
// "Produits d’entretien" names "Produits d'entretien".
export function normalizeHeader(text: string): string {
  return text
    .trim()
    .toLowerCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[\u2018\u2019\u201b\u02bc\u2032]/g, "'")
    .replace(/[\u201c\u201d\u201f\u2033]/g, '"');
}

// The column of each field, or null when it has none. Exact header matches are placed before
// partial ones, each pass in the table's order, a column going to one field only. A field left
// over reads its default column, unless another field has taken that column: reading it would
// file one field's values (a quantity, say) under another.
export function matchColumns<K extends string>(
  headerCols: readonly string[] | null, fields: FieldTable<K>,
): Record<K, number | null> {
  const keys = Object.keys(fields) as K[];
  const placed = new Map<K, number>();
  const taken = new Set<number>();
  if (headerCols) {
    const passes: ((header: string, alias: string) => boolean)[] = [
      (header, alias) => header === alias,
      (header, alias) => header.includes(alias),
    ];
    for (const matches of passes) {
      for (const key of keys) {
        if (placed.has(key)) continue;
        const aliases = fields[key].aliases.map(normalizeHeader);
        const column = headerCols.findIndex(
          (header, index) => !taken.has(index) && header !== '' && aliases.some((alias) => matches(header, alias)),
        );
        if (column >= 0) {
          placed.set(key, column);
          taken.add(column);
        }
      }
    }
  }
  const result = {} as Record<K, number | null>;
  for (const key of keys) {
    let column = placed.get(key) ?? null;
    if (column === null && !taken.has(fields[key].defaultIndex)) {
      column = fields[key].defaultIndex;
      taken.add(column);
    }
    result[key] = column;
  }
  return result;
}

// Reads each field's cell of a row, trimmed; a missing cell or column reads as "".
export function fieldReader<K extends string>(
  headerCols: readonly string[] | null, fields: FieldTable<K>,
): (row: ImportRow) => Record<K, string> {
  const columns = matchColumns(headerCols, fields);
  const keys = Object.keys(fields) as K[];
  return (row) => {
    const cells = {} as Record<K, string>;
    for (const key of keys) {
      const column = columns[key];
      cells[key] = column === null ? '' : (row.cells[column] ?? '').trim();
    }
    return cells;
  };
}

// The code a text names, by the code itself or one of its spellings; anything else (or
// nothing) gives the fallback. No partial match.
export function matchOption(text: string, options: readonly ImportOption[], fallback: string): string {
  const wanted = normalizeHeader(text);
  if (wanted === '') return fallback;
  const byValue = options.find((option) => normalizeHeader(option.value) === wanted);
  if (byValue) return byValue.value;
  const byAlias = options.find((option) => option.aliases.some((alias) => normalizeHeader(alias) === wanted));
  return byAlias ? byAlias.value : fallback;
}
