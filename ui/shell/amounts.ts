// The one text form of money on screen and in reports: whole FCFA, halves rounded up,
// thousands separated by plain spaces (text reports pad it, so no non-breaking space).
export function formatAmount(amount: number): string {
  const rounded = Math.round(amount); // halves go toward +infinity; -0.4 gives -0, shown unsigned
  const sign = rounded < 0 ? '-' : '';
  const digits = String(Math.abs(rounded)).replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
  return `${sign}${digits} FCFA`;
}

// An amount exactly as entered, as the French locale writes it on screen: narrow no-break spaces
// between thousands, a decimal comma, at most three decimals ("25 000,5 FCFA"). Where the value
// read from a file is shown before it is saved, it must not be rounded as formatAmount rounds.
const exactAmountFormat = new Intl.NumberFormat('fr-FR', { maximumFractionDigits: 3 });

export function formatExactAmount(amount: number): string {
  return `${exactAmountFormat.format(amount)} FCFA`;
}

// A figure card's amount: "…" while it is not read (or could not be).
export function amountOrPending(amount: number | undefined): string {
  return amount === undefined ? '…' : formatAmount(amount);
}
