// The two export buttons of a page's tool bar: ask for a file name, complete the page's export
// description with the settings, build the file with a builder loaded on first use, write it.
import { FileSpreadsheet, FileText } from 'lucide-react';
import { settingsStore } from '../settings/settingsStore';
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { saveFileDialog } from '../shell/hostDialogs';
import { toastStore } from '../shell/toastStore';
import { IconButton } from '../shell/widgets';
import type { ExportSpec } from './exportSpec';

export interface ExportButtonsProps {
  spec: () => ExportSpec;
  fileBaseName: string;
  size?: 'sm' | 'md' | 'lg';
}

interface ExportKind {
  extension: string;
  filterName: string;
  done: string;
  failed: string;
  build: () => Promise<(spec: ExportSpec) => Promise<string>>;
}

// Each builder is its own chunk of the built page, fetched at the first export of its kind.
const pdf: ExportKind = {
  extension: 'pdf',
  filterName: 'PDF',
  done: 'Export PDF terminé.',
  failed: "Échec de l'export PDF : ",
  build: async () => (await import('./pdfReport')).buildPdfBase64,
};

const workbook: ExportKind = {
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

// A script error reads as its kind and message; a refused write as the core's own text.
function failureText(error: unknown): string {
  return error instanceof Error ? `${error.name}: ${error.message}` : errorText(error);
}

async function runExport(kind: ExportKind, spec: () => ExportSpec, fileBaseName: string): Promise<void> {
  const toasts = toastStore.getState();
  let path: string | null;
  try {
    path = await saveFileDialog({
      defaultPath: `${fileBaseName}.${kind.extension}`,
      filters: [{ name: kind.filterName, extensions: [kind.extension] }],
    });
  } catch (error) {
    toasts.push(kind.failed + failureText(error), 'error');
    return;
  }
  if (!path) return;
  try {
    const build = await kind.build();
    const content = await build(completeSpec(spec()));
    await api.exportBinaryFile(path, content);
    toasts.push(kind.done, 'success');
  } catch (error) {
    toasts.push(kind.failed + failureText(error), 'error');
  }
}

export function ExportButtons({ spec, fileBaseName, size = 'md' }: ExportButtonsProps) {
  return (
    <div className="flex items-center gap-1">
      <IconButton
        icon={<FileText size={16} />}
        title="Exporter en PDF"
        color="#dc2626"
        size={size}
        onClick={() => void runExport(pdf, spec, fileBaseName)}
      />
      <IconButton
        icon={<FileSpreadsheet size={16} />}
        title="Exporter en Excel (verrouillé)"
        color="#16a34a"
        size={size}
        onClick={() => void runExport(workbook, spec, fileBaseName)}
      />
    </div>
  );
}
