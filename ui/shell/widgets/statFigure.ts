// How a stat card sets its figure: the figure with its unit ("1 297 449 000 FCFA") stays on
// one line, and one too wide for its card at full size is drawn smaller rather than running
// out of it or breaking. The card grids give each figure room enough that amounts up to the
// billions stay readable (see the pages' column breakpoints).

// Each character's width in em, taken at the widest of the sans-serif fonts the page may get
// in bold (DejaVu Sans; Liberation and Noto Sans are narrower): the characters of amounts and
// rates (blanks 0.35 em) at their own width, any other at a generous average.
const widths: Record<string, number> = { '-': 0.42, F: 0.69, C: 0.74, A: 0.78, '%': 1.01 };

function widthInEm(figure: string): number {
  let em = 0;
  for (const character of figure) em += /\d/.test(character) ? 0.7 : /\s/.test(character) ? 0.35 : (widths[character] ?? 0.85);
  return em;
}

// The full 1.25 rem, or the size at which the figure fills its text column (a size container)
// exactly; undefined leaves the full size.
export function figureFontSize(figure: string): string | undefined {
  const em = widthInEm(figure);
  return em > 0 ? `min(1.25rem, ${(100 / em).toFixed(2)}cqi)` : undefined;
}
