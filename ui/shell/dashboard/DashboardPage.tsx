// The first page: the current school year's key figures, eight charts and quick ways into the
// modules. It reads through the command layer and writes nothing.
import { useMemo, type ReactNode } from 'react';
import {
  Archive, Boxes, Building2, ChartPie, Handshake, Landmark, PiggyBank, Receipt, TrendingUp, Wallet, Wrench,
} from 'lucide-react';
import { moneyColors } from '../../finance/financeConstants';
import { stockCoverage } from '../../material/stockQuantities';
import { settingsStore } from '../../settings/settingsStore';
import { amountOrPending, formatAmount } from '../amounts';
import { BarChart, HorizontalBars, LineChart, SegmentBar } from '../charts';
import { LoadFailure } from '../LoadFailure';
import { navItemFor, pageColor, type PageId } from '../navigation';
import type { Navigate } from '../pageSwitch';
import { useTheme } from '../theme';
import { Card, StatCard } from '../widgets';
import {
  equipmentByCategory, equipmentStates, expenseBars, monthlyMoney, partnershipTypes, rubriqueRows,
} from './dashboardFigures';
import { QuickActionButton } from './QuickActionButton';
import { schoolYearMonths, type SchoolMonth } from './schoolYearMonths';
import { useDashboardData, type DashboardData } from './useDashboardData';

function Muted({ children }: { children: ReactNode }) {
  return <p className="text-[0.875rem] text-[var(--text-muted)]">{children}</p>;
}

interface ChartCardProps {
  title: string;
  icon: ReactNode;
  accent: string;
  outerClassName?: string;
  children: ReactNode;
}

function ChartCard({ title, icon, accent, outerClassName, children }: ChartCardProps) {
  return (
    <Card title={title} icon={icon} accent={accent} outerClassName={outerClassName} className="p-4">
      {children}
    </Card>
  );
}

type DashboardLists = Omit<DashboardData, 'schoolYear' | 'summary'>;

// Before the first answer the page shows the figures of empty lists (flat lines, empty texts).
const noLists: DashboardLists = { equipment: [], categories: [], operations: [], budgetLines: [], stockItems: [], partnerships: [] };

// Every figure of the page from one set of lists; none after a failed load.
function useFigures(data: DashboardLists | null, months: readonly SchoolMonth[]) {
  return useMemo(() => {
    if (!data) return null;
    return {
      money: monthlyMoney(data.operations, months),
      expenses: expenseBars(data.operations),
      rubriques: rubriqueRows(data.categories, data.operations, data.budgetLines),
      byCategory: equipmentByCategory(data.equipment),
      states: equipmentStates(data.equipment),
      coverage: stockCoverage(data.stockItems),
      partnerTypes: partnershipTypes(data.partnerships),
    };
  }, [data, months]);
}

export function DashboardPage({ onNavigate }: { onNavigate: Navigate }) {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const { data, error, reload } = useDashboardData(schoolYear);
  // The months follow the year of the figures shown, which may still be the former year's.
  const figuresYear = data?.schoolYear ?? schoolYear;
  const months = useMemo(() => schoolYearMonths(figuresYear), [figuresYear]);
  const figures = useFigures(data ?? (error === null ? noLists : null), months);
  const theme = useTheme();
  const colorOf = (page: PageId) => pageColor(navItemFor(page), theme);
  const equipmentColor = colorOf('equipment');
  const financesColor = colorOf('finances');
  const budgetColor = colorOf('budget');
  const stockColor = colorOf('stock');
  const partnershipsColor = colorOf('partnerships');
  const monthNames = months.map((m) => m.label);

  // After a failed load a card says its figures could not be read rather than showing zeros.
  const unavailable = <Muted>Données indisponibles.</Muted>;

  return (
    <div className="flex flex-col gap-6">
      {error !== null && (
        <LoadFailure message={`Échec du chargement du tableau de bord : ${error}`} onRetry={reload} />
      )}
      <div className="grid grid-cols-2 gap-4 lg:grid-cols-3 wide:grid-cols-5">
        <StatCard
          label="Matériel enregistré"
          value={data ? data.equipment.length : error === null ? 0 : '…'}
          icon={<Boxes size={20} />}
          accent={equipmentColor}
        />
        <StatCard label="Recettes" value={amountOrPending(data?.summary.total_recettes)} icon={<Landmark size={20} />} accent={moneyColors.income} />
        <StatCard label="Dépenses" value={amountOrPending(data?.summary.total_depenses)} icon={<PiggyBank size={20} />} accent={moneyColors.expense} />
        <StatCard label="Solde caisse" value={amountOrPending(data?.summary.solde_caisse)} icon={<Wallet size={20} />} accent={moneyColors.cash} />
        <StatCard label="Solde banque" value={amountOrPending(data?.summary.solde_banque)} icon={<Building2 size={20} />} accent={moneyColors.bank} />
      </div>

      <div className="grid grid-cols-1 gap-4 xl:grid-cols-2">
        <ChartCard title="Recettes et dépenses cumulées" icon={<TrendingUp size={16} />} accent={moneyColors.cash}>
          {figures ? (
            <LineChart
              categories={monthNames}
              series={[
                { label: 'Recettes cumulées', color: moneyColors.income, values: figures.money.cumulativeIncome },
                { label: 'Dépenses cumulées', color: moneyColors.expense, values: figures.money.cumulativeExpense },
              ]}
              valueFormatter={formatAmount}
            />
          ) : unavailable}
        </ChartCard>
        <ChartCard title="Trésorerie cumulée" icon={<TrendingUp size={16} />} accent={moneyColors.cash}>
          {figures ? (
            <LineChart
              categories={monthNames}
              series={[{ label: 'Solde', color: moneyColors.cash, values: figures.money.cumulativeBalance }]}
              valueFormatter={formatAmount}
            />
          ) : unavailable}
        </ChartCard>
      </div>

      <div className="grid grid-cols-1 gap-4 xl:grid-cols-2">
        <ChartCard title="Dépenses par catégorie" icon={<ChartPie size={16} />} accent={financesColor}>
          {!figures ? unavailable : figures.expenses.length === 0 ? (
            <Muted>Aucune dépense enregistrée.</Muted>
          ) : (
            <HorizontalBars items={figures.expenses} color={financesColor} valueFormatter={formatAmount} />
          )}
        </ChartCard>
        <ChartCard title="Budget — prévu vs réalisé par rubrique" icon={<PiggyBank size={16} />} accent={budgetColor}>
          {!figures ? unavailable : figures.rubriques.length === 0 ? (
            <Muted>Aucun budget prévisionnel renseigné.</Muted>
          ) : (
            <BarChart
              categories={figures.rubriques.map((r) => r.code)}
              series={[
                { label: 'Prévu', color: budgetColor, values: figures.rubriques.map((r) => r.planned) },
                { label: 'Réalisé', color: moneyColors.expense, values: figures.rubriques.map((r) => r.actual) },
              ]}
              valueFormatter={formatAmount}
            />
          )}
        </ChartCard>
      </div>

      <div className="grid grid-cols-1 gap-4 xl:grid-cols-3">
        <ChartCard title="Matériel par catégorie" icon={<Boxes size={16} />} accent={equipmentColor} outerClassName="xl:col-span-2">
          {!figures ? unavailable : figures.byCategory.length === 0 ? (
            <Muted>Aucun matériel enregistré.</Muted>
          ) : (
            <BarChart
              categories={figures.byCategory.map((c) => c.label)}
              series={[{ label: 'Éléments', color: equipmentColor, values: figures.byCategory.map((c) => c.value) }]}
            />
          )}
        </ChartCard>
        <ChartCard title="État du matériel" icon={<Wrench size={16} />} accent={equipmentColor}>
          {!figures ? unavailable : (
            <SegmentBar
              segments={[
                { label: 'Bon état', count: figures.states.bon, color: 'var(--good)' },
                { label: 'À réparer', count: figures.states.a_reparer, color: 'var(--warning)' },
                { label: 'Hors service', count: figures.states.hors_service, color: 'var(--critical)' },
              ]}
            />
          )}
        </ChartCard>
      </div>

      <div className="grid grid-cols-1 gap-4 xl:grid-cols-2">
        <ChartCard title="État des stocks" icon={<Archive size={16} />} accent={stockColor}>
          {!figures ? unavailable : (
            <SegmentBar
              segments={[
                { label: 'Couverts', count: figures.coverage.couvert, color: 'var(--good)' },
                { label: 'Manquants', count: figures.coverage.manquant, color: 'var(--critical)' },
              ]}
            />
          )}
        </ChartCard>
        <ChartCard title="Partenariats par type" icon={<Handshake size={16} />} accent={partnershipsColor}>
          {!figures ? unavailable : figures.partnerTypes.length === 0 ? (
            <Muted>Aucun partenariat enregistré.</Muted>
          ) : (
            <HorizontalBars items={figures.partnerTypes} color={partnershipsColor} />
          )}
        </ChartCard>
      </div>

      <div>
        <h2 className="mb-2 text-[0.75rem] font-medium tracking-[0.025em] text-[var(--text-muted)] uppercase">Actions rapides</h2>
        <div className="grid grid-cols-2 gap-3 md:grid-cols-3 lg:grid-cols-5">
          <QuickActionButton icon={<TrendingUp size={16} />} label="Nouvelle recette" color={financesColor} onClick={() => onNavigate('finances')} />
          <QuickActionButton icon={<Receipt size={16} />} label="Nouvelle dépense" color={financesColor} onClick={() => onNavigate('finances')} />
          <QuickActionButton icon={<Boxes size={16} />} label="Nouveau matériel" color={equipmentColor} onClick={() => onNavigate('equipment')} />
          <QuickActionButton icon={<Archive size={16} />} label="Mouvement de stock" color={stockColor} onClick={() => onNavigate('stock')} />
          <QuickActionButton icon={<Handshake size={16} />} label="Nouveau partenariat" color={partnershipsColor} onClick={() => onNavigate('partnerships')} />
        </div>
      </div>
    </div>
  );
}
