// What reads as one piece on screen never breaks across lines: an amount with its currency,
// a quantity × price, a date ("91 × 12 / 508 FCFA" would read as 91 × 12). Files keep
// formatAmount's plain text; only the screen wraps its pieces.
import type { ReactNode } from 'react';
import { formatAmount } from '../amounts';

export const oneLine = 'whitespace-nowrap';

export function OneLine({ children, className }: { children: ReactNode; className?: string }) {
  return <span className={className ? `${oneLine} ${className}` : oneLine}>{children}</span>;
}

export function Amount({ value, className }: { value: number; className?: string }) {
  return <OneLine className={className}>{formatAmount(value)}</OneLine>;
}

// A figure inside a text: a date (2025-03-12, 12/03/2025), or a number whose thousands are
// set apart by blanks, with a decimal part, a "× number" and a trailing "FCFA" or "%".
const number = String.raw`[-−+]?(?:\d{1,3}(?:[ \u00a0\u202f]\d{3})+|\d+)(?:[.,]\d+)?`;
const date = String.raw`\d{4}-\d{2}-\d{2}|\d{1,2}/\d{1,2}/\d{2,4}`;
const figure = new RegExp(String.raw`(?:${date}|${number}(?:[ \u00a0\u202f]?×[ \u00a0\u202f]?${number})?)(?:[ \u00a0\u202f](?:FCFA|%))?`, 'g');

// A text built elsewhere (an import's review line, an alert's detail): its figures are kept
// whole while the words between them wrap as usual.
export function FigureText({ text }: { text: string }) {
  const parts: ReactNode[] = [];
  let from = 0;
  for (const match of text.matchAll(figure)) {
    if (match.index > from) parts.push(text.slice(from, match.index));
    parts.push(
      <span key={match.index} className={oneLine}>
        {match[0]}
      </span>,
    );
    from = match.index + match[0].length;
  }
  if (from < text.length) parts.push(text.slice(from));
  return <>{parts}</>;
}
