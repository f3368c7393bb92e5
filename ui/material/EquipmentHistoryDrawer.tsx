// The history of one equipment record: its movements and its maintenance operations, each tab
// with its form, filters and pages.
import { useState } from 'react';
import { ArrowLeftRight } from 'lucide-react';
import { api } from '../shell/commands';
import { LoadFailure } from '../shell/LoadFailure';
import type { Equipment, EquipmentMaintenance, EquipmentMovement } from '../shell/records';
import { usePageData } from '../shell/usePageData';
import { Drawer } from '../shell/widgets';
import { equipmentColor } from './equipmentRows';
import { MaintenanceTab } from './MaintenanceTab';
import { MovementsTab } from './MovementsTab';

export interface EquipmentHistoryDrawerProps {
  item: Equipment | null; // null: closed
  onClose: () => void;
  onChanged: () => void; // after every change, so that the page reloads the register
}

export function EquipmentHistoryDrawer({ item, onClose, onChanged }: EquipmentHistoryDrawerProps) {
  return (
    <Drawer
      open={item !== null}
      onClose={onClose}
      title={item ? `Historique — ${item.name}` : 'Historique'}
      icon={<ArrowLeftRight size={16} />}
      accent={equipmentColor}
    >
      {/* Another record starts afresh: its lists, forms, filters and expense post are never the
          former record's, even while its own lists load or after they fail to. A fresh copy of
          the same record (after a reload) keeps them. */}
      {item && <HistoryBody key={item.id} item={item} onChanged={onChanged} />}
    </Drawer>
  );
}

interface HistoryLists {
  movements: EquipmentMovement[];
  maintenance: EquipmentMaintenance[];
}

async function readHistory(equipmentId: string): Promise<HistoryLists> {
  const [movements, maintenance] = await Promise.all([
    api.listEquipmentMovements(equipmentId),
    api.listEquipmentMaintenance(equipmentId),
  ]);
  return { movements, maintenance };
}

type Tab = 'mouvements' | 'maintenance';

const tabs: ReadonlyArray<readonly [Tab, string]> = [
  ['mouvements', 'Mouvements'],
  ['maintenance', 'Maintenance'],
];

function HistoryBody({ item, onChanged }: { item: Equipment; onChanged: () => void }) {
  const [tab, setTab] = useState<Tab>('mouvements');
  const { data, error, reload } = usePageData(() => readHistory(item.id), item.id);
  const changed = () => {
    reload();
    onChanged();
  };
  const loading = data === null && error === null;

  return (
    <div className="flex flex-col gap-4">
      <div role="tablist" className="flex gap-4 border-b border-[var(--border)]">
        {tabs.map(([value, label]) => (
          <button
            key={value}
            type="button"
            role="tab"
            aria-selected={tab === value}
            onClick={() => setTab(value)}
            className={`-mb-px border-b-2 px-1 pb-2 text-[0.875rem] font-medium ${
              tab === value
                ? 'border-[var(--accent)] text-[var(--accent)]'
                : 'border-transparent text-[var(--text-secondary)] hover:text-[var(--text-primary)]'
            }`}
          >
            {label}
          </button>
        ))}
      </div>
      {error !== null && <LoadFailure message={`Échec du chargement de l'historique : ${error}`} onRetry={reload} />}
      {/* Both tabs stay mounted, so that a form half filled survives a look at the other tab. */}
      <div role="tabpanel" aria-label="Mouvements" hidden={tab !== 'mouvements'}>
        <MovementsTab item={item} movements={data?.movements ?? null} loading={loading} onChanged={changed} />
      </div>
      <div role="tabpanel" aria-label="Maintenance" hidden={tab !== 'maintenance'}>
        <MaintenanceTab item={item} operations={data?.maintenance ?? null} loading={loading} onChanged={changed} />
      </div>
    </div>
  );
}
