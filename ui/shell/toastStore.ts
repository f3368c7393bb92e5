// The page's notifications: pushed by the pages, shown by the viewport, each gone 5,000 ms
// after its push (or at once when closed).
import { create } from 'zustand';

export type ToastVariant = 'success' | 'error' | 'info';

export interface Toast {
  id: string;
  message: string;
  variant: ToastVariant;
}

interface ToastState {
  toasts: Toast[];
  push: (message: string, variant?: ToastVariant) => void;
  dismiss: (id: string) => void;
}

export const toastLifetimeMs = 5000;

export const toastStore = create<ToastState>()((set) => {
  const dismiss = (id: string) => set((state) => ({ toasts: state.toasts.filter((t) => t.id !== id) }));
  return {
    toasts: [],
    push: (message, variant = 'info') => {
      const id = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
      set((state) => ({ toasts: [...state.toasts, { id, message, variant }] }));
      // Never paused or prolonged; a toast already closed makes this a no-op.
      setTimeout(() => dismiss(id), toastLifetimeMs);
    },
    dismiss,
  };
});
