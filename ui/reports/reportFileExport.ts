// The text and CSV exports of a report: a save dialog, the file written by the core, and a
// notification either way (a refused write is said, as the PDF and workbook buttons say it).
import { api } from '../shell/commands';
import { errorText } from '../shell/errorText';
import { saveFileDialog } from '../shell/hostDialogs';
import { toastStore } from '../shell/toastStore';
import type { ReportDefinition } from './reportDefinitions';
import { reportTextFooter, type ReportInput } from './reportInput';

export type ReportFileKind = 'text' | 'csv';

const kinds = {
  text: {
    extension: 'txt',
    filterName: 'Texte',
    content: (report: ReportDefinition, input: ReportInput) => report.exportText(input) + reportTextFooter,
    done: 'Rapport exporté en texte.',
    failed: "Échec de l'export texte : ",
  },
  csv: {
    extension: 'csv',
    filterName: 'CSV',
    content: (report: ReportDefinition, input: ReportInput) => report.exportCsv(input),
    done: 'Rapport exporté en CSV.',
    failed: "Échec de l'export CSV : ",
  },
};

export async function exportReportFile(kind: ReportFileKind, report: ReportDefinition, input: ReportInput): Promise<void> {
  const form = kinds[kind];
  const toasts = toastStore.getState();
  try {
    const path = await saveFileDialog({
      defaultPath: `${report.fileBaseName(input.schoolYear)}.${form.extension}`,
      filters: [{ name: form.filterName, extensions: [form.extension] }],
    });
    if (!path) return; // cancelled
    await api.exportTextFile(path, form.content(report, input));
    toasts.push(form.done, 'success');
  } catch (error) {
    toasts.push(form.failed + errorText(error), 'error');
  }
}
