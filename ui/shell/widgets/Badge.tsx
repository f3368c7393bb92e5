import type { ReactNode } from 'react';

export type BadgeVariant = 'accent' | 'good' | 'warning' | 'critical' | 'neutral';

const looks: Record<BadgeVariant, string> = {
  accent: 'bg-[var(--accent)] text-[var(--on-brand-fill)]',
  good: 'bg-[var(--good)] text-[var(--on-brand-fill)]',
  warning: 'bg-[var(--warning-bg)] text-[var(--warning)]',
  critical: 'bg-[var(--critical)] text-[var(--on-brand-fill)]',
  neutral: 'bg-[var(--surface-2)] text-[var(--text-secondary)]',
};

export function Badge({ children, variant = 'accent' }: { children: ReactNode; variant?: BadgeVariant }) {
  return (
    <span className={`inline-flex items-center rounded-full px-2.5 py-0.5 text-[0.75rem] font-semibold ${looks[variant]}`}>
      {children}
    </span>
  );
}
