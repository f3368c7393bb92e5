import type { ReactNode } from 'react';

export interface QuickActionButtonProps {
  icon: ReactNode;
  label: string;
  color: string;
  onClick: () => void;
}

export function QuickActionButton({ icon, label, color, onClick }: QuickActionButtonProps) {
  return (
    <button
      type="button"
      onClick={onClick}
      className="flex items-center gap-2.5 rounded-md border border-[var(--border)] bg-[var(--surface-1)] px-4 py-3 text-left transition-colors hover:border-[var(--accent)] hover:bg-[var(--surface-2)]"
    >
      <span className="flex size-8 shrink-0 items-center justify-center rounded-md" style={{ color, background: `${color}1a` }}>
        {icon}
      </span>
      <span className="text-[0.875rem] font-medium text-[var(--text-primary)]">{label}</span>
    </button>
  );
}
