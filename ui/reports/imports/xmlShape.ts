// A glance at a workbook part's XML as it is decompressed, before any parser sees it: how deep
// its elements nest and how many "row" elements it holds (a prefix such as "x:" allowed). It
// reads bytes once and keeps no text; comments and the like are passed over to their ">", which
// is all a count needs.
const enum State {
  Text,
  TagOpen, // after "<"
  Name, // an opening tag's name
  Attributes,
  Quoted,
  Closing, // "</…>"
  Other, // "<?…>", "<!…>"
}

const lt = 60;
const gt = 62;
const slash = 47;
const colon = 58;
const row = [114, 111, 119]; // "row"

export class XmlShape {
  depth = 0;
  deepest = 0;
  rows = 0;
  private state = State.Text;
  private quote = 0;
  private last = 0; // the byte before ">" in a tag, to tell "/>"
  private local = 0; // bytes of the local name matched against "row" so far; -1 once it differs

  // Reads the next bytes of the part.
  feed(bytes: Uint8Array): void {
    let { state, depth, quote, last, local } = this;
    for (let i = 0; i < bytes.length; i++) {
      const byte = bytes[i];
      switch (state) {
        case State.Text: {
          // Text runs are most of a sheet: found natively rather than byte by byte.
          const next = byte === lt ? i : bytes.indexOf(lt, i);
          if (next < 0) i = bytes.length;
          else {
            i = next;
            state = State.TagOpen;
          }
          break;
        }
        case State.TagOpen:
          if (byte === slash) state = State.Closing;
          else if (byte === 63 || byte === 33) state = State.Other; // "?" "!"
          else {
            state = State.Name;
            local = byte === row[0] ? 1 : -1;
            last = byte;
          }
          break;
        case State.Name:
          if (byte === gt || byte === slash || byte <= 32) {
            if (local === 3) this.rows++;
            if (byte === gt) {
              state = State.Text;
              depth++;
              if (depth > this.deepest) this.deepest = depth;
            } else state = State.Attributes;
          } else if (byte === colon) local = 0;
          else local = local >= 0 && local < 3 && byte === row[local] ? local + 1 : -1;
          last = byte;
          break;
        case State.Attributes:
          if (byte === 34 || byte === 39) {
            state = State.Quoted;
            quote = byte;
          } else if (byte === gt) {
            state = State.Text;
            if (last !== slash) depth++;
            if (depth > this.deepest) this.deepest = depth;
          }
          last = byte;
          break;
        case State.Quoted:
          if (byte === quote) state = State.Attributes;
          last = byte;
          break;
        case State.Closing:
          if (byte === gt) {
            state = State.Text;
            depth--;
          }
          break;
        case State.Other:
          if (byte === gt) state = State.Text;
          break;
      }
    }
    Object.assign(this, { state, depth, quote, last, local });
  }
}
