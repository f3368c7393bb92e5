import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles.css';
import { AppRoot } from './shell/AppRoot';
import { applyTheme, readStoredTheme } from './shell/theme';

// The theme is applied (and stored) before the first frame.
applyTheme(readStoredTheme());

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AppRoot />
  </StrictMode>,
);
