// Small pieces every import definition uses.
import type { ImportColumn } from './importTypes';

// An optional text field: trimmed already, and empty means absent.
export const optionalText = (text: string): string | null => (text === '' ? null : text);

// The template builder of a definition; the workbook writer is loaded on first use.
export function buildTemplateLater(sheetName: string, accent: string, columns: readonly ImportColumn[]) {
  return async (): Promise<string> => (await import('./importTemplate')).buildImportTemplate(sheetName, accent, columns);
}
