// The "Guide de la vue" dialog of the page heading: the page's built-in guide in its colour.
import { X } from 'lucide-react';
import { navItemFor, type PageId } from './navigation';
import { pageGuides } from './pageGuides';

export interface GuideDialogProps {
  page: PageId;
  color: string;
  onClose: () => void;
}

export function GuideDialog({ page, color, onClose }: GuideDialogProps) {
  const item = navItemFor(page);
  const guide = pageGuides[page];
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
        <div className="overflow-y-auto px-6 py-5">
          <p className="mb-4 text-[14px] leading-5 text-[var(--text-secondary)]">{guide.intro}</p>
          <div className="flex flex-col gap-3">
            {guide.sections.map((section) => (
              <section key={section.heading}>
                <h3 className="text-[12px] leading-4 font-semibold tracking-[0.025em] uppercase" style={{ color }}>
                  {section.heading}
                </h3>
                <p className="mt-0.5 text-[14px] leading-5 text-[var(--text-secondary)]">{section.body}</p>
              </section>
            ))}
          </div>
        </div>
      </div>
    </div>
  );
}
