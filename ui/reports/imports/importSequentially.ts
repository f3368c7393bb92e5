// Saves the accepted rows one after the other, in file order: a failed row is noted with its
// line and the command's text, and the next row is tried; nothing already saved is undone.
import { errorText } from '../../shell/errorText';
import type { ImportOutcome } from './importTypes';

export async function importSequentially<V>(
  rows: readonly { line: number; value: V }[],
  importOne: (value: V) => Promise<void>,
  onProgress?: (done: number, total: number) => void,
): Promise<ImportOutcome> {
  const outcome: ImportOutcome = { succeeded: 0, failed: [] };
  for (const [index, row] of rows.entries()) {
    try {
      await importOne(row.value);
      outcome.succeeded++;
    } catch (error) {
      outcome.failed.push({ line: row.line, message: errorText(error) });
    }
    onProgress?.(index + 1, rows.length);
  }
  return outcome;
}
