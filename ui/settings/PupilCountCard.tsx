// The enrolled pupils of the current school year. The field shows the stored count only once
// it has been read for the year shown: until then, or when the read failed, "Enregistrer"
// stays disabled, so a count never read is never written over the real one.
import { useState } from 'react';
import { Save, Users } from 'lucide-react';
import { api } from '../shell/commands';
import { LoadFailure } from '../shell/LoadFailure';
import type { YearParameters } from '../shell/records';
import { useReportedSave } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import type { PageData } from '../shell/usePageData';
import { Card, TextField, UiButton } from '../shell/widgets';
import { readPupilCount } from './pupilCount';
import { CardNote } from './settingsWidgets';

export interface PupilCountCardProps {
  schoolYear: string;
  stored: PageData<YearParameters>; // the page's read of the year's parameters
}

export function PupilCountCard({ schoolYear, stored }: PupilCountCardProps) {
  // What the user typed over the count last read; a new read (another year, a reload) starts
  // from the stored count again.
  const [typed, setTyped] = useState<{ over: YearParameters; text: string } | null>(null);
  const { saving, save } = useReportedSave();

  const read = stored.data;
  const text = read === null ? '' : typed?.over === read ? typed.text : String(read.enrolled_students_count);

  const onSave = async () => {
    const toasts = toastStore.getState();
    const reading = readPupilCount(text);
    if (!reading.ok) {
      toasts.push(reading.message, 'error');
      return;
    }
    if (await save(() => api.setEnrolledStudentsCount(schoolYear, reading.count), 'Échec de la mise à jour'))
      toasts.push('Effectif mis à jour.', 'success');
  };

  return (
    <Card title="Effectif des élèves inscrits" icon={<Users size={16} />} className="flex flex-col gap-4 p-5">
      <CardNote>
        Sert à calculer automatiquement les postes de dépense au prorata des élèves inscrits (assurance, affiliation
        sportive, CAOSP, IME santé...) pour l'année {schoolYear}.
      </CardNote>
      {stored.error !== null && (
        <LoadFailure message={`Échec de la lecture de l'effectif : ${stored.error}`} onRetry={stored.reload} />
      )}
      <div className="flex items-end gap-3">
        <div className="w-full max-w-[20rem]">
          <TextField
            label="Nombre d'élèves inscrits"
            value={text}
            onChange={(next) => read && setTyped({ over: read, text: next })}
            inputMode="numeric"
            disabled={read === null}
          />
        </div>
        <UiButton onClick={() => void onSave()} disabled={read === null || saving}>
          <Save size={16} aria-hidden />
          Enregistrer
        </UiButton>
      </div>
    </Card>
  );
}
