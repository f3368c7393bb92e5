// The Rapports page: six ready-made reports of the current school year, one shown at a time,
// each exported as text, CSV, PDF or a protected workbook. It reads and never writes a record.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { Download, Table } from 'lucide-react';
import { settingsStore } from '../settings/settingsStore';
import { LoadFailure } from '../shell/LoadFailure';
import { useTheme } from '../shell/theme';
import { usePageData } from '../shell/usePageData';
import { Card, LoadingLine } from '../shell/widgets';
import { ExportButton, ExportButtons } from './ExportButtons';
import { reportDefinitions, type ReportDefinition, type ReportKey } from './reportDefinitions';
import { exportReportFile } from './reportFileExport';
import { loadReportLists, type ReportInput } from './reportInput';
import { clampReportPages, firstPages, type PagedReport, type ReportPages } from './reportPaging';
import type { ReportView } from './reportView';

function ReportTabs({ shown, onShow }: { shown: ReportKey; onShow: (key: ReportKey) => void }) {
  return (
    <div role="tablist" aria-label="Rapports" className="flex flex-wrap gap-2">
      {reportDefinitions.map(({ key, label, icon: Icon }) => {
        const selected = key === shown;
        return (
          <button
            key={key}
            type="button"
            role="tab"
            aria-selected={selected}
            onClick={() => onShow(key)}
            className={`inline-flex items-center gap-2 rounded-lg border px-3 py-1.5 text-[0.875rem] font-medium transition-colors duration-150 ${
              selected
                ? 'border-[var(--accent)] bg-[color-mix(in_oklab,var(--accent)_10%,transparent)] text-[var(--accent)]'
                : 'border-[var(--border)] text-[var(--text-secondary)] hover:bg-[var(--surface-2)]'
            }`}
          >
            <Icon size={16} />
            {label}
          </button>
        );
      })}
    </div>
  );
}

function ReportCard({ report, input, view }: { report: ReportDefinition; input: ReportInput; view: ReportView }) {
  const Icon = report.icon;
  return (
    <Card
      title={report.label}
      icon={<Icon size={16} />}
      action={
        <div className="flex items-center gap-1">
          <ExportButton icon={<Download size={16} />} title="Exporter en texte" onExport={() => exportReportFile('text', report, input)} />
          <ExportButton icon={<Table size={16} />} title="Exporter en CSV brut" onExport={() => exportReportFile('csv', report, input)} />
          <span aria-hidden className="mx-1 h-6 w-px bg-[var(--border)]" />
          <ExportButtons spec={() => report.exportSpec(input)} fileBaseName={report.fileBaseName(input.schoolYear)} />
        </div>
      }
    >
      <div role="tabpanel" aria-label={report.label} className="max-h-[60vh] overflow-y-auto">
        {report.render(input, view)}
      </div>
    </Card>
  );
}

export function ReportsPage() {
  const schoolYear = settingsStore((state) => state.settings.current_school_year);
  const establishmentName = settingsStore((state) => state.settings.establishment_name);
  const { data: lists, error, reload } = usePageData(() => loadReportLists(schoolYear), schoolYear);
  const dark = useTheme() === 'dark';
  // The shown report, the page indexes and the expanded groups outlive reloads and year changes.
  const [shown, setShown] = useState<ReportKey>('financial');
  const [pages, setPages] = useState<ReportPages>(firstPages);
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());

  // A year with shorter lists brings each index back to its last page.
  useEffect(() => {
    if (lists) setPages((was) => clampReportPages(was, lists));
  }, [lists]);

  const setPage = useCallback((report: PagedReport, index: number) => setPages((was) => ({ ...was, [report]: index })), []);
  const expand = useCallback((category: string) => setExpanded((was) => new Set(was).add(category)), []);
  const view = useMemo<ReportView>(() => ({ dark, pages, setPage, expanded, expand }), [dark, pages, setPage, expanded, expand]);

  if (error !== null) return <LoadFailure message={`Échec du chargement des rapports : ${error}`} onRetry={reload} />;
  if (lists === null) return <LoadingLine />;

  const report = reportDefinitions.find((r) => r.key === shown) ?? reportDefinitions[0];
  const input: ReportInput = { lists, establishmentName, schoolYear };
  return (
    <div className="flex flex-col gap-4">
      <p className="text-[0.875rem] text-[var(--text-muted)]">
        Rapports pour l'année {schoolYear}. Choisissez un rapport, puis exportez-le en texte, CSV, PDF ou Excel.
      </p>
      <ReportTabs shown={shown} onShow={setShown} />
      <ReportCard report={report} input={input} view={view} />
    </div>
  );
}
