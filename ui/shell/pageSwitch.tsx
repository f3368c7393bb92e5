// The one place that maps a page id to its page element. Each page takes what it needs from
// the shared stores; only the dashboard and the alerts page receive onNavigate.
import type { ReactElement } from 'react';
import type { PageId } from './navigation';
import { AlertsPage } from './alerts/AlertsPage';
import { DashboardPage } from './dashboard/DashboardPage';
import { StockPage } from '../material/StockPage';
import { PendingPage } from './PendingPage';
import { SettingsPage } from '../settings/SettingsPage';

export type Navigate = (page: PageId) => void;

const pages: Record<PageId, (onNavigate: Navigate) => ReactElement> = {
  dashboard: (onNavigate) => <DashboardPage onNavigate={onNavigate} />,
  equipment: () => <PendingPage />,
  finances: () => <PendingPage />,
  budget: () => <PendingPage />,
  stock: () => <StockPage />,
  partnerships: () => <PendingPage />,
  reports: () => <PendingPage />,
  settings: () => <SettingsPage />,
  alerts: (onNavigate) => <AlertsPage onNavigate={onNavigate} />,
};

export function pageElement(page: PageId, onNavigate: Navigate): ReactElement {
  return pages[page](onNavigate);
}
