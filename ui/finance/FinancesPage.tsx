// The Finances page: the current school year's journal of income and expense operations, its
// totals and account balances, with the operation form, the filters, the exports and the import.
import { useMemo, useState } from 'react';
import { Building2, Landmark, Plus, TrendingDown, TrendingUp, Upload, Wallet } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { ImportWizard } from '../reports/imports/ImportWizard';
import type { ImportDefinition } from '../reports/imports/importTypes';
import { operationsImport, type OperationImportValue } from '../reports/imports/operationsImport';
import { settingsStore } from '../settings/settingsStore';
import { amountOrPending } from '../shell/amounts';
import { api } from '../shell/commands';
import { ListPanel } from '../shell/ListPanel';
import { localDateText } from '../shell/localDate';
import type { FinanceCategory, Rubrique, Transaction } from '../shell/records';
import { confirmedCall } from '../shell/reportedCall';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { useFilteredPaging } from '../shell/usePaging';
import { FilterChips, IconButton, SearchBox, StatCard, TextField } from '../shell/widgets';
import { financesAccent, moneyColors, rubriqueByLabel } from './financeConstants';
import { OperationDrawer } from './OperationDrawer';
import { filterOperations, kindCounts, noFilters, type KindFilter } from './operationFilters';
import { editOperationForm, newOperationForm, type OperationForm } from './operationForm';
import { operationsExportSpec } from './operationsExport';
import { OperationsTable } from './OperationsTable';
import { useFinancesData, type FinancesData } from './useFinancesData';

const pageSize = 10;

interface EditedLists {
  from: FinancesData;
  categories: FinanceCategory[];
  rubriques: Rubrique[];
}

// The form adds and removes categories and adds rubriques in place; the next load replaces
// the lists with the core's (sorted) ones.
function useEditedLists(data: FinancesData | null) {
  const [edited, setEdited] = useState<EditedLists | null>(null);
  const loaded = useMemo(() => data && { from: data, categories: data.categories, rubriques: data.rubriques }, [data]);
  const lists = edited && edited.from === data ? edited : loaded;
  const edit = (change: (lists: EditedLists) => Partial<EditedLists>) =>
    setEdited((was) => {
      const base = was && was.from === data ? was : loaded;
      return base && { ...base, ...change(base) };
    });
  return { lists, edit };
}

export function FinancesPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const { data, error, reload } = useFinancesData(schoolYear);
  const { lists, edit } = useEditedLists(data);
  const [form, setForm] = useState<OperationForm | null>(null); // the form as it opens; null: closed
  // Made at the click and kept until the wizard closes: it holds the categories known then,
  // and those its saves create. null: closed.
  const [operationsImporter, setOperationsImporter] = useState<ImportDefinition<OperationImportValue> | null>(null);
  const dark = useTheme() === 'dark';

  const operations = data?.operations ?? null;
  const { filters, changeFilters, shown: filtered, paging } = useFilteredPaging(operations, noFilters, filterOperations, pageSize);
  const counts = kindCounts(operations ?? []);
  const rubriques = useMemo(() => rubriqueByLabel(lists?.categories ?? []), [lists]);

  const remove = async (operation: Transaction) => {
    if (!(await confirmedCall('Supprimer cette opération ?', () => api.deleteTransaction(operation.id)))) return;
    toastStore.getState().push('Opération supprimée.', 'info');
    reload();
  };

  // Without this year's figures the cards say so rather than showing zeros.
  const count = (n: number) => (data ? String(n) : '…');
  const chips = [
    { value: 'all', label: `Toutes (${count(counts.all)})` },
    { value: 'recette', label: `Recettes (${count(counts.recette)})`, color: 'var(--good)' },
    { value: 'depense', label: `Dépenses (${count(counts.depense)})`, color: 'var(--critical)' },
  ];

  return (
    <div className="flex flex-col gap-5">
      <div className="grid grid-cols-2 gap-4 xl:grid-cols-4">
        <StatCard label="Recettes" value={amountOrPending(data?.summary.total_recettes)} icon={<TrendingUp size={20} />} accent={moneyColors.income} />
        <StatCard label="Dépenses" value={amountOrPending(data?.summary.total_depenses)} icon={<TrendingDown size={20} />} accent={moneyColors.expense} />
        <StatCard label="Solde caisse" value={amountOrPending(data?.summary.solde_caisse)} icon={<Wallet size={20} />} accent={moneyColors.cash} />
        <StatCard label="Solde banque" value={amountOrPending(data?.summary.solde_banque)} icon={<Building2 size={20} />} accent={moneyColors.bank} />
      </div>

      <div className="flex flex-wrap items-end gap-3 border border-[var(--border)] bg-[var(--surface-1)] p-4">
        <FilterChips
          label="Type d'opération"
          chips={chips}
          selected={filters.kind}
          onSelect={(kind) => changeFilters({ kind: kind as KindFilter })}
        />
        <SearchBox
          value={filters.search}
          onChange={(search) => changeFilters({ search })}
          placeholder="Rechercher une catégorie, une note, une pièce..."
        />
        <TextField label="Du" type="date" value={filters.from} onChange={(from) => changeFilters({ from })} />
        <TextField label="Au" type="date" value={filters.to} onChange={(to) => changeFilters({ to })} />
        <span className="pb-2 text-[0.875rem] text-[var(--text-muted)]">{count(filtered.length)} opération(s)</span>
        <div className="ml-auto flex items-center gap-2 pb-0.5">
          {data && (
            <ExportButtons
              spec={() =>
                operationsExportSpec({
                  operations: filtered,
                  filters,
                  summary: data.summary,
                  establishmentName: settingsStore.getState().settings.establishment_name,
                  schoolYear,
                })
              }
              fileBaseName={`operations-financieres-${schoolYear}`}
            />
          )}
          <IconButton
            icon={<Upload size={16} />}
            title="Importer depuis Excel/CSV"
            color={financesAccent}
            disabled={!lists}
            onClick={() =>
              lists && setOperationsImporter(operationsImport(schoolYear, { categories: lists.categories, rubriques: lists.rubriques }))
            }
          />
          <IconButton
            icon={<Plus size={18} />}
            title="Enregistrer une recette"
            variant="solid"
            color={financesAccent}
            disabled={!lists}
            onClick={() => lists && setForm(newOperationForm('recette', lists.categories, lists.rubriques, localDateText()))}
          />
          <IconButton
            icon={<Plus size={18} />}
            title="Enregistrer une dépense"
            variant="danger"
            disabled={!lists}
            onClick={() => lists && setForm(newOperationForm('depense', lists.categories, lists.rubriques, localDateText()))}
          />
        </div>
      </div>

      <ListPanel
        all={operations}
        error={error}
        failure="Échec du chargement des opérations"
        onRetry={reload}
        paging={paging}
        icon={<Landmark size={32} />}
        empty={{
          title: 'Aucune opération',
          description: "Enregistrez les recettes et dépenses de l'établissement pour suivre la caisse et la banque.",
        }}
        noMatch="Essayez un autre mot-clé ou changez de filtre."
      >
        <OperationsTable
          rows={paging.rows}
          rubriques={rubriques}
          dark={dark}
          onEdit={(operation) => lists && setForm(editOperationForm(operation, lists.categories))}
          onDelete={(operation) => void remove(operation)}
        />
      </ListPanel>

      {form && data && lists && (
        <OperationDrawer
          start={form}
          lists={{ ...data, categories: lists.categories, rubriques: lists.rubriques }}
          schoolYear={schoolYear}
          onClose={() => setForm(null)}
          onSaved={() => {
            setForm(null);
            reload();
          }}
          onCategoryAdded={(category) => edit((l) => ({ categories: [...l.categories, category] }))}
          onCategoryDeleted={(category) => edit((l) => ({ categories: l.categories.filter((c) => c.id !== category.id) }))}
          onRubriqueAdded={(rubrique) => edit((l) => ({ rubriques: [...l.rubriques, rubrique] }))}
        />
      )}
      {operationsImporter && (
        <ImportWizard
          open
          onClose={() => setOperationsImporter(null)}
          {...operationsImporter}
          onImported={reload}
        />
      )}
    </div>
  );
}
