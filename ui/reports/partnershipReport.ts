// The partnerships of the year: partner, type, domain and what was achieved.
import { csvLines, type CsvCell } from './csvRow';
import type { ExportSpec } from './exportSpec';
import { orElse, reportExportSpec, titleLine, type ReportInput } from './reportInput';

export function partnershipText(input: ReportInput): string {
  const lines = input.lists.partnerships.map((p) =>
    `  ${p.name} (${p.partner_type}) — ${orElse(p.intervention_domain, '—')} — réalisé : ${orElse(p.realization, '—')}`);
  return [titleLine('PARTENARIATS', input), '', ...lines].join('\n');
}

export function partnershipCsv(input: ReportInput): string {
  const rows: CsvCell[][] = [['Partenaire', 'Type', "Domaine d'intervention", 'Réalisation', 'Commentaire']];
  for (const p of input.lists.partnerships)
    rows.push([p.name, p.partner_type, p.intervention_domain ?? '', p.realization ?? '', p.comment ?? '']);
  return csvLines(rows);
}

export function partnershipSpec(input: ReportInput): ExportSpec {
  return reportExportSpec(input, 'Partenariats', [
    {
      head: ['Partenaire', 'Type', "Domaine d'intervention", 'Réalisation'],
      body: input.lists.partnerships.map((p) => [
        p.name, p.partner_type, orElse(p.intervention_domain, '—'), orElse(p.realization, '—'),
      ]),
    },
  ]);
}
