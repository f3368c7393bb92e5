// The page indexes of the three paged report views. They belong to the page, so they outlive a
// tab switch and a change of year; after each load they come back within the new lists.
import { clampPageIndex } from '../shell/paging';
import { pagingOf, type Paging } from '../shell/usePaging';
import type { ReportLists } from './reportInput';
import type { ReportView } from './reportView';

export type PagedReport = 'ledger' | 'stock' | 'partnerships';

export type ReportPages = Readonly<Record<PagedReport, number>>;

export const firstPages: ReportPages = { ledger: 0, stock: 0, partnerships: 0 };

export const reportPageSizes: ReportPages = { ledger: 15, stock: 12, partnerships: 12 };

const rowCounts = (lists: ReportLists): ReportPages => ({
  ledger: lists.operations.length,
  stock: lists.stockItems.length,
  partnerships: lists.partnerships.length,
});

// The same object when every index already lies within range.
export function clampReportPages(pages: ReportPages, lists: ReportLists): ReportPages {
  const counts = rowCounts(lists);
  const clamped = {
    ledger: clampPageIndex(pages.ledger, counts.ledger, reportPageSizes.ledger),
    stock: clampPageIndex(pages.stock, counts.stock, reportPageSizes.stock),
    partnerships: clampPageIndex(pages.partnerships, counts.partnerships, reportPageSizes.partnerships),
  };
  const same = (Object.keys(clamped) as PagedReport[]).every((key) => clamped[key] === pages[key]);
  return same ? pages : clamped;
}

// A paged view's rows at the page's index for it, read within range as every list's pages are.
export function reportPaging<T>(view: ReportView, report: PagedReport, rows: readonly T[]): Paging<T> {
  return pagingOf(rows, view.pages[report], reportPageSizes[report], (i) => view.setPage(report, i));
}
