// One bar divided in proportion to counts, with a legend of counts and percentages.
export interface Segment {
  label: string;
  count: number;
  color: string;
}

// count / total × 100 to the nearest whole number, halves upward, without the float error
// that would turn 57 of 200 into 28.499… and round it down.
export function segmentPercent(count: number, total: number): number {
  return Math.floor((200 * count + total) / (2 * total));
}

export function SegmentBar({ segments }: { segments: readonly Segment[] }) {
  const total = segments.reduce((sum, s) => sum + s.count, 0);
  if (total === 0) return <p className="text-[0.875rem] text-[var(--text-muted)]">Aucune donnée.</p>;
  const parts = segments.filter((s) => s.count > 0);
  return (
    <div className="flex flex-col gap-3">
      <div className="flex h-4 w-full overflow-hidden rounded-full bg-[var(--surface-2)]">
        {parts.map((s, i) => (
          <div
            key={s.label}
            title={`${s.label} : ${s.count}`}
            className={`h-full ${i === 0 ? 'rounded-l-full' : ''} ${i === parts.length - 1 ? 'rounded-r-full' : ''}`}
            style={{ width: `${(s.count / total) * 100}%`, background: s.color }}
          />
        ))}
      </div>
      <ul className="flex flex-col gap-1.5 text-[0.75rem]">
        {segments.map((s) => (
          <li key={s.label} className="flex items-center justify-between gap-2">
            <span className="flex min-w-0 items-center gap-2 text-[var(--text-secondary)]">
              <span className="size-2 shrink-0 rounded-full" style={{ background: s.color }} />
              {s.label}
            </span>
            <span>
              <span className="font-medium text-[var(--text-primary)] tabular-nums">{s.count}</span>{' '}
              <span className="text-[var(--text-muted)]">({segmentPercent(s.count, total)}%)</span>
            </span>
          </li>
        ))}
      </ul>
    </div>
  );
}
