const pad = (n: number) => String(n).padStart(2, '0');

// Today's date as the core checks it: the local calendar day, "%Y-%m-%d" (toISOString is UTC,
// which in the evening west of Greenwich is already tomorrow and refused as a future date).
export function localDateText(at: Date = new Date()): string {
  return `${at.getFullYear()}-${pad(at.getMonth() + 1)}-${pad(at.getDate())}`;
}

// The local day in the French short form, "13/12/2025", as reports print their edition date.
export function frenchDateText(at: Date = new Date()): string {
  return `${pad(at.getDate())}/${pad(at.getMonth() + 1)}/${at.getFullYear()}`;
}
