// A bar chart's category under its slot: a closing parenthesised part goes first, then the
// text is cut to 10 characters.
export function shortenLabel(text: string): string {
  const short = text.replace(/\s*\(.*\)\s*$/, '').trim();
  if (short.length <= 10) return short;
  return `${short.slice(0, 9).trimEnd()}…`;
}
