// The window buttons of the shell's own title bar (the window has no system one).
import { useEffect, useState } from 'react';
import { Copy, Minus, Square, X } from 'lucide-react';
import { hostWindow } from './hostWindow';

const base =
  'flex size-8 items-center justify-center rounded-lg text-[var(--text-muted)] transition-colors duration-150 ease-[cubic-bezier(0.4,0,0.2,1)]';
const plainHover = 'hover:bg-[var(--surface-2)] hover:text-[var(--text-primary)]';

export function TitleBarButtons() {
  const [isMaximized, setIsMaximized] = useState(false);

  // Asked at mount and again on every resize of the page, our stand-in for the window's
  // resize notification; the last answer to arrive wins, a refusal changes nothing.
  useEffect(() => {
    let mounted = true;
    const ask = () => {
      void hostWindow.isMaximized().then((answer) => {
        if (mounted && typeof answer === 'boolean') setIsMaximized(answer);
      });
    };
    ask();
    window.addEventListener('resize', ask);
    return () => {
      mounted = false;
      window.removeEventListener('resize', ask);
    };
  }, []);

  const middle = isMaximized ? 'Restaurer' : 'Agrandir';
  return (
    <div className="flex shrink-0 items-center gap-1">
      <button type="button" title="Réduire" aria-label="Réduire" onClick={hostWindow.minimize} className={`${base} ${plainHover}`}>
        <Minus size={15} />
      </button>
      <button type="button" title={middle} aria-label={middle} onClick={hostWindow.toggleMaximize} className={`${base} ${plainHover}`}>
        {isMaximized ? <Copy size={13} /> : <Square size={13} />}
      </button>
      <button
        type="button"
        title="Fermer"
        aria-label="Fermer"
        onClick={hostWindow.close}
        className={`${base} hover:bg-[var(--critical)] hover:text-[var(--on-brand-fill)]`}
      >
        <X size={15} />
      </button>
    </div>
  );
}
