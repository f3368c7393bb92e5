// Dates written in a file: year first (2025-10-01) or day first (1/10/25, 01-10-2025).
import { localDateText } from '../../shell/localDate';

const yearFirst = /^(\d{4})-(\d{1,2})-(\d{1,2})$/;
const dayFirst = /^(\d{1,2})[/-](\d{1,2})[/-](\d{2,4})$/;

const isLeap = (year: number) => (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;

function daysIn(year: number, month: number): number {
  if (month === 2) return isLeap(year) ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

// "YYYY-MM-DD", or null when the text is no real date in one of these forms. A day-first year
// below 100 is 20xx below 70, else 19xx.
export function parseImportDate(text: string): string | null {
  const trimmed = text.trim();
  let year: number;
  let month: number;
  let day: number;
  const byYear = yearFirst.exec(trimmed);
  const byDay = dayFirst.exec(trimmed);
  if (byYear) {
    [year, month, day] = [Number(byYear[1]), Number(byYear[2]), Number(byYear[3])];
    if (year < 100) return null;
  } else if (byDay) {
    [day, month, year] = [Number(byDay[1]), Number(byDay[2]), Number(byDay[3])];
    if (year < 100) year += year < 70 ? 2000 : 1900;
  } else return null;
  if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month)) return null;
  const pad = (n: number, width: number) => String(n).padStart(width, '0');
  return `${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

// Judged against the local day, as the core judges the dates it is sent.
export function isFutureDate(date: string, today: string = localDateText()): boolean {
  return date > today;
}
