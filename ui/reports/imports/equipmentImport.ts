// The equipment import of the Matériel page: one file row gives up to three records, one per
// state with a quantity (bon, à réparer, hors service), saved one after the other.
import { acquisitionModes, equipmentCategories, equipmentStates } from '../../material/equipmentCategories';
import { api } from '../../shell/commands';
import { navItemFor } from '../../shell/navigation';
import { isStorable, outOfRangeMessage, readNumberText } from '../../shell/numberText';
import { templateBuilder, optionalText } from './definitionParts';
import { isFutureDate, parseImportDate } from './importDates';
import type {
  FieldTable, HeaderHint, ImportColumn, ImportDefinition, ImportTable, ParsedRow,
} from './importTypes';
import { fieldReader, matchOption } from './matching';

export interface EquipmentImportRecord {
  name: string;
  category: string;
  quantity: number;
  location: string | null;
  condition: string;
  acquisition_mode: string;
  source: string | null;
  acquisition_date: string | null;
  notes: string | null;
}

const accent = navItemFor('equipment').color;

export const equipmentColumns: readonly ImportColumn[] = [
  { header: 'Désignation', description: "Nom de l'élément", required: true, example: 'Chaises' },
  {
    header: 'Catégorie', description: 'Catégorie du patrimoine — texte libre accepté si absent de la liste',
    required: false, choices: equipmentCategories, example: 'Mobilier',
  },
  {
    header: 'Bon état', description: "Quantité en bon état — au moins un des 3 champs d'état doit être rempli",
    required: false, example: 45,
  },
  {
    header: 'À réparer', description: "Quantité à réparer — au moins un des 3 champs d'état doit être rempli",
    required: false, example: 4,
  },
  {
    header: 'Hors service', description: "Quantité hors service — au moins un des 3 champs d'état doit être rempli",
    required: false, example: 1,
  },
  { header: 'Emplacement', description: "Salle, bureau ou zone d'affectation", required: false, example: 'Salle des professeurs' },
  {
    header: "Mode d'acquisition", description: "Comment l'élément est entré dans le patrimoine", required: false,
    choices: acquisitionModes.map((mode) => mode.label), example: 'Achat',
  },
  {
    header: 'Source', description: "Fournisseur, prêteur, organisme dotateur ou donateur selon le mode d'acquisition",
    required: false, example: 'Librairie Mervan',
  },
  {
    header: "Date d'acquisition", description: "Date d'entrée dans le patrimoine (AAAA-MM-JJ ou JJ/MM/AAAA)",
    required: false, example: '2025-10-01',
  },
  { header: 'Notes', description: 'Remarques libres', required: false },
];

const fields = {
  name: { aliases: ['designation', 'nom', 'libelle'], defaultIndex: 0 },
  category: { aliases: ['categorie'], defaultIndex: 1 },
  qty_bon: { aliases: ['bon etat', 'bon'], defaultIndex: 2 },
  qty_a_reparer: { aliases: ['a reparer', 'reparer'], defaultIndex: 3 },
  qty_hors_service: { aliases: ['hors service', 'hs'], defaultIndex: 4 },
  location: { aliases: ['emplacement', 'affectation', 'lieu'], defaultIndex: 5 },
  acquisition_mode: { aliases: ["mode d'acquisition", 'mode', 'acquisition'], defaultIndex: 6 },
  source: { aliases: ['source', 'fournisseur'], defaultIndex: 7 },
  acquisition_date: { aliases: ["date d'acquisition", 'date'], defaultIndex: 8 },
  notes: { aliases: ['notes', 'remarques', 'observations'], defaultIndex: 9 },
} satisfies FieldTable<string>;

export const equipmentHeaderHint: HeaderHint = (cells) =>
  cells.some((cell) => cell.includes('designation') || cell.includes('libelle') || (cell.includes('nom') && !cell.includes('prenom')));

const modeOptions = acquisitionModes.map((mode) => ({ value: mode.value, aliases: [mode.label] }));

const quantityCells = [
  { field: 'qty_bon', state: equipmentStates[0] },
  { field: 'qty_a_reparer', state: equipmentStates[1] },
  { field: 'qty_hors_service', state: equipmentStates[2] },
] as const;

// A known category keeps its own spelling; any other text is a category of the user's own.
const categoryOptions = equipmentCategories.map((category) => ({ value: category, aliases: [] }));

function categoryOf(text: string): string {
  return matchOption(text, categoryOptions, text || equipmentCategories[0]);
}

// A whole number of units, halves upwards; null for a text that is no count, and 'too large'
// for a count the core would refuse to store.
function countOf(text: string): number | null | 'too large' {
  if (text === '') return 0;
  const reading = readNumberText(text);
  if (reading.kind !== 'number' || reading.value < 0) return null;
  const count = Math.round(reading.value);
  return isStorable(count) ? count : 'too large';
}

export function parseEquipmentRows(table: ImportTable): ParsedRow<EquipmentImportRecord[]>[] {
  const read = fieldReader(table.headerCols, fields);
  return table.rows.map((row): ParsedRow<EquipmentImportRecord[]> => {
    const cell = read(row);
    const errors: string[] = [];
    const warnings: string[] = [];
    if (cell.name === '') errors.push('Désignation manquante');
    const category = categoryOf(cell.category);

    const planned: { condition: string; label: string; quantity: number }[] = [];
    let allReadable = true;
    for (const { field, state } of quantityCells) {
      const quantity = countOf(cell[field]);
      if (quantity === null || quantity === 'too large') {
        allReadable = false;
        errors.push(
          quantity === null
            ? `Quantité "${state.label}" invalide ("${cell[field]}") — attendu un nombre entier positif`
            : outOfRangeMessage(`La quantité « ${state.label} »`),
        );
      } else if (quantity > 0) planned.push({ condition: state.value, label: state.label, quantity });
    }
    if (planned.length === 0 && allReadable) errors.push('Aucune quantité renseignée (Bon état / À réparer / Hors service)');

    let acquisitionDate: string | null = null;
    if (cell.acquisition_date !== '') {
      const date = parseImportDate(cell.acquisition_date);
      if (date === null) {
        warnings.push(`Date d'acquisition non reconnue ("${cell.acquisition_date}") — ignorée, à saisir manuellement ensuite`);
      } else if (isFutureDate(date)) {
        warnings.push(`Date d'acquisition dans le futur ("${cell.acquisition_date}") — ignorée`);
      } else acquisitionDate = date;
    }

    const location = optionalText(cell.location);
    const records = planned.map((plan) => ({
      name: cell.name,
      category,
      quantity: plan.quantity,
      location,
      condition: plan.condition,
      acquisition_mode: matchOption(cell.acquisition_mode, modeOptions, 'achat'),
      source: optionalText(cell.source),
      acquisition_date: acquisitionDate,
      notes: optionalText(cell.notes),
    }));
    const detail = [category, ...planned.map((plan) => `${plan.label} ${plan.quantity}`), location ?? '']
      .filter((part) => part !== '')
      .join(' · ');
    return { line: row.line, label: records[0]?.name ?? '', detail, value: records, errors, warnings };
  });
}

// The records of one row in order; the first refusal fails the row, those saved before stay.
async function importEquipmentRow(records: EquipmentImportRecord[]): Promise<void> {
  for (const record of records) await api.addEquipment(record);
}

export function equipmentImport(): ImportDefinition<EquipmentImportRecord[]> {
  return {
    title: 'Importer du matériel',
    accent,
    templateFileBaseName: 'modele-materiel',
    columns: equipmentColumns,
    headerHint: equipmentHeaderHint,
    parseRows: parseEquipmentRows,
    importOne: importEquipmentRow,
    buildTemplate: templateBuilder('Matériel', accent, equipmentColumns),
  };
}
