// The Paramètres page: the establishment's identity and export settings, the year's pupil
// count, the copies of the database and their restores, the demonstration data and the
// erase-all, and the installed version.
import { useEffect, useState } from 'react';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { restartApplication } from '../shell/hostDialogs';
import { reportedCall } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import { usePageData } from '../shell/usePageData';
import { AboutCard } from './AboutCard';
import { BackupCard } from './BackupCard';
import { DemoDataCard } from './DemoDataCard';
import { EstablishmentCard, InspectorateCard, WorkbookPasswordCard } from './IdentityCards';
import { PupilCountCard } from './PupilCountCard';
import { settingsStore } from './settingsStore';

const restartDelayMs = 1000;

// Once a restore has succeeded the program is about to restart on the restored file: the page
// stays busy from then on, even if it is left and shown again, so that nothing more is sent.
let restartPending = false;

function scheduleRestart() {
  restartPending = true;
  // Not tied to the page: leaving it must not cancel the restart.
  setTimeout(() => {
    restartApplication().catch((error: unknown) =>
      toastStore
        .getState()
        .push(`Échec du redémarrage : ${errorText(error)} — fermez puis rouvrez TIRAM pour voir les données restaurées.`, 'error'),
    );
  }, restartDelayMs);
}

export function SettingsPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const storedName = settingsStore((state) => state.settings.establishment_name);
  const [nameField, setNameField] = useState(storedName);
  const [restoring, setRestoring] = useState(() => restartPending);
  const pupils = usePageData(() => api.getYearParameters(schoolYear), schoolYear);
  const backups = usePageData(() => api.listAutoBackups(), 'auto-backups');

  // Any change of the stored name (a save, the demonstration data, a refresh) replaces what is typed.
  useEffect(() => setNameField(storedName), [storedName]);

  const restore = async (run: () => Promise<unknown>) => {
    setRestoring(true);
    if (!(await reportedCall(run, 'Échec de la restauration'))) {
      setRestoring(false);
      return;
    }
    toastStore.getState().push('Restauration effectuée — redémarrage...', 'success');
    scheduleRestart();
  };

  return (
    // While a restore runs and until the restart, every field and button of the page is disabled.
    <fieldset disabled={restoring} aria-busy={restoring} className="m-0 min-w-0 border-0 p-0">
      <div className="flex max-w-[56rem] flex-col gap-5">
        <EstablishmentCard name={nameField} onNameChange={setNameField} />
        <InspectorateCard />
        <WorkbookPasswordCard />
        <PupilCountCard schoolYear={schoolYear} stored={pupils} />
        <BackupCard backups={backups} restoring={restoring} onRestore={(run) => void restore(run)} />
        <DemoDataCard schoolYear={schoolYear} onDataChanged={pupils.reload} onDemoLoaded={setNameField} />
        <AboutCard />
      </div>
    </fieldset>
  );
}
