// One page of the partnership register: partner, type pill, domain, realization and actions.
import { Pencil, Trash2 } from 'lucide-react';
import { orElse } from '../reports/reportInput';
import type { Partnership } from '../shell/records';
import { useTheme } from '../shell/theme';
import { IconButton } from '../shell/widgets';
import { partnerTypeLook } from './partnerTypes';

const headCell = 'px-4 py-2.5 text-left text-[0.75rem] font-medium text-[var(--text-muted)]';
const bodyCell = 'px-4 py-2.5 text-[0.875rem] text-[var(--text-primary)]';

function TypePill({ value }: { value: string }) {
  const type = partnerTypeLook(value);
  const color = useTheme() === 'dark' ? type.darkColor : type.color;
  return (
    <span className="inline-flex rounded-full px-2.5 py-0.5 text-[0.75rem] font-semibold" style={{ color, background: `${color}1a` }}>
      {type.label}
    </span>
  );
}

export interface PartnershipTableProps {
  rows: readonly Partnership[];
  onEdit: (p: Partnership) => void;
  onDelete: (p: Partnership) => void;
}

export function PartnershipTable({ rows, onEdit, onDelete }: PartnershipTableProps) {
  return (
    <table className="w-full">
      <thead className="border-b border-[var(--border)]">
        <tr>
          <th className={headCell}>Partenaire</th>
          <th className={headCell}>Type</th>
          <th className={headCell}>Domaine d'intervention</th>
          <th className={headCell}>Réalisation</th>
          <th className={`${headCell} text-right`}>Actions</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((p) => (
          <tr key={p.id} className="border-b border-[var(--border)] last:border-b-0">
            <td className={`${bodyCell} font-medium`}>{p.name}</td>
            <td className={bodyCell}>
              <TypePill value={p.partner_type} />
            </td>
            <td className={bodyCell}>{orElse(p.intervention_domain, '—')}</td>
            <td className={bodyCell}>{orElse(p.realization, '—')}</td>
            <td className={`${bodyCell} text-right whitespace-nowrap`}>
              <IconButton icon={<Pencil size={16} />} title="Modifier" onClick={() => onEdit(p)} />
              <IconButton icon={<Trash2 size={16} />} title="Supprimer" variant="danger" onClick={() => onDelete(p)} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
