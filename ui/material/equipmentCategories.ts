// The equipment register's fixed lists, shared by the Matériel page, the dashboard, the alerts,
// the reports and the import. The categories, in the order of the page's filter and form, of the
// dashboard's chart and of the reports' colours.
export const equipmentCategories = [
  'Patrimoine (bâtiments, terrains)',
  'Équipements',
  'Mobilier',
  'Matériel informatique',
  'Ressources pédagogiques',
  'Autre',
] as const;

// The conditions of an equipment record, in the order of the page's rows and the import.
export const equipmentStates = [
  { value: 'bon', label: 'Bon état', badge: 'good' },
  { value: 'a_reparer', label: 'À réparer', badge: 'warning' },
  { value: 'hors_service', label: 'Hors service', badge: 'critical' },
] as const;

// How a record entered the register, with the caption and hint of its source field.
export const acquisitionModes = [
  { value: 'achat', label: 'Achat', sourceLabel: 'Fournisseur', sourcePlaceholder: 'Nom du fournisseur' },
  { value: 'pret', label: 'Prêt', sourceLabel: 'Prêté par', sourcePlaceholder: 'Nom du prêteur / partenaire' },
  { value: 'dotation', label: 'Dotation', sourceLabel: 'Organisme dotateur', sourcePlaceholder: 'État, collectivité...' },
  { value: 'don', label: 'Don', sourceLabel: 'Donateur', sourcePlaceholder: 'ONG, association, particulier...' },
] as const;
