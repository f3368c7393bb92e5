// The list of a register page, in one shape for every page: the failure of its read (with
// "Réessayer") in place of the list, "Chargement..." until the first answer, the page's empty
// state when nothing is recorded, "Aucun résultat pour ces filtres" when the filters leave
// nothing, else the page's table; then the pages, once the list is read.
import type { ReactNode } from 'react';
import { LoadFailure } from './LoadFailure';
import type { Paging } from './usePaging';
import { EmptyState, LoadingLine, Pager, Panel } from './widgets';

export interface ListPanelProps<T> {
  all: readonly unknown[] | null; // the list as read, before the filters; null until it is read
  error: string | null; // the failure of the last read
  failure: string; // what could not be read, before the error text: "Échec du chargement des stocks"
  onRetry: () => void;
  paging: Paging<T>; // the filtered list, paged
  icon: ReactNode;
  empty: { title: string; description: string };
  // The description under "Aucun résultat pour ces filtres". Without it, the empty state also
  // stands for a list the filters emptied.
  noMatch?: string;
  children: ReactNode; // the table of paging.rows
}

export function ListPanel<T>({ all, error, failure, onRetry, paging, icon, empty, noMatch, children }: ListPanelProps<T>) {
  if (error !== null) return <LoadFailure message={`${failure} : ${error}`} onRetry={onRetry} />;
  const filteredOut = all !== null && all.length > 0 && noMatch !== undefined;
  return (
    <>
      <Panel>
        {all === null ? (
          <LoadingLine />
        ) : paging.rows.length > 0 ? (
          children
        ) : filteredOut ? (
          <EmptyState icon={icon} title="Aucun résultat pour ces filtres" description={noMatch} />
        ) : (
          <EmptyState icon={icon} title={empty.title} description={empty.description} />
        )}
      </Panel>
      {all !== null && <Pager index={paging.index} pages={paging.pages} onChange={paging.setIndex} />}
    </>
  );
}
