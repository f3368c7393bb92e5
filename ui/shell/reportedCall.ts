// A change asked of the core whose failure the user reads in a notification, "<failure> : <the
// core's text>". Resolves true once the call has succeeded; what follows a success (its own
// notification, a reload) stays with the caller.
import { useState } from 'react';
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

// A form's save: `saving` while its call runs, so that its button waits for it.
export function useReportedSave() {
  const [saving, setSaving] = useState(false);
  const save = async (call: () => Promise<unknown>, failure = "Échec de l'enregistrement") => {
    setSaving(true);
    const saved = await reportedCall(call, failure);
    setSaving(false);
    return saved;
  };
  return { saving, save };
}

// A deletion (or a cancellation) asked for after the user's confirmation: nothing is called when
// the answer is no.
export async function confirmedCall(
  question: string, call: () => Promise<unknown>, failure = 'Échec de la suppression',
): Promise<boolean> {
  return window.confirm(question) && (await reportedCall(call, failure));
}
