import type { ReactNode } from 'react';

// Centred on x, its bottom 8 px above y, within the chart's positioned box; the pointer passes through.
export function ChartTooltip({ x, y, children }: { x: number; y: number; children: ReactNode }) {
  return (
    <div
      className="pointer-events-none absolute z-10 rounded-[0.375rem] border border-[var(--border)] bg-[var(--surface-1)] px-2.5 py-1.5 text-[0.75rem] whitespace-nowrap shadow-lg"
      style={{ left: x, top: y, transform: 'translate(-50%, calc(-100% - 8px))' }}
    >
      {children}
    </div>
  );
}
