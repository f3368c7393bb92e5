// The partner types in their order, with their label and their colour in each theme: the
// Partenariats page's choices, chips and badges, its export and the partnerships import.
export const partnerTypes = [
  { value: 'collectivite_locale', label: 'Collectivité locale', color: '#2a78d6', darkColor: '#60a5fa' },
  { value: 'mecene', label: 'Mécène', color: '#d97706', darkColor: '#fbbf24' },
  { value: 'autre', label: 'Autre', color: '#8b5cf6', darkColor: '#a78bfa' },
] as const;
