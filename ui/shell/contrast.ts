// "#ffffff" or "#14171f", whichever reads better on a six-digit hex background
// (WCAG relative luminance; a tie goes to white).
export function contrastTextColor(background: string): string {
  const hex = background.replace('#', '');
  const [r, g, b] = [0, 2, 4].map((at) => {
    const c = parseInt(hex.slice(at, at + 2), 16) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  const luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const againstWhite = 1.05 / (luminance + 0.05);
  const againstBlack = (luminance + 0.05) / 0.05;
  return againstWhite >= againstBlack ? '#ffffff' : '#14171f';
}
