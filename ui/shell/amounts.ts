// The one text form of money on screen and in reports: whole FCFA, halves rounded up,
// thousands separated by plain spaces (text reports pad it, so no non-breaking space).
export function formatAmount(amount: number): string {
  const rounded = Math.round(amount); // halves go toward +infinity; -0.4 gives -0, shown unsigned
  const sign = rounded < 0 ? '-' : '';
  const digits = String(Math.abs(rounded)).replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
  return `${sign}${digits} FCFA`;
}

// A figure card's amount: "…" while it is not read (or could not be).
export function amountOrPending(amount: number | undefined): string {
  return amount === undefined ? '…' : formatAmount(amount);
}
