// The partner types, in the order of the form, the chips and the export, with their colours in
// the light and the dark theme. The core stores any text; only these three are offered.
export interface PartnerType {
  value: string;
  label: string;
  color: string;
  darkColor: string;
}

export const partnerTypes: readonly PartnerType[] = [
  { value: 'collectivite_locale', label: 'Collectivité locale', color: '#2a78d6', darkColor: '#60a5fa' },
  { value: 'mecene', label: 'Mécène', color: '#d97706', darkColor: '#fbbf24' },
  { value: 'autre', label: 'Autre', color: '#8b5cf6', darkColor: '#a78bfa' },
];

function findPartnerType(value: string): PartnerType | undefined {
  return partnerTypes.find((type) => type.value === value);
}

// A stored type outside the list is drawn as "Autre".
export function partnerTypeLook(value: string): PartnerType {
  return findPartnerType(value) ?? partnerTypes[partnerTypes.length - 1];
}

// In texts (the export, the filter note) a type outside the list keeps its stored value.
export function partnerTypeLabel(value: string): string {
  return findPartnerType(value)?.label ?? value;
}
