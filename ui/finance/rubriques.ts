// The built-in rubrique codes (a copy of the core's table, in its order) and the map from an
// expense post's label to its rubrique, shared by the finance pages, the reports and the dashboard.
import type { FinanceCategory } from '../shell/records';

export const officialRubriqueCodes = ['R1', 'R2', 'R3', 'R4', 'R5', 'R6', 'R7', 'R8', 'R9'] as const;

// Income categories have no rubrique and stay out of the map; a later label wins.
export function rubriqueByLabel(categories: readonly FinanceCategory[]): Map<string, string> {
  const map = new Map<string, string>();
  for (const category of categories) if (category.rubrique) map.set(category.label, category.rubrique);
  return map;
}
