// The register's table: one row per record, the rows of one item (one per state) drawn as one
// block whose first row alone names it.
import { History, Pencil, Trash2 } from 'lucide-react';
import type { Equipment } from '../shell/records';
import { Badge, IconButton, oneLine } from '../shell/widgets';
import { equipmentStates, modeLabel } from './equipmentCategories';
import { continuesGroup } from './equipmentRows';

export interface EquipmentTableProps {
  rows: readonly Equipment[]; // the rows of the current table page
  categoryColor: (category: string) => string;
  onHistory: (record: Equipment) => void;
  onEdit: (record: Equipment) => void;
  onDelete: (record: Equipment) => void;
}

const headCell = 'px-4 py-3 text-left text-[0.75rem] font-semibold tracking-[0.025em] text-[var(--text-muted)] uppercase';
const cell = 'px-4 py-2.5 align-middle';

// A state outside the list shows as the first state.
function StateBadge({ state }: { state: string }) {
  const shown = equipmentStates.find((s) => s.value === state) ?? equipmentStates[0];
  return <Badge variant={shown.badge}>{shown.label}</Badge>;
}

export function EquipmentTable({ rows, categoryColor, onHistory, onEdit, onDelete }: EquipmentTableProps) {
  return (
    <table className="w-full border-collapse text-[0.875rem]">
      <thead className="border-b border-[var(--border)] bg-[var(--surface-2)]">
        <tr>
          <th className={headCell}>Désignation</th>
          <th className={headCell}>Catégorie</th>
          <th className={headCell}>Qté</th>
          <th className={headCell}>Emplacement</th>
          <th className={headCell}>Origine</th>
          <th className={headCell}>Acquis le</th>
          <th className={headCell}>État</th>
          <th className={`${headCell} text-right`}>Actions</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((r, i) => {
          const first = !continuesGroup(rows, i);
          const closesBlock = i === rows.length - 1 || !continuesGroup(rows, i + 1);
          const color = categoryColor(r.category);
          return (
            <tr key={r.id} className={closesBlock ? 'border-b border-[var(--border)]' : ''}>
              <td className={`${cell} font-medium text-[var(--text-primary)]`}>{first && r.name}</td>
              <td className={cell}>
                {first && (
                  <span className="inline-flex items-center gap-2" style={{ color }}>
                    <span className="size-2 shrink-0 rounded-full" style={{ background: color }} />
                    {r.category}
                  </span>
                )}
              </td>
              <td className={`${cell} tabular-nums`}>{r.quantity}</td>
              <td className={`${cell} text-[var(--text-secondary)]`}>{first && (r.location || '—')}</td>
              <td className={`${cell} text-[var(--text-secondary)]`}>
                {first && (
                  <>
                    {modeLabel(r.acquisition_mode)}
                    {r.source && <span className="text-[var(--text-muted)]"> · {r.source}</span>}
                  </>
                )}
              </td>
              <td className={`${cell} ${oneLine} text-[var(--text-secondary)] tabular-nums`}>
                {first && (r.acquisition_date || '—')}
              </td>
              <td className={`${cell} whitespace-nowrap`}>
                <StateBadge state={r.state} />
              </td>
              <td className={`${cell} text-right`}>
                <div className="inline-flex items-center gap-1">
                  <IconButton icon={<History size={16} />} title="Historique (mouvements, maintenance)" onClick={() => onHistory(r)} />
                  <IconButton icon={<Pencil size={16} />} title="Modifier" onClick={() => onEdit(r)} />
                  <IconButton icon={<Trash2 size={16} />} title="Retirer" variant="danger" onClick={() => onDelete(r)} />
                </div>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
