import { describe, expect, it } from 'vitest';
import { dropCommitted, editDraft, markCommitted, plannedText, type PlannedDrafts } from './plannedDrafts';

describe('planned drafts', () => {
  it('shows an untouched planned amount as text, 0 as an empty field', () => {
    expect([plannedText(0), plannedText(1500000), plannedText(-20000), plannedText(2.5)]).toEqual(['', '1500000', '-20000', '2.5']);
  });

  it('drops a committed text at the next lists, keeps the one typed elsewhere meanwhile', () => {
    let drafts: PlannedDrafts = new Map();
    drafts = editDraft(drafts, 'depense::Papier', '1 500 000');
    drafts = editDraft(drafts, 'recette::Subventions', '20');
    drafts = markCommitted(drafts, 'depense::Papier', '1 500 000');
    expect(dropCommitted(drafts)).toEqual(new Map([['recette::Subventions', { text: '20', committed: false }]]));
  });

  it('keeps a text typed again after the one that was stored', () => {
    let drafts: PlannedDrafts = editDraft(new Map(), 'depense::Papier', '150');
    drafts = editDraft(drafts, 'depense::Papier', '1500');
    drafts = markCommitted(drafts, 'depense::Papier', '150');
    expect(dropCommitted(drafts).get('depense::Papier')).toEqual({ text: '1500', committed: false });
  });

  it('marks nothing for a field left untouched', () => {
    const drafts: PlannedDrafts = new Map();
    expect(markCommitted(drafts, 'depense::Papier', '')).toBe(drafts);
    expect(dropCommitted(drafts)).toBe(drafts);
  });
});
