// The cell classes shared by the Budget page's income table and expense groups.
import { oneLine } from '../shell/widgets';

export const headCell = 'px-4 py-2.5 text-left text-[0.75rem] font-medium text-[var(--text-muted)]';
export const bodyCell = 'px-4 py-2 text-[0.875rem] text-[var(--text-primary)]';
export const amountCell = `${bodyCell} tabular-nums ${oneLine}`;
export const muted = 'text-[var(--text-muted)]';
