// One labelled horizontal bar per value, scaled against the largest value (at least 1).
import { oneLine } from '../widgets';
import { plainNumber, type ValueFormatter } from './valueText';

export interface BarItem {
  label: string;
  value: number;
}

export interface HorizontalBarsProps {
  items: readonly BarItem[];
  color: string;
  valueFormatter?: ValueFormatter;
}

// A bar never drops below 2 % of its track, so a zero still shows.
export function barPercent(value: number, maxValue: number): number {
  return Math.max(2, (value / maxValue) * 100);
}

export function HorizontalBars({ items, color, valueFormatter = plainNumber }: HorizontalBarsProps) {
  const maxValue = Math.max(1, ...items.map((item) => item.value));
  return (
    <div className="flex flex-col gap-2.5">
      {items.map((item, i) => (
        <div key={i} className="flex items-center gap-3 text-[0.75rem]">
          <span title={item.label} className="w-32 shrink-0 truncate text-[var(--text-secondary)]">
            {item.label}
          </span>
          <div className="h-4 min-w-0 flex-1 overflow-hidden rounded bg-[var(--surface-2)]">
            <div className="h-full rounded" style={{ width: `${barPercent(item.value, maxValue)}%`, background: color }} />
          </div>
          {/* At least 96 px, wider for an amount that would not fit: the track gives way. */}
          <span className={`min-w-24 shrink-0 text-right text-[var(--text-primary)] tabular-nums ${oneLine}`}>{valueFormatter(item.value)}</span>
        </div>
      ))}
    </div>
  );
}
