import type { ReactNode } from 'react';
import { X } from 'lucide-react';
import { IconSquare } from './IconSquare';

export interface DrawerProps {
  open: boolean;
  onClose: () => void;
  title: ReactNode;
  icon?: ReactNode;
  accent?: string;
  size?: 'sm' | 'md' | 'lg' | 'xl';
  dismissible?: boolean;
  children?: ReactNode;
}

const widths = { sm: '24rem', md: '28rem', lg: '36rem', xl: '48rem' };

// A panel over the page from the right. Escape does not close it: a form's work is not lost
// to a stray key.
export function Drawer({ open, onClose, title, icon, accent, size = 'md', dismissible = true, children }: DrawerProps) {
  if (!open) return null;
  return (
    <div className="fixed inset-0 z-50 flex justify-end bg-black/30" onClick={dismissible ? onClose : undefined}>
      <div
        role="dialog"
        onClick={(event) => event.stopPropagation()}
        className="flex h-full w-full flex-col border-l border-[var(--border)] bg-[var(--surface-1)] shadow-2xl [animation:tiram-drawer-in_180ms_ease-out]"
        style={{ maxWidth: widths[size] }}
      >
        <header
          className="flex shrink-0 items-center gap-3 border-t-[3px] border-b border-b-[var(--border)] px-6 py-5"
          style={{ borderTopColor: accent ?? 'var(--accent)' }}
        >
          {icon && <IconSquare icon={icon} accent={accent} />}
          <h2 className="min-w-0 flex-1 truncate text-[1.125rem] font-semibold text-[var(--text-primary)]">{title}</h2>
          {dismissible && (
            <button
              type="button"
              title="Fermer"
              aria-label="Fermer"
              onClick={onClose}
              className="flex size-8 shrink-0 items-center justify-center rounded-[0.375rem] text-[var(--text-muted)] hover:bg-[var(--surface-2)] hover:text-[var(--text-primary)]"
            >
              <X size={18} />
            </button>
          )}
        </header>
        <div className="flex-1 overflow-y-auto p-6">{children}</div>
      </div>
    </div>
  );
}
