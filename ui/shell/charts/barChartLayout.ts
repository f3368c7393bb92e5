// Measurements of the grouped bar chart, kept apart from the drawing so they can be checked.
import type { Series } from './valueText';

export const barSlot = 56;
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

export function barChartLayout(categories: readonly string[], series: readonly Series[], height: number): BarChartLayout {
  const maxValue = Math.max(1, ...series.flatMap((s) => s.values));
  const width = Math.max(280, barSlot * categories.length + 2 * side);
  const plotHeight = height - 34;
  const n = series.length;
  const barWidth = n >= 2 ? (barSlot * 0.62) / n : barSlot * 0.42;
  const groupWidth = n * barWidth + barGap * (n - 1);
  const baseline = top + plotHeight;

  const bars: BarShape[] = [];
  categories.forEach((_, i) => {
    const slotStart = side + barSlot * i;
    const firstBar = slotStart + (barSlot - groupWidth) / 2;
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
    labelXs: categories.map((_, i) => side + barSlot * i + barSlot / 2),
    labelY: height - 8,
  };
}
