// The two export buttons of a page's tool bar: ask for a file name, complete the page's export
// description with the settings, build the file with a builder loaded on first use, write it.
import type { ReactNode } from 'react';
import { FileSpreadsheet, FileText } from 'lucide-react';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { useSingleRun } from '../shell/reportedCall';
import { IconButton } from '../shell/widgets';
import type { ExportSpec } from './exportSpec';
import { exportToChosenFile, type FileKind } from './fileExport';

export interface ExportButtonsProps {
  spec: () => ExportSpec;
  fileBaseName: string;
  size?: 'sm' | 'md' | 'lg';
}

interface BuiltFile extends FileKind {
  build: () => Promise<(spec: ExportSpec) => Promise<string>>;
}

// Each builder is its own chunk of the built page, fetched at the first export of its kind.
const pdf: BuiltFile = {
  extension: 'pdf',
  filterName: 'PDF',
  done: 'Export PDF terminé.',
  failed: "Échec de l'export PDF : ",
  build: async () => (await import('./pdfReport')).buildPdfBase64,
};

const workbook: BuiltFile = {
  extension: 'xlsx',
  filterName: 'Excel',
  done: 'Export Excel terminé.',
  failed: "Échec de l'export Excel : ",
  build: async () => (await import('./workbookReport')).buildXlsxBase64,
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

const exportBuilt = (kind: BuiltFile, spec: () => ExportSpec, fileBaseName: string) =>
  exportToChosenFile(kind, fileBaseName, async (path) => {
    const build = await kind.build();
    await api.exportBinaryFile(path, await build(completeSpec(spec())));
  });

export interface ExportButtonProps {
  icon: ReactNode;
  title: string;
  color?: string;
  size?: 'sm' | 'md' | 'lg';
  onExport: () => Promise<void>;
}

// One export's button, disabled from the click until its export has ended, so that a double
// click asks for one file.
export function ExportButton({ icon, title, color, size, onExport }: ExportButtonProps) {
  const { running, run } = useSingleRun();
  return <IconButton icon={icon} title={title} color={color} size={size} disabled={running} onClick={() => void run(onExport)} />;
}

export function ExportButtons({ spec, fileBaseName, size = 'md' }: ExportButtonsProps) {
  return (
    <div className="flex items-center gap-1">
      <ExportButton
        icon={<FileText size={16} />}
        title="Exporter en PDF"
        color="#dc2626"
        size={size}
        onExport={() => exportBuilt(pdf, spec, fileBaseName)}
      />
      <ExportButton
        icon={<FileSpreadsheet size={16} />}
        title="Exporter en Excel (verrouillé)"
        color="#16a34a"
        size={size}
        onExport={() => exportBuilt(workbook, spec, fileBaseName)}
      />
    </div>
  );
}
