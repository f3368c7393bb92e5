// The worker that builds one export file away from the page's thread; the page ends it after its
// one answer, which also frees everything the drawing libraries keep between documents.
import { answerBuild, type BuildAnswer, type BuildRequest } from './exportBuild';

const scope = self as unknown as {
  onmessage: (event: MessageEvent<BuildRequest>) => void;
  postMessage: (answer: BuildAnswer) => void;
};

scope.onmessage = async ({ data }) => scope.postMessage(await answerBuild(data));
