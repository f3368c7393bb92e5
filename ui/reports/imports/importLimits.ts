// How much an import reads: far more than any school's register holds, and little enough that
// a wrong or hostile file (a compressed bomb, millions of rows) is refused in seconds with
// bounded memory. Each refusal names the file and the limit. The file itself is at most 50 MiB:
// the core refuses a larger one unread.
// A file refused by these limits or unreadable: its message is the whole explanation.
export class ImportRefusal extends Error {}

const megabyte = 1024 * 1024;

export const importLimits = {
  rows: 100_000, // rows read from a text file or from one sheet, header and title included
  columns: 1_000, // cells on one line of a text file
  cellLength: 32_767, // characters in one cell, as in a spreadsheet's own cells
  workbookPartBytes: 80 * megabyte, // one part of a workbook once decompressed (a sheet, its texts)
  workbookBytes: 100 * megabyte, // all the parts read, together, once decompressed
  xmlDepth: 100, // elements within elements; a spreadsheet writes fewer than 10
};

const figure = (n: number) => n.toLocaleString('fr-FR').replace(/\s/g, ' ');
const size = (bytes: number) => `${bytes / megabyte} Mo`;

export const refusals = {
  tooManyRows: (file: string) =>
    `« ${file} » compte plus de ${figure(importLimits.rows)} lignes, le plus grand nombre qu'un import lit : la lecture s'est arrêtée là. Importez le registre en plusieurs fichiers.`,
  tooManyColumns: (file: string, line: number) =>
    `La ligne ${line} de « ${file} » compte plus de ${figure(importLimits.columns)} colonnes, le plus grand nombre qu'un import lit.`,
  cellTooLong: (file: string, line: number) =>
    `La ligne ${line} de « ${file} » a une cellule de plus de ${figure(importLimits.cellLength)} caractères, le plus qu'une cellule de tableur contienne.`,
  partTooLarge: (file: string, part: string) =>
    `La partie « ${part} » du classeur « ${file} » dépasse ${size(importLimits.workbookPartBytes)} une fois décompressée, plus qu'un registre ne peut en contenir : ce classeur n'est pas lu.`,
  workbookTooLarge: (file: string) =>
    `Les parties du classeur « ${file} » dépassent ensemble ${size(importLimits.workbookBytes)} une fois décompressées, plus qu'un registre ne peut en contenir : ce classeur n'est pas lu.`,
  tooDeep: (file: string, part: string) =>
    `La partie « ${part} » du classeur « ${file} » imbrique ses éléments sur plus de ${importLimits.xmlDepth} niveaux, ce qu'aucun tableur n'écrit : ce classeur n'est pas lu.`,
  unreadable: (file: string, detail: string) => `« ${file} » n'a pas pu être lu (${detail.replace(/\.$/, '')}).`,
  notWorkbook: (file: string) =>
    `« ${file} » n'est pas un classeur Excel (.xlsx) lisible : ouvrez-le dans votre tableur et enregistrez-le au format .xlsx, ou en CSV.`,
};
