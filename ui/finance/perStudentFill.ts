// The posts paid per enrolled student, with their unit price in FCFA: the form offers to fill
// quantity, unit price and amount from the year's number of students.
const perStudentRates = new Map<string, number>([
  ['Assurance des élèves', 200],
  ['Affiliation sport scolaire', 50],
  ['AS élèves inscrits', 200],
  ['CAOSP', 100],
  ['IME santé des élèves', 200],
]);

// Only an exact label matches.
export function perStudentRate(post: string): number | undefined {
  return perStudentRates.get(post);
}

export interface PerStudentFill {
  quantity: string;
  unitPrice: string;
  amount: string;
}

export function perStudentFill(students: number, rate: number): PerStudentFill {
  return { quantity: String(students), unitPrice: String(rate), amount: String(students * rate) };
}
