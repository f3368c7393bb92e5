// A page's lists for what it shows (usually the current school year), read together and kept
// together: the last answer, or the error of the last failed read. The same hook serves the
// reload after a save, so a failed reload reads as a failed load, never as a failed save.
import { useCallback, useEffect, useRef, useState } from 'react';
import { errorText } from './errorText';

export interface PageData<T> {
  data: T | null; // null before the first answer and after a failed read
  error: string | null;
  reload: () => void; // read again; the data shown stay until the answer comes
}

export interface PageDataOptions {
  // Keep the answer for the former key on screen until the new one comes (the dashboard's
  // figures stay while another year is read); otherwise a new key shows nothing until read.
  keepAcrossKeys?: boolean;
  onFailure?: (text: string) => void; // told of each failed read that is not dropped
}

export function usePageData<T>(read: () => Promise<T>, key: string, options: PageDataOptions = {}): PageData<T> {
  const [state, setState] = useState<{ data: T | null; error: string | null; key: string }>({
    data: null, error: null, key,
  });
  const [attempt, setAttempt] = useState(0);
  const readRef = useRef(read);
  readRef.current = read;
  const onFailureRef = useRef(options.onFailure);
  onFailureRef.current = options.onFailure;

  useEffect(() => {
    // An answer for another key (a year no longer current), a later attempt, or a page
    // already left, is dropped, failures included.
    let current = true;
    readRef.current().then(
      (data) => {
        if (current) setState({ data, error: null, key });
      },
      (error: unknown) => {
        if (!current) return;
        const text = errorText(error);
        onFailureRef.current?.(text);
        setState({ data: null, error: text, key });
      },
    );
    return () => {
      current = false;
    };
  }, [key, attempt]);

  const reload = useCallback(() => {
    setState((was) => ({ ...was, error: null }));
    setAttempt((n) => n + 1);
  }, []);
  if (options.keepAcrossKeys || state.key === key) return { data: state.data, error: state.error, reload };
  // Data read for another key never stand for this one.
  return { data: null, error: null, reload };
}
