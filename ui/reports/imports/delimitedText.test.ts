import { describe, expect, it } from 'vitest';
import { guessDelimiter, parseDelimitedText, splitDelimitedLine } from './delimitedText';

const numbered = (text: string) => parseDelimitedText(text, 'stocks.csv').lines.map((line) => [line.number, line.text]);

describe('splitting a line', () => {
  it.each([
    ['Chaises;Salle 2;3', ';', ['Chaises', 'Salle 2', '3']],
    ['"Dupont, fils",2,"dit ""le grand"""', ',', ['Dupont, fils', '2', 'dit "le grand"']],
    ['ab"cd"ef;x', ';', ['abcdef', 'x']],
    ['a;"b;c;d', ';', ['a', 'b;c;d']],
    [';;', ';', ['', '', '']],
    [' a ; b ', ';', [' a ', ' b ']],
  ])('%j with %j', (line, delimiter, cells) => {
    expect(splitDelimitedLine(line, delimiter)).toEqual(cells);
  });

  it.each([
    ['a;b,c', ';'],
    ['a,b,c;d', ','],
    ['"x;y",b,c', ','],
    ['nothing', ';'],
  ])('guesses the delimiter of %j as %j', (line, delimiter) => {
    expect(guessDelimiter(line)).toBe(delimiter);
  });
});

describe('reading delimited text', () => {
  it('counts skipped comment, blank and separator-only lines in the line numbers', () => {
    const text = '# export du 1er octobre\r\n\r\nNomenclature;Unité\r\nCraie;boîte\r\n   \r\n;;;\r\n ; ,;\t\r\n# fin\r\nEncre;litre\r\n';
    const parsed = parseDelimitedText(text, 'stocks.csv');
    expect(parsed.delimiter).toBe(';');
    expect(numbered(text)).toEqual([[3, 'Nomenclature;Unité'], [4, 'Craie;boîte'], [9, 'Encre;litre']]);
  });

  it('guesses the delimiter from the first kept line, and gives nothing for a file of comments', () => {
    expect(parseDelimitedText(';;;\nCraie,boîte\nEncre,litre', 'stocks.csv')).toEqual({
      delimiter: ',',
      lines: [{ text: 'Craie,boîte', number: 2 }, { text: 'Encre,litre', number: 3 }],
    });
    expect(parseDelimitedText('# rien\n\n  \n', 'stocks.csv')).toEqual({ delimiter: ';', lines: [] });
    expect(parseDelimitedText('', 'stocks.csv').lines).toEqual([]);
  });

  it('keeps a quoted cell whole across line ends, numbered by the line it starts on', () => {
    const text = [
      'Nomenclature;Unité;Observations',
      'Craie;boîte;"Réfection de 2 salles',
      '',
      '# pas un commentaire ; dans la cellule',
      'et d\'un ""préau"""',
      'Encre;litre;',
    ].join('\r\n');
    expect(numbered(text).slice(1)).toEqual([
      [2, 'Craie;boîte;"Réfection de 2 salles\n\n# pas un commentaire ; dans la cellule\net d\'un ""préau"""'],
      [6, 'Encre;litre;'],
    ]);
    const cells = splitDelimitedLine(numbered(text)[1][1] as string, ';');
    expect(cells[2]).toBe('Réfection de 2 salles\n\n# pas un commentaire ; dans la cellule\net d\'un "préau"');
  });

  it('lets a quote that nothing closes run to the end of its own line only', () => {
    expect(numbered('Nomenclature;Unité\nEcran 24";pièce\nCraie;boîte\n').slice(1)).toEqual([
      [2, 'Ecran 24";pièce'],
      [3, 'Craie;boîte'],
    ]);
  });
});
