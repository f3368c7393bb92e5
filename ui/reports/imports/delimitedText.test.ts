import { describe, expect, it } from 'vitest';
import { guessDelimiter, parseDelimitedText, splitDelimitedLine } from './delimitedText';
import type { HeaderHint } from './importTypes';

const stockHint: HeaderHint = (cells) => cells.some((cell) => ['nomenclature', 'article', 'produit'].some((w) => cell.includes(w)));
const numbered = (text: string) => parseDelimitedText(text, stockHint).dataLines.map((line) => [line.number, line.text]);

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
  it('counts skipped comment and blank lines in the line numbers, and takes the first kept line as header', () => {
    const text = '# export du 1er octobre\r\n\r\nNomenclature;Unité\r\nCraie;boîte\r\n   \r\n# fin\r\nEncre;litre\r\n';
    const parsed = parseDelimitedText(text, stockHint);
    expect(parsed.delimiter).toBe(';');
    expect(parsed.headerCols).toEqual(['nomenclature', 'unite']);
    expect(numbered(text)).toEqual([[4, 'Craie;boîte'], [7, 'Encre;litre']]);
  });

  it('gives every kept line as data when the first is no header, and nothing for a file of comments', () => {
    expect(parseDelimitedText('Craie,boîte\nEncre,litre', stockHint)).toEqual({
      delimiter: ',',
      headerCols: null,
      dataLines: [{ text: 'Craie,boîte', number: 1 }, { text: 'Encre,litre', number: 2 }],
    });
    expect(parseDelimitedText('# rien\n\n  \n', stockHint)).toEqual({ delimiter: ';', headerCols: null, dataLines: [] });
    expect(parseDelimitedText('', stockHint).dataLines).toEqual([]);
  });

  it('never takes a row holding a number for the header, whatever its words', () => {
    const text = "Produits d'entretien;bidon;12;4\nArticles de bureau;lot;1 500;2,5\n";
    const parsed = parseDelimitedText(text, stockHint);
    expect(parsed.headerCols).toBeNull();
    expect(parsed.dataLines.map((line) => line.number)).toEqual([1, 2]);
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
    expect(numbered(text)).toEqual([
      [2, 'Craie;boîte;"Réfection de 2 salles\n\n# pas un commentaire ; dans la cellule\net d\'un ""préau"""'],
      [6, 'Encre;litre;'],
    ]);
    const cells = splitDelimitedLine(numbered(text)[0][1] as string, ';');
    expect(cells[2]).toBe('Réfection de 2 salles\n\n# pas un commentaire ; dans la cellule\net d\'un "préau"');
  });

  it('lets a quote that nothing closes run to the end of its own line only', () => {
    expect(numbered('Nomenclature;Unité\nEcran 24";pièce\nCraie;boîte\n')).toEqual([
      [2, 'Ecran 24";pièce'],
      [3, 'Craie;boîte'],
    ]);
  });
});
