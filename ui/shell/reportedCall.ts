// A change asked of the core whose failure the user reads in a notification, "<failure> : <the
// core's text>". Resolves true once the call has succeeded; what follows a success (its own
// notification, a reload) stays with the caller.
import { useCallback, useRef, useState } from 'react';
import { errorText } from './errorText';
import { toastStore } from './toastStore';

export async function reportedCall(call: () => Promise<unknown>, failure: string): Promise<boolean> {
  try {
    await call();
    return true;
  } catch (error) {
    toastStore.getState().push(`${failure} : ${errorText(error)}`, 'error');
    return false;
  }
}

// The work of one button (a save, a file dialog and what follows it), one run at a time:
// `running` while it runs, so that the button is drawn disabled, and a start meanwhile (the second
// click of a double click) is dropped, resolving undefined, so nothing is recorded twice.
export function useSingleRun() {
  const busy = useRef(false);
  const [running, setRunning] = useState(false);
  const run = useCallback(async <T>(work: () => Promise<T>): Promise<T | undefined> => {
    if (busy.current) return undefined;
    busy.current = true;
    setRunning(true);
    try {
      return await work();
    } finally {
      busy.current = false;
      setRunning(false);
    }
  }, []);
  return { running, run };
}

// A form's save: `saving` while its call runs, so that its button waits for it; a second save
// meanwhile sends nothing and resolves false.
export function useReportedSave() {
  const { running, run } = useSingleRun();
  const save = async (call: () => Promise<unknown>, failure = "Échec de l'enregistrement") =>
    (await run(() => reportedCall(call, failure))) === true;
  return { saving: running, save };
}

// A deletion (or a cancellation) asked for after the user's confirmation: nothing is called when
// the answer is no.
export async function confirmedCall(
  question: string, call: () => Promise<unknown>, failure = 'Échec de la suppression',
): Promise<boolean> {
  return window.confirm(question) && (await reportedCall(call, failure));
}
