// Whether a row of a file is its header. A row holding a number is data whatever its words:
// an item named "Produits d'entretien" or "Économat" holds a word of a header, but its
// quantities say it is a row to import.
import { readNumberText } from '../../shell/numberText';
import type { HeaderHint } from './importTypes';
import { normalizeHeader } from './matching';

// The normalised cells when the row is the header, else null.
export function headerCells(cells: readonly string[], hint: HeaderHint): string[] | null {
  const normalized = cells.map(normalizeHeader);
  if (normalized.some((cell) => readNumberText(cell).kind === 'number')) return null;
  return hint(normalized) ? normalized : null;
}
