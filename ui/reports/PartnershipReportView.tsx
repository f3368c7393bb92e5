// The partnerships on screen: 12 per page, the partner above its domain and what was achieved.
import { orElse, type ReportLists } from './reportInput';
import { reportPaging } from './reportPaging';
import type { ReportView } from './reportView';
import { MutedNote, PagedList } from './reportViewParts';

export function PartnershipReportView({ lists, view }: { lists: ReportLists; view: ReportView }) {
  const partnerships = lists.partnerships;
  if (partnerships.length === 0) return <MutedNote>Aucun partenariat enregistré.</MutedNote>;
  return (
    <PagedList label="Partenariats" paging={reportPaging(view, 'partnerships', partnerships)}>
      {(p) => (
        <li key={p.id} className="border-b border-[var(--border)] px-5 py-2">
          <div className="font-medium text-[var(--text-primary)]">{p.name}</div>
          <div className="text-[var(--text-muted)]">
            {orElse(p.intervention_domain, '—')} — {orElse(p.realization, '—')}
          </div>
        </li>
      )}
    </PagedList>
  );
}
