// The twelve months of a school year, October to September, and the month an operation
// counts in.

export interface SchoolMonth {
  key: string; // "YYYY-MM"
  label: string;
}

export const monthLabels = ['Jan', 'Fév', 'Mar', 'Avr', 'Mai', 'Juin', 'Juil', 'Août', 'Sep', 'Oct', 'Nov', 'Déc'];

// The start year is the number that opens the year's text; without one, or 0, this calendar year.
export function schoolYearMonths(schoolYear: string, today: Date = new Date()): SchoolMonth[] {
  const start = Number.parseInt(schoolYear.split('-')[0], 10) || today.getFullYear();
  return Array.from({ length: 12 }, (_, j) => {
    const month = ((9 + j) % 12) + 1;
    const year = month >= 10 ? start : start + 1;
    return { key: `${year}-${String(month).padStart(2, '0')}`, label: monthLabels[month - 1] };
  });
}

// Dates before the year count in October, after it in September (an empty date too counts
// in October: it sorts first).
export function monthKeyInSchoolYear(date: string, months: readonly SchoolMonth[]): string {
  const key = date.slice(0, 7);
  const first = months[0].key;
  const last = months[months.length - 1].key;
  if (key < first) return first;
  if (key > last) return last;
  return key;
}
