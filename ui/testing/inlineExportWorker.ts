// jsdom has no Worker: this stand-in answers an export build in the test's own thread, the request
// and the answer crossing as structured clones and the answer coming later, as a worker's does.
// The real worker runs in the browser journeys and the window tests.
import { answerBuild, type BuildAnswer, type BuildRequest } from '../reports/exportBuild';

export class InlineExportWorker {
  onmessage: ((event: { data: BuildAnswer }) => void) | null = null;
  onerror: ((event: unknown) => void) | null = null;
  private ended = false;

  postMessage(request: BuildRequest): void {
    void answerBuild(structuredClone(request)).then((answer) => {
      if (!this.ended) this.onmessage?.({ data: structuredClone(answer) });
    });
  }

  terminate(): void {
    this.ended = true;
  }
}
