// The "Maintenance" tab of the history: record an intervention (a cost above zero also writes
// its expense under "Maintenance/entretien") and list the record's interventions by date.
import { useMemo, useState } from 'react';
import { Wrench } from 'lucide-react';
import { financeAccounts } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { localDateText } from '../shell/localDate';
import type { Equipment, EquipmentMaintenance } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { usePaging } from '../shell/usePaging';
import { SelectField, TextField, UiButton } from '../shell/widgets';
import { HistoryList } from './HistoryList';
import { filterMaintenance, historyPageSize, maintenanceExpense, readMaintenanceCost } from './historyRows';

export interface MaintenanceTabProps {
  item: Equipment;
  operations: EquipmentMaintenance[] | null; // null: not read
  loading: boolean;
  onChanged: () => void;
}

const accountOptions = financeAccounts.map((a) => ({ value: a.value, label: a.label }));

export function MaintenanceTab({ item, operations, loading, onChanged }: MaintenanceTabProps) {
  const [date, setDate] = useState(localDateText);
  const [description, setDescription] = useState('');
  const [cost, setCost] = useState('');
  const [account, setAccount] = useState('caisse');
  const [saving, setSaving] = useState(false);
  const [range, setRange] = useState({ from: '', to: '' });

  const shown = useMemo(() => filterMaintenance(operations ?? [], range), [operations, range]);
  const paging = usePaging(shown, historyPageSize);
  const expense = maintenanceExpense(cost);
  const toasts = toastStore.getState();

  async function record() {
    if (description.trim() === '') return toasts.push("Décrivez l'intervention.", 'error');
    const reading = readMaintenanceCost(cost);
    if (reading.kind === 'refused') return toasts.push(reading.message, 'error');
    setSaving(true);
    try {
      await api.addEquipmentMaintenance(item.id, date, description.trim(), reading.value, account);
    } catch (error) {
      toasts.push(`Échec de l'enregistrement : ${errorText(error)}`, 'error');
      return;
    } finally {
      setSaving(false);
    }
    toasts.push('Intervention de maintenance enregistrée.', 'success');
    setDescription('');
    setCost('');
    onChanged();
  }

  async function remove(operation: EquipmentMaintenance) {
    if (!window.confirm('Supprimer cette intervention ? La dépense liée (le cas échéant) sera retirée.')) return;
    try {
      await api.deleteEquipmentMaintenance(operation.id);
    } catch (error) {
      toasts.push(`Échec de la suppression : ${errorText(error)}`, 'error');
      return;
    }
    onChanged();
  }

  const setBound = (bound: 'from' | 'to') => (value: string) => {
    setRange((r) => ({ ...r, [bound]: value }));
    paging.setIndex(0);
  };

  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-2 items-end gap-3">
        <TextField label="Date" type="date" value={date} max={localDateText()} onChange={setDate} />
        <TextField label="Coût (FCFA, optionnel)" value={cost} inputMode="decimal" onChange={setCost} />
        <SelectField label="Compte débité" value={account} onChange={setAccount} options={accountOptions} />
        <div className="col-span-2">
          <TextField label="Description de l'intervention" value={description} onChange={setDescription} />
        </div>
      </div>
      {expense !== null && (
        <p className="text-[0.8125rem] text-[var(--text-secondary)]">
          Dépense qui sera créée : <strong className="text-[var(--text-primary)]">{formatAmount(expense)}</strong> (poste
          « Maintenance/entretien », rubrique R3)
        </p>
      )}
      <div>
        <UiButton size="sm" onClick={() => void record()} disabled={saving}>
          <Wrench size={14} /> Enregistrer l'intervention
        </UiButton>
      </div>

      <div className="flex flex-wrap items-end justify-end gap-2 border-b border-[var(--border)] pb-3">
        <TextField label="Du" type="date" value={range.from} onChange={setBound('from')} />
        <TextField label="Au" type="date" value={range.to} onChange={setBound('to')} />
      </div>
      <HistoryList
        label="Interventions"
        all={operations}
        loading={loading}
        paging={paging}
        noneAtAll="Aucune intervention enregistrée."
        noneFiltered="Aucune intervention pour ces filtres."
        onDelete={(o) => void remove(o)}
        row={(o) => (
          <>
            <div>
              <span className="font-medium text-[var(--text-primary)]">{o.maintenance_date}</span>
              {o.cost !== null && <span className="text-[var(--text-muted)]"> · {formatAmount(o.cost)}</span>}
            </div>
            <div>{o.description}</div>
          </>
        )}
      />
    </div>
  );
}
