// The Partenariats page's pure work: chip counts, filters, the filter note and the export.
import { filterNoteOf, type ExportSpec } from '../reports/exportSpec';
import type { Partnership } from '../shell/records';
import { partnerTypeLabel, partnerTypes } from './partnerTypes';

export interface PartnershipFilter {
  type: string; // a partner type value, '' for all
  search: string; // as typed
}

// Over the whole loaded list, whatever the filters; a type outside the list counts only in the total.
export function partnerTypeCounts(list: readonly Partnership[]): { all: number; byType: Map<string, number> } {
  const byType = new Map(partnerTypes.map((type) => [type.value, 0]));
  for (const p of list) {
    const count = byType.get(p.partner_type);
    if (count !== undefined) byType.set(p.partner_type, count + 1);
  }
  return { all: list.length, byType };
}

// Plain lower-case comparison (accents count); the core's order is kept.
export function filterPartnerships(list: readonly Partnership[], { type, search }: PartnershipFilter): Partnership[] {
  const term = search.trim().toLowerCase();
  return list.filter((p) => {
    if (type !== '' && p.partner_type !== type) return false;
    if (term === '') return true;
    return [p.name, p.intervention_domain, p.realization].some((text) => (text ?? '').toLowerCase().includes(term));
  });
}

export function partnershipFilterNote({ type, search }: PartnershipFilter): string | null {
  return filterNoteOf([type !== '' ? `Type = ${partnerTypeLabel(type)}` : null], search);
}

const orDash = (text: string | null) => text ?? '—';

export interface PartnershipsExportInput {
  rows: readonly Partnership[]; // the filtered list, every page of it
  filter: PartnershipFilter;
  establishmentName: string;
  schoolYear: string;
  accentColor: string;
}

export function partnershipsExportSpec({ rows, filter, establishmentName, schoolYear, accentColor }: PartnershipsExportInput): ExportSpec {
  return {
    title: 'Partenariats',
    establishmentName,
    schoolYear,
    accentColor,
    filterNote: partnershipFilterNote(filter),
    tables: [
      {
        head: ['Partenaire', 'Type', "Domaine d'intervention", 'Réalisation', 'Commentaire'],
        body: rows.map((p) => [
          p.name, partnerTypeLabel(p.partner_type), orDash(p.intervention_domain), orDash(p.realization), orDash(p.comment),
        ]),
      },
    ],
    summary: [{ label: 'Partenariats exportés', value: String(rows.length) }],
  };
}
