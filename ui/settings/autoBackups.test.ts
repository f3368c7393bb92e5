import { afterAll, describe, expect, it } from 'vitest';
import { backupSizeText, manualBackupName, returnToBackupQuestion } from './autoBackups';

const entry = (kind: string, label: string) => ({ file_name: `${kind}-x.sqlite3`, kind, label, size_bytes: 0 });

describe('automatic copies on the settings page', () => {
  const zone = process.env.TZ;
  afterAll(() => {
    process.env.TZ = zone;
  });

  it('shows sizes in whole kilobytes', () => {
    expect([0, 511, 512, 1536, 10_485_760].map(backupSizeText)).toEqual(['0 Ko', '0 Ko', '1 Ko', '2 Ko', '10240 Ko']);
  });

  it('asks before going back, naming the kind in lower case and the date', () => {
    expect(returnToBackupQuestion(entry('quotidienne', '14/03/2025'))).toBe(
      'Revenir aux données de la « sauvegarde du jour » du 14/03/2025 ?\n\n' +
        "Les données actuelles seront d'abord copiées dans une sauvegarde de sécurité : vous pourrez y revenir. " +
        "L'application redémarrera ensuite.",
    );
    expect(returnToBackupQuestion(entry('avant-effacement', '02/11/2025 17:40'))).toMatch(
      /^Revenir aux données de la « copie avant effacement » du 02\/11\/2025 17:40 \?\n\n/,
    );
  });

  it('names a manual copy by the local day, not the UTC one', () => {
    process.env.TZ = 'Asia/Dhaka'; // UTC+6: at 00:30 local time the UTC day is still the day before
    const justAfterMidnight = new Date(2025, 2, 14, 0, 30);
    expect(justAfterMidnight.toISOString().slice(0, 10)).toBe('2025-03-13');
    expect(manualBackupName(justAfterMidnight)).toBe('tiram-sauvegarde-2025-03-14.sqlite3');
  });
});
