// The "Mouvements" tab of the history: record an entry, an exit or a reassignment, and list
// the record's movements by type and date.
import { useState } from 'react';
import { financeAccounts } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { api } from '../shell/commands';
import { localDateText } from '../shell/localDate';
import type { Equipment, EquipmentMovement } from '../shell/records';
import { confirmedCall, useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { useFilteredPaging } from '../shell/usePaging';
import { OneLine, SelectField, TextField, UiButton } from '../shell/widgets';
import { ExpensePostPicker } from './ExpensePostPicker';
import { ExpensePreview } from './ExpensePreview';
import { HistoryFilters } from './HistoryFilters';
import { HistoryList, HistoryRowHead } from './HistoryList';
import {
  entryExpense, equipmentMovementTypes, filterMovements, historyPageSize, movementShortLabel, noMovementFilters,
  readMovementQuantity, readUnitPrice, typeFilterChips,
} from './historyRows';

export interface MovementsTabProps {
  item: Equipment;
  movements: EquipmentMovement[] | null; // null: not read
  loading: boolean;
  onChanged: () => void;
}

const typeChips = typeFilterChips(equipmentMovementTypes);

export function MovementsTab({ item, movements, loading, onChanged }: MovementsTabProps) {
  const [type, setType] = useState('affectation');
  const [quantity, setQuantity] = useState('');
  const [unitPrice, setUnitPrice] = useState('');
  const [account, setAccount] = useState('caisse');
  const [post, setPost] = useState('');
  const [date, setDate] = useState(localDateText);
  const [location, setLocation] = useState('');
  const [details, setDetails] = useState('');
  const { saving, save } = useReportedSave();
  const { filters, changeFilters, paging } = useFilteredPaging(movements, noMovementFilters, filterMovements, historyPageSize);
  const counted = type === 'entree' || type === 'sortie';
  const entry = type === 'entree';
  const expense = entry ? entryExpense(quantity, unitPrice) : null;
  const toasts = toastStore.getState();

  async function record() {
    let sentQuantity: number | null = null;
    let sentPrice: number | null = null;
    if (counted) {
      const reading = readMovementQuantity(quantity);
      if (reading.kind === 'refused') return toasts.push(reading.message, 'error');
      sentQuantity = reading.value;
    }
    if (entry) {
      const reading = readUnitPrice(unitPrice);
      if (reading.kind === 'refused') return toasts.push(reading.message, 'error');
      sentPrice = reading.value;
    }
    const call = () =>
      api.addEquipmentMovement(
        item.id, type, sentQuantity, sentPrice, date, location.trim() || null, details.trim() || null, account,
        entry && post ? post : null,
      );
    if (!(await save(call))) return;
    toasts.push('Mouvement enregistré.', 'success');
    setQuantity('');
    setUnitPrice('');
    setLocation('');
    setDetails('');
    onChanged();
  }

  async function remove(movement: EquipmentMovement) {
    const question = 'Annuler ce mouvement ? La quantité sera recalculée, et la dépense liée (le cas échéant) sera retirée.';
    if (await confirmedCall(question, () => api.deleteEquipmentMovement(movement.id))) onChanged();
  }

  return (
    <div className="flex flex-col gap-4">
      <p className="text-[0.875rem] text-[var(--text-secondary)]">
        Quantité actuelle : <strong className="text-[var(--text-primary)]">{item.quantity}</strong>
      </p>
      <div className="grid grid-cols-2 items-end gap-3">
        <SelectField label="Type" value={type} onChange={setType} options={equipmentMovementTypes} />
        <TextField label="Date" type="date" value={date} max={localDateText()} onChange={setDate} />
        {counted && <TextField label="Quantité" value={quantity} inputMode="numeric" onChange={setQuantity} />}
        {entry && (
          <>
            <TextField label="Prix unitaire (FCFA, optionnel)" value={unitPrice} inputMode="decimal" onChange={setUnitPrice} />
            <SelectField label="Compte débité" value={account} onChange={setAccount} options={financeAccounts} />
            <div className="col-span-2">
              <ExpensePostPicker itemName={item.name} value={post} onChange={setPost} />
            </div>
          </>
        )}
        <TextField label="Emplacement" value={location} onChange={setLocation} placeholder="Ex : Salle 3, Magasin..." />
        <TextField label="Détails" value={details} onChange={setDetails} />
      </div>
      {expense !== null && <ExpensePreview amount={expense} post={post || item.name} />}
      <div>
        <UiButton size="sm" onClick={() => void record()} disabled={saving}>
          Enregistrer le mouvement
        </UiButton>
      </div>

      <HistoryFilters
        types={{ label: 'Types de mouvement', chips: typeChips, selected: filters.type, onSelect: (type) => changeFilters({ type }) }}
        range={filters}
        onRange={changeFilters}
      />
      <HistoryList
        label="Mouvements"
        all={movements}
        loading={loading}
        paging={paging}
        noneAtAll="Aucun mouvement enregistré."
        noneFiltered="Aucun mouvement pour ces filtres."
        onDelete={(m) => void remove(m)}
        row={(m) => <MovementLines movement={m} />}
      />
    </div>
  );
}

function MovementLines({ movement: m }: { movement: EquipmentMovement }) {
  const sign = m.movement_type === 'entree' ? '+' : '\u2212';
  return (
    <>
      <HistoryRowHead title={movementShortLabel(m.movement_type)} date={m.movement_date} />
      {m.quantity !== null && (
        <div className="tabular-nums">
          {sign}
          {m.quantity}
          {m.unit_price !== null && (
            <>
              {' · '}
              <OneLine>
                {formatAmount(m.unit_price)}
                <span className="text-[var(--text-muted)]">/unité</span>
              </OneLine>
            </>
          )}
        </div>
      )}
      {m.location && <div>{m.location}</div>}
      {m.details && <div className="text-[var(--text-muted)]">{m.details}</div>}
    </>
  );
}
