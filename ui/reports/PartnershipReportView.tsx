// The partnerships on screen: 12 per page, the partner above its domain and what was achieved.
import { clampPageIndex, pageCount, pageRows } from '../shell/paging';
import { Pager } from '../shell/widgets';
import { orElse, type ReportLists } from './reportInput';
import { reportPageSizes } from './reportPaging';
import type { ReportView } from './reportView';
import { MutedNote } from './reportViewParts';

export function PartnershipReportView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const partnerships = lists.partnerships;
  if (partnerships.length === 0) return <MutedNote>Aucun partenariat enregistré.</MutedNote>;
  const size = reportPageSizes.partnerships;
  const index = clampPageIndex(view.pages.partnerships, partnerships.length, size);
  return (
    <>
      <ul aria-label="Partenariats" className="flex flex-col text-[0.875rem]">
        {pageRows(partnerships, index, size).map((p) => (
          <li key={p.id} className="border-b border-[var(--border)] px-5 py-2">
            <div className="font-medium text-[var(--text-primary)]">{p.name}</div>
            <div className="text-[var(--text-muted)]">
              {orElse(p.intervention_domain, '—')} — {orElse(p.realization, '—')}
            </div>
          </li>
        ))}
      </ul>
      <Pager index={index} pages={pageCount(partnerships.length, size)} onChange={(i) => view.setPage('partnerships', i)} />
    </>
  );
}
