// Stock quantities carry decimals, and sums of movements carry binary noise (3 - 2.9 gives
// 0.10000000000000009, a consumed stock may end at 1e-16). Every quantity shown, compared,
// counted or exported goes through here, so the Stocks page, the dashboard and the bell agree.
import type { StockItem } from '../shell/records';

// To six decimals; never -0.
export function roundQuantity(quantity: number): number {
  return Number(quantity.toFixed(6)) + 0;
}

// Planned minus available: above zero the item is short, zero or below it is covered.
export function stockShortage(item: StockItem): number {
  return roundQuantity(item.planned_consumption - item.available_quantity);
}

export function isShortOfStock(item: StockItem): boolean {
  return stockShortage(item) > 0;
}

// What is missing, or 0 when the item is covered.
export function missingQuantity(item: StockItem): number {
  return Math.max(0, stockShortage(item));
}

// The items short of stock and the covered ones.
export function stockCoverage(items: readonly StockItem[]) {
  const manquant = items.filter(isShortOfStock).length;
  return { couvert: items.length - manquant, manquant };
}

// The page's plain number text of a quantity (5, 2.5), without the noise.
export function quantityText(quantity: number): string {
  return String(roundQuantity(quantity));
}

// A quantity followed by its unit, when the item has one.
export function quantityWithUnit(quantity: number, unit: string | null): string {
  return unit ? `${quantityText(quantity)} ${unit}` : quantityText(quantity);
}
