// Large texts for the host's commands over the byte channel, without the JSON text the bridge
// would make of them. A JS string may hold lone surrogates, which TextEncoder and TextDecoder
// would replace, so the text travels as WTF-8 (a lone surrogate as its three-byte form): the
// runs between lone surrogates are encoded and decoded natively.
//
// Nothing here stops the page's thread for long, however large the text: the work goes in slices
// with a pause between them, and the bytes go in parts of a few megabytes each way, as the web
// view copies a request's body, and takes in a response, with the page's thread stopped until it
// is done. A long result can be kept as its decoded pieces (TextPieces), never joined.
import {followCall, newCallId} from './bridge.js';
import {argsQuery, HELD_HEADER, post, resultFields} from './bytechannel.js';
import {nextTask} from './nexttask.js';
import {TextPieces} from './textpieces.js';
import {pairSafeEnd} from './utf16.js';

const SLICE = 1 << 21;  // code units or bytes per step, and code units per request
const LONE_SURROGATE = /[\uD800-\uDFFF]/gu;  // with the u flag a pair never matches
const encoder = new TextEncoder();

function joinBytes(parts) {
  if (parts.length === 1) return parts[0];
  const bytes = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
  let offset = 0;
  for (const part of parts) {
    bytes.set(part, offset);
    offset += part.length;
  }
  return bytes;
}

function encodeSlice(text) {
  if (text.isWellFormed()) return encoder.encode(text);
  const parts = [];
  let done = 0;
  for (const {index} of text.matchAll(LONE_SURROGATE)) {
    const unit = text.charCodeAt(index);
    parts.push(
        encoder.encode(text.slice(done, index)),
        Uint8Array.of(0xED, 0x80 | ((unit >> 6) & 0x3F), 0x80 | (unit & 0x3F)));
    done = index + 1;
  }
  parts.push(encoder.encode(text.slice(done)));
  return joinBytes(parts);
}

// The text's WTF-8, a slice at a time.
async function* wtf8Slices(text) {
  for (let start = 0; start < text.length;) {
    const end = pairSafeEnd(text, Math.min(start + SLICE, text.length));
    yield encodeSlice(text.slice(start, end));
    start = end;
    if (start < text.length) await nextTask();
  }
}

// Sends the text's slices ahead to be held by the host, each while the next is encoded, but for
// the last, which goes to the channel's `name` with the query `query`; resolves with its response.
export async function postWtf8(name, query, text) {
  let held = Promise.resolve('');  // the number of the upload so far, once it is all there
  let last = null;
  for await (const slice of wtf8Slices(text)) {
    if (last) {
      const body = last;
      held = held.then(async (to) => {
        const response = await post(':upload', to && `to=${to}`, body);
        return response.headers.get(HELD_HEADER);
      });
      held.catch(() => {});  // a failure counts where it is awaited, below
    }
    last = slice;
  }
  const upload = await held;
  return post(name, `${query}${upload && `&upload=${upload}`}`, last ?? new Uint8Array(0));
}

// Decodes WTF-8 that arrives cut anywhere into pieces of text.
class Wtf8Decoder {
  #decoder = new TextDecoder();
  #held = new Uint8Array(0);  // an 0xED sequence cut by the end of the last slice
  pieces = [];

  take(slice) {
    const bytes = this.#held.length ? joinBytes([this.#held, slice]) : slice;
    const end = bytes.length;
    const cut = bytes[end - 1] === 0xED ? 1 : bytes[end - 2] === 0xED ? 2 : 0;
    this.#held = bytes.slice(end - cut);
    this.#decodeWhole(bytes.subarray(0, end - cut));
  }

  finish() {
    this.pieces.push(this.#decoder.decode(this.#held));
    return this.pieces;
  }

  // Decodes bytes whose end cuts no surrogate's three bytes.
  #decodeWhole(bytes) {
    let done = 0;
    // 0xED leads the three bytes of a surrogate (second byte A0..BF) or of a character below.
    for (let at = bytes.indexOf(0xED); at >= 0; at = bytes.indexOf(0xED, at + 1)) {
      if (!(bytes[at + 1] >= 0xA0)) continue;
      this.pieces.push(
          this.#decoder.decode(bytes.subarray(done, at), {stream: true}),
          String.fromCharCode(0xD000 | ((bytes[at + 1] & 0x3F) << 6) | (bytes[at + 2] & 0x3F)));
      done = at + 3;
    }
    this.pieces.push(this.#decoder.decode(bytes.subarray(done), {stream: true}));
  }
}

// Reads the result's WTF-8, part by part, into pieces of text. The next part is asked for while
// this one is decoded, in slices.
export async function readWtf8(response) {
  const decoder = new Wtf8Decoder();
  for (let part = response; part;) {
    const bytes = new Uint8Array(await part.arrayBuffer());
    const held = part.headers.get(HELD_HEADER);
    const next = held && post(':rest', `of=${held}`);
    next?.catch(() => {});  // a failure counts where it is awaited, below
    for (let start = 0; start < bytes.length; start += SLICE) {
      await nextTask();
      decoder.take(bytes.subarray(start, start + SLICE));
    }
    part = next && await next;
  }
  return decoder.finish();
}

// Runs `command` with {text} as invoke() does, and resolves with the same result. With `pieces`,
// a text result decoded in several pieces comes as TextPieces. `signal` and `onProgress` as
// invoke() takes them.
export function invokeWithText(command, text, {pieces = false, ...following} = {}) {
  const call = newCallId();
  return followCall(textCall(command, text, call, pieces), call, following);
}

async function textCall(command, text, call, pieces) {
  const response = await postWtf8(command, `${argsQuery({})}&parts=1&call=${call}`, text);
  const fields = resultFields(response);
  const decoded = await readWtf8(response);
  if (fields.json) return JSON.parse(decoded.join(''));
  return pieces && decoded.length > 1 ? new TextPieces(decoded) : decoded.join('');
}
