// Grouped vertical bars, one group per category, drawn as inline SVG.
import { useState } from 'react';
import { ChartLegend, ChartTooltip } from '../widgets';
import { barChartLayout } from './barChartLayout';
import { shortenLabel } from './shortenLabel';
import { plainNumber, type Series, type ValueFormatter } from './valueText';

export interface BarChartProps {
  categories: readonly string[];
  series: readonly Series[];
  height?: number;
  valueFormatter?: ValueFormatter;
}

interface Hovered {
  category: number;
  series: number;
  x: number;
  y: number;
}

export function BarChart({ categories, series, height = 200, valueFormatter = plainNumber }: BarChartProps) {
  const [hovered, setHovered] = useState<Hovered | null>(null);
  const layout = barChartLayout(categories, series, height);
  const shown = hovered && series[hovered.series];

  return (
    <div className="flex flex-col gap-2">
      {series.length >= 2 && <ChartLegend items={series.map(({ label, color }) => ({ label, color }))} />}
      <div className="relative overflow-x-auto overflow-y-hidden">
        <svg width={layout.width} height={height} className="block">
          {layout.gridYs.map((y) => (
            <line key={y} x1={8} x2={layout.width - 8} y1={y} y2={y} stroke="var(--gridline)" strokeWidth={1} />
          ))}
          {layout.bars.map((bar) => {
            const over = hovered?.category === bar.category && hovered.series === bar.series;
            return (
              <rect
                key={`${bar.category}-${bar.series}`}
                x={bar.x}
                y={bar.y}
                width={bar.width}
                height={bar.height}
                rx={3}
                fill={series[bar.series].color}
                opacity={over ? 1 : 0.88}
                onMouseEnter={() => setHovered({ category: bar.category, series: bar.series, x: bar.x + bar.width / 2, y: bar.y })}
                onMouseLeave={() => setHovered(null)}
              />
            );
          })}
          {categories.map((category, i) => (
            <text key={i} x={layout.labelXs[i]} y={layout.labelY} textAnchor="middle" fontSize={10} fill="var(--text-muted)">
              <title>{category}</title>
              {shortenLabel(category)}
            </text>
          ))}
        </svg>
        {hovered && shown && (
          <ChartTooltip x={hovered.x} y={hovered.y} width={layout.width}>
            <span className="font-medium text-[var(--text-primary)]">{shown.label}</span>
            <span className="ml-1.5 text-[var(--text-secondary)] tabular-nums">
              {categories[hovered.category]} · {valueFormatter(shown.values[hovered.category] ?? 0)}
            </span>
          </ChartTooltip>
        )}
      </div>
    </div>
  );
}
