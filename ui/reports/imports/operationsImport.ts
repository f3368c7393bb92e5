// The operations import of the Finances page: each row records one income or expense in the
// current school year, creating its category first when the file names a new one (an income
// source freely, an expense post only under a rubrique the file names).
import { financeAccounts, paymentMethods } from '../../finance/financeConstants';
import { formatExactAmount } from '../../shell/amounts';
import { api } from '../../shell/commands';
import { navItemFor } from '../../shell/navigation';
import { isStorable, outOfRangeMessage, readNumberText } from '../../shell/numberText';
import type { FinanceCategory, Rubrique, Transaction } from '../../shell/records';
import { templateBuilder, optionalText } from './definitionParts';
import { isFutureDate, parseImportDate } from './importDates';
import type {
  FieldTable, HeaderHint, ImportColumn, ImportDefinition, ImportTable, ParsedRow,
} from './importTypes';
import { fieldReader, matchOption, normalizeHeader } from './matching';

// A row ready to record: the operation's own fields, and the rubrique of an expense post to
// create first.
export type OperationImportValue = Omit<Transaction, 'id' | 'school_year' | 'kind'> & {
  kind: 'recette' | 'depense';
  newCategoryRubrique: string | null;
};

const accent = navItemFor('finances').color;

export const operationColumns: readonly ImportColumn[] = [
  { header: 'Type', description: 'Recette ou Dépense', required: true, choices: ['Recette', 'Dépense'], example: 'Dépense' },
  {
    header: 'Catégorie',
    description:
      'Doit correspondre à une catégorie déjà existante dans Finances ; sinon une recette est créée automatiquement, et une dépense nécessite la colonne Rubrique',
    required: true, example: 'Fournitures scolaires',
  },
  { header: 'Montant', description: 'Montant en FCFA — nombre positif', required: true, example: 25000 },
  { header: 'Date', description: 'AAAA-MM-JJ ou JJ/MM/AAAA — jamais dans le futur', required: true, example: '2025-10-01' },
  {
    header: 'Moyen de paiement', description: "Comment l'opération a été réglée", required: false,
    choices: paymentMethods.map((method) => method.label), example: 'Espèces',
  },
  {
    header: 'Compte', description: 'Compte débité ou crédité', required: false,
    choices: financeAccounts.map((account) => account.label), example: 'Caisse',
  },
  { header: 'Quantité', description: 'Optionnel — pour un calcul quantité × prix unitaire', required: false },
  { header: 'Prix unitaire', description: 'Optionnel — FCFA', required: false },
  { header: 'N° de pièce', description: 'Numéro de reçu ou de pièce justificative (optionnel)', required: false },
  {
    header: 'Rubrique',
    description:
      'Uniquement si Catégorie (dépense) doit être créée — code (R1-R9...) ou intitulé de la rubrique du canevas',
    required: false,
  },
  {
    header: 'Financée par', description: 'Dépense uniquement — libellé d\'une source de recette existante (optionnel)',
    required: false,
  },
  { header: 'Note', description: 'Remarques libres', required: false },
];

const fields = {
  kind: { aliases: ['type'], defaultIndex: 0 },
  category: { aliases: ['categorie', 'poste', 'source'], defaultIndex: 1 },
  amount: { aliases: ['montant'], defaultIndex: 2 },
  date: { aliases: ['date'], defaultIndex: 3 },
  method: { aliases: ['moyen de paiement', 'moyen'], defaultIndex: 4 },
  account: { aliases: ['compte'], defaultIndex: 5 },
  quantity: { aliases: ['quantite', 'qte'], defaultIndex: 6 },
  unit_price: { aliases: ['prix unitaire'], defaultIndex: 7 },
  receipt_number: { aliases: ['n de piece', 'numero de piece', 'piece', 'recu'], defaultIndex: 8 },
  rubrique: { aliases: ['rubrique'], defaultIndex: 9 },
  funded_by: { aliases: ['financee par', 'finance par'], defaultIndex: 10 },
  note: { aliases: ['note', 'notes', 'remarques'], defaultIndex: 11 },
} satisfies FieldTable<string>;

const operationHeaderHint: HeaderHint = (cells) =>
  cells.some((cell) => cell.includes('type')) && cells.some((cell) => cell.includes('montant'));

const kindOptions = [
  { value: 'recette', aliases: ['recettes'] },
  { value: 'depense', aliases: ['depenses'] },
];

const methodOptions = paymentMethods.map((method) => ({ value: method.value, aliases: [method.label] }));
const accountOptions = financeAccounts.map((account) => ({ value: account.value, aliases: [account.label] }));

// The loaded finance categories (both kinds) and rubriques the rows are judged against.
export interface OperationsContext {
  categories: readonly FinanceCategory[];
  rubriques: readonly Rubrique[];
}

function kindOf(text: string): 'recette' | 'depense' | null {
  const kind = matchOption(text, kindOptions, '');
  return kind === 'recette' || kind === 'depense' ? kind : null;
}

// Empty gives null; a text that is no quantity, or a negative one, is dropped with a warning;
// one the core would refuse to store is an error.
function optionalQuantity(text: string, label: string, coreLabel: string, warnings: string[], errors: string[]): number | null {
  const reading = readNumberText(text);
  if (reading.kind === 'blank') return null;
  if (reading.kind === 'number' && reading.value >= 0) {
    if (isStorable(reading.value)) return reading.value;
    errors.push(outOfRangeMessage(coreLabel));
    return null;
  }
  warnings.push(`${label} invalide ("${text}") — ignoré`);
  return null;
}

export function parseOperationRows(table: ImportTable, { categories, rubriques }: OperationsContext): ParsedRow<OperationImportValue>[] {
  const read = fieldReader(table.headerCols, fields);
  const existing = (kind: string, text: string) =>
    categories.find((category) => category.kind === kind && normalizeHeader(category.label) === normalizeHeader(text));
  return table.rows.map((row) => {
    const cell = read(row);
    const errors: string[] = [];
    const warnings: string[] = [];

    const readKind = kindOf(cell.kind);
    if (readKind === null) errors.push(`Type invalide ("${cell.kind}") — attendu "Recette" ou "Dépense"`);
    const kind = readKind ?? 'depense';

    let category = cell.category;
    let newCategoryRubrique: string | null = null;
    if (category === '') errors.push('Catégorie manquante');
    else if (readKind !== null) {
      const known = existing(kind, category);
      if (known) category = known.label;
      else if (kind === 'recette') warnings.push(`Nouvelle source de financement créée automatiquement : « ${category} »`);
      else {
        const wanted = normalizeHeader(cell.rubrique);
        const rubrique = wanted === ''
          ? undefined
          : rubriques.find((r) => normalizeHeader(r.code) === wanted || normalizeHeader(r.title) === wanted);
        if (rubrique) {
          newCategoryRubrique = rubrique.code;
          warnings.push(`Nouveau poste de dépense créé automatiquement sous la rubrique ${rubrique.code} : « ${category} »`);
        } else {
          errors.push(
            `Catégorie de dépense inconnue ("${category}") — précisez une Rubrique valide (ex : R1) pour la créer, ou utilisez un libellé déjà existant`,
          );
        }
      }
    }

    let amount = 0;
    const amountReading = readNumberText(cell.amount);
    if (amountReading.kind === 'blank') errors.push('Montant manquant');
    else if (amountReading.kind === 'number' && amountReading.value > 0) {
      if (isStorable(amountReading.value)) amount = amountReading.value;
      else errors.push(outOfRangeMessage('Le montant'));
    } else errors.push(`Montant invalide ("${cell.amount}") — attendu un nombre positif`);

    let date = '';
    if (cell.date === '') errors.push('Date manquante');
    else {
      const parsed = parseImportDate(cell.date);
      if (parsed === null) errors.push(`Date invalide ("${cell.date}") — formats acceptés : AAAA-MM-JJ, JJ/MM/AAAA`);
      else if (isFutureDate(parsed)) errors.push(`Date dans le futur ("${cell.date}") — refusée`);
      else date = parsed;
    }

    const quantity = optionalQuantity(cell.quantity, 'Quantité', 'La quantité', warnings, errors);
    const unitPrice = optionalQuantity(cell.unit_price, 'Prix unitaire', 'Le prix unitaire', warnings, errors);

    let fundedBy: string | null = null;
    if (kind === 'depense' && cell.funded_by !== '') {
      const source = existing('recette', cell.funded_by);
      if (source) fundedBy = source.label;
      else warnings.push(`Source « ${cell.funded_by} » (Financée par) introuvable — ignorée, l'opération ne sera pas affectée`);
    }

    const kindLabel = readKind === null ? '?' : readKind === 'recette' ? 'Recette' : 'Dépense';
    const detail = [kindLabel, category === '' ? '?' : category, amount > 0 ? formatExactAmount(amount) : '', date]
      .filter((part) => part !== '')
      .join(' · ');
    const value: OperationImportValue = {
      kind,
      category,
      amount,
      transaction_date: date,
      method: matchOption(cell.method, methodOptions, 'especes'),
      note: optionalText(cell.note),
      receipt_number: optionalText(cell.receipt_number),
      quantity,
      unit_price: unitPrice,
      account: matchOption(cell.account, accountOptions, 'caisse'),
      funded_by_category: fundedBy,
      newCategoryRubrique,
    };
    return { line: row.line, label: category, detail, value, errors, warnings };
  });
}

const categoryKey = (kind: string, label: string) => `${kind}::${label}`;

// Made when the user opens the import: the categories known at that moment are the ones the
// rows are judged against, and the set of those the saves need not create.
export function operationsImport(schoolYear: string, context: OperationsContext): ImportDefinition<OperationImportValue> {
  const known = new Set(context.categories.map((category) => categoryKey(category.kind, category.label)));
  return {
    title: 'Importer des opérations',
    accent,
    templateFileBaseName: `modele-operations-${schoolYear}`,
    columns: operationColumns,
    headerHint: operationHeaderHint,
    parseRows: (table) => parseOperationRows(table, context),
    importOne: async (row) => {
      const key = categoryKey(row.kind, row.category);
      if (!known.has(key)) {
        await api.addFinanceCategory(row.kind, row.category, row.kind === 'depense' ? row.newCategoryRubrique : null);
        known.add(key);
      }
      await api.addTransaction(
        schoolYear, row.kind, row.category, row.amount, row.transaction_date, row.method, row.note, row.receipt_number,
        row.quantity, row.unit_price, row.account, row.kind === 'depense' ? row.funded_by_category : null,
      );
    },
    buildTemplate: templateBuilder('Opérations', accent, operationColumns),
  };
}
