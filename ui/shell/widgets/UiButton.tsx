import type { ReactNode } from 'react';

export type UiButtonVariant = 'primary' | 'secondary' | 'ghost' | 'danger';

export interface UiButtonProps {
  children: ReactNode;
  onClick?: () => void;
  variant?: UiButtonVariant;
  size?: 'md' | 'sm';
  type?: 'button' | 'submit';
  disabled?: boolean;
  title?: string;
}

const variants: Record<UiButtonVariant, string> = {
  primary: 'bg-[var(--accent)] text-[var(--on-brand-fill)] enabled:hover:bg-[var(--accent-hover)]',
  secondary:
    'border border-[var(--border)] bg-[var(--surface-2)] text-[var(--text-primary)] enabled:hover:border-[var(--accent)]',
  ghost: 'text-[var(--text-secondary)] enabled:hover:bg-[var(--surface-2)] enabled:hover:text-[var(--text-primary)]',
  danger: 'bg-[var(--critical)] text-[var(--on-brand-fill)] enabled:hover:opacity-90',
};

const sizes = { md: 'px-4 py-2', sm: 'px-3 py-1.5' };

export function UiButton({
  children, onClick, variant = 'primary', size = 'md', type = 'button', disabled = false, title,
}: UiButtonProps) {
  return (
    <button
      type={type}
      onClick={onClick}
      disabled={disabled}
      title={title}
      className={`inline-flex items-center gap-2 rounded-lg text-[0.875rem] font-medium transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] disabled:cursor-not-allowed disabled:opacity-50 ${sizes[size]} ${variants[variant]}`}
    >
      {children}
    </button>
  );
}
