import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Card, Drawer, SelectField } from '.';

afterEach(cleanup);

describe('selectField', () => {
  const options = [
    { value: '', label: 'Toutes' },
    { value: 'caisse', label: 'Caisse' },
  ];

  it('shows the placeholder when no option has the value, and counts "" as a value', () => {
    const { rerender } = render(<SelectField value="banque" onChange={() => {}} options={options} />);
    expect(screen.getByRole('button').textContent).toBe('Sélectionner...');
    rerender(<SelectField value="" onChange={() => {}} options={options} placeholder="Compte" />);
    expect(screen.getByRole('button').textContent).toBe('Toutes');
  });

  it('closes on Escape and on a press outside without choosing; a click on an option chooses', () => {
    const onChange = vi.fn();
    render(
      <div>
        <span>ailleurs</span>
        <SelectField label="Compte" value="" onChange={onChange} options={options} />
      </div>,
    );
    fireEvent.click(screen.getByRole('button'));
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('listbox')).toBeNull();
    fireEvent.click(screen.getByRole('button'));
    fireEvent.mouseDown(screen.getByText('ailleurs'));
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(onChange).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button'));
    fireEvent.click(screen.getByRole('option', { name: 'Caisse' }));
    expect(onChange).toHaveBeenCalledWith('caisse');
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('labels the trigger alone with its caption, so that a click on an option never reaches the trigger', () => {
    render(<SelectField label="Compte" value="" onChange={() => {}} options={options} />);
    fireEvent.click(screen.getByText('Compte'));
    const list = screen.getByRole('listbox', { name: 'Compte' });
    expect(list.closest('label')).toBeNull();
    expect(screen.getByRole('button', { name: 'Compte' }).getAttribute('aria-expanded')).toBe('true');
  });
});

describe('drawer', () => {
  it('when not dismissible has no close button and ignores the overlay', () => {
    const onClose = vi.fn();
    const { container } = render(
      <Drawer open onClose={onClose} title="Import" dismissible={false}>
        corps
      </Drawer>,
    );
    expect(screen.queryByTitle('Fermer')).toBeNull();
    fireEvent.click(container.firstElementChild!);
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();
  });

  it('closes from the overlay but not from a click inside the panel', () => {
    const onClose = vi.fn();
    const { container } = render(
      <Drawer open onClose={onClose} title="Modifier">
        corps
      </Drawer>,
    );
    fireEvent.click(screen.getByText('corps'));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(container.firstElementChild!);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});

describe('card', () => {
  it('has no header without a title, even with an icon', () => {
    render(<Card icon={<svg data-testid="icon" />}>corps</Card>);
    expect(screen.queryByRole('heading')).toBeNull();
    expect(screen.queryByTestId('icon')).toBeNull();
  });
});
