// A long text kept as the pieces it was decoded in. Joining 100 million characters into one string
// stops the page's thread for longer than a frame, and the long-text panel needs no such string:
// it reads a text only through length, charCodeAt, indexOf and slice, which this offers over the
// pieces (positions counted from the start only). String(text) joins them, for whatever needs the
// whole.
export class TextPieces {
  constructor(pieces) {
    this.pieces = pieces.filter((piece) => piece.length > 0);
    this.starts = [];
    let length = 0;
    for (const piece of this.pieces) {
      this.starts.push(length);
      length += piece.length;
    }
    this.length = length;
  }

  // The number of the piece that holds code unit `index`, 0 <= index < length.
  #pieceAt(index) {
    let low = 0;
    let high = this.pieces.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (this.starts[middle] <= index) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  charCodeAt(index) {
    if (!(index >= 0 && index < this.length)) return NaN;
    const piece = this.#pieceAt(index);
    return this.pieces[piece].charCodeAt(index - this.starts[piece]);
  }

  // Where the code unit `unit` (a string of one) first stands from `from` on, or -1.
  indexOf(unit, from = 0) {
    const start = Math.max(0, from);
    if (start >= this.length) return -1;
    for (let piece = this.#pieceAt(start); piece < this.pieces.length; piece++) {
      const found = this.pieces[piece].indexOf(unit, Math.max(0, start - this.starts[piece]));
      if (found >= 0) return this.starts[piece] + found;
    }
    return -1;
  }

  slice(start, end = this.length) {
    const from = Math.max(0, Math.min(start, this.length));
    const to = Math.max(from, Math.min(end, this.length));
    if (from === to) return '';
    const parts = [];
    for (let piece = this.#pieceAt(from); piece < this.pieces.length; piece++) {
      const pieceStart = this.starts[piece];
      if (pieceStart >= to) break;
      parts.push(this.pieces[piece].slice(Math.max(0, from - pieceStart), to - pieceStart));
    }
    return parts.join('');
  }

  toString() {
    return this.pieces.join('');
  }
}
