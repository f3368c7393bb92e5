export function pdfPageTexts(file: string): string[];
export interface PdfWord {
  page: number;
  text: string;
  xMin: number;
  yMin: number;
  xMax: number;
  yMax: number;
}
export function pdfWords(file: string): PdfWord[];
export function pdfPixels(file: string, page: number, points: [number, number][]): [number, number, number][];
export function pdfQrTexts(file: string): (string | null)[];

export interface WorkbookCell {
  ref: string;
  value: string | number | null;
  type: string;
  bold: boolean;
  italic: boolean;
  size: number | null;
  color: string | null;
  fill: string | null;
  vertical: string | null;
  top: string | null;
  topColor: string | null;
  bottom: string | null;
  bottomColor: string | null;
}

export interface WorkbookValidation {
  range: string;
  type: string;
  choices: (string | number | null)[];
  allowBlank: boolean;
  showError: boolean;
  errorStyle: string | null;
  errorTitle: string | null;
  error: string | null;
  prompt: string | null;
}

export interface WorkbookSheet {
  name: string;
  frozen: string | null;
  merged: string[];
  widths: Record<string, number>;
  firstRowHeight: number | null;
  rowHeights: Record<string, number>;
  hiddenRows: number[];
  validations: WorkbookValidation[];
  pictures: [number, number][];
  protection: {
    sheet: boolean;
    algorithm: string | null;
    spinCount: number | null;
    selectionAllowed: boolean;
    locked: string[];
    passwords: string[];
  };
  rows: WorkbookCell[][];
}

export function readWorkbook(file: string, passwords?: string[]): { creator: string; sheets: WorkbookSheet[] };
