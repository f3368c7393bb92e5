// The page ids and their navigation entries: label, icon and light and dark page colour.
import type { ReactElement } from 'react';
import {
  Archive, Bell, Boxes, FileText, Handshake, Landmark, LayoutDashboard, PiggyBank, Settings,
} from 'lucide-react';
import type { Theme } from './theme';

export type PageId =
  | 'dashboard' | 'equipment' | 'finances' | 'budget' | 'stock' | 'partnerships' | 'reports' | 'settings' | 'alerts';

export interface NavItem {
  id: PageId;
  label: string;
  icon: ReactElement;
  color: string;
  darkColor: string;
}

// The eight tabs, in order.
export const navItems: readonly NavItem[] = [
  { id: 'dashboard', label: 'Tableau de bord', icon: <LayoutDashboard size={16} />, color: '#495057', darkColor: '#b8bfcc' },
  { id: 'equipment', label: 'Matériel', icon: <Boxes size={16} />, color: '#8b5cf6', darkColor: '#a78bfa' },
  { id: 'finances', label: 'Finances', icon: <Landmark size={16} />, color: '#2a78d6', darkColor: '#60a5fa' },
  { id: 'budget', label: 'Budget', icon: <PiggyBank size={16} />, color: '#eb6834', darkColor: '#fb923c' },
  { id: 'stock', label: 'Stocks', icon: <Archive size={16} />, color: '#20a39e', darkColor: '#2dd4bf' },
  { id: 'partnerships', label: 'Partenariats', icon: <Handshake size={16} />, color: '#d6336c', darkColor: '#f472b6' },
  { id: 'reports', label: 'Rapports', icon: <FileText size={16} />, color: '#e34948', darkColor: '#f87171' },
  { id: 'settings', label: 'Paramètres', icon: <Settings size={16} />, color: '#52525b', darkColor: '#cbd5e1' },
];

// Reached from the alert bell only; it has no tab.
export const alertsNavItem: NavItem = {
  id: 'alerts', label: 'Alertes', icon: <Bell size={16} />, color: '#b45309', darkColor: '#fbbf24',
};

export function pageColor(item: NavItem, theme: Theme): string {
  return theme === 'dark' ? item.darkColor : item.color;
}

export function navItemFor(page: string): NavItem {
  if (page === 'alerts') return alertsNavItem;
  return navItems.find((item) => item.id === page) ?? navItems[0];
}
