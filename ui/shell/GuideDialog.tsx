// The "Guide de la vue" dialog of the page heading. The guides' texts are not written yet:
// the dialog says so instead of showing an empty body.
import { X } from 'lucide-react';
import { navItemFor, type PageId } from './navigation';

export interface GuideDialogProps {
  page: PageId;
  color: string;
  onClose: () => void;
}

export function GuideDialog({ page, color, onClose }: GuideDialogProps) {
  const item = navItemFor(page);
  return (
    <div className="fixed inset-0 z-50 flex items-center justify-center bg-[#00000066] p-4" onClick={onClose}>
      <div
        role="dialog"
        aria-label={`Guide de la vue ${item.label}`}
        onClick={(event) => event.stopPropagation()}
        className="flex max-h-[80vh] w-full max-w-[512px] flex-col overflow-hidden bg-[var(--surface-1)] shadow-2xl"
      >
        <header
          className="flex items-center gap-3 border-t-[3px] border-b border-b-[var(--border)] px-6 py-4"
          style={{ borderTopColor: color }}
        >
          <span
            className="flex size-9 shrink-0 items-center justify-center rounded-[6px]"
            style={{ color, background: `${color}1a` }}
          >
            {item.icon}
          </span>
          <div className="min-w-0 flex-1">
            <div className="text-[16px] leading-6 font-semibold text-[var(--text-primary)]">{item.label}</div>
            <div className="text-[12px] leading-4 text-[var(--text-muted)]">Guide de la vue</div>
          </div>
          <button
            type="button"
            onClick={onClose}
            className="flex size-8 shrink-0 items-center justify-center rounded-[6px] text-[var(--text-muted)] hover:bg-[var(--surface-2)] hover:text-[var(--text-primary)]"
          >
            <X size={16} />
          </button>
        </header>
        <div className="overflow-y-auto px-6 py-5 text-[14px] leading-5 text-[var(--text-secondary)]">
          Le guide de cette vue n'est pas encore rédigé.
        </div>
      </div>
    </div>
  );
}
