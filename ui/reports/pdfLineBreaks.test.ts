import { describe, expect, it } from 'vitest';
import { wrapCellText } from './pdfLineBreaks';

// One unit a character, so that a width reads as a number of characters.
const monospace = (text: string) => text.length;

describe('wrapCellText', () => {
  it.each([
    ['a text that fits stays one line', ['Maintenance/entretien'], 21, ['Maintenance/entretien']],
    ['spaces first, even with a slash further on', ['Achat Maintenance/entretien'], 21, ['Achat', 'Maintenance/entretien']],
    ['after a slash when the word is longer than the line', ['Maintenance/entretien'], 15, ['Maintenance/', 'entretien']],
    ['a word that fits a line of its own starts one', ['Réparation tables-bancs'], 17, ['Réparation', 'tables-bancs']],
    ['after a hyphen too', ['Réparation tables-bancs'], 11, ['Réparation', 'tables-', 'bancs']],
    ['a broken word begins on the line where its first piece fits', ['Achat Maintenance/entretien'], 18, ['Achat Maintenance/', 'entretien']],
    ['never at a space between two digits', ["Frais d'inscription (3 000 à 5 000 FCFA)"], 13, ['Frais', "d'inscription", '(3 000 à', '5 000 FCFA)']],
    ['a leading minus is not a place to break', ['-1 259 368 449'], 8, ['-1 259 368 449'.slice(0, 8), '-1 259 368 449'.slice(8)]],
    ['a word with no such place is cut between letters', ['Référence0123456789'], 10, ['Référence0', '123456789']],
    ['a piece longer than the line is cut, the rest still breaks at its slash', ['ABCDEFGHIJKL/mn'], 6, ['ABCDEF', 'GHIJKL', '/mn']],
    ['a column narrower than a letter shows one letter a line', ['abc'], 0.5, ['a', 'b', 'c']],
    ['each line feed keeps its line', ['Rangée 1', 'armoire B'], 20, ['Rangée 1', 'armoire B']],
  ])('%s', (_, text, width, lines) => {
    expect(wrapCellText(text, width, monospace)).toEqual(lines);
  });
});
