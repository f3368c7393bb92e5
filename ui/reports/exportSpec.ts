// The export description: what a page or a report hands to the PDF and workbook builders.
export type ExportCell = string | number;

export interface ExportTable {
  heading?: string | null;
  head: string[];
  body: ExportCell[][];
  foot?: ExportCell[] | null;
}

export interface SummaryItem {
  label: string;
  value: string;
}

export interface ExportSpec {
  title: string;
  establishmentName: string;
  schoolYear: string;
  accentColor?: string | null;
  filterNote?: string | null;
  tables: ExportTable[];
  summary?: SummaryItem[] | null;
  signatures?: readonly string[] | null;
  iaLabel?: string | null;
  iefLabel?: string | null;
  excelPassword?: string | null;
}

// The establishment as a title names it.
export function establishmentTitle(name: string): string {
  return name === '' ? 'Établissement' : name;
}

// A list export's `filterNote`: "Filtré : " and the page's active filters in its order (null for
// one not in use), then the search, trimmed, when there is one; null when nothing filters.
export function filterNoteOf(filters: readonly (string | null)[], search: string): string | null {
  const needle = search.trim();
  const parts = [...filters, needle === '' ? null : `recherche « ${needle} »`].filter((part) => part !== null);
  return parts.length === 0 ? null : `Filtré : ${parts.join(' · ')}`;
}

export const signatureTitles: readonly string[] = ['Le Chef d\'établissement', 'L\'Intendant / Économe', 'Le Président du Conseil de gestion'];

export const defaultAccentColor = '#1f7a4d';

export const defaultExcelPassword = 'marvo-quisel';
