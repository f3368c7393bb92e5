// The host operations the pages call beyond the core's commands: the native file dialogs, the
// default browser, the restart and the version. Each rejects with the host's text on refusal.
import { invokeCommand } from './commands';

export interface FileFilter {
  name: string;
  extensions: string[];
}

// The chosen full path, or null when the user cancels.
export const saveFileDialog = (options: { defaultPath?: string; filters?: FileFilter[] }) =>
  invokeCommand<string | null>('plugin:dialog|save', { options });

export const openFileDialog = (options: { multiple?: boolean; filters?: FileFilter[] }) =>
  invokeCommand<string | null>('plugin:dialog|open', { options });

export const openExternalUrl = (url: string) => invokeCommand<null>('plugin:opener|open_url', { url });

export const restartApplication = () => invokeCommand<null>('plugin:process|restart', {});

export const readAppVersion = () => invokeCommand<string>('plugin:app|version', {});
