// The settings page's identity cards: the establishment's name, the two inspectorates printed
// in export headers, and the workbook protection password. Every text is saved trimmed.
import { useState } from 'react';
import { Building2, Landmark, Lock } from 'lucide-react';
import { api } from '../shell/commands';
import { Card, PasswordField, TextField } from '../shell/widgets';
import { settingsStore } from './settingsStore';
import { CardNote, SaveButton } from './settingsWidgets';

const cardBody = 'flex flex-col gap-4 p-5';

// The name field belongs to the page, which puts the stored name back into it whenever it changes.
export function EstablishmentCard({ name, onNameChange }: { name: string; onNameChange: (text: string) => void }) {
  const save = () => settingsStore.getState().setEstablishmentName(name.trim());
  return (
    <Card title="Établissement" icon={<Building2 size={16} />} className={cardBody}>
      <TextField label="Nom de l'établissement" value={name} onChange={onNameChange} placeholder="Ex : Lycée Public de..." />
      <div>
        <SaveButton save={save} />
      </div>
    </Card>
  );
}

export function InspectorateCard() {
  const [ia, setIa] = useState(() => settingsStore.getState().settings.ia_label ?? '');
  const [ief, setIef] = useState(() => settingsStore.getState().settings.ief_label ?? '');
  const save = () =>
    settingsStore.getState().keepSettings(async () => {
      await api.setIaLabel(ia.trim());
      return api.setIefLabel(ief.trim());
    });
  return (
    <Card
      title="Inspection d'Académie / Inspection de l'Éducation et de la Formation"
      icon={<Landmark size={16} />}
      className={cardBody}
    >
      <CardNote>Repris en en-tête et pied de page des exports PDF/Excel.</CardNote>
      <div className="grid grid-cols-2 gap-4">
        <TextField label="Inspection d'Académie (IA)" value={ia} onChange={setIa} placeholder="Ex : IA de Dakar" />
        <TextField
          label="Inspection de l'Éducation et de la Formation (IEF)"
          value={ief}
          onChange={setIef}
          placeholder="Ex : IEF de Pikine"
        />
      </div>
      <div>
        <SaveButton save={save} />
      </div>
    </Card>
  );
}

export function WorkbookPasswordCard() {
  const [password, setPassword] = useState(() => settingsStore.getState().settings.excel_password ?? '');
  const save = () => settingsStore.getState().keepSettings(() => api.setExcelPassword(password.trim()));
  return (
    <Card title="Protection des exports Excel" icon={<Lock size={16} />} className={cardBody}>
      <CardNote>
        Mot de passe demandé par Excel pour ôter la protection d'une feuille exportée (Révision → Ôter la protection de
        la feuille). Laissé vide, un mot de passe par défaut est utilisé — définissez le vôtre pour un verrou propre à
        cet établissement.
      </CardNote>
      <div className="max-w-[28rem]">
        <PasswordField
          label="Mot de passe"
          value={password}
          onChange={setPassword}
          placeholder="Ex : baobab-cahier-rouge-soleil"
        />
      </div>
      <div>
        <SaveButton save={save} />
      </div>
    </Card>
  );
}
