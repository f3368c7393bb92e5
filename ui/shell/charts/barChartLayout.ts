// Measurements of the grouped bar chart, kept apart from the drawing so they can be checked.
import { shortenLabel } from './shortenLabel';
import type { Series } from './valueText';

export const barSlot = 56;
// A category's text is set at 10 px; a character takes at most about 6.5 px of it in the
// fonts the page may get (DejaVu Sans is the widest), and neighbouring texts keep 8 px apart.
const labelCharacter = 6.5;
const labelGap = 8;
const top = 10;
const side = 8;
const barGap = 3;

export interface BarShape {
  category: number;
  series: number;
  value: number;
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface BarChartLayout {
  width: number;
  plotHeight: number;
  gridYs: number[];
  bars: BarShape[];
  labelXs: number[];
  labelY: number;
}

// 56 px a category, or more when its shortened text needs it, so that the texts under the bars
// never run into each other ("Patrimoine" beside "Équipemen…"); the bars keep their width.
export function slotWidth(categories: readonly string[]): number {
  const longest = Math.max(0, ...categories.map((category) => shortenLabel(category).length));
  return Math.max(barSlot, Math.ceil(longest * labelCharacter + labelGap));
}

export function barChartLayout(categories: readonly string[], series: readonly Series[], height: number): BarChartLayout {
  const maxValue = Math.max(1, ...series.flatMap((s) => s.values));
  const slot = slotWidth(categories);
  const width = Math.max(280, slot * categories.length + 2 * side);
  const plotHeight = height - 34;
  const n = series.length;
  const barWidth = n >= 2 ? (barSlot * 0.62) / n : barSlot * 0.42;
  const groupWidth = n * barWidth + barGap * (n - 1);
  const baseline = top + plotHeight;

  const bars: BarShape[] = [];
  categories.forEach((_, i) => {
    const slotStart = side + slot * i;
    const firstBar = slotStart + (slot - groupWidth) / 2;
    series.forEach((s, k) => {
      const value = s.values[i] ?? 0;
      // Bars rise from the baseline; a negative value by its size, a zero one still 1 px.
      const h = (Math.abs(value) / maxValue) * plotHeight;
      bars.push({ category: i, series: k, value, x: firstBar + k * (barWidth + barGap), y: baseline - h, width: barWidth, height: Math.max(1, h) });
    });
  });

  return {
    width,
    plotHeight,
    gridYs: [0, 0.5, 1].map((f) => top + plotHeight * (1 - f)),
    bars,
    labelXs: categories.map((_, i) => side + slot * i + slot / 2),
    labelY: height - 8,
  };
}
