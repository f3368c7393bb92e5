// Small pieces every import definition uses.
import { buildImportTemplate } from './importTemplate';
import type { ImportColumn } from './importTypes';

// An optional text field: trimmed already, and empty means absent.
export const optionalText = (text: string): string | null => (text === '' ? null : text);

// The template builder of a definition.
export function templateBuilder(sheetName: string, accent: string, columns: readonly ImportColumn[]) {
  return (): Promise<string> => buildImportTemplate(sheetName, accent, columns);
}
