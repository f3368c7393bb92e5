// The password hash of a protected worksheet as ECMA-376 defines it for SHA-512: the hash of the
// salt followed by the password in UTF-16LE, then hashed again once per spin with the spin's
// number appended (4 bytes, little-endian). The workbook library's own hashing takes seconds per
// sheet in the page; this SHA-512 works on 32-bit halves and feeds each digest straight back
// into the next one-block message.

const mask64 = (1n << 64n) - 1n;

function integerRoot(n: bigint, degree: bigint): bigint {
  let x = 1n << BigInt(Math.ceil(n.toString(2).length / Number(degree)) + 1);
  for (;;) {
    const next = ((degree - 1n) * x + n / x ** (degree - 1n)) / degree;
    if (next >= x) return x;
    x = next;
  }
}

// The first 64 bits of the fractional part of the square (initial hash) or cube (round
// constants) roots of the first primes, as hi/lo halves.
function rootFractions(count: number, degree: bigint): Int32Array {
  const primes: number[] = [];
  for (let p = 2; primes.length < count; p += 1) if (primes.every((q) => p % q !== 0)) primes.push(p);
  const halves = new Int32Array(2 * count);
  primes.forEach((p, i) => {
    const fraction = integerRoot(BigInt(p) << (64n * degree), degree) & mask64;
    halves[2 * i] = Number(fraction >> 32n) | 0;
    halves[2 * i + 1] = Number(fraction & 0xffffffffn) | 0;
  });
  return halves;
}

const initialHash = rootFractions(8, 2n);
const roundConstants = rootFractions(80, 3n);
const schedule = new Int32Array(160);
const twoTo32 = 0x100000000;

// One SHA-512 block: `schedule` holds its 16 words (hi, lo), `state` the 8 words it updates.
function compress(state: Int32Array): void {
  const w = schedule;
  for (let t = 32; t < 160; t += 2) {
    const xh = w[t - 30], xl = w[t - 29]; // word t-15: σ0 = rotr1 ^ rotr8 ^ shr7
    const s0h = ((xh >>> 1) | (xl << 31)) ^ ((xh >>> 8) | (xl << 24)) ^ (xh >>> 7);
    const s0l = ((xl >>> 1) | (xh << 31)) ^ ((xl >>> 8) | (xh << 24)) ^ ((xl >>> 7) | (xh << 25));
    const yh = w[t - 4], yl = w[t - 3]; // word t-2: σ1 = rotr19 ^ rotr61 ^ shr6
    const s1h = ((yh >>> 19) | (yl << 13)) ^ ((yl >>> 29) | (yh << 3)) ^ (yh >>> 6);
    const s1l = ((yl >>> 19) | (yh << 13)) ^ ((yh >>> 29) | (yl << 3)) ^ ((yl >>> 6) | (yh << 26));
    const lo = (w[t - 31] >>> 0) + (s0l >>> 0) + (w[t - 13] >>> 0) + (s1l >>> 0);
    w[t] = (w[t - 32] + s0h + w[t - 14] + s1h + Math.floor(lo / twoTo32)) | 0;
    w[t + 1] = lo | 0;
  }

  let ah = state[0], al = state[1], bh = state[2], bl = state[3], ch = state[4], cl = state[5];
  let dh = state[6], dl = state[7], eh = state[8], el = state[9], fh = state[10], fl = state[11];
  let gh = state[12], gl = state[13], hh = state[14], hl = state[15];
  const k = roundConstants;
  for (let t = 0; t < 160; t += 2) {
    // Σ1(e) = rotr14 ^ rotr18 ^ rotr41; ch = (e & f) ^ (~e & g)
    const S1h = ((eh >>> 14) | (el << 18)) ^ ((eh >>> 18) | (el << 14)) ^ ((el >>> 9) | (eh << 23));
    const S1l = ((el >>> 14) | (eh << 18)) ^ ((el >>> 18) | (eh << 14)) ^ ((eh >>> 9) | (el << 23));
    const chh = (eh & fh) ^ (~eh & gh);
    const chl = (el & fl) ^ (~el & gl);
    const t1l = (hl >>> 0) + (S1l >>> 0) + (chl >>> 0) + (k[t + 1] >>> 0) + (w[t + 1] >>> 0);
    const t1h = (hh + S1h + chh + k[t] + w[t] + Math.floor(t1l / twoTo32)) | 0;
    // Σ0(a) = rotr28 ^ rotr34 ^ rotr39; maj = (a & b) ^ (a & c) ^ (b & c)
    const S0h = ((ah >>> 28) | (al << 4)) ^ ((al >>> 2) | (ah << 30)) ^ ((al >>> 7) | (ah << 25));
    const S0l = ((al >>> 28) | (ah << 4)) ^ ((ah >>> 2) | (al << 30)) ^ ((ah >>> 7) | (al << 25));
    const majh = (ah & bh) ^ (ah & ch) ^ (bh & ch);
    const majl = (al & bl) ^ (al & cl) ^ (bl & cl);
    const t2l = (S0l >>> 0) + (majl >>> 0);
    const t2h = (S0h + majh + Math.floor(t2l / twoTo32)) | 0;

    hh = gh; hl = gl;
    gh = fh; gl = fl;
    fh = eh; fl = el;
    const elSum = (dl >>> 0) + (t1l >>> 0);
    eh = (dh + t1h + Math.floor(elSum / twoTo32)) | 0;
    el = elSum | 0;
    dh = ch; dl = cl;
    ch = bh; cl = bl;
    bh = ah; bl = al;
    const alSum = (t1l >>> 0) + (t2l >>> 0);
    ah = (t1h + t2h + Math.floor(alSum / twoTo32)) | 0;
    al = alSum | 0;
  }

  const add = (i: number, hi: number, lo: number) => {
    const sum = (state[i + 1] >>> 0) + (lo >>> 0);
    state[i] = (state[i] + hi + Math.floor(sum / twoTo32)) | 0;
    state[i + 1] = sum | 0;
  };
  add(0, ah, al); add(2, bh, bl); add(4, ch, cl); add(6, dh, dl);
  add(8, eh, el); add(10, fh, fl); add(12, gh, gl); add(14, hh, hl);
}

function digestBytes(state: Int32Array): Uint8Array {
  const bytes = new Uint8Array(64);
  const view = new DataView(bytes.buffer);
  state.forEach((word, i) => view.setInt32(4 * i, word));
  return bytes;
}

// SHA-512 of a whole message (FIPS 180-4).
export function sha512(message: Uint8Array): Uint8Array {
  const blocks = Math.ceil((message.length + 17) / 128);
  const padded = new Uint8Array(blocks * 128);
  padded.set(message);
  padded[message.length] = 0x80;
  const view = new DataView(padded.buffer);
  const bits = message.length * 8;
  view.setUint32(padded.length - 8, Math.floor(bits / twoTo32));
  view.setUint32(padded.length - 4, bits >>> 0);

  const state = initialHash.slice();
  for (let block = 0; block < blocks; block += 1) {
    for (let i = 0; i < 32; i += 1) schedule[i] = view.getInt32(block * 128 + 4 * i);
    compress(state);
  }
  return digestBytes(state);
}

function utf16le(text: string): Uint8Array {
  const bytes = new Uint8Array(2 * text.length);
  for (let i = 0; i < text.length; i += 1) {
    const unit = text.charCodeAt(i);
    bytes[2 * i] = unit & 0xff;
    bytes[2 * i + 1] = unit >>> 8;
  }
  return bytes;
}

export function sheetPasswordHash(password: string, salt: Uint8Array, spinCount: number): Uint8Array {
  const first = new Uint8Array(salt.length + 2 * password.length);
  first.set(salt);
  first.set(utf16le(password), salt.length);
  const state = new Int32Array(16);
  const firstView = new DataView(sha512(first).buffer);
  for (let i = 0; i < 16; i += 1) state[i] = firstView.getInt32(4 * i);

  // Each spin hashes the 64-byte digest and 4 counter bytes: one block whose words 0-7 are the
  // digest itself, then the counter, the closing 1 bit and the length, 68 bytes = 544 bits.
  for (let spin = 0; spin < spinCount; spin += 1) {
    schedule.set(state);
    schedule[16] = ((spin & 0xff) << 24) | (((spin >>> 8) & 0xff) << 16) | (((spin >>> 16) & 0xff) << 8) | (spin >>> 24);
    schedule[17] = 0x80000000 | 0;
    schedule.fill(0, 18, 31);
    schedule[31] = 544;
    state.set(initialHash);
    compress(state);
  }
  return digestBytes(state);
}
