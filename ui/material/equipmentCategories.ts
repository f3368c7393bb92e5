// The equipment register's fixed lists, shared by the Matériel page, the dashboard, the alerts,
// the reports and the equipment import. The order of the categories is the order of the page's
// filter and form, of the dashboard's chart and of the reports' colours.
import type { BadgeVariant } from '../shell/widgets';

export const equipmentCategories = [
  'Patrimoine (bâtiments, terrains)',
  'Équipements',
  'Mobilier',
  'Matériel informatique',
  'Ressources pédagogiques',
  'Autre',
] as const;

export interface EquipmentState {
  value: string; // the stored `state`
  label: string;
  badge: BadgeVariant;
}

export const equipmentStates: readonly EquipmentState[] = [
  { value: 'bon', label: 'Bon état', badge: 'good' },
  { value: 'a_reparer', label: 'À réparer', badge: 'warning' },
  { value: 'hors_service', label: 'Hors service', badge: 'critical' },
];

export interface AcquisitionMode {
  value: string; // the stored `acquisition_mode`
  label: string;
  sourceLabel: string; // the caption of the source field
  sourcePlaceholder: string;
}

export const acquisitionModes: readonly AcquisitionMode[] = [
  { value: 'achat', label: 'Achat', sourceLabel: 'Fournisseur', sourcePlaceholder: 'Nom du fournisseur' },
  { value: 'pret', label: 'Prêt', sourceLabel: 'Prêté par', sourcePlaceholder: 'Nom du prêteur / partenaire' },
  { value: 'dotation', label: 'Dotation', sourceLabel: 'Organisme dotateur', sourcePlaceholder: 'État, collectivité...' },
  { value: 'don', label: 'Don', sourceLabel: 'Donateur', sourcePlaceholder: 'ONG, association, particulier...' },
];

// A stored value outside the list reads as itself.
export function stateLabel(state: string): string {
  return equipmentStates.find((s) => s.value === state)?.label ?? state;
}

export function modeLabel(mode: string): string {
  return acquisitionModes.find((m) => m.value === mode)?.label ?? mode;
}
