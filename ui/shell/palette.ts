// Colours of data values by their place in a list, for the pages' rows and series.

// Entries 8 to 15 are darker shades of entries 0 to 7.
export const lightPalette = [
  '#2a78d6', '#1baf7a', '#eda100', '#008300', '#4a3aa7', '#e34948', '#e87ba4', '#eb6834',
  '#184f95', '#127a53', '#8a6300', '#003d00', '#2e2470', '#a02b2a', '#a14e6d', '#a14a1c',
] as const;

export const darkPalette = [
  '#60a5fa', '#2dd4bf', '#fbbf24', '#4ade80', '#a78bfa', '#f87171', '#f472b6', '#fb923c',
] as const;

// Index of the value's first occurrence; an absent value takes 0.
function placeOf<T>(value: T, list: readonly T[]): number {
  return Math.max(0, list.indexOf(value));
}

export function paletteColor<T>(value: T, list: readonly T[]): string {
  return lightPalette[placeOf(value, list) % 16];
}

export function seriesColor<T>(value: T, list: readonly T[], dark = false): string {
  const index = placeOf(value, list) % 8;
  return dark ? darkPalette[index] : lightPalette[8 + index];
}
