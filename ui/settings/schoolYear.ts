// The page's two school-year rules. A school year starts in October.

export function defaultSchoolYear(): string {
  const today = new Date();
  const year = today.getFullYear();
  const start = today.getMonth() >= 9 ? year : year - 1;
  return `${start}-${start + 1}`;
}

// Only "dddd-dddd" moves on (from the first number; the second is not read); any other text
// is returned unchanged.
export function nextSchoolYear(year: string): string {
  const match = /^(\d{4})-\d{4}$/.exec(year);
  if (!match) return year;
  const start = Number(match[1]) + 1;
  return `${start}-${start + 1}`;
}
