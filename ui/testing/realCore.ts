// The real headless core (build/tiram-cmd) under the page's command layer, on a fresh data
// folder, for unit tests whose subject talks to the core or reads files through it.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { Core } from '../e2e/harness.mjs';

export interface RealCore {
  core: Core;
  dataHome: string; // a fresh folder; tests may also write their fixture files here
  stop: () => Promise<void>;
}

export async function startRealCore(): Promise<RealCore> {
  const dataHome = await mkdtemp(path.join(os.tmpdir(), 'tiram-unit-'));
  const core = await Core.start(dataHome);
  window.__TIRAM_TRANSPORT__ = (callText) => core.send(callText);
  return {
    core,
    dataHome,
    stop: async () => {
      delete window.__TIRAM_TRANSPORT__;
      await core.stop();
      await rm(dataHome, { recursive: true, force: true });
    },
  };
}
