export type ValueFormatter = (value: number) => string;

// The charts' default: the number's plain decimal text.
export const plainNumber: ValueFormatter = (value) => String(value);

export interface Series {
  label: string;
  color: string;
  values: readonly number[];
}
