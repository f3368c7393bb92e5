import type { ReactNode } from 'react';

// The bordered surface that holds a page's list: its table, or the line or state standing for it.
// A wide table scrolls sideways inside it.
export function Panel({ children }: { children: ReactNode }) {
  return <div className="overflow-x-auto border border-[var(--border)] bg-[var(--surface-1)]">{children}</div>;
}
