// The few zip operations a workbook import needs, so that nothing is decompressed before it is
// judged: the entries as the central directory lists them, one entry's content decompressed a
// slice at a time under a limit, and a zip of stored (uncompressed) entries. A damaged or
// unsupported archive (ZIP64, encryption, another method) gives null or a thrown error.
export interface ZipEntry {
  name: string;
  method: number; // 0 stored, 8 deflated
  compressedSize: number;
  start: number; // offset of the compressed data
}

const endRecordSignature = 0x06054b50;
const entrySignature = 0x02014b50;
const localSignature = 0x04034b50;

function findEndRecord(view: DataView): number {
  const last = Math.max(0, view.byteLength - 22 - 0xffff);
  for (let at = view.byteLength - 22; at >= last; at--) {
    if (view.getUint32(at, true) === endRecordSignature) return at;
  }
  return -1;
}

// The entries in directory order, or null when the bytes are not a zip this reader handles.
export function zipEntries(bytes: Uint8Array): ZipEntry[] | null {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const end = findEndRecord(view);
  if (end < 0) return null;
  const count = view.getUint16(end + 10, true);
  let at = view.getUint32(end + 16, true);
  const names = new TextDecoder();
  const entries: ZipEntry[] = [];
  for (let i = 0; i < count; i++) {
    if (at + 46 > end || view.getUint32(at, true) !== entrySignature) return null;
    const flags = view.getUint16(at + 8, true);
    const method = view.getUint16(at + 10, true);
    const compressedSize = view.getUint32(at + 20, true);
    const nameLength = view.getUint16(at + 28, true);
    const skipped = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    if ((flags & 1) !== 0 || (method !== 0 && method !== 8) || compressedSize === 0xffffffff) return null;
    if (local + 30 > bytes.length || view.getUint32(local, true) !== localSignature) return null;
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    if (start + compressedSize > bytes.length) return null;
    entries.push({ name: names.decode(bytes.subarray(at + 46, at + 46 + nameLength)), method, compressedSize, start });
    at += 46 + skipped;
  }
  return entries;
}

// Input slices are small: one slice of deflated data can grow a thousand times, and the
// decompressor hands over all it makes from one slice before the limit can be checked.
const inputSlice = 4096;

// Hands the entry's content to onChunk in order; answers false, and stops decompressing, as soon
// as the content passes limit bytes, whatever size the archive declares. Damaged data throws.
export async function readEntry(
  bytes: Uint8Array, entry: ZipEntry, limit: number, onChunk: (chunk: Uint8Array) => void,
): Promise<boolean> {
  const data = bytes.subarray(entry.start, entry.start + entry.compressedSize);
  if (entry.method === 0) {
    if (data.length > limit) return false;
    onChunk(data);
    return true;
  }
  let offset = 0;
  const source = new ReadableStream<BufferSource>({
    pull(controller) {
      if (offset >= data.length) controller.close();
      else {
        controller.enqueue(data.slice(offset, offset + inputSlice));
        offset += inputSlice;
      }
    },
  }, { highWaterMark: 0 });
  const reader = source.pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) return true;
    total += value.length;
    try {
      if (total > limit) return false;
      onChunk(value);
    } catch (error) {
      total = Infinity;
      throw error;
    } finally {
      if (total > limit) await reader.cancel().catch(() => {});
    }
  }
}

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(data: Uint8Array): number {
  let crc = 0xffffffff;
  for (let i = 0; i < data.length; i++) crc = crcTable[(crc ^ data[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// A zip holding the given entries, stored as they are.
export function storedZip(parts: readonly { name: string; data: Uint8Array }[]): Uint8Array {
  const encoded = parts.map((part) => ({ ...part, nameBytes: new TextEncoder().encode(part.name), crc: crc32(part.data) }));
  const localLength = encoded.reduce((sum, part) => sum + 30 + part.nameBytes.length + part.data.length, 0);
  const directoryLength = encoded.reduce((sum, part) => sum + 46 + part.nameBytes.length, 0);
  const out = new Uint8Array(localLength + directoryLength + 22);
  const view = new DataView(out.buffer);
  let at = 0;
  const offsets: number[] = [];
  for (const part of encoded) {
    offsets.push(at);
    view.setUint32(at, localSignature, true);
    view.setUint16(at + 4, 20, true);
    view.setUint16(at + 6, 0x800, true); // names in UTF-8
    view.setUint32(at + 14, part.crc, true);
    view.setUint32(at + 18, part.data.length, true);
    view.setUint32(at + 22, part.data.length, true);
    view.setUint16(at + 26, part.nameBytes.length, true);
    out.set(part.nameBytes, at + 30);
    out.set(part.data, at + 30 + part.nameBytes.length);
    at += 30 + part.nameBytes.length + part.data.length;
  }
  const directory = at;
  encoded.forEach((part, i) => {
    view.setUint32(at, entrySignature, true);
    view.setUint16(at + 4, 20, true);
    view.setUint16(at + 6, 20, true);
    view.setUint16(at + 8, 0x800, true);
    view.setUint32(at + 16, part.crc, true);
    view.setUint32(at + 20, part.data.length, true);
    view.setUint32(at + 24, part.data.length, true);
    view.setUint16(at + 28, part.nameBytes.length, true);
    view.setUint32(at + 42, offsets[i], true);
    out.set(part.nameBytes, at + 46);
    at += 46 + part.nameBytes.length;
  });
  view.setUint32(at, endRecordSignature, true);
  view.setUint16(at + 8, encoded.length, true);
  view.setUint16(at + 10, encoded.length, true);
  view.setUint32(at + 12, at - directory, true);
  view.setUint32(at + 16, directory, true);
  return out;
}
