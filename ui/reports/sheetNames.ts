// Worksheet names of an exported workbook: characters spreadsheets refuse become spaces, and so
// does an apostrophe that would begin or end the name; 28 characters at most, "Feuille" when
// nothing is left, and " (2)", " (3)"... after a name already taken (ignoring case). "History" is
// reserved by spreadsheet programs: it counts as taken. The workbook library cuts names at 31 characters and refuses a name
// equal to another after that cut, so a suffix that would pass 31 shortens the name before it
// instead of being cut: "(10)" and "(11)" stay apart.
const longestName = 31;

export function sheetNamer(): (proposed: string) => string {
  const taken = new Set<string>(['history']);
  return (proposed) => {
    const cleaned = proposed.replace(/[\\/*?:[\]]/g, ' ').replace(/^[\s']+|[\s']+$/g, '');
    const base = cleaned.slice(0, 28).replace(/'+$/, '') || 'Feuille';
    let name = base;
    for (let n = 2; taken.has(name.toLowerCase()); n += 1) {
      const suffix = ` (${n})`;
      name = base.slice(0, longestName - suffix.length) + suffix;
    }
    taken.add(name.toLowerCase());
    return name;
  };
}
