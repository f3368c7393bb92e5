// The import panel of a register page: download the template, choose a file, review every row
// with its errors and corrections, save the ready rows one by one, then the result. The page
// hands it one import definition (columns, header test, row analysis, save of one row, template).
import { useMemo, useRef, useState, type ReactNode } from 'react';
import { Ban, CircleCheck, CircleHelp, Download, LoaderCircle, TriangleAlert, Upload } from 'lucide-react';
import { api } from '../../shell/commands';
import { errorText } from '../../shell/errorText';
import { openFileDialog, saveFileDialog } from '../../shell/hostDialogs';
import { tint } from '../../shell/tint';
import { toastStore } from '../../shell/toastStore';
import { useGrowingSlice } from '../../shell/useGrowingSlice';
import { Badge, Drawer, FigureText, UiButton } from '../../shell/widgets';
import { importSequentially } from './importSequentially';
import {
  importButtonText, importedText, progressPercent, reviewCounts, rowStatus, type RowStatus,
} from './importReview';
import type { ImportColumn, ImportDefinition, ImportOutcome, ParsedRow } from './importTypes';
import { readImportFile } from './readImportFile';

export interface ImportWizardProps<V> extends ImportDefinition<V> {
  open: boolean;
  onClose: () => void;
  onImported: () => void;
}

type Step = 'pick' | 'reviewing' | 'importing' | 'done';

const statusLooks: Record<RowStatus['kind'], { color: string; icon: ReactNode }> = {
  error: { color: 'var(--critical)', icon: <Ban size={14} /> },
  warning: { color: 'var(--warning)', icon: <TriangleAlert size={14} /> },
  ok: { color: 'var(--good)', icon: <CircleCheck size={14} /> },
};

interface ActionTileProps {
  icon: ReactNode;
  title: string;
  line: string;
  accent: string;
  disabled: boolean;
  onClick: () => void;
}

function ActionTile({ icon, title, line, accent, disabled, onClick }: ActionTileProps) {
  return (
    <button
      type="button"
      onClick={onClick}
      disabled={disabled}
      className="flex w-full items-center gap-4 rounded-lg border border-[var(--border)] bg-[var(--surface-1)] p-4 text-left transition-colors duration-150 enabled:hover:bg-[var(--surface-2)] disabled:cursor-not-allowed disabled:opacity-50"
    >
      <span className="flex size-10 shrink-0 items-center justify-center rounded-lg" style={{ color: accent, background: tint(accent) }}>
        {icon}
      </span>
      <span className="min-w-0">
        <span className="block font-semibold text-[var(--text-primary)]">{title}</span>
        <span className="block text-[0.8125rem] text-[var(--text-muted)]">{line}</span>
      </span>
    </button>
  );
}

function ColumnHelp({ columns, accent }: { columns: readonly ImportColumn[]; accent: string }) {
  return (
    <section className="rounded-lg border border-[var(--border)] bg-[var(--surface-0)] p-4">
      <h3 className="mb-3 flex items-center gap-2 font-semibold text-[var(--text-primary)]">
        <CircleHelp size={16} style={{ color: accent }} />
        Aide sur les colonnes
      </h3>
      <ul className="space-y-2 text-[0.8125rem]">
        {columns.map((column) => (
          <li key={column.header}>
            <span className="flex items-center gap-2">
              <strong className="text-[var(--text-primary)]">{column.header}</strong>
              {column.required && <Badge variant="critical">obligatoire</Badge>}
            </span>
            <span className="text-[var(--text-muted)]">
              {column.description}
              {column.choices && column.choices.length > 0 && ` — Valeurs : ${column.choices.join(', ')}`}
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}

// Rows are drawn a slice at a time as the table scrolls near its end: a file of thousands of
// rows would otherwise cost seconds to draw, and seconds again for the page to free when the
// save begins.
const reviewSlice = 200;

function ReviewTable({ rows }: { rows: readonly ParsedRow<unknown>[] }) {
  const scroller = useRef<HTMLDivElement>(null);
  const { shown, end, more } = useGrowingSlice<HTMLTableRowElement>(rows.length, reviewSlice, scroller);
  return (
    <div ref={scroller} className="max-h-[50vh] overflow-auto rounded-lg border border-[var(--border)]">
      <table className="w-full border-collapse text-[0.8125rem]">
        <thead className="sticky top-0 bg-[var(--surface-2)] text-left text-[var(--text-secondary)]">
          <tr>
            <th className="px-3 py-2 font-semibold">Ligne</th>
            <th className="px-3 py-2 font-semibold">Élément</th>
            <th className="px-3 py-2 font-semibold">Statut</th>
          </tr>
        </thead>
        <tbody>
          {rows.slice(0, shown).map((row) => {
            const status = rowStatus(row);
            const look = statusLooks[status.kind];
            return (
              <tr key={row.line} className="border-t border-[var(--border)] align-top">
                <td className="px-3 py-2 text-[var(--text-muted)]">{row.line}</td>
                <td className="px-3 py-2">
                  <div className="font-medium text-[var(--text-primary)]">{row.label || '—'}</div>
                  {row.detail && (
                    <div className="text-[var(--text-muted)]">
                      <FigureText text={row.detail} />
                    </div>
                  )}
                </td>
                <td className="px-3 py-2" style={{ color: look.color }}>
                  <span className="flex items-start gap-1.5">
                    <span className="mt-0.5 shrink-0">{look.icon}</span>
                    <span>
                      <FigureText text={status.text} />
                    </span>
                  </span>
                </td>
              </tr>
            );
          })}
          {more && (
            <tr ref={end} aria-hidden="true">
              <td colSpan={3} className="h-8" />
            </tr>
          )}
        </tbody>
      </table>
    </div>
  );
}

export function ImportWizard<V>({
  open, onClose, title, accent, templateFileBaseName, buildTemplate, headerHint, columns, parseRows, importOne,
  onImported,
}: ImportWizardProps<V>) {
  const [step, setStep] = useState<Step>('pick');
  const [rows, setRows] = useState<ParsedRow<V>[]>([]);
  const [progress, setProgress] = useState({ done: 0, total: 0 });
  const [outcome, setOutcome] = useState<ImportOutcome | null>(null);
  const [busy, setBusy] = useState(false);
  // Each reset starts a new session: a file read still running when the panel was closed
  // must not bring its rows into the next opening.
  const session = useRef(0);
  const busyNow = useRef(false);
  const toasts = toastStore.getState();

  const reset = () => {
    session.current++;
    busyNow.current = false;
    setStep('pick');
    setRows([]);
    setProgress({ done: 0, total: 0 });
    setOutcome(null);
    setBusy(false);
  };

  const requestClose = () => {
    if (step === 'importing') return;
    reset();
    onClose();
  };

  // One file operation at a time; the flag is also a ref so a second click in the same
  // moment finds it set.
  const whileBusy = async (work: (isCurrent: () => boolean) => Promise<void>) => {
    if (busyNow.current) return;
    busyNow.current = true;
    setBusy(true);
    const mine = session.current;
    const isCurrent = () => session.current === mine;
    try {
      await work(isCurrent);
    } finally {
      if (isCurrent()) {
        busyNow.current = false;
        setBusy(false);
      }
    }
  };

  const downloadTemplate = () =>
    whileBusy(async () => {
      try {
        const path = await saveFileDialog({
          defaultPath: `${templateFileBaseName}.xlsx`,
          filters: [{ name: 'Excel', extensions: ['xlsx'] }],
        });
        if (!path) return;
        await api.exportBinaryFile(path, await buildTemplate());
        toasts.push('Modèle téléchargé.', 'success');
      } catch (error) {
        toasts.push(`Échec de la génération du modèle : ${errorText(error)}`, 'error');
      }
    });

  const chooseFile = () =>
    whileBusy(async (isCurrent) => {
      try {
        const path = await openFileDialog({
          multiple: false,
          filters: [{ name: 'Fichier à importer', extensions: ['xlsx', 'csv', 'txt'] }],
        });
        if (!path) return;
        const table = await readImportFile(path, headerHint);
        const analysed = parseRows(table);
        if (!isCurrent()) return;
        if (analysed.length === 0) {
          toasts.push('Aucune ligne de données reconnue dans ce fichier.', 'error');
          return;
        }
        setRows(analysed);
        setStep('reviewing');
      } catch (error) {
        if (isCurrent()) toasts.push(`Échec de la lecture du fichier : ${errorText(error)}`, 'error');
      }
    });

  const runImport = async () => {
    const ready = rows.filter((row) => row.errors.length === 0);
    if (ready.length === 0) return;
    setStep('importing');
    setProgress({ done: 0, total: ready.length });
    const result = await importSequentially(ready, importOne, (done, total) => setProgress({ done, total }));
    setOutcome(result);
    setStep('done');
    onImported();
  };

  const counts = useMemo(() => reviewCounts(rows), [rows]);

  return (
    <Drawer open={open} onClose={requestClose} title={title} icon={<Upload size={16} />} accent={accent} size="lg" dismissible={step !== 'importing'}>
      {step === 'pick' && (
        <div className="space-y-4">
          <p className="text-[0.875rem] text-[var(--text-secondary)]">
            Téléchargez le modèle Excel, remplissez-le (ou adaptez votre propre fichier CSV/Excel — l'import est tolérant
            sur l'ordre des colonnes, les accents et plusieurs formats de date), puis importez-le.
          </p>
          <ActionTile
            icon={<Download size={20} />}
            title="Télécharger le modèle Excel"
            line="Fichier .xlsx professionnel, prêt à remplir"
            accent={accent}
            disabled={busy}
            onClick={() => void downloadTemplate()}
          />
          <ActionTile
            icon={<Upload size={20} />}
            title="Choisir un fichier à importer"
            line=".xlsx, .csv ou .txt"
            accent={accent}
            disabled={busy}
            onClick={() => void chooseFile()}
          />
          <ColumnHelp columns={columns} accent={accent} />
        </div>
      )}

      {step === 'reviewing' && (
        <div className="space-y-4">
          <div className="flex flex-wrap items-center gap-x-5 gap-y-1 text-[0.875rem] font-medium">
            <span className="flex items-center gap-1.5 text-[var(--good)]">
              <CircleCheck size={16} /> {counts.ready} prête(s) à importer
            </span>
            {counts.corrected > 0 && (
              <span className="flex items-center gap-1.5 text-[var(--warning)]">
                <TriangleAlert size={16} /> {counts.corrected} avec correction automatique
              </span>
            )}
            {counts.ignored > 0 && (
              <span className="flex items-center gap-1.5 text-[var(--critical)]">
                <Ban size={16} /> {counts.ignored} ignorée(s) (erreur)
              </span>
            )}
          </div>
          <ReviewTable rows={rows} />
          <div className="flex justify-end gap-2">
            <UiButton variant="secondary" onClick={reset}>
              Recommencer
            </UiButton>
            <UiButton disabled={counts.ready === 0} onClick={() => void runImport()}>
              {importButtonText(counts.ready)}
            </UiButton>
          </div>
        </div>
      )}

      {step === 'importing' && (
        <div className="space-y-4 py-6 text-center">
          <LoaderCircle size={32} className="mx-auto animate-spin" style={{ color: accent }} />
          <p className="text-[0.875rem] text-[var(--text-secondary)]">
            Import en cours... {progress.done} / {progress.total}
          </p>
          <div
            role="progressbar"
            aria-label="Progression de l'import"
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={progressPercent(progress.done, progress.total)}
            className="h-2 overflow-hidden rounded-full bg-[var(--surface-2)]"
          >
            <div
              className="h-full rounded-full transition-[width] duration-150"
              style={{ width: `${progressPercent(progress.done, progress.total)}%`, background: accent }}
            />
          </div>
        </div>
      )}

      {step === 'done' && outcome && (
        <div className="space-y-4">
          <p className="flex items-center gap-2 font-semibold text-[var(--text-primary)]">
            <CircleCheck size={20} style={{ color: accent }} />
            {importedText(outcome.succeeded)}
          </p>
          {outcome.failed.length > 0 && (
            <>
              <p className="text-[0.875rem] text-[var(--critical)]">{outcome.failed.length} échec(s) pendant l'enregistrement</p>
              <div className="max-h-[10rem] overflow-auto rounded-lg border border-[var(--border)] p-3 text-[0.8125rem] text-[var(--critical)]">
                {outcome.failed.map((failure, index) => (
                  <div key={index}>
                    Ligne {failure.line} : {failure.message}
                  </div>
                ))}
              </div>
            </>
          )}
          <div className="flex justify-end">
            <UiButton onClick={requestClose}>Fermer</UiButton>
          </div>
        </div>
      )}
    </Drawer>
  );
}
