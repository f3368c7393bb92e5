import type { ReactNode } from 'react';
import { tint } from '../tint';

// The small tinted square that holds a card's or a drawer's heading icon.
export function IconSquare({ icon, accent }: { icon: ReactNode; accent?: string }) {
  return (
    <span
      className="flex size-8 shrink-0 items-center justify-center rounded-[0.375rem]"
      style={{ color: accent ?? 'var(--accent)', background: tint(accent) }}
    >
      {icon}
    </span>
  );
}
