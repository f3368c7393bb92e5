// One line per series over ordered categories, drawn as inline SVG; a single series is also
// filled down to the zero line.
import { useState } from 'react';
import { ChartLegend, ChartTooltip } from '../widgets';
import { lineChartLayout } from './lineChartLayout';
import { plainNumber, type Series, type ValueFormatter } from './valueText';

export interface LineChartProps {
  categories: readonly string[];
  series: readonly Series[];
  height?: number;
  valueFormatter?: ValueFormatter;
}

export function LineChart({ categories, series, height = 200, valueFormatter = plainNumber }: LineChartProps) {
  const [hovered, setHovered] = useState<number | null>(null);
  const layout = lineChartLayout(categories, series, height);
  const single = series.length === 1;
  const top = 14;

  return (
    <div className="flex flex-col gap-2">
      {series.length >= 2 && <ChartLegend items={series.map(({ label, color }) => ({ label, color }))} />}
      <div className="relative overflow-x-auto overflow-y-hidden">
        <svg width={layout.width} height={height} className="block">
          {single && (
            <defs>
              <linearGradient id="lineChartFill" x1="0" y1="0" x2="0" y2="1">
                <stop offset="0%" stopColor={series[0].color} stopOpacity={0.22} />
                <stop offset="100%" stopColor={series[0].color} stopOpacity={0} />
              </linearGradient>
            </defs>
          )}
          <line
            x1={12}
            x2={layout.width - 12}
            y1={layout.zeroY}
            y2={layout.zeroY}
            stroke="var(--text-muted)"
            strokeWidth={1}
            strokeDasharray="3 3"
          />
          {layout.areaPath && <path d={layout.areaPath} fill="url(#lineChartFill)" />}
          {series.map((s, k) => (
            <path
              key={s.label}
              d={layout.paths[k]}
              fill="none"
              stroke={s.color}
              strokeWidth={2}
              strokeLinejoin="round"
              strokeLinecap="round"
            />
          ))}
          {hovered !== null && (
            <line
              x1={layout.xs[hovered]}
              x2={layout.xs[hovered]}
              y1={top}
              y2={top + layout.plotHeight}
              stroke="var(--gridline)"
              strokeWidth={1}
            />
          )}
          {series.map((s, k) =>
            layout.xs.map((x, i) => (
              <circle
                key={`${k}-${i}`}
                cx={x}
                cy={layout.ys[k][i]}
                r={hovered === i ? 5 : 3}
                fill={s.color}
                stroke="var(--surface-1)"
                strokeWidth={1.5}
                onMouseEnter={() => setHovered(i)}
                onMouseLeave={() => setHovered(null)}
              />
            )),
          )}
          {categories.map((category, i) => (
            <text key={i} x={layout.xs[i]} y={layout.labelY} textAnchor="middle" fontSize={10} fill="var(--text-muted)">
              {layout.labelled[i] ? category : ''}
            </text>
          ))}
        </svg>
        {hovered !== null && hovered < categories.length && (
          <ChartTooltip x={layout.xs[hovered]} y={Math.min(...layout.ys.map((list) => list[hovered]))} width={layout.width}>
            <div className="font-medium text-[var(--text-primary)]">{categories[hovered]}</div>
            <div className="mt-1 flex flex-col gap-0.5 text-[var(--text-secondary)] tabular-nums">
              {series.map((s) => (
                <div key={s.label} className="flex items-center gap-1.5">
                  <span className="size-1.5 shrink-0 rounded-full" style={{ background: s.color }} />
                  {series.length >= 2 && `${s.label} : `}
                  {valueFormatter(s.values[hovered] ?? 0)}
                </div>
              ))}
            </div>
          </ChartTooltip>
        )}
      </div>
    </div>
  );
}
