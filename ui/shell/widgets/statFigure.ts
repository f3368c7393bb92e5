// How a stat card sets its figure: the digits stay on one line and only a trailing unit
// ("FCFA") may go to the next, so "1 297 449" and "000 FCFA" never read as two figures; a
// figure too wide for its card at full size is drawn smaller rather than running out of it.

export interface FigureParts {
  figure: string;
  unit: string | null;
}

export function figureParts(value: string): FigureParts {
  const match = /^(.*\d)\s+(\D+)$/.exec(value);
  return match ? { figure: match[1], unit: match[2] } : { figure: value, unit: null };
}

// The figure's width in em, taken at the widest of the fonts the page may get (bold DejaVu
// Sans digits are 0.7 em, spaces 0.35 em).
function widthInEm(figure: string): number {
  let em = 0;
  for (const character of figure) em += /\d/.test(character) ? 0.7 : /\s/.test(character) ? 0.35 : 0.85;
  return em;
}

// The full 1.25 rem, or the size at which the figure fills its text column (a size container)
// exactly; undefined leaves the full size.
export function figureFontSize(figure: string): string | undefined {
  const em = widthInEm(figure);
  return em > 0 ? `min(1.25rem, ${(100 / em).toFixed(2)}cqi)` : undefined;
}
