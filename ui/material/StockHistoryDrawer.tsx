// The history of one stock item: records purchases (a priced one writes its expense under the
// chosen post), consumption and adjustments, lists them with filters and cancels them.
import { useState } from 'react';
import { ArrowLeftRight, Trash2 } from 'lucide-react';
import { financeAccounts } from '../finance/financeConstants';
import { formatAmount } from '../shell/amounts';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { LoadFailure } from '../shell/LoadFailure';
import { localDateText } from '../shell/localDate';
import type { StockItem, StockMovement } from '../shell/records';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { usePaging } from '../shell/usePaging';
import { Drawer, FilterChips, IconButton, Pager, SelectField, TextField, UiButton } from '../shell/widgets';
import { ExpensePostPicker } from './ExpensePostPicker';
import {
  filterMovements, movementQuantityText, movementShortLabel, purchaseExpense, readMovementForm, stockMovementTypes,
  type MovementFilters, type MovementForm,
} from './stockMovementRows';
import { quantityWithUnit } from './stockQuantities';

export interface StockHistoryDrawerProps {
  item: StockItem | null; // null: closed
  accent: string;
  onClose: () => void;
  onChanged: () => void; // after every recorded or cancelled movement
}

const movementsPerPage = 6;

const typeOptions = stockMovementTypes.map(({ value, label }) => ({ value, label }));
const accountOptions = financeAccounts.map(({ value, label }) => ({ value, label }));
const filterChips = [
  { value: 'all', label: 'Tous' },
  ...stockMovementTypes.map(({ value }) => ({ value, label: movementShortLabel(value) })),
];

export function StockHistoryDrawer({ item, accent, onClose, onChanged }: StockHistoryDrawerProps) {
  return (
    <Drawer
      open={item !== null}
      onClose={onClose}
      title={item ? `Historique — ${item.name}` : 'Historique'}
      icon={<ArrowLeftRight size={18} />}
      accent={accent}
      size="lg"
    >
      {/* Another item starts afresh: its own list, form, filters and post, never the former
          item's rows (whose buttons would cancel that item's movements). */}
      {item && <ItemHistory key={item.id} item={item} onChanged={onChanged} />}
    </Drawer>
  );
}

const blankForm = (): MovementForm => ({
  type: 'achat', quantity: '', unitPrice: '', account: 'caisse', date: localDateText(), note: '', post: '',
});

function ItemHistory({ item, onChanged }: { item: StockItem; onChanged: () => void }) {
  const movements = usePageData(() => api.listStockMovements(item.id), item.id);
  const [form, setForm] = useState(blankForm);
  const [filters, setFilters] = useState<MovementFilters>({ type: 'all', from: '', to: '' });
  const shown = filterMovements(movements.data ?? [], filters);
  const paging = usePaging(shown, movementsPerPage);
  const isPurchase = form.type === 'achat';
  const expense = purchaseExpense(form);

  const edit = (change: Partial<MovementForm>) => setForm((was) => ({ ...was, ...change }));
  const filterBy = (change: Partial<MovementFilters>) => {
    setFilters((was) => ({ ...was, ...change }));
    paging.setIndex(0);
  };

  const record = async () => {
    const toasts = toastStore.getState();
    const reading = readMovementForm(form);
    if ('refusal' in reading) {
      toasts.push(reading.refusal, 'error');
      return;
    }
    const m = reading.ok;
    try {
      await api.addStockMovement(item.id, m.type, m.quantity, m.unitPrice, m.date, m.note, m.account, m.post);
    } catch (error) {
      toasts.push(`Échec de l'enregistrement : ${errorText(error)}`, 'error');
      return;
    }
    toasts.push('Mouvement enregistré.', 'success');
    edit({ quantity: '', unitPrice: '', note: '' });
    movements.reload();
    onChanged();
  };

  const cancel = async (movement: StockMovement) => {
    if (!window.confirm(
      'Annuler ce mouvement ? La quantité disponible sera recalculée, et la dépense liée (le cas échéant) sera retirée.',
    )) return;
    try {
      await api.deleteStockMovement(movement.id);
    } catch (error) {
      toastStore.getState().push(`Échec de l'annulation : ${errorText(error)}`, 'error');
      return;
    }
    movements.reload();
    onChanged();
  };

  return (
    <div className="flex flex-col gap-5">
      <p className="text-[0.875rem] text-[var(--text-secondary)]">
        Disponible actuellement : <strong>{quantityWithUnit(item.available_quantity, item.unit)}</strong>
      </p>

      <div className="grid grid-cols-2 gap-4">
        <SelectField label="Type de mouvement" value={form.type} onChange={(type) => edit({ type })} options={typeOptions} />
        <TextField
          label={form.type === 'ajustement' ? 'Quantité (+ ou -)' : 'Quantité'}
          value={form.quantity}
          onChange={(quantity) => edit({ quantity })}
          inputMode="decimal"
        />
        {isPurchase && (
          <>
            <TextField
              label="Prix unitaire (FCFA)"
              value={form.unitPrice}
              onChange={(unitPrice) => edit({ unitPrice })}
              inputMode="decimal"
            />
            <SelectField
              label="Compte débité"
              value={form.account}
              onChange={(account) => edit({ account })}
              options={accountOptions}
            />
          </>
        )}
        {/* Kept while another type is chosen, so the post chosen stays for the next purchase. */}
        <div className={isPurchase ? 'col-span-2' : 'hidden'}>
          <ExpensePostPicker itemName={item.name} value={form.post} onChange={(post) => edit({ post })} />
        </div>
        <TextField label="Date" type="date" value={form.date} onChange={(date) => edit({ date })} />
        <TextField label="Note (facultatif)" value={form.note} onChange={(note) => edit({ note })} />
      </div>

      {expense !== null && (
        <p className="text-[0.8125rem] text-[var(--text-secondary)]">
          Dépense qui sera créée : <strong>{formatAmount(expense)}</strong> (poste « {form.post || item.name} »)
        </p>
      )}
      <div>
        <UiButton size="sm" onClick={() => void record()}>
          Enregistrer le mouvement
        </UiButton>
      </div>

      <div className="flex flex-col gap-3 border-t border-[var(--border)] pt-4">
        <FilterChips label="Type" chips={filterChips} selected={filters.type} onSelect={(type) => filterBy({ type })} />
        <div className="grid grid-cols-2 gap-4">
          <TextField label="Du" type="date" value={filters.from} onChange={(from) => filterBy({ from })} />
          <TextField label="Au" type="date" value={filters.to} onChange={(to) => filterBy({ to })} />
        </div>
      </div>

      {movements.error !== null ? (
        <LoadFailure message={`Échec du chargement de l'historique : ${movements.error}`} onRetry={movements.reload} />
      ) : movements.data === null ? (
        <p className="text-[0.875rem] text-[var(--text-muted)]">Chargement...</p>
      ) : paging.rows.length === 0 ? (
        <p className="py-6 text-center text-[0.875rem] text-[var(--text-muted)]">
          {movements.data.length === 0 ? 'Aucun mouvement enregistré.' : 'Aucun mouvement pour ces filtres.'}
        </p>
      ) : (
        <ul aria-label="Mouvements" className="flex flex-col gap-2">
          {paging.rows.map((movement) => (
            <li
              key={movement.id}
              className="flex items-start gap-3 rounded-lg border border-[var(--border)] bg-[var(--surface-2)] px-3 py-2 text-[0.875rem]"
            >
              <div className="min-w-0 flex-1">
                <div>
                  <span className="font-medium text-[var(--text-primary)]">{movementShortLabel(movement.movement_type)}</span>{' '}
                  <span className="text-[var(--text-muted)]">{movement.movement_date}</span>
                </div>
                <div className="text-[var(--text-secondary)]">{movementQuantityText(movement, item.unit)}</div>
                {movement.note && <div className="text-[var(--text-muted)]">{movement.note}</div>}
              </div>
              <IconButton
                icon={<Trash2 size={16} />}
                title="Annuler ce mouvement"
                variant="danger"
                size="sm"
                onClick={() => void cancel(movement)}
              />
            </li>
          ))}
        </ul>
      )}
      <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />
    </div>
  );
}
