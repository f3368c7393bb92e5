// The operation form: a new income or expense, or the correction of one. It owns its texts
// while open; the page's category and rubrique lists change through its callbacks.
import { useState, type ReactNode } from 'react';
import { Landmark, Plus, Settings2, WandSparkles } from 'lucide-react';
import { formatAmount } from '../shell/amounts';
import { api } from '../shell/commands';
import type { BudgetLine, FinanceCategory, Rubrique, Transaction } from '../shell/records';
import { useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { Amount, FormDrawer, OneLine, IconButton, SelectField, TextField } from '../shell/widgets';
import { CategoryPanel } from './CategoryPanel';
import { financeAccounts, paymentMethods } from './financeConstants';
import { fundingEnvelope } from './fundingEnvelope';
import {
  amountFromParts, fieldLabels, firstPostOf, incomeCategories, postsOf, readOperationForm, type OperationForm,
} from './operationForm';
import { perStudentFill, perStudentRate } from './perStudentFill';
import { RubriquePanel } from './RubriquePanel';

export interface OperationLists {
  categories: FinanceCategory[];
  rubriques: Rubrique[];
  operations: Transaction[];
  budgetLines: BudgetLine[];
  students: number;
}

export interface OperationDrawerProps {
  start: OperationForm;
  lists: OperationLists;
  schoolYear: string;
  onClose: () => void;
  onSaved: () => void;
  onCategoryAdded: (category: FinanceCategory) => void;
  onCategoryDeleted: (category: FinanceCategory) => void;
  onRubriqueAdded: (rubrique: Rubrique) => void;
}

function drawerTitle(form: OperationForm): string {
  const income = form.kind === 'recette';
  if (form.id === null) return income ? 'Nouvelle recette' : 'Nouvelle dépense';
  return income ? 'Modifier la recette' : 'Modifier la dépense';
}

// A field and the icon button that stands beside it.
function WithButton({ children, button }: { children: ReactNode; button: ReactNode }) {
  return (
    <div className="flex items-end gap-2">
      <div className="min-w-0 flex-1">{children}</div>
      {button}
    </div>
  );
}

function EnvelopeLine({ income, lists }: { income: string; lists: OperationLists }) {
  const { planned, committed, remaining } = fundingEnvelope(income, lists.budgetLines, lists.operations);
  const overdrawn = remaining < 0;
  return (
    <p
      className="text-[0.8125rem]"
      style={{ color: overdrawn ? 'var(--critical)' : 'var(--text-muted)' }}
    >
      Prévu sur cette recette : <Amount value={planned} /> · déjà engagé : <Amount value={committed} /> · disponible :{' '}
      <strong>
        <Amount value={remaining} />
      </strong>
      {overdrawn && ' — dépassement de l\'enveloppe'}
    </p>
  );
}

export function OperationDrawer({
  start, lists, schoolYear, onClose, onSaved, onCategoryAdded, onCategoryDeleted, onRubriqueAdded,
}: OperationDrawerProps) {
  const [form, setForm] = useState(start);
  const [categoryPanel, setCategoryPanel] = useState(false);
  const [rubriquePanel, setRubriquePanel] = useState(false);
  const { saving, save: send } = useReportedSave();
  const set = (fields: Partial<OperationForm>) => setForm((was) => ({ ...was, ...fields }));
  const income = form.kind === 'recette';
  const choices = income ? incomeCategories(lists.categories) : postsOf(form.rubrique, lists.categories);
  const rate = income ? undefined : perStudentRate(form.category);

  // Quantity × unit price replaces the amount only when both read as numbers above zero.
  const setPart = (fields: Pick<OperationForm, 'quantity'> | Pick<OperationForm, 'unitPrice'>) =>
    setForm((was) => {
      const next = { ...was, ...fields };
      return { ...next, amount: amountFromParts(next.quantity, next.unitPrice) ?? next.amount };
    });

  const save = async () => {
    const reading = readOperationForm(form);
    if (!reading.ok) {
      toastStore.getState().push(reading.message, 'error');
      return;
    }
    const v = reading.value;
    const fields = [v.kind, v.category, v.amount, v.date, v.method, v.note, v.receipt, v.quantity, v.unitPrice, v.account, v.fundedBy] as const;
    const { id } = form;
    const call = () => (id !== null ? api.updateTransaction(id, ...fields) : api.addTransaction(schoolYear, ...fields));
    if (!(await send(call))) return;
    const done = form.id !== null ? (income ? 'Recette modifiée.' : 'Dépense modifiée.') : income ? 'Recette enregistrée.' : 'Dépense enregistrée.';
    toastStore.getState().push(done, 'success');
    onSaved();
  };

  return (
    <FormDrawer
      title={drawerTitle(form)}
      icon={<Landmark size={16} />}
      saveLabel="Enregistrer"
      saving={saving}
      onClose={onClose}
      onSave={() => void save()}
    >
      {!income && (
        <>
          <WithButton
            button={
              <IconButton
                icon={<Plus size={18} />}
                title="Ajouter une nouvelle rubrique de dépense"
                onClick={() => setRubriquePanel((open) => !open)}
              />
            }
          >
            <SelectField
              label="Rubrique"
              value={form.rubrique}
              onChange={(code) => set({ rubrique: code, category: firstPostOf(code, lists.categories) })}
              options={lists.rubriques.map((r) => ({ value: r.code, label: `${r.code} — ${r.title}` }))}
            />
          </WithButton>
          {rubriquePanel && (
            <RubriquePanel
              onAdded={(rubrique) => {
                onRubriqueAdded(rubrique);
                set({ rubrique: rubrique.code, category: '' });
                setRubriquePanel(false);
              }}
            />
          )}
        </>
      )}

      <WithButton
        button={
          <IconButton icon={<Settings2 size={16} />} title="Gérer les catégories" onClick={() => setCategoryPanel((open) => !open)} />
        }
      >
        <SelectField
          label={income ? 'Source de financement' : 'Poste'}
          placeholder="Choisir..."
          value={form.category}
          onChange={(category) => set({ category })}
          options={choices.map((c) => ({ value: c.label, label: c.label }))}
        />
      </WithButton>
      {categoryPanel && (
        <CategoryPanel
          kind={form.kind}
          rubrique={form.rubrique}
          categories={choices}
          onAdded={(category) => {
            onCategoryAdded(category);
            set({ category: category.label });
          }}
          onDeleted={(category) => {
            onCategoryDeleted(category);
            setForm((was) => (was.category === category.label ? { ...was, category: '' } : was));
          }}
        />
      )}

      {rate !== undefined && (
        <button
          type="button"
          onClick={() => set(perStudentFill(lists.students, rate))}
          className="flex items-center justify-center gap-2 rounded-lg border border-dashed border-[var(--border)] px-3 py-2 text-[0.875rem] text-[var(--text-secondary)] hover:border-[var(--accent)] hover:text-[var(--text-primary)]"
        >
          <WandSparkles size={16} />
          <span>
            Remplir avec l'effectif (<OneLine>{lists.students} élèves × {formatAmount(rate)}</OneLine>)
          </span>
        </button>
      )}

      {!income && (
        <div className="flex flex-col gap-1.5">
          <SelectField
            label="Financée par (recette)"
            value={form.fundedBy}
            onChange={(fundedBy) => set({ fundedBy })}
            options={[
              { value: '', label: 'Non affectée (trésorerie générale)' },
              ...incomeCategories(lists.categories).map((c) => ({ value: c.label, label: c.label })),
            ]}
          />
          {form.fundedBy && <EnvelopeLine income={form.fundedBy} lists={lists} />}
        </div>
      )}

      {!income && (
        <div className="grid grid-cols-2 gap-3">
          <TextField label={fieldLabels.quantity} value={form.quantity} inputMode="decimal" onChange={(quantity) => setPart({ quantity })} />
          <TextField label={fieldLabels.unitPrice} value={form.unitPrice} inputMode="decimal" onChange={(unitPrice) => setPart({ unitPrice })} />
        </div>
      )}
      <TextField label={fieldLabels.amount} value={form.amount} inputMode="decimal" onChange={(amount) => set({ amount })} />

      <div className="grid grid-cols-2 gap-3">
        <SelectField label="Compte" value={form.account} onChange={(account) => set({ account })} options={financeAccounts} />
        <SelectField label="Moyen" value={form.method} onChange={(method) => set({ method })} options={paymentMethods} />
      </div>
      <TextField label="Date" type="date" value={form.date} onChange={(date) => set({ date })} />
      <TextField
        label="N° de pièce justificative (optionnel)"
        placeholder="Ex : reçu n° 0012"
        value={form.receipt}
        onChange={(receipt) => set({ receipt })}
      />
      <TextField label="Note" value={form.note} onChange={(note) => set({ note })} />

    </FormDrawer>
  );
}
