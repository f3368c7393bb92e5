// Copies of the database: a manual copy written where the user chooses, a restore from a chosen
// file, and the automatic and safety copies of the core, each of which can be gone back to.
import { DatabaseBackup, DatabaseZap, History, TriangleAlert } from 'lucide-react';
import { api } from '../shell/commands';
import { openFileDialog, saveFileDialog } from '../shell/hostDialogs';
import { LoadFailure } from '../shell/LoadFailure';
import type { AutoBackupEntry } from '../shell/records';
import { reportedCall, useSingleRun } from '../shell/reportedCall';
import { toastStore } from '../shell/toastStore';
import type { PageData } from '../shell/usePageData';
import { Card, LoadingLine, UiButton } from '../shell/widgets';
import { autoBackupKindLabel, backupSizeText, manualBackupName, returnToBackupQuestion } from './autoBackups';
import { CardNote } from './settingsWidgets';

const backupAccent = '#0ea5e9';

const restoreFileQuestion =
  'Restaurer cette sauvegarde va REMPLACER toutes les données actuelles (matériel, finances, budget, stocks, ' +
  "partenariats) par celles du fichier choisi. Les données actuelles seront d'abord copiées dans une sauvegarde de " +
  "sécurité. L'application redémarrera ensuite.\n\nContinuer ?";

export interface BackupCardProps {
  backups: PageData<AutoBackupEntry[]>;
  restoring: boolean;
  onRestore: (run: () => Promise<unknown>) => void; // the page runs the restore and the restart
}

// The path the user chose; null when the dialog was cancelled, or failed (said after `failure`).
async function chosenPath(dialog: () => Promise<string | null>, failure: string): Promise<string | null> {
  let path: string | null = null;
  await reportedCall(async () => {
    path = await dialog();
  }, failure);
  return path;
}

export function BackupCard({ backups, restoring, onRestore }: BackupCardProps) {
  // Each button's run covers its dialog, so a double click opens one.
  const backup = useSingleRun();
  const choice = useSingleRun();

  const createBackup = async () => {
    const save = () => saveFileDialog({ defaultPath: manualBackupName(), filters: [{ name: 'Base TIRAM', extensions: ['sqlite3'] }] });
    const path = await chosenPath(save, 'Échec de la sauvegarde');
    if (path === null) return;
    if (await reportedCall(() => api.backupDatabase(path), 'Échec de la sauvegarde'))
      toastStore.getState().push('Sauvegarde créée avec succès.', 'success');
  };

  const restoreFromFile = async () => {
    const open = () => openFileDialog({ multiple: false, filters: [{ name: 'Base TIRAM', extensions: ['sqlite3', 'db'] }] });
    const path = await chosenPath(open, 'Échec de la restauration');
    if (path === null || !window.confirm(restoreFileQuestion)) return;
    onRestore(() => api.restoreDatabase(path));
  };

  const returnTo = (entry: AutoBackupEntry) => {
    if (!window.confirm(returnToBackupQuestion(entry))) return;
    onRestore(() => api.restoreAutoBackup(entry.file_name));
  };

  return (
    <Card
      title="Sauvegarde & restauration"
      icon={<DatabaseBackup size={16} />}
      accent={backupAccent}
      className="flex flex-col gap-4 p-5"
    >
      <CardNote>
        Toutes les données sont stockées uniquement sur cet ordinateur. Sauvegardez régulièrement un fichier de secours
        (clé USB, disque externe) pour ne rien perdre en cas de panne.
      </CardNote>
      <div className="flex flex-wrap gap-3">
        <UiButton onClick={() => void backup.run(createBackup)} disabled={backup.running}>
          <DatabaseBackup size={16} aria-hidden />
          {backup.running ? 'Sauvegarde en cours...' : 'Créer une sauvegarde'}
        </UiButton>
        <UiButton variant="secondary" onClick={() => void choice.run(restoreFromFile)} disabled={restoring || choice.running}>
          <DatabaseZap size={16} aria-hidden />
          {restoring ? 'Restauration en cours...' : 'Restaurer une sauvegarde'}
        </UiButton>
      </div>
      <div className="flex items-start gap-2 rounded-lg bg-[var(--warning-bg)] px-4 py-3 text-[0.875rem] text-[var(--warning)]">
        <TriangleAlert size={16} className="mt-0.5 shrink-0" aria-hidden />
        <span>
          La restauration remplace les données actuelles par celles du fichier choisi et redémarre l'application. Les
          données actuelles sont d'abord copiées dans une sauvegarde de sécurité, listée ci-dessous.
        </span>
      </div>
      <hr className="border-[var(--border)]" />
      <h3 className="flex items-center gap-2 font-semibold text-[var(--text-primary)]">
        <History size={16} aria-hidden />
        Sauvegardes automatiques
      </h3>
      <CardNote>
        TIRAM fait seul une sauvegarde chaque jour (conservée 30 jours), et une copie de sécurité avant chaque
        restauration ou effacement. En cas d'erreur, revenez simplement à une date antérieure. Elles restent sur cet
        ordinateur : continuez à faire des sauvegardes sur clé USB.
      </CardNote>
      <AutoBackupList backups={backups} restoring={restoring} onReturn={returnTo} />
    </Card>
  );
}

interface AutoBackupListProps {
  backups: PageData<AutoBackupEntry[]>;
  restoring: boolean;
  onReturn: (entry: AutoBackupEntry) => void;
}

// A list that could not be read says so: "no copy yet" would be untrue then.
function AutoBackupList({ backups, restoring, onReturn }: AutoBackupListProps) {
  if (backups.error !== null)
    return (
      <LoadFailure
        message={`Échec de la lecture des sauvegardes automatiques : ${backups.error}`}
        onRetry={backups.reload}
      />
    );
  if (backups.data === null) return <LoadingLine />;
  if (backups.data.length === 0)
    return <CardNote>Aucune sauvegarde automatique pour l'instant — la première est faite au démarrage de TIRAM.</CardNote>;
  return (
    <div className="max-h-[16rem] overflow-y-auto rounded-lg border border-[var(--border)]">
      <table aria-label="Sauvegardes automatiques" className="w-full text-[0.875rem]">
        <tbody>
          {backups.data.map((entry) => (
            <tr key={entry.file_name} className="border-b border-[var(--border)] last:border-b-0">
              <td className="px-3 py-2 font-medium tabular-nums text-[var(--text-primary)]">{entry.label}</td>
              <td className="px-3 py-2 text-[var(--text-secondary)]">{autoBackupKindLabel(entry.kind)}</td>
              <td className="px-3 py-2 text-right tabular-nums text-[var(--text-muted)]">{backupSizeText(entry.size_bytes)}</td>
              <td className="w-0 px-3 py-1.5 text-right whitespace-nowrap">
                <UiButton variant="secondary" size="sm" onClick={() => onReturn(entry)} disabled={restoring}>
                  <DatabaseZap size={16} aria-hidden />
                  Revenir à cette date
                </UiButton>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
