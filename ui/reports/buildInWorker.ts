// Builds an export file in a worker of its own, started for this one build and ended after it:
// the page keeps answering while the file is made, and the memory of the build (the drawing
// libraries keep their last document on shared objects) goes with the worker.
import { builtFile, type BuildAnswer, type BuildRequest, type BuiltKind } from './exportBuild';
import type { ExportSpec } from './exportSpec';

const notStarted = "Le module de création du fichier n'a pas pu être chargé.";

export function buildInWorker(kind: BuiltKind, spec: ExportSpec): Promise<string> {
  const worker = new Worker(new URL('./exportBuild.worker.ts', import.meta.url), { type: 'module' });
  const answer = new Promise<string>((resolve, reject) => {
    worker.onmessage = ({ data }: MessageEvent<BuildAnswer>) => {
      try {
        resolve(builtFile(data));
      } catch (error) {
        reject(error);
      }
    };
    // A script that could not be fetched or run: the event carries no useful text of its own.
    worker.onerror = (event) => {
      event.preventDefault();
      reject(event.message || notStarted);
    };
  });
  worker.postMessage({ kind, spec, now: new Date() } satisfies BuildRequest);
  return answer.finally(() => worker.terminate());
}
