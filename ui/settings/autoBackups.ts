// How the settings page names the manual copy and describes the automatic and safety copies of
// the core.
import { localDateText } from '../shell/localDate';
import type { AutoBackupEntry } from '../shell/records';

// The proposed name of a manual copy carries the local day, the day the core stamps its own
// copies with (the UTC day is still yesterday just after midnight east of Greenwich).
export const manualBackupName = (at: Date = new Date()): string => `tiram-sauvegarde-${localDateText(at)}.sqlite3`;

const autoBackupKindLabels: Record<string, string> = {
  quotidienne: 'Sauvegarde du jour',
  'avant-restauration': 'Copie avant restauration',
  'avant-effacement': 'Copie avant effacement',
};

export const autoBackupKindLabel = (kind: string): string => autoBackupKindLabels[kind] ?? kind;

// Whole kilobytes, rounded: 1,536 bytes is 2 Ko.
export const backupSizeText = (bytes: number): string => `${Math.round(bytes / 1024)} Ko`;

export function returnToBackupQuestion(entry: AutoBackupEntry): string {
  return (
    `Revenir aux données de la « ${autoBackupKindLabel(entry.kind).toLowerCase()} » du ${entry.label} ?\n\n` +
    "Les données actuelles seront d'abord copiées dans une sauvegarde de sécurité : vous pourrez y revenir. " +
    "L'application redémarrera ensuite."
  );
}
