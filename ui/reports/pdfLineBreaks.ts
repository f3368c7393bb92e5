// Where the text of a PDF table's cell may end a line. A line ends at a space first, but never at
// a space between two digits ("3 000"); a word too long for its column breaks after a slash or a
// hyphen inside it ("Maintenance/" + "entretien"); only a piece with no such place that is still
// wider than the column is cut between two letters.
export type TextWidth = (text: string) => number;

const breakableSpace = /[ \t]+(?!\d)|(?<!\d)[ \t]+/;
const afterSlashOrHyphen = /(?<=[^/-][/-])(?=[^/-])/;

// The words of a text, each standing whole on a line unless wider than it: "(3 000" is one word.
export function wordsOf(text: string): string[] {
  return text.split(breakableSpace).filter((word) => word !== '');
}

// A word's pieces, each ending where the word may break: after a slash or a hyphen inside it.
export function piecesOf(word: string): string[] {
  return word.split(afterSlashOrHyphen);
}

// The lines of one paragraph no wider than `width`, filled greedily: whole words, then a word
// longer than a line by its pieces, then a piece longer than a line by its letters.
function wrapParagraph(paragraph: string, width: number, widthOf: TextWidth): string[] {
  const lines: string[] = [];
  let line = '';
  // Puts the text after the line's end if it fits there, else at the start of a new line if it
  // fits there; false when it fits on no line.
  const placed = (text: string, joiner: string) => {
    const joined = line === '' ? text : line + joiner + text;
    if (widthOf(joined) <= width) line = joined;
    else if (line !== '' && widthOf(text) <= width) {
      lines.push(line);
      line = text;
    } else return false;
    return true;
  };
  for (const word of wordsOf(paragraph)) {
    if (placed(word, ' ')) continue;
    piecesOf(word).forEach((piece, i) => {
      if (placed(piece, i === 0 ? ' ' : '')) return;
      Array.from(piece).forEach((letter, j) => {
        if (placed(letter, i === 0 && j === 0 ? ' ' : '')) return;
        // A column narrower than one letter still shows every letter, one a line.
        if (line !== '') lines.push(line);
        line = letter;
      });
    });
  }
  lines.push(line);
  return lines;
}

// A cell's lines: its paragraphs (the table passes them as one text or already split at its line
// feeds), each wrapped to the width.
export function wrapCellText(text: string | readonly string[], width: number, widthOf: TextWidth): string[] {
  return (typeof text === 'string' ? text.split('\n') : text).flatMap((paragraph) =>
    widthOf(paragraph) <= width ? [paragraph] : wrapParagraph(paragraph, width, widthOf));
}
