// The Finances page's operations import over the real core: the import is made from the page's
// lists when its button is clicked, kept while the wizard is open, and made again at the next
// opening from the lists the page read after the import.
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { api } from '../shell/commands';
import { pageTestFrame } from '../testing/pageTest';
import { startRealCore, type RealCore } from '../testing/realCore';
import { FinancesPage } from './FinancesPage';

let real: RealCore;
const opened: string[] = []; // the paths the next open dialogs answer with

beforeEach(async () => {
  real = await startRealCore();
  // The core has no window: the open dialog is answered here, everything else goes to the core.
  window.__TIRAM_TRANSPORT__ = async (callText) =>
    JSON.parse(callText).cmd === 'plugin:dialog|open' ? JSON.stringify({ ok: opened.shift() ?? null }) : real.core.send(callText);
});
afterEach(() => real.stop());

async function importFile(name: string, content: string) {
  const file = path.join(real.dataHome, name);
  await writeFile(file, content);
  opened.push(file);
  fireEvent.click(await screen.findByRole('button', { name: 'Importer depuis Excel/CSV' }));
  const dialog = screen.getByRole('dialog');
  fireEvent.click(within(dialog).getByText('Choisir un fichier à importer'));
  // The review's own table: the journal behind the wizard is a table too once it has rows.
  await within(dialog).findByRole('table', {}, { timeout: 10_000 });
  return dialog;
}

const statusOf = (dialog: HTMLElement, element: string) =>
  within(dialog).getByText(element, { selector: 'div' }).closest('tr')?.lastElementChild?.textContent;

describe('financesPage import', () => {
  pageTestFrame('2024-2025');

  it('creates a new post once, reloads the journal, and judges the next file against the categories read since', async () => {
    render(<FinancesPage />);
    await screen.findByText('Aucune opération', {}, { timeout: 10_000 });

    const first = await importFile(
      'operations.csv',
      [
        'Type;Catégorie;Montant;Date;Rubrique',
        'Dépense;Papeterie du bureau;12 000;05/10/2024;r2',
        'Dépense;Papeterie du bureau;3000;2024-10-06;r2',
        'Recette;subventions;100000;2024-10-01;',
      ].join('\n'),
    );
    expect(statusOf(first, 'Subventions')).toBe('OK');
    fireEvent.click(within(first).getByRole('button', { name: 'Importer 3 éléments' }));
    await within(first).findByText('3 éléments importés', {}, { timeout: 10_000 });
    await screen.findByText('3 opération(s)', {}, { timeout: 10_000 });
    const created = (await api.listFinanceCategories()).filter((c) => c.label === 'Papeterie du bureau');
    expect(created.map((c) => [c.kind, c.rubrique])).toEqual([['depense', 'R2']]);
    fireEvent.click(within(first).getAllByRole('button', { name: 'Fermer' }).at(-1)!);
    expect(screen.queryByRole('dialog')).toBeNull();

    // Without a rubrique the post is known only to an import made from the reloaded lists.
    const second = await importFile('suite.csv', 'Type;Catégorie;Montant;Date\ndépense;PAPETERIE DU BUREAU;500;2024-10-07\n');
    expect(statusOf(second, 'Papeterie du bureau')).toBe('OK');
    fireEvent.click(within(second).getByRole('button', { name: 'Importer 1 élément' }));
    await within(second).findByText('1 élément importé', {}, { timeout: 10_000 });
    await screen.findByText('4 opération(s)', {}, { timeout: 10_000 });
    const operations = await api.listTransactions('2024-2025');
    expect(operations.filter((o) => o.category === 'Papeterie du bureau').map((o) => o.amount).sort((a, b) => a - b)).toEqual([500, 3000, 12000]);
  });
});
