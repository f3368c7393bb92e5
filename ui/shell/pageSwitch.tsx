// The one place that maps a page id to its page element. Each page takes what it needs from
// the shared stores; only the dashboard and the alerts page receive onNavigate.
import type { ReactElement } from 'react';
import { BudgetPage } from '../finance/BudgetPage';
import { FinancesPage } from '../finance/FinancesPage';
import { PartnershipsPage } from '../finance/PartnershipsPage';
import { EquipmentPage } from '../material/EquipmentPage';
import { StockPage } from '../material/StockPage';
import { ReportsPage } from '../reports/ReportsPage';
import { SettingsPage } from '../settings/SettingsPage';
import { AlertsPage } from './alerts/AlertsPage';
import { DashboardPage } from './dashboard/DashboardPage';
import type { PageId } from './navigation';

export type Navigate = (page: PageId) => void;

const pages: Record<PageId, (onNavigate: Navigate) => ReactElement> = {
  dashboard: (onNavigate) => <DashboardPage onNavigate={onNavigate} />,
  equipment: () => <EquipmentPage />,
  finances: () => <FinancesPage />,
  budget: () => <BudgetPage />,
  stock: () => <StockPage />,
  partnerships: () => <PartnershipsPage />,
  reports: () => <ReportsPage />,
  settings: () => <SettingsPage />,
  alerts: (onNavigate) => <AlertsPage onNavigate={onNavigate} />,
};

export function pageElement(page: PageId, onNavigate: Navigate): ReactElement {
  return pages[page](onNavigate);
}
