import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ListPanel, type ListPanelProps } from './ListPanel';
import type { Paging } from './usePaging';

afterEach(cleanup);

const paging = (rows: string[], pages = 1): Paging<string> => ({ index: 0, pages, rows, setIndex: () => {} });

function panel(props: Partial<ListPanelProps<string>>) {
  const shown = props.paging ?? paging([]);
  return render(
    <ListPanel
      all={[]}
      error={null}
      failure="Échec du chargement des articles"
      onRetry={() => {}}
      paging={shown}
      icon={null}
      empty={{ title: 'Aucun article', description: 'Ajoutez-en un.' }}
      noMatch="Changez de filtre."
      {...props}
    >
      <table>
        <tbody>
          {shown.rows.map((row) => (
            <tr key={row}>
              <td>{row}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </ListPanel>,
  );
}

// What the panel shows, as the words a user reads.
const shownText = () => document.body.textContent;

describe('listPanel', () => {
  it.each([
    ['not read yet', { all: null }, 'Chargement...'],
    ['nothing recorded', { all: [] }, 'Aucun articleAjoutez-en un.'],
    ['everything filtered out', { all: ['a'] }, 'Aucun résultat pour ces filtresChangez de filtre.'],
    ['everything filtered out, on a page without a no-match state', { all: ['a'], noMatch: undefined }, 'Aucun articleAjoutez-en un.'],
    ['rows', { all: ['a', 'b'], paging: paging(['b']) }, 'b'],
    ['rows on two pages', { all: ['a', 'b'], paging: paging(['b'], 2) }, 'bPrécédentPage 1 / 2Suivant'],
    ['not read yet, with pages left from before', { all: null, paging: paging([], 2) }, 'Chargement...'],
  ] as const)('%s', (_, props, text) => {
    panel(props as Partial<ListPanelProps<string>>);
    expect(shownText()).toBe(text);
  });

  it('a failed read shows only the failure with its retry, never a state of the list', () => {
    const onRetry = vi.fn();
    panel({ all: ['a'], error: 'database is locked', onRetry, paging: paging(['a'], 2) });
    expect(screen.getByRole('alert').textContent).toBe('Échec du chargement des articles : database is lockedRéessayer');
    expect(screen.queryByRole('table')).toBeNull();
    expect(screen.queryByRole('navigation')).toBeNull();
    fireEvent.click(screen.getByText('Réessayer'));
    expect(onRetry).toHaveBeenCalledTimes(1);
  });
});
