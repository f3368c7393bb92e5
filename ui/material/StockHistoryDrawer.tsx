// The history of one stock item: records purchases (a priced one writes its expense under the
// chosen post), consumption and adjustments, lists them with filters and cancels them.
import { useState } from 'react';
import { financeAccounts } from '../finance/financeConstants';
import { api } from '../shell/commands';
import { LoadFailure } from '../shell/LoadFailure';
import { localDateText } from '../shell/localDate';
import type { StockItem, StockMovement } from '../shell/records';
import { confirmedCall, useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { useFilteredPaging } from '../shell/usePaging';
import { SelectField, TextField, UiButton } from '../shell/widgets';
import { ExpensePostPicker } from './ExpensePostPicker';
import { ExpensePreview } from './ExpensePreview';
import { HistoryFilters } from './HistoryFilters';
import { HistoryDrawer } from './HistoryDrawer';
import { HistoryList, HistoryRowHead } from './HistoryList';
import { filterMovements, historyPageSize, noMovementFilters, typeFilterChips } from './historyRows';
import {
  movementQuantityText, movementShortLabel, purchaseExpense, readMovementForm, stockMovementTypes, type MovementForm,
} from './stockMovementRows';
import { quantityWithUnit } from './stockQuantities';

export interface StockHistoryDrawerProps {
  item: StockItem | null; // null: closed
  accent: string;
  onClose: () => void;
  onChanged: () => void; // after every recorded or cancelled movement
}

const filterChips = typeFilterChips(stockMovementTypes);

export function StockHistoryDrawer({ item, accent, onClose, onChanged }: StockHistoryDrawerProps) {
  return (
    <HistoryDrawer
      item={item}
      accent={accent}
      size="lg"
      onClose={onClose}
      body={(shown) => <ItemHistory item={shown} onChanged={onChanged} />}
    />
  );
}

const blankForm = (): MovementForm => ({
  type: 'achat', quantity: '', unitPrice: '', account: 'caisse', date: localDateText(), note: '', post: '',
});

function ItemHistory({ item, onChanged }: { item: StockItem; onChanged: () => void }) {
  const movements = usePageData(() => api.listStockMovements(item.id), item.id);
  const [form, setForm] = useState(blankForm);
  const { saving, save } = useReportedSave();
  const { filters, changeFilters, paging } = useFilteredPaging(
    movements.data, noMovementFilters, filterMovements, historyPageSize,
  );
  const isPurchase = form.type === 'achat';
  const expense = purchaseExpense(form);

  const edit = (change: Partial<MovementForm>) => setForm((was) => ({ ...was, ...change }));

  const record = async () => {
    const toasts = toastStore.getState();
    const reading = readMovementForm(form);
    if ('refusal' in reading) {
      toasts.push(reading.refusal, 'error');
      return;
    }
    const m = reading.ok;
    const call = () => api.addStockMovement(item.id, m.type, m.quantity, m.unitPrice, m.date, m.note, m.account, m.post);
    if (!(await save(call))) return;
    toasts.push('Mouvement enregistré.', 'success');
    edit({ quantity: '', unitPrice: '', note: '' });
    movements.reload();
    onChanged();
  };

  const cancel = async (movement: StockMovement) => {
    const question =
      'Annuler ce mouvement ? La quantité disponible sera recalculée, et la dépense liée (le cas échéant) sera retirée.';
    if (!(await confirmedCall(question, () => api.deleteStockMovement(movement.id), "Échec de l'annulation"))) return;
    movements.reload();
    onChanged();
  };

  return (
    <div className="flex flex-col gap-5">
      <p className="text-[0.875rem] text-[var(--text-secondary)]">
        Disponible actuellement : <strong>{quantityWithUnit(item.available_quantity, item.unit)}</strong>
      </p>

      <div className="grid grid-cols-2 gap-4">
        <SelectField label="Type de mouvement" value={form.type} onChange={(type) => edit({ type })} options={stockMovementTypes} />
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
              options={financeAccounts}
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

      {expense !== null && <ExpensePreview amount={expense} post={form.post || item.name} />}
      <div>
        <UiButton size="sm" onClick={() => void record()} disabled={saving}>
          Enregistrer le mouvement
        </UiButton>
      </div>

      <HistoryFilters
        types={{ label: 'Type', chips: filterChips, selected: filters.type, onSelect: (type) => changeFilters({ type }) }}
        range={filters}
        onRange={changeFilters}
      />

      {movements.error !== null && (
        <LoadFailure message={`Échec du chargement de l'historique : ${movements.error}`} onRetry={movements.reload} />
      )}
      <HistoryList
        label="Mouvements"
        all={movements.data}
        loading={movements.data === null && movements.error === null}
        paging={paging}
        noneAtAll="Aucun mouvement enregistré."
        noneFiltered="Aucun mouvement pour ces filtres."
        deleteTitle="Annuler ce mouvement"
        onDelete={(movement) => void cancel(movement)}
        row={(movement) => (
          <>
            <HistoryRowHead title={movementShortLabel(movement.movement_type)} date={movement.movement_date} />
            <div className="text-[var(--text-secondary)]">{movementQuantityText(movement, item.unit)}</div>
            {movement.note && <div className="text-[var(--text-muted)]">{movement.note}</div>}
          </>
        )}
      />
    </div>
  );
}
