// What a report's view receives besides the lists: the theme and the page's own view state
// (page indexes, expanded inventory groups), which outlives tab switches and year changes.
import type { PagedReport, ReportPages } from './reportPaging';

export interface ReportView {
  dark: boolean;
  pages: ReportPages;
  setPage: (report: PagedReport, index: number) => void;
  expanded: ReadonlySet<string>; // inventory categories shown in full
  expand: (category: string) => void;
}
