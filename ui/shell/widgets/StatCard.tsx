import type { ReactNode } from 'react';
import { useTheme } from '../theme';
import { tint } from '../tint';
import { oneLine } from './OneLine';
import { figureFontSize } from './statFigure';

export interface StatCardProps {
  label: string;
  value: ReactNode;
  icon: ReactNode;
  accent: string;
}

// A text or number value is set by statFigure's rules; any other node is drawn as given.
function Figure({ value }: { value: ReactNode }) {
  if (typeof value !== 'string' && typeof value !== 'number') return value;
  return (
    <span className={oneLine} style={{ fontSize: figureFontSize(String(value)) }}>
      {value}
    </span>
  );
}

export function StatCard({ label, value, icon, accent }: StatCardProps) {
  const dark = useTheme() === 'dark';
  return (
    <div className="flex items-center gap-3 border border-[var(--border)] bg-[var(--surface-1)] p-4">
      <span
        className="flex size-10 shrink-0 items-center justify-center rounded-[0.375rem]"
        style={{ background: tint(accent), color: dark ? `color-mix(in srgb, ${accent} 55%, white)` : accent }}
      >
        {icon}
      </span>
      <div className="@container min-w-0 flex-1">
        <div className="text-[1.25rem] leading-[1.25] font-bold text-[var(--text-primary)] tabular-nums">
          <Figure value={value} />
        </div>
        <div className="text-[0.75rem] text-[var(--text-muted)]">{label}</div>
      </div>
    </div>
  );
}
