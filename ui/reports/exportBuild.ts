// One export file built from its description, as the export worker answers it: the Base64 of the
// file, or the failure in a form that crosses to the page (a script error as its kind and
// message, anything else as its text).
import { errorText } from '../shell/errorText';
import type { ExportSpec } from './exportSpec';

export type BuiltKind = 'pdf' | 'xlsx';

export interface BuildRequest {
  kind: BuiltKind;
  spec: ExportSpec;
  now: Date; // the click's moment, on the page's clock
}

export type BuildAnswer = { base64: string } | { errorName: string; message: string } | { failure: string };

// Each builder is its own chunk, fetched by the worker that needs it.
async function builder(kind: BuiltKind): Promise<(spec: ExportSpec, now: Date) => Promise<string>> {
  return kind === 'pdf' ? (await import('./pdfReport')).buildPdfBase64 : (await import('./workbookReport')).buildXlsxBase64;
}

export async function answerBuild({ kind, spec, now }: BuildRequest): Promise<BuildAnswer> {
  try {
    return { base64: await (await builder(kind))(spec, now) };
  } catch (error) {
    return error instanceof Error ? { errorName: error.name, message: error.message } : { failure: errorText(error) };
  }
}

// The page's side of an answer: the Base64, or a rejection that reads as the failure did.
export function builtFile(answer: BuildAnswer): string {
  if ('base64' in answer) return answer.base64;
  if ('failure' in answer) throw answer.failure;
  const error = new Error(answer.message);
  error.name = answer.errorName;
  throw error;
}
