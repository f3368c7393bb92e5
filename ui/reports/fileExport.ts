// An export to a file the user names: the save dialog offers `<base name>.<extension>`, a cancel
// does nothing and says nothing, the written file is announced, and a failure (of the dialog, of
// building the content or of the write) is said after the kind's prefix.
import { errorText } from '../shell/errorText';
import { saveFileDialog } from '../shell/hostDialogs';
import { toastStore } from '../shell/toastStore';

export interface FileKind {
  extension: string;
  filterName: string;
  done: string; // "Export PDF terminé."
  failed: string; // "Échec de l'export PDF : "
}

// A script error reads as its kind and message; a refused write as the core's own text.
function failureText(error: unknown): string {
  return error instanceof Error ? `${error.name}: ${error.message}` : errorText(error);
}

export async function exportToChosenFile(
  kind: FileKind, fileBaseName: string, write: (path: string) => Promise<unknown>,
): Promise<void> {
  const toasts = toastStore.getState();
  try {
    const path = await saveFileDialog({
      defaultPath: `${fileBaseName}.${kind.extension}`,
      filters: [{ name: kind.filterName, extensions: [kind.extension] }],
    });
    if (!path) return; // cancelled
    await write(path);
    toasts.push(kind.done, 'success');
  } catch (error) {
    toasts.push(kind.failed + failureText(error), 'error');
  }
}
