// The tint behind an icon: its colour at about 10 % opacity. A hex colour gets the alpha byte
// 0x1a; without one, the theme accent is mixed with transparent to the same opacity.
export function tint(colour?: string): string {
  return colour ? `${colour}1a` : 'color-mix(in oklab, var(--accent) 10%, transparent)';
}
