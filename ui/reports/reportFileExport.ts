// The text and CSV exports of a report, written by the core as they are built here.
import { api } from '../shell/commands';
import type { ReportDefinition } from './reportDefinitions';
import { exportToChosenFile, type FileKind } from './fileExport';
import { reportTextFooter, type ReportInput } from './reportInput';

export type ReportFileKind = 'text' | 'csv';

interface ReportFile extends FileKind {
  content: (report: ReportDefinition, input: ReportInput) => string;
}

const kinds: Record<ReportFileKind, ReportFile> = {
  text: {
    extension: 'txt',
    filterName: 'Texte',
    content: (report, input) => report.exportText(input) + reportTextFooter,
    done: 'Rapport exporté en texte.',
    failed: "Échec de l'export texte : ",
  },
  csv: {
    extension: 'csv',
    filterName: 'CSV',
    content: (report, input) => report.exportCsv(input),
    done: 'Rapport exporté en CSV.',
    failed: "Échec de l'export CSV : ",
  },
};

export function exportReportFile(kind: ReportFileKind, report: ReportDefinition, input: ReportInput): Promise<void> {
  const file = kinds[kind];
  return exportToChosenFile(file, report.fileBaseName(input.schoolYear), (path) =>
    api.exportTextFile(path, file.content(report, input)));
}
