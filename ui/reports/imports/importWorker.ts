// The reading of a chosen file, away from the page's thread: a large workbook takes seconds to
// parse, and the page answers meanwhile. Ended by the page once it has answered.
import { errorText } from '../../shell/errorText';
import { readFileRows, type ImportSource } from './fileRows';

self.onmessage = async (event: MessageEvent<ImportSource>) => {
  try {
    self.postMessage({ ok: await readFileRows(event.data) });
  } catch (error) {
    self.postMessage({ err: errorText(error) });
  }
};
