import type { ReactNode } from 'react';
import { IconSquare } from './IconSquare';

export interface CardProps {
  title?: ReactNode;
  icon?: ReactNode;
  accent?: string;
  action?: ReactNode;
  outerClassName?: string;
  className?: string;
  children?: ReactNode;
}

export function Card({ title, icon, accent, action, outerClassName = '', className = '', children }: CardProps) {
  return (
    <section
      className={`overflow-hidden border border-[var(--border)] bg-[var(--surface-1)] shadow-sm ${outerClassName}`}
    >
      {title !== undefined && (
        <header className="flex items-center gap-2.5 border-b border-[var(--border)] px-5 py-4">
          {icon && <IconSquare icon={icon} accent={accent} />}
          <h2 className="min-w-0 flex-1 font-semibold text-[var(--text-primary)]">{title}</h2>
          {action}
        </header>
      )}
      <div className={className}>{children}</div>
    </section>
  );
}
