// The two export buttons of a page's tool bar: ask for a file name, complete the page's export
// description with the settings, build the file in a worker (the page keeps answering, and says
// that the file is being made), write it.
import { useState, type ReactNode } from 'react';
import { FileSpreadsheet, FileText } from 'lucide-react';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { useSingleRun } from '../shell/reportedCall';
import { IconButton } from '../shell/widgets';
import { buildInWorker } from './buildInWorker';
import type { BuiltKind } from './exportBuild';
import type { ExportSpec } from './exportSpec';
import { exportToChosenFile, type FileKind } from './fileExport';

export interface ExportButtonsProps {
  spec: () => ExportSpec;
  fileBaseName: string;
  size?: 'sm' | 'md' | 'lg';
}

interface BuiltFile extends FileKind {
  kind: BuiltKind;
  busy: string;
}

const pdf: BuiltFile = {
  kind: 'pdf',
  extension: 'pdf',
  filterName: 'PDF',
  done: 'Export PDF terminé.',
  failed: "Échec de l'export PDF : ",
  busy: 'Création du fichier PDF en cours…',
};

const workbook: BuiltFile = {
  kind: 'xlsx',
  extension: 'xlsx',
  filterName: 'Excel',
  done: 'Export Excel terminé.',
  failed: "Échec de l'export Excel : ",
  busy: 'Création du fichier Excel en cours…',
};

// The page's values stand when present; absent ones come from the settings.
export function completeSpec(spec: ExportSpec): ExportSpec {
  const settings = settingsStore.getState().settings;
  return {
    ...spec,
    iaLabel: spec.iaLabel ?? settings.ia_label,
    iefLabel: spec.iefLabel ?? settings.ief_label,
    excelPassword: spec.excelPassword ?? settings.excel_password,
  };
}

export interface ExportButtonProps {
  icon: ReactNode;
  title: string;
  color?: string;
  size?: 'sm' | 'md' | 'lg';
  onExport: () => Promise<void>;
}

// One export's button, disabled and drawn busy from the click until its export has ended, so that
// a double click asks for one file.
export function ExportButton({ icon, title, color, size, onExport }: ExportButtonProps) {
  const { running, run } = useSingleRun();
  return (
    <IconButton icon={icon} title={title} color={color} size={size} disabled={running} busy={running} onClick={() => void run(onExport)} />
  );
}

// While a file is being built, a status line says so beside the buttons.
export function ExportButtons({ spec, fileBaseName, size = 'md' }: ExportButtonsProps) {
  const [making, setMaking] = useState<readonly string[]>([]);
  const exportBuilt = (file: BuiltFile) => () =>
    exportToChosenFile(file, fileBaseName, async (path) => {
      setMaking((texts) => [...texts, file.busy]);
      try {
        await api.exportBinaryFile(path, await buildInWorker(file.kind, completeSpec(spec())));
      } finally {
        setMaking((texts) => texts.filter((text) => text !== file.busy));
      }
    });
  return (
    <div className="flex items-center gap-1">
      <ExportButton icon={<FileText size={16} />} title="Exporter en PDF" color="#dc2626" size={size} onExport={exportBuilt(pdf)} />
      <ExportButton
        icon={<FileSpreadsheet size={16} />}
        title="Exporter en Excel (verrouillé)"
        color="#16a34a"
        size={size}
        onExport={exportBuilt(workbook)}
      />
      <span role="status" className="whitespace-nowrap text-xs text-[var(--text-muted)]">
        {making.join(' ')}
      </span>
    </div>
  );
}
