import { useState, type CSSProperties, type ReactNode } from 'react';
import { LoaderCircle } from 'lucide-react';
import { contrastTextColor } from '../contrast';
import { tint } from '../tint';

export type IconButtonVariant = 'ghost' | 'solid' | 'danger';

export interface IconButtonProps {
  icon: ReactNode;
  onClick?: () => void;
  title: string;
  variant?: IconButtonVariant;
  size?: 'sm' | 'md' | 'lg';
  disabled?: boolean;
  color?: string;
  busy?: boolean; // its work runs: a turning circle in place of the icon
}

const sizes = { sm: '2rem', md: '2.25rem', lg: '2.5rem' };

// Colours by rule: a solid or ghost button with its own colour first, then the variant's look.
function colours(variant: IconButtonVariant, color: string | undefined, hovered: boolean): CSSProperties {
  if (variant === 'solid' && color)
    return { background: color, color: contrastTextColor(color), filter: hovered ? 'brightness(0.9)' : undefined };
  if (variant === 'ghost' && color) return { color, background: hovered ? tint(color) : 'transparent' };
  switch (variant) {
    case 'solid':
      return { color: 'var(--on-brand-fill)', background: hovered ? 'var(--accent-hover)' : 'var(--accent)' };
    case 'danger':
      return hovered
        ? { color: 'var(--critical)', background: 'color-mix(in oklab, var(--critical) 10%, transparent)' }
        : { color: 'var(--text-muted)', background: 'transparent' };
    case 'ghost':
      return hovered
        ? { color: 'var(--text-primary)', background: 'var(--surface-2)' }
        : { color: 'var(--text-muted)', background: 'transparent' };
  }
}

export function IconButton({ icon, onClick, title, variant = 'ghost', size = 'md', disabled = false, color, busy = false }: IconButtonProps) {
  const [hovered, setHovered] = useState(false);
  const side = sizes[size];
  return (
    <button
      type="button"
      onClick={onClick}
      title={title}
      aria-label={title}
      disabled={disabled}
      aria-busy={busy || undefined}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      style={{ width: side, height: side, ...colours(variant, color, hovered && !disabled) }}
      className="inline-flex shrink-0 items-center justify-center rounded-[0.375rem] transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] disabled:cursor-not-allowed disabled:opacity-50"
    >
      {busy ? <LoaderCircle size={16} className="animate-spin" aria-hidden="true" /> : icon}
    </button>
  );
}
