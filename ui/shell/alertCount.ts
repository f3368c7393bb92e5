import type { PageId } from './navigation';

// The number of points to watch that the bell shows. The alerts' lists load with the alerts
// page (not built yet); until a first load has ended the bell counts none.
export function useAlertCount(_page: PageId): number {
  return 0;
}
