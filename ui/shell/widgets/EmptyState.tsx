import type { ReactNode } from 'react';

export interface EmptyStateProps {
  icon?: ReactNode;
  title: string;
  description?: string;
}

// The placeholder of an empty or fully filtered list.
export function EmptyState({ icon, title, description }: EmptyStateProps) {
  return (
    <div className="flex flex-col items-center gap-2 py-16 text-center">
      {icon && <div className="mb-2 text-[var(--text-muted)]">{icon}</div>}
      <div className="font-semibold text-[var(--text-primary)]">{title}</div>
      {description && <p className="max-w-[24rem] text-[0.875rem] text-[var(--text-secondary)]">{description}</p>}
    </div>
  );
}
