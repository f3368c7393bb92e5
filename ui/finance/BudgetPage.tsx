// The Budget page: the current school year's planned budget against what was received and
// spent, by income source and by expense post grouped by rubrique, with the carry-over of
// earlier years. A planned amount is stored each time its field loses the focus.
import { useMemo, useState } from 'react';
import { Gauge, PiggyBank, RefreshCw, Scale, TrendingDown, TrendingUp } from 'lucide-react';
import { ExportButtons } from '../reports/ExportButtons';
import { settingsStore } from '../settings/settingsStore';
import { formatAmount } from '../shell/amounts';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { LoadFailure } from '../shell/LoadFailure';
import { navItemFor } from '../shell/navigation';
import { notANumberMessage, readNumberText } from '../shell/numberText';
import { seriesColor } from '../shell/palette';
import type { BudgetLine, BudgetSummaryRow, FinanceCategory, Rubrique, Transaction } from '../shell/records';
import { reportedCall, useSingleRun } from '../shell/reportedCall';
import { sharedReads } from '../shell/sharedReads';
import { useTheme } from '../shell/theme';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { Amount, EmptyState, FilterChips, LoadingLine, Panel, SearchBox, StatCard, UiButton } from '../shell/widgets';
import { budgetExportSpec } from './budgetExport';
import {
  budgetFigures, budgetRowKey, executionRate, hasEarlierYear, percentText, rubriqueCounts, shownDepenseRows,
  shownRecetteRows,
} from './budgetFigures';
import { DepensesBudgetGroups, expenseColor } from './DepensesBudgetGroups';
import { officialRubriqueCodes } from './financeConstants';
import { PlannedAmountInput } from './PlannedAmountInput';
import { usePlannedDrafts } from './plannedDrafts';
import { incomeColor, RecettesBudgetTable } from './RecettesBudgetTable';

// The page's colour in the light theme, its accent in both themes.
const budgetAccentColor = navItemFor('budget').color;

interface BudgetLists {
  categories: FinanceCategory[];
  operations: Transaction[];
  lines: BudgetLine[];
  rubriques: Rubrique[];
  years: string[];
}

async function readBudgetLists(schoolYear: string): Promise<BudgetLists> {
  const [categories, operations, lines, rubriques, years] = await Promise.all([
    sharedReads.listFinanceCategories(),
    sharedReads.listTransactions(schoolYear),
    sharedReads.listBudgetLines(schoolYear),
    api.listRubriques(),
    api.listSchoolYears(),
  ]);
  return { categories, operations, lines, rubriques, years };
}

const plannedLabel = (row: BudgetSummaryRow) => `Prévu — ${row.category}`;

export function BudgetPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const establishmentName = settingsStore((state) => state.settings.establishment_name);
  const { data, error, reload } = usePageData(() => readBudgetLists(schoolYear), schoolYear);
  const drafts = usePlannedDrafts(schoolYear, data);
  const [search, setSearch] = useState('');
  const [rubrique, setRubrique] = useState('');
  const { running: recomputing, run } = useSingleRun();
  const dark = useTheme() === 'dark';
  const figures = useMemo(() => (data ? budgetFigures(data.categories, data.operations, data.lines) : null), [data]);

  if (error !== null) return <LoadFailure message={`Échec du chargement du budget : ${error}`} onRetry={reload} />;
  if (!data || !figures) return <LoadingLine />;
  if (data.categories.length === 0)
    return (
      <Panel>
        <EmptyState
          icon={<PiggyBank size={32} />}
          title="Aucune catégorie de recette ou dépense"
          description="Créez d'abord vos catégories depuis le module Finances, puis revenez ici pour leur affecter un budget prévisionnel."
        />
      </Panel>
    );

  const toasts = toastStore.getState();
  const { totals, rubriqueOf } = figures;
  const filter = { rubrique, search };
  const shownRecettes = shownRecetteRows(figures.recetteRows, search);
  const shownDepenses = shownDepenseRows(figures.depenseRows, rubriqueOf, data.rubriques, filter);
  const counts = rubriqueCounts(figures.depenseRows, rubriqueOf);

  // The text in the field (typed or shown) is read whole; an empty field stores 0.
  const commit = async (row: BudgetSummaryRow) => {
    const key = budgetRowKey(row);
    const text = drafts.textOf(key, row.planned_amount);
    const reading = readNumberText(text);
    if (reading.kind === 'invalid') {
      toasts.push(notANumberMessage(plannedLabel(row)), 'error');
      return;
    }
    const amount = reading.kind === 'number' ? reading.value : 0;
    if (!(await reportedCall(() => api.setBudgetLine(schoolYear, row.kind, row.category, amount), 'Échec de la mise à jour'))) return;
    drafts.committed(key, text);
    toasts.push('Budget mis à jour.', 'success');
    reload();
  };

  // The core's text alone, without the "<failure> :" a reported call would put before it.
  const recompute = () =>
    run(async () => {
      try {
        const amount = await api.recomputeReportANouveau(schoolYear);
        toasts.push(`Report recalculé : ${formatAmount(amount)}.`, 'success');
        reload();
      } catch (failure) {
        toasts.push(errorText(failure), 'error');
      }
    });

  const plannedField = (row: BudgetSummaryRow) => {
    const key = budgetRowKey(row);
    return (
      <PlannedAmountInput
        label={plannedLabel(row)}
        text={drafts.textOf(key, row.planned_amount)}
        onChange={(text) => drafts.edit(key, text)}
        onCommit={() => void commit(row)}
      />
    );
  };

  const exportSpec = () =>
    budgetExportSpec({
      shownRecettes, shownDepenses, rubriqueOf, totals, filter, establishmentName, schoolYear, accentColor: budgetAccentColor,
    });

  return (
    <div className="flex flex-col gap-4">
      <p className="text-[0.875rem] text-[var(--text-muted)]">
        Budget prévisionnel {schoolYear} — comparé au réalisé (somme des opérations déjà saisies dans chaque catégorie).
        Cliquez sur un montant prévu pour le modifier.
      </p>

      {hasEarlierYear(data.years, schoolYear) && (
        <div className="flex flex-wrap items-center gap-3 border border-[var(--border)] bg-[var(--surface-1)] px-4 py-3 text-[0.875rem]">
          <span className="text-[var(--text-primary)]">
            Report de l'année précédente : <Amount value={figures.carryOver} className="font-bold" />
          </span>
          <UiButton variant="secondary" size="sm" disabled={recomputing} onClick={() => void recompute()}>
            <RefreshCw size={14} />
            {recomputing ? 'Calcul...' : 'Recalculer le report'}
          </UiButton>
          <span className="text-[0.75rem] text-[var(--text-muted)]">
            À utiliser si des opérations de l'année passée ont été saisies ou corrigées après l'ouverture de cette année.
          </span>
        </div>
      )}

      <div className="grid grid-cols-2 gap-4 md:grid-cols-3 wide:grid-cols-5">
        <StatCard label="Prévu recettes" value={formatAmount(totals.plannedRecettes)} icon={<TrendingUp size={20} />} accent={incomeColor} />
        <StatCard label="Prévu dépenses" value={formatAmount(totals.plannedDepenses)} icon={<TrendingDown size={20} />} accent={expenseColor} />
        <StatCard
          label="Solde prévisionnel"
          value={formatAmount(totals.plannedRecettes - totals.plannedDepenses)}
          icon={<Scale size={20} />}
          accent={budgetAccentColor}
        />
        <StatCard
          label="Exécution recettes"
          value={percentText(executionRate(totals.actualRecettes, totals.plannedRecettes))}
          icon={<Gauge size={20} />}
          accent={incomeColor}
        />
        <StatCard
          label="Exécution dépenses"
          value={percentText(executionRate(totals.actualDepenses, totals.plannedDepenses))}
          icon={<Gauge size={20} />}
          accent={expenseColor}
        />
      </div>

      <FilterChips
        label="Rubriques"
        selected={rubrique}
        onSelect={setRubrique}
        chips={[
          { value: '', label: `Toutes les rubriques (${figures.depenseRows.length})`, color: budgetAccentColor },
          ...data.rubriques.map((r) => ({
            value: r.code,
            label: `${r.code} (${counts.get(r.code) ?? 0})`,
            title: r.title,
            color: seriesColor<string>(r.code, officialRubriqueCodes, dark),
          })),
        ]}
      />

      <div className="flex flex-wrap items-center gap-3">
        <SearchBox value={search} onChange={setSearch} placeholder="Rechercher une source, un poste, une rubrique..." />
        <div className="ml-auto">
          <ExportButtons spec={exportSpec} fileBaseName={`budget-previsionnel-${schoolYear}`} />
        </div>
      </div>

      <RecettesBudgetTable
        rows={shownRecettes}
        hasRows={figures.recetteRows.length > 0}
        rubriqueOf={rubriqueOf}
        committed={figures.committed}
        plannedField={plannedField}
        accent={budgetAccentColor}
      />
      <DepensesBudgetGroups
        rows={shownDepenses}
        hasRows={figures.depenseRows.length > 0}
        rubriqueOf={rubriqueOf}
        rubriques={data.rubriques}
        plannedField={plannedField}
        accent={budgetAccentColor}
      />
    </div>
  );
}
