// The item form: a new item of the current year, or the correction of one. The available
// quantity is typed once, at creation; afterwards only the history's movements change it.
import { useState } from 'react';
import { Archive } from 'lucide-react';
import { api, type StockItemFields } from '../shell/commands';
import { notANumberMessage, readNumberText } from '../shell/numberText';
import type { StockItem } from '../shell/records';
import { useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { FormDrawer, ReadOnlyField, SelectField, TextField } from '../shell/widgets';
import { customProductValue, isNomenclatureName, stockNomenclature } from './stockNomenclature';
import { quantityText, quantityWithUnit } from './stockQuantities';

export interface StockItemDrawerProps {
  item: StockItem | null; // null for a new item
  schoolYear: string;
  accent: string;
  onClose: () => void;
  onSaved: () => void;
}

const productOptions = [
  ...stockNomenclature.map((product) => ({ value: product.name, label: product.name })),
  { value: customProductValue, label: 'Autre (à préciser)...' },
];

const plannedLabel = 'Prévision de consommation';
const startLabel = 'Disponible au départ';

// A blank field is 0; a text that is not one number gives the refusal to show.
function readQuantity(text: string, label: string): number | string {
  const reading = readNumberText(text);
  if (reading.kind === 'invalid') return notANumberMessage(label);
  return reading.kind === 'number' ? reading.value : 0;
}

export function StockItemDrawer({ item, schoolYear, accent, onClose, onSaved }: StockItemDrawerProps) {
  const [name, setName] = useState(item?.name ?? '');
  const [custom, setCustom] = useState(item !== null && !isNomenclatureName(item.name));
  const [unit, setUnit] = useState<string | null>(item?.unit ?? null);
  const [planned, setPlanned] = useState(item ? quantityText(item.planned_consumption) : '');
  const [start, setStart] = useState('');
  const [observations, setObservations] = useState<string | null>(item?.observations ?? null);
  const { saving, save: send } = useReportedSave();

  const chooseProduct = (value: string) => {
    if (value === customProductValue) {
      setCustom(true);
      setName('');
      return;
    }
    setCustom(false);
    setName(value);
    // A unit already typed stays.
    const product = stockNomenclature.find((p) => p.name === value);
    if (product && (unit === null || unit === '')) setUnit(product.unit);
  };

  const save = async () => {
    const toasts = toastStore.getState();
    if (name.trim() === '') {
      toasts.push('Saisissez une désignation.', 'error');
      return;
    }
    const plannedValue = readQuantity(planned, plannedLabel);
    if (typeof plannedValue === 'string') {
      toasts.push(plannedValue, 'error');
      return;
    }
    // The stored quantity goes back unchanged: the form does not edit it.
    const availableValue = item ? item.available_quantity : readQuantity(start, startLabel);
    if (typeof availableValue === 'string') {
      toasts.push(availableValue, 'error');
      return;
    }
    const record: StockItemFields = {
      name, unit, planned_consumption: plannedValue, available_quantity: availableValue, observations,
    };
    const call = () => (item ? api.updateStockItem(item.id, record) : api.addStockItem(schoolYear, record));
    if (!(await send(call))) return;
    toasts.push(item ? 'Stock mis à jour.' : 'Article de stock ajouté.', 'success');
    onSaved();
  };

  return (
    <FormDrawer
      title={item ? "Modifier l'article" : 'Nouvel article de stock'}
      icon={<Archive size={16} />}
      accent={accent}
      saveLabel={item ? 'Enregistrer' : 'Ajouter'}
      saving={saving}
      onClose={onClose}
      onSave={() => void save()}
    >
      <SelectField
        label="Nomenclature"
        placeholder="Choisir un produit consommable..."
        value={custom ? customProductValue : name}
        onChange={chooseProduct}
        options={productOptions}
      />
      {custom && (
        <TextField
          label="Nom du produit (non listé)"
          placeholder="Ex : Rubans adhésifs spécifiques..."
          value={name}
          onChange={setName}
        />
      )}
      <TextField
        label="Unité (optionnel)"
        placeholder="Ex : ramette, boîte, litre..."
        value={unit ?? ''}
        onChange={(text) => setUnit(text === '' ? null : text)}
      />
      <div className="grid grid-cols-2 items-end gap-4">
        <TextField label={plannedLabel} value={planned} onChange={setPlanned} placeholder="0" inputMode="decimal" />
        {item ? (
          <ReadOnlyField label="Disponible">{quantityWithUnit(item.available_quantity, unit)} — via l'historique</ReadOnlyField>
        ) : (
          <TextField label={startLabel} value={start} onChange={setStart} placeholder="0" inputMode="decimal" />
        )}
      </div>
      <TextField
        label="Observations"
        value={observations ?? ''}
        onChange={(text) => setObservations(text === '' ? null : text)}
      />
    </FormDrawer>
  );
}
