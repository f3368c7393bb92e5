// The shapes shared by the file reading, the import definitions and the import wizard.

// One data row of a file: the line of the file it starts on (a workbook's row number) and its
// cell texts from the first column on. A cell beyond the end reads as "".
export interface ImportRow {
  line: number;
  cells: string[];
}

export interface ImportTable {
  headerCols: string[] | null; // the header row's normalised cells, when one was recognised
  rows: ImportRow[];
}

// Given the normalised cells of one row, answers whether that row is the file's header.
export type HeaderHint = (normalizedCells: string[]) => boolean;

// How one field of a definition finds its column: accepted header spellings, and the column
// it reads when no header names it.
export interface ImportField {
  aliases: readonly string[];
  defaultIndex: number;
}

// Matched in the order of its keys.
export type FieldTable<K extends string> = Record<K, ImportField>;

// A coded value (the stored code) and the spellings that name it.
export interface ImportOption {
  value: string;
  aliases: readonly string[];
}

export interface ImportFailure {
  line: number;
  message: string;
}

export interface ImportOutcome {
  succeeded: number;
  failed: ImportFailure[];
}

// One analysed row: errors keep it from being saved, warnings tell what was corrected.
export interface ParsedRow<V> {
  line: number;
  label: string;
  detail: string;
  value: V;
  errors: string[];
  warnings: string[];
}

// One column of a template and of the wizard's help.
export interface ImportColumn {
  header: string;
  description: string;
  required: boolean;
  choices?: readonly string[];
  example?: string | number;
  width?: number;
}

// What a register page hands the wizard for one import, beside its own open/close, icon and
// reload.
export interface ImportDefinition<V> {
  title: string;
  accent: string;
  templateFileBaseName: string;
  columns: readonly ImportColumn[];
  headerHint: HeaderHint;
  parseRows: (table: ImportTable) => ParsedRow<V>[];
  importOne: (value: V) => Promise<void>;
  buildTemplate: () => Promise<string>;
}
