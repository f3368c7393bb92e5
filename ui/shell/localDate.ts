// Today's date as the core checks it: the local calendar day, "%Y-%m-%d" (toISOString is UTC,
// which in the evening west of Greenwich is already tomorrow and refused as a future date).
export function localDateText(at: Date = new Date()): string {
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${at.getFullYear()}-${pad(at.getMonth() + 1)}-${pad(at.getDate())}`;
}
