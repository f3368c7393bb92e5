// The wizard's figures and texts: counts of the reviewed rows, the status of a row, the
// progress of the save and the plurals of its buttons and result.
import type { ParsedRow } from './importTypes';

export interface ReviewCounts {
  ready: number; // rows without an error: the ones saved
  corrected: number; // ready rows with at least one warning
  ignored: number; // rows with an error
}

export function reviewCounts(rows: readonly ParsedRow<unknown>[]): ReviewCounts {
  const ready = rows.filter((row) => row.errors.length === 0);
  return {
    ready: ready.length,
    corrected: ready.filter((row) => row.warnings.length > 0).length,
    ignored: rows.length - ready.length,
  };
}

export type RowStatus = { kind: 'error' | 'warning' | 'ok'; text: string };

export function rowStatus(row: ParsedRow<unknown>): RowStatus {
  if (row.errors.length > 0) return { kind: 'error', text: row.errors.join(' ; ') };
  if (row.warnings.length > 0) return { kind: 'warning', text: row.warnings.join(' ; ') };
  return { kind: 'ok', text: 'OK' };
}

export const progressPercent = (done: number, total: number) => (total === 0 ? 0 : Math.round((done / total) * 100));

export const importButtonText = (ready: number) => `Importer ${ready} élément${ready > 1 ? 's' : ''}`;

export const importedText = (count: number) => (count > 1 ? `${count} éléments importés` : `${count} élément importé`);
