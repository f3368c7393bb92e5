// The page's own window, through the window shell's host operations. Failures of these are
// never reported to the user: each call swallows its refusal.
import { invokeCommand } from './commands';

const windowOperation = (operation: string) => () =>
  invokeCommand<null>(`plugin:window|${operation}`, {}).then(
    () => undefined,
    () => undefined,
  );

export const hostWindow = {
  minimize: windowOperation('minimize'),
  toggleMaximize: windowOperation('toggle_maximize'),
  close: windowOperation('close'),
  startDragging: windowOperation('start_dragging'),
  // The double click on the drag region.
  internalToggleMaximize: windowOperation('internal_toggle_maximize'),
  // Resolves with null when the host refuses, so the caller keeps what it showed.
  isMaximized: () => invokeCommand<boolean>('plugin:window|is_maximized', {}).catch(() => null),
};
