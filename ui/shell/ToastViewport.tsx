// The notification stack at the top centre of the window, oldest on top.
import { CircleCheck, Info, TriangleAlert, X, type LucideIcon } from 'lucide-react';
import { toastStore, type ToastVariant } from './toastStore';

const looks: Record<ToastVariant, { icon: LucideIcon; colour: string }> = {
  success: { icon: CircleCheck, colour: 'var(--good)' },
  error: { icon: TriangleAlert, colour: 'var(--critical)' },
  info: { icon: Info, colour: 'var(--accent)' },
};

export function ToastViewport() {
  const toasts = toastStore((state) => state.toasts);
  const dismiss = toastStore((state) => state.dismiss);
  if (toasts.length === 0) return null;
  return (
    <div className="fixed top-4 left-1/2 z-[200] flex w-full max-w-[28rem] -translate-x-1/2 flex-col gap-2 px-4">
      {toasts.map((toast) => {
        const { icon: Icon, colour } = looks[toast.variant];
        return (
          <div
            key={toast.id}
            role={toast.variant === 'error' ? 'alert' : 'status'}
            data-variant={toast.variant}
            className="flex items-center gap-3 rounded-[0.375rem] border border-[var(--border)] bg-[var(--surface-1)] py-2.5 pr-3 pl-2.5 shadow-xl [animation:tiram-banner-in_200ms_ease-out]"
          >
            <span
              className="flex size-8 shrink-0 items-center justify-center rounded-[0.375rem] text-[var(--on-brand-fill)]"
              style={{ background: colour }}
            >
              <Icon size={16} />
            </span>
            <span className="min-w-0 flex-1 text-[0.875rem] break-words text-[var(--text-primary)]">{toast.message}</span>
            <button
              type="button"
              title="Fermer"
              aria-label="Fermer"
              onClick={() => dismiss(toast.id)}
              className="shrink-0 text-[var(--text-muted)] hover:text-[var(--text-primary)]"
            >
              <X size={14} />
            </button>
          </div>
        );
      })}
    </div>
  );
}
