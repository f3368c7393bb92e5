// Bytes as standard padded Base64, for files that cross the command bridge. The bytes become a
// byte-per-character text a slice at a time: one call spreading a large array overflows the stack.
const sliceLength = 32_768;

export function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let start = 0; start < bytes.length; start += sliceLength) {
    binary += String.fromCharCode(...bytes.subarray(start, start + sliceLength));
  }
  return btoa(binary);
}
