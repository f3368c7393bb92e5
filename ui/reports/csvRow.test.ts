import { describe, expect, it } from 'vitest';
import { csvLines, csvRow } from './csvRow';

describe('csvRow', () => {
  it.each([
    ['plain texts and numbers as they stand', ['Recette', 'Frais; divers', 1200, 0.3, -300], 'Recette,Frais; divers,1200,0.3,-300'],
    ['a comma, a double quote or a line feed quoted, quotes doubled', ['Patrimoine (bâtiments, terrains)', 'dit "le grand"', 'a\nb'],
      '"Patrimoine (bâtiments, terrains)","dit ""le grand""","a\nb"'],
    ['a carriage return quoted too', ['a\rb'], '"a\rb"'],
    ['a text that a spreadsheet would run as a formula kept as text', ['=1+1', '+33 6', '-5', '@SUM(A1)', '\tx'],
      "'=1+1,'+33 6,'-5,'@SUM(A1),'\tx"],
    ['a formula with quotes and commas both marked and quoted', ['=HYPERLINK("http://x","y")'], '"\'=HYPERLINK(""http://x"",""y"")"'],
    ["a leading carriage return marked and quoted", ['\r=1'], '"\'\r=1"'],
    ['empty cells', ['', 'x', ''], ',x,'],
  ])('%s', (_case, cells, line) => {
    expect(csvRow(cells)).toBe(line);
  });

  it('joins lines without a line feed after the last one', () => {
    expect(csvLines([['a', 1], ['b', 2]])).toBe('a,1\nb,2');
  });
});
