// What the user is typing in the planned-amount fields, per row (kind and category), kept by the
// page rather than by the fields: every commit reloads the lists, and a figure being typed in a
// second field meanwhile, or a refused one, must survive the reload (and a failed one) on its
// own row. A committed text is dropped once the lists read after it have arrived.
import { useEffect, useState } from 'react';

export interface PlannedDraft {
  text: string;
  committed: boolean; // stored; waits for the lists that hold it
}

export type PlannedDrafts = ReadonlyMap<string, PlannedDraft>;

// The field's text when nobody is typing in it: empty for 0 (the placeholder shows "0").
export const plannedText = (planned: number) => (planned === 0 ? '' : String(planned));

export function editDraft(drafts: PlannedDrafts, key: string, text: string): PlannedDrafts {
  return new Map(drafts).set(key, { text, committed: false });
}

// Only when the field still holds the text that was stored: typing since then goes on.
export function markCommitted(drafts: PlannedDrafts, key: string, text: string): PlannedDrafts {
  if (drafts.get(key)?.text !== text) return drafts;
  return new Map(drafts).set(key, { text, committed: true });
}

export function dropCommitted(drafts: PlannedDrafts): PlannedDrafts {
  const left = [...drafts].filter(([, draft]) => !draft.committed);
  return left.length === drafts.size ? drafts : new Map(left);
}

export interface PlannedDraftsApi {
  textOf: (key: string, planned: number) => string;
  edit: (key: string, text: string) => void;
  committed: (key: string, text: string) => void;
}

// `lists` is the page's data: each new answer drops the committed texts. A change of school
// year drops everything, since the rows are another year's.
export function usePlannedDrafts(schoolYear: string, lists: unknown): PlannedDraftsApi {
  const [drafts, setDrafts] = useState<PlannedDrafts>(() => new Map());
  useEffect(() => setDrafts(new Map()), [schoolYear]);
  useEffect(() => setDrafts(dropCommitted), [lists]);
  return {
    textOf: (key, planned) => drafts.get(key)?.text ?? plannedText(planned),
    edit: (key, text) => setDrafts((was) => editDraft(was, key, text)),
    committed: (key, text) => setDrafts((was) => markCommitted(was, key, text)),
  };
}
