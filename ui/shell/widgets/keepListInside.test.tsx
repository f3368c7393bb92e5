import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SelectField } from '.';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

// Boxes as a drawer at the right of a 1024 px window lays them out: the drawer's body (which
// clips) from 577 to 1014, the field's list from 601 to 1101 before it is kept inside.
function layOut() {
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockImplementation(function (this: HTMLElement) {
    if (this.dataset.testid === 'body') return { left: 577, right: 1014, width: 437 } as DOMRect;
    if (this.getAttribute('role') === 'listbox') {
      const left = 601 + parseFloat(this.style.left || '0');
      const width = Math.min(500, parseFloat(this.style.maxWidth || '500'));
      return { left, right: left + width, width } as DOMRect;
    }
    return { left: 0, right: 0, width: 0 } as DOMRect;
  });
  vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockImplementation(function (this: HTMLElement) {
    return this.dataset.testid === 'body' ? 437 : 0;
  });
}

describe('selectField list', () => {
  it('is narrowed to the box that clips it and moved left as far as it passed its right side', () => {
    layOut();
    render(
      <div data-testid="body" style={{ overflowY: 'auto' }}>
        <SelectField label="Rubrique" value="" onChange={() => {}} options={[{ value: 'R8', label: 'R8 — Matériel à haute valeur ajoutée (informatique, audiovisuel)' }]} />
      </div>,
    );
    fireEvent.click(screen.getByRole('button'));
    const list = screen.getByRole('listbox');
    expect(list.style.maxWidth).toBe(`${437 - 16}px`);
    const box = list.getBoundingClientRect();
    expect([box.left, box.right]).toEqual([577 + 8, 1014 - 8]);
  });
});
