// The "Maintenance" tab of the history: record an intervention (a cost above zero also writes
// its expense under "Maintenance/entretien") and list the record's interventions by date.
import { useState } from 'react';
import { Wrench } from 'lucide-react';
import { financeAccounts } from '../finance/financeConstants';
import { api } from '../shell/commands';
import { localDateText } from '../shell/localDate';
import type { Equipment, EquipmentMaintenance } from '../shell/records';
import { confirmedCall, useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { useFilteredPaging } from '../shell/usePaging';
import { Amount, OneLine, SelectField, TextField, UiButton } from '../shell/widgets';
import { ExpensePreview } from './ExpensePreview';
import { HistoryFilters } from './HistoryFilters';
import { HistoryList } from './HistoryList';
import {
  filterMaintenance, historyPageSize, maintenanceExpense, noDateRange, readMaintenanceCost,
} from './historyRows';

export interface MaintenanceTabProps {
  item: Equipment;
  operations: EquipmentMaintenance[] | null; // null: not read
  loading: boolean;
  onChanged: () => void;
}

export function MaintenanceTab({ item, operations, loading, onChanged }: MaintenanceTabProps) {
  const [date, setDate] = useState(localDateText);
  const [description, setDescription] = useState('');
  const [cost, setCost] = useState('');
  const [account, setAccount] = useState('caisse');
  const { saving, save } = useReportedSave();
  const { filters, changeFilters, paging } = useFilteredPaging(operations, noDateRange, filterMaintenance, historyPageSize);
  const expense = maintenanceExpense(cost);
  const toasts = toastStore.getState();

  async function record() {
    if (description.trim() === '') return toasts.push("Décrivez l'intervention.", 'error');
    const reading = readMaintenanceCost(cost);
    if (reading.kind === 'refused') return toasts.push(reading.message, 'error');
    if (!(await save(() => api.addEquipmentMaintenance(item.id, date, description.trim(), reading.value, account)))) return;
    toasts.push('Intervention de maintenance enregistrée.', 'success');
    setDescription('');
    setCost('');
    onChanged();
  }

  async function remove(operation: EquipmentMaintenance) {
    const question = 'Supprimer cette intervention ? La dépense liée (le cas échéant) sera retirée.';
    if (await confirmedCall(question, () => api.deleteEquipmentMaintenance(operation.id))) onChanged();
  }

  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-2 items-end gap-3">
        <TextField label="Date" type="date" value={date} max={localDateText()} onChange={setDate} />
        <TextField label="Coût (FCFA, optionnel)" value={cost} inputMode="decimal" onChange={setCost} />
        <SelectField label="Compte débité" value={account} onChange={setAccount} options={financeAccounts} />
        <div className="col-span-2">
          <TextField label="Description de l'intervention" value={description} onChange={setDescription} />
        </div>
      </div>
      {expense !== null && <ExpensePreview amount={expense} post="Maintenance/entretien" rubrique="R3" />}
      <div>
        <UiButton size="sm" onClick={() => void record()} disabled={saving}>
          <Wrench size={14} /> Enregistrer l'intervention
        </UiButton>
      </div>

      <HistoryFilters range={filters} onRange={changeFilters} />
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
              <OneLine className="font-medium text-[var(--text-primary)]">{o.maintenance_date}</OneLine>
              {o.cost !== null && (
                <span className="text-[var(--text-muted)]">
                  {' · '}
                  <Amount value={o.cost} />
                </span>
              )}
            </div>
            <div>{o.description}</div>
          </>
        )}
      />
    </div>
  );
}
