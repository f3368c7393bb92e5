// An open drop-down list is as wide as its widest option, so beside a field near the window's
// right edge (in a drawer) it would be cut there. It is narrowed to the room it can be seen in
// (the window and every box that clips it, less a margin) and moved left as far as it passes
// the right side; its longest options then wrap.
import { useLayoutEffect, type RefObject } from 'react';

const margin = 8;

// The horizontal stretch of the window that no clipping box around the node hides.
function visibleRoom(node: HTMLElement): { left: number; right: number } {
  let left = 0;
  let right = document.documentElement.clientWidth || window.innerWidth;
  for (let box = node.parentElement; box; box = box.parentElement) {
    const style = getComputedStyle(box);
    if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
    const rect = box.getBoundingClientRect();
    left = Math.max(left, rect.left + box.clientLeft);
    right = Math.min(right, rect.left + box.clientLeft + box.clientWidth);
  }
  return { left, right };
}

export function useListKeptInside(list: RefObject<HTMLElement | null>, open: boolean) {
  useLayoutEffect(() => {
    const node = list.current;
    if (!open || !node) return;
    const room = visibleRoom(node);
    node.style.maxWidth = `${Math.max(0, room.right - room.left - 2 * margin)}px`;
    const rect = node.getBoundingClientRect();
    const shift = Math.min(rect.right - (room.right - margin), rect.left - (room.left + margin));
    if (shift > 0) node.style.left = `${-shift}px`;
  }, [list, open]);
}
