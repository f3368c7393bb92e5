// @vitest-environment node
import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { sha512, sheetPasswordHash } from './sheetPassword';

// Node's own SHA-512 is the reference.
function referenceHash(password: string, salt: Uint8Array, spinCount: number): Buffer {
  let digest = createHash('sha512').update(Buffer.concat([salt, Buffer.from(password, 'utf16le')])).digest();
  for (let i = 0; i < spinCount; i += 1) {
    const counter = Buffer.alloc(4);
    counter.writeUInt32LE(i);
    digest = createHash('sha512').update(Buffer.concat([digest, counter])).digest();
  }
  return digest;
}

describe('SHA-512', () => {
  it.each([0, 1, 55, 111, 112, 127, 128, 129, 300])('matches the reference on a message of %i bytes', (length) => {
    const message = Uint8Array.from({ length }, (_, i) => (i * 131 + 7) & 0xff);
    expect(Buffer.from(sha512(message)).toString('hex')).toBe(createHash('sha512').update(message).digest('hex'));
  });
});

describe('sheet password hash', () => {
  const salt = Uint8Array.from({ length: 16 }, (_, i) => 255 - i * 9);

  it.each([
    ['marvo-quisel', 100_000],
    ['Économe 2025 ✓', 1000],
    ['', 3],
    ['x', 0],
  ])('of %j spun %i times matches the reference', (password, spins) => {
    expect(Buffer.from(sheetPasswordHash(password, salt, spins))).toEqual(referenceHash(password, salt, spins));
  });

  it('counts spins past 256 and 65,536 in the counter bytes', () => {
    expect(Buffer.from(sheetPasswordHash('p', salt, 70_000))).toEqual(referenceHash('p', salt, 70_000));
  });
});
