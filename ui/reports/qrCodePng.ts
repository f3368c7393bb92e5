// The QR code of a report as a PNG data URL, made without a canvas, so that the builders can run
// where there is no document (a worker, plain node): the QR library gives the modules, and the
// image is a greyscale PNG whose pixel data the platform's own deflate compresses.
import QRCode from 'qrcode';
import { bytesToBase64 } from '../shell/base64';

const imageWidth = 200;
const quietZone = 1; // modules

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes: Uint8Array): number {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// Length, type, data, then the CRC of type and data.
function chunk(type: string, data: Uint8Array): Uint8Array {
  const bytes = new Uint8Array(12 + data.length);
  const view = new DataView(bytes.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; i += 1) bytes[4 + i] = type.charCodeAt(i);
  bytes.set(data, 8);
  view.setUint32(8 + data.length, crc32(bytes.subarray(4, 8 + data.length)));
  return bytes;
}

// zlib format, as PNG wants it ("deflate" in the Compression Streams standard).
async function zlib(bytes: Uint8Array): Promise<Uint8Array> {
  const compressor = new CompressionStream('deflate');
  const writer = compressor.writable.getWriter();
  void writer.write(bytes as Uint8Array<ArrayBuffer>);
  void writer.close();
  return new Uint8Array(await new Response(compressor.readable).arrayBuffer());
}

// Black modules on white, each module scaled so that the code and its quiet zone fill the image.
function pixelRows(modules: QRCode.BitMatrix): Uint8Array {
  const scale = imageWidth / (modules.size + 2 * quietZone);
  const margin = quietZone * scale;
  const rows = new Uint8Array(imageWidth * (imageWidth + 1)); // a filter byte (0, none) before each row
  for (let y = 0; y < imageWidth; y += 1) {
    for (let x = 0; x < imageWidth; x += 1) {
      const inside = x >= margin && y >= margin && x < imageWidth - margin && y < imageWidth - margin;
      const dark = inside && modules.get(Math.floor((y - margin) / scale), Math.floor((x - margin) / scale));
      rows[y * (imageWidth + 1) + 1 + x] = dark ? 0 : 255;
    }
  }
  return rows;
}

async function png(modules: QRCode.BitMatrix): Promise<Uint8Array> {
  const header = new Uint8Array(13);
  const view = new DataView(header.buffer);
  view.setUint32(0, imageWidth);
  view.setUint32(4, imageWidth);
  header[8] = 8; // bits per sample; colour type 0 (grey), standard compression, filter and no interlace
  const parts = [
    Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a),
    chunk('IHDR', header),
    chunk('IDAT', await zlib(pixelRows(modules))),
    chunk('IEND', new Uint8Array(0)),
  ];
  const file = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
  parts.reduce((offset, part) => (file.set(part, offset), offset + part.length), 0);
  return file;
}

// UTF-8 in byte mode, so readers get the accents back as they were written; error correction M.
export async function qrCodePngDataUrl(text: string): Promise<string> {
  const { modules } = QRCode.create([{ mode: 'byte', data: new TextEncoder().encode(text) }], { errorCorrectionLevel: 'M' });
  return `data:image/png;base64,${bytesToBase64(await png(modules))}`;
}
