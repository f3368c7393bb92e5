// The equipment register's categories, in the order of the page's filter and form, of the
// dashboard's chart and of the reports' colours.
export const equipmentCategories = [
  'Patrimoine (bâtiments, terrains)',
  'Équipements',
  'Mobilier',
  'Matériel informatique',
  'Ressources pédagogiques',
  'Autre',
] as const;
