import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

// The page is built into the CMake build tree (the build passes --outDir), never under ui/,
// so that Tailwind's scan of ui/ does not read build output.
export default defineConfig({
  root: 'ui',
  base: '/',
  plugins: [react(), tailwindcss()],
  // The import reader and the export builder are module workers, like the page.
  worker: { format: 'es' },
  build: {
    outDir: '../build/ui-dist',
    emptyOutDir: true,
    chunkSizeWarningLimit: 4096,
  },
  test: {
    root: '.',
    include: ['ui/**/*.test.ts', 'ui/**/*.test.tsx'],
    environment: 'jsdom',
    setupFiles: ['ui/testing/setup.ts'],
    // A page test's first render loads the whole page in jsdom; on a loaded machine that alone
    // can pass the default 5 s.
    testTimeout: 30000,
  },
});
