// The "Mouvements" tab of the history: record an entry, an exit or a reassignment, and list
// the record's movements by type and date.
import { useMemo, useState } from 'react';
import { financeAccounts } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { localDateText } from '../shell/localDate';
import type { Equipment, EquipmentMovement } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { usePaging } from '../shell/usePaging';
import { FilterChips, SelectField, TextField, UiButton } from '../shell/widgets';
import { ExpensePostPicker } from './ExpensePostPicker';
import { HistoryList } from './HistoryList';
import {
  entryExpense, equipmentMovementTypes, filterMovements, historyPageSize, movementShortLabel, readMovementQuantity,
  readUnitPrice,
} from './historyRows';

export interface MovementsTabProps {
  item: Equipment;
  movements: EquipmentMovement[] | null; // null: not read
  loading: boolean;
  onChanged: () => void;
}

const typeOptions = equipmentMovementTypes.map((t) => ({ value: t.value, label: t.label }));
const accountOptions = financeAccounts.map((a) => ({ value: a.value, label: a.label }));
const typeChips = [
  { value: '', label: 'Tous' },
  ...equipmentMovementTypes.map((t) => ({ value: t.value, label: movementShortLabel(t.value) })),
];

export function MovementsTab({ item, movements, loading, onChanged }: MovementsTabProps) {
  const [type, setType] = useState('affectation');
  const [quantity, setQuantity] = useState('');
  const [unitPrice, setUnitPrice] = useState('');
  const [account, setAccount] = useState('caisse');
  const [post, setPost] = useState('');
  const [date, setDate] = useState(localDateText);
  const [location, setLocation] = useState('');
  const [details, setDetails] = useState('');
  const [saving, setSaving] = useState(false);
  const [typeFilter, setTypeFilter] = useState('');
  const [range, setRange] = useState({ from: '', to: '' });

  const shown = useMemo(() => filterMovements(movements ?? [], typeFilter, range), [movements, typeFilter, range]);
  const paging = usePaging(shown, historyPageSize);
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
    setSaving(true);
    try {
      await api.addEquipmentMovement(
        item.id, type, sentQuantity, sentPrice, date, location.trim() || null, details.trim() || null, account,
        entry && post ? post : null,
      );
    } catch (error) {
      toasts.push(`Échec de l'enregistrement : ${errorText(error)}`, 'error');
      return;
    } finally {
      setSaving(false);
    }
    toasts.push('Mouvement enregistré.', 'success');
    setQuantity('');
    setUnitPrice('');
    setLocation('');
    setDetails('');
    onChanged();
  }

  async function remove(movement: EquipmentMovement) {
    if (!window.confirm('Annuler ce mouvement ? La quantité sera recalculée, et la dépense liée (le cas échéant) sera retirée.'))
      return;
    try {
      await api.deleteEquipmentMovement(movement.id);
    } catch (error) {
      toasts.push(`Échec de la suppression : ${errorText(error)}`, 'error');
      return;
    }
    onChanged();
  }

  const filterBy = (change: () => void) => {
    change();
    paging.setIndex(0);
  };

  return (
    <div className="flex flex-col gap-4">
      <p className="text-[0.875rem] text-[var(--text-secondary)]">
        Quantité actuelle : <strong className="text-[var(--text-primary)]">{item.quantity}</strong>
      </p>
      <div className="grid grid-cols-2 items-end gap-3">
        <SelectField label="Type" value={type} onChange={setType} options={typeOptions} />
        <TextField label="Date" type="date" value={date} max={localDateText()} onChange={setDate} />
        {counted && <TextField label="Quantité" value={quantity} inputMode="numeric" onChange={setQuantity} />}
        {entry && (
          <>
            <TextField label="Prix unitaire (FCFA, optionnel)" value={unitPrice} inputMode="decimal" onChange={setUnitPrice} />
            <SelectField label="Compte débité" value={account} onChange={setAccount} options={accountOptions} />
            <div className="col-span-2">
              <ExpensePostPicker itemName={item.name} value={post} onChange={setPost} />
            </div>
          </>
        )}
        <TextField label="Emplacement" value={location} onChange={setLocation} placeholder="Ex : Salle 3, Magasin..." />
        <TextField label="Détails" value={details} onChange={setDetails} />
      </div>
      {expense !== null && (
        <p className="text-[0.8125rem] text-[var(--text-secondary)]">
          Dépense qui sera créée : <strong className="text-[var(--text-primary)]">{formatAmount(expense)}</strong> (poste «{' '}
          {post || item.name} »)
        </p>
      )}
      <div>
        <UiButton size="sm" onClick={() => void record()} disabled={saving}>
          Enregistrer le mouvement
        </UiButton>
      </div>

      <div className="flex flex-wrap items-end gap-3 border-b border-[var(--border)] pb-3">
        <FilterChips
          label="Types de mouvement"
          chips={typeChips}
          selected={typeFilter}
          onSelect={(value) => filterBy(() => setTypeFilter(value))}
        />
        <div className="ml-auto flex gap-2">
          <TextField label="Du" type="date" value={range.from} onChange={(from) => filterBy(() => setRange((r) => ({ ...r, from })))} />
          <TextField label="Au" type="date" value={range.to} onChange={(to) => filterBy(() => setRange((r) => ({ ...r, to })))} />
        </div>
      </div>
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
      <div>
        <span className="font-medium text-[var(--text-primary)]">{movementShortLabel(m.movement_type)}</span>{' '}
        <span className="text-[var(--text-muted)]">{m.movement_date}</span>
      </div>
      {m.quantity !== null && (
        <div className="tabular-nums">
          {sign}
          {m.quantity}
          {m.unit_price !== null && (
            <>
              {' · '}
              {formatAmount(m.unit_price)}
              <span className="text-[var(--text-muted)]">/unité</span>
            </>
          )}
        </div>
      )}
      {m.location && <div>{m.location}</div>}
      {m.details && <div className="text-[var(--text-muted)]">{m.details}</div>}
    </>
  );
}
