import { Moon, Sun } from 'lucide-react';
import { applyTheme, useTheme } from './theme';

export function ThemeToggle() {
  const theme = useTheme();
  const dark = theme === 'dark';
  return (
    <button
      type="button"
      title={dark ? 'Passer en thème clair' : 'Passer en thème sombre'}
      aria-label={dark ? 'Passer en thème clair' : 'Passer en thème sombre'}
      onClick={() => applyTheme(dark ? 'light' : 'dark')}
      className="flex size-8 shrink-0 items-center justify-center rounded-[6px] text-[var(--text-muted)] transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)] hover:bg-[var(--surface-2)] hover:text-[var(--text-primary)]"
    >
      {dark ? <Sun size={16} /> : <Moon size={16} />}
    </button>
  );
}
