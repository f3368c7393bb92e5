// File bytes cross the command bridge as standard Base64 text.

// In slices: one String.fromCharCode call over a whole workbook would overflow the argument
// limit of the script engine.
export function bytesToBase64(bytes: Uint8Array): string {
  const slice = 32768;
  let binary = '';
  for (let start = 0; start < bytes.length; start += slice) {
    binary += String.fromCharCode(...bytes.subarray(start, start + slice));
  }
  return btoa(binary);
}

export function base64ToBytes(text: string): Uint8Array {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}
