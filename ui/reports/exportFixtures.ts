// Export descriptions for the builders' tests, and the files they make, written to a temporary
// folder for the readers that are not ours.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { frenchDateText } from '../shell/localDate';
import { signatureTitles, type ExportSpec, type ExportTable } from './exportSpec';

export const today = frenchDateText();

export function operationsTable(rows: number, heading: string | null = 'Recettes'): ExportTable {
  return {
    heading,
    head: ['Date', 'Catégorie', 'Montant'],
    body: Array.from({ length: rows }, (_, i) => [
      `2025-10-${String(1 + (i % 28)).padStart(2, '0')}`,
      `Ligne ${i + 1}`,
      i % 2 === 0 ? '1 235 FCFA' : 1234.5,
    ]),
    foot: ['Total', '', '9 999 FCFA'],
  };
}

export function reportSpec(overrides: Partial<ExportSpec> = {}): ExportSpec {
  return {
    title: 'Journal des opérations financières',
    establishmentName: 'Lycée de Thiès',
    schoolYear: '2025-2026',
    accentColor: '#2a78d6',
    filterNote: 'Filtré : Recettes · Caisse',
    tables: [operationsTable(3)],
    summary: [
      { label: 'Total recettes', value: '1 235 FCFA' },
      { label: 'Solde', value: '-250 FCFA' },
    ],
    signatures: signatureTitles,
    iaLabel: 'IA de Thiès',
    iefLabel: 'IEF de Thiès Ville',
    ...overrides,
  };
}

// A folder for the files of one test file; `write` puts the Base64 content into it.
export function fileFolder() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tiram-export-'));
  let count = 0;
  return {
    write(base64: string, extension: string): string {
      count += 1;
      const file = path.join(folder, `export-${count}.${extension}`);
      writeFileSync(file, Buffer.from(base64, 'base64'));
      return file;
    },
    remove: () => rmSync(folder, { recursive: true, force: true }),
  };
}
