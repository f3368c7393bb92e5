// The partnerships import of the Partenariats page: each row adds one partnership to the
// current school year.
import { partnerTypes } from '../../finance/partnerTypes';
import { api } from '../../shell/commands';
import { navItemFor } from '../../shell/navigation';
import { templateBuilder, optionalText } from './definitionParts';
import type {
  FieldTable, HeaderHint, ImportColumn, ImportDefinition, ImportTable, ParsedRow,
} from './importTypes';
import { fieldReader, matchOption } from './matching';

export interface PartnershipImportRecord {
  name: string;
  partner_type: string;
  intervention_domain: string | null;
  realization: string | null;
  comment: string | null;
}

const accent = navItemFor('partnerships').color;

const partnershipColumns: readonly ImportColumn[] = [
  { header: 'Partenaire', description: 'Nom du partenaire', required: true, example: 'Mairie de la commune' },
  {
    header: 'Type', description: 'Nature du partenariat', required: false,
    choices: partnerTypes.map((type) => type.label), example: 'Collectivité locale',
  },
  {
    header: "Domaine d'intervention", description: "Champ d'action du partenariat", required: false,
    example: 'Réhabilitation de salles de classe',
  },
  { header: 'Réalisation', description: 'Ce qui a été concrètement réalisé', required: false, example: 'Réfection de 2 salles' },
  { header: 'Commentaire', description: 'Remarques libres', required: false },
];

const fields = {
  name: { aliases: ['partenaire', 'nom'], defaultIndex: 0 },
  partner_type: { aliases: ['type'], defaultIndex: 1 },
  intervention_domain: { aliases: ["domaine d'intervention", 'domaine'], defaultIndex: 2 },
  realization: { aliases: ['realisation'], defaultIndex: 3 },
  comment: { aliases: ['commentaire', 'notes'], defaultIndex: 4 },
} satisfies FieldTable<string>;

export const partnershipHeaderHint: HeaderHint = (cells) =>
  cells.some((cell) => cell.includes('partenaire')) && cells.some((cell) => cell.includes('type'));

const typeOptions = partnerTypes.map((type) => ({ value: type.value, aliases: [type.label] }));

// Never a warning: an unknown type is "autre".
export function parsePartnershipRows(table: ImportTable): ParsedRow<PartnershipImportRecord>[] {
  const read = fieldReader(table.headerCols, fields);
  return table.rows.map((row) => {
    const cell = read(row);
    const value: PartnershipImportRecord = {
      name: cell.name,
      partner_type: matchOption(cell.partner_type, typeOptions, 'autre'),
      intervention_domain: optionalText(cell.intervention_domain),
      realization: optionalText(cell.realization),
      comment: optionalText(cell.comment),
    };
    const typeLabel = partnerTypes.find((type) => type.value === value.partner_type)?.label ?? value.partner_type;
    const detail = value.intervention_domain ? `${typeLabel} · ${value.intervention_domain}` : typeLabel;
    const errors = value.name === '' ? ['Nom du partenaire manquant'] : [];
    return { line: row.line, label: value.name, detail, value, errors, warnings: [] };
  });
}

export function partnershipImport(schoolYear: string): ImportDefinition<PartnershipImportRecord> {
  return {
    title: 'Importer des partenariats',
    accent,
    templateFileBaseName: `modele-partenariats-${schoolYear}`,
    columns: partnershipColumns,
    headerHint: partnershipHeaderHint,
    parseRows: parsePartnershipRows,
    importOne: async (record) => {
      await api.addPartnership(schoolYear, record);
    },
    buildTemplate: templateBuilder('Partenariats', accent, partnershipColumns),
  };
}
