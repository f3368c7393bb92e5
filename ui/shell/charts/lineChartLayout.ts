// Measurements of the line chart: points, paths and the zero level, apart from the drawing.
import type { Series } from './valueText';

const step = 52;
const top = 14;
const side = 12;

export interface LineChartLayout {
  width: number;
  plotHeight: number;
  xs: number[];
  zeroY: number;
  // Per series, one y per category.
  ys: number[][];
  paths: string[];
  // The single series' path closed on the zero line, for the filled area.
  areaPath: string | null;
  // Only every nth category is written under the axis.
  labelled: boolean[];
  labelY: number;
}

export function lineChartLayout(categories: readonly string[], series: readonly Series[], height: number): LineChartLayout {
  const n = categories.length;
  const width = Math.max(280, step * (n - 1) + 2 * side);
  const plotHeight = height - 38;
  const values = series.map((s) => categories.map((_, i) => s.values[i] ?? 0));
  const all = values.flat();
  const hi = Math.max(0, ...all);
  const lo = Math.min(0, ...all);
  const range = hi - lo || 1;
  const xOf = (i: number) => side + step * i;
  const yOf = (v: number) => top + plotHeight - ((v - lo) / range) * plotHeight;
  const xs = categories.map((_, i) => xOf(i));
  const ys = values.map((list) => list.map(yOf));
  const paths = ys.map((list) => list.map((y, i) => `${i === 0 ? 'M' : 'L'} ${xs[i]} ${y}`).join(' '));
  const zeroY = yOf(0);
  const areaPath =
    series.length === 1 && n > 0 ? `${paths[0]} L ${xs[n - 1]} ${zeroY} L ${xs[0]} ${zeroY} Z` : null;
  const every = Math.max(1, Math.ceil(n / 8));
  return {
    width,
    plotHeight,
    xs,
    zeroY,
    ys,
    paths,
    areaPath,
    labelled: categories.map((_, i) => i % every === 0),
    labelY: height - 8,
  };
}
