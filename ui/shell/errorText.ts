// The text of a rejection: the command layer rejects with the error text itself, anything
// else (a script error) gives its message.
export function errorText(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  return String(error);
}
