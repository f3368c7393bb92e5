export interface LegendItem {
  label: string;
  color: string;
}

export function ChartLegend({ items }: { items: readonly LegendItem[] }) {
  return (
    <div className="flex flex-wrap gap-3 text-[0.75rem] text-[var(--text-secondary)]">
      {items.map((item) => (
        <span key={item.label} className="inline-flex items-center gap-1.5">
          <span className="size-2 shrink-0 rounded-full" style={{ background: item.color }} />
          {item.label}
        </span>
      ))}
    </div>
  );
}
