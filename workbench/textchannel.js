// Large texts for the host's commands over the byte channel, without the JSON text the bridge
// would make of them. A JS string may hold lone surrogates, which TextEncoder and TextDecoder
// would replace, so the text travels as WTF-8 (a lone surrogate as its three-byte form): the
// runs between lone surrogates are encoded and decoded natively. The work goes in slices with a
// pause between them, so the page's thread never stops for long, however large the text.
import {sendBytes} from './bytechannel.js';
import {nextTask} from './nexttask.js';

const SLICE = 1 << 21;                       // code units or bytes per step
const LONE_SURROGATE = /[\uD800-\uDFFF]/gu;  // with the u flag a pair never matches
const encoder = new TextEncoder();

const isHighSurrogate = (unit) => unit >= 0xD800 && unit <= 0xDBFF;

function encodeSlice(text, parts) {
  if (text.isWellFormed()) {
    parts.push(encoder.encode(text));
    return;
  }
  let done = 0;
  for (const {index} of text.matchAll(LONE_SURROGATE)) {
    const unit = text.charCodeAt(index);
    parts.push(
        encoder.encode(text.slice(done, index)),
        Uint8Array.of(0xED, 0x80 | ((unit >> 6) & 0x3F), 0x80 | (unit & 0x3F)));
    done = index + 1;
  }
  parts.push(encoder.encode(text.slice(done)));
}

async function encodeWtf8(text) {
  const parts = [];
  for (let start = 0; start < text.length;) {
    let end = Math.min(start + SLICE, text.length);
    if (end < text.length && isHighSurrogate(text.charCodeAt(end - 1))) end--;  // keep pairs whole
    encodeSlice(text.slice(start, end), parts);
    start = end;
    if (start < text.length) await nextTask();
  }
  if (parts.length === 1) return parts[0];
  const bytes = new Uint8Array(parts.reduce((total, part) => total + part.length, 0));
  let offset = 0;
  for (const part of parts) {
    if (offset % SLICE + part.length >= SLICE) await nextTask();
    bytes.set(part, offset);
    offset += part.length;
  }
  return bytes;
}

// Decodes one chunk of WTF-8 whose end cuts no surrogate's three bytes.
function decodeChunk(bytes, decoder, pieces) {
  let done = 0;
  // 0xED leads the three bytes of a surrogate (second byte A0..BF) or of a character just below.
  for (let at = bytes.indexOf(0xED); at >= 0; at = bytes.indexOf(0xED, at + 1)) {
    if (!(bytes[at + 1] >= 0xA0)) continue;
    pieces.push(
        decoder.decode(bytes.subarray(done, at), {stream: true}),
        String.fromCharCode(0xD000 | ((bytes[at + 1] & 0x3F) << 6) | (bytes[at + 2] & 0x3F)));
    done = at + 3;
  }
  pieces.push(decoder.decode(bytes.subarray(done), {stream: true}));
}

// The response's chunks as they come. They are taken off the stream at once, whatever the reader
// is busy with: chunks left waiting are gathered by the web view into one buffer, with the page's
// thread stopped for a time that grows with all of them (seconds for 100 MB).
async function* chunksOf(response) {
  const reader = response.body.getReader();
  const chunks = [];
  let arrived = () => {};
  let ended = false;
  const reading = (async () => {
    for (let read = await reader.read(); !read.done; read = await reader.read()) {
      chunks.push(read.value);
      arrived();
    }
  })();
  const end = () => {
    ended = true;
    arrived();
  };
  reading.then(end, end);
  for (;;) {
    if (chunks.length) {
      yield chunks.shift();
    } else if (ended) {
      break;
    } else {
      await new Promise((resolve) => {
        arrived = resolve;
      });
    }
  }
  await reading;  // a failed read fails the whole
}

// Reads the response's WTF-8 as it arrives, in slices: the web view hands over a large result
// in chunks of many megabytes.
async function readWtf8(response) {
  const decoder = new TextDecoder();
  const pieces = [];
  let held = new Uint8Array(0);  // an 0xED sequence cut by the end of the last slice
  const take = (slice) => {
    let bytes = slice;
    if (held.length) {
      bytes = new Uint8Array(held.length + slice.length);
      bytes.set(held);
      bytes.set(slice, held.length);
    }
    const end = bytes.length;
    const cut = bytes[end - 1] === 0xED ? 1 : bytes[end - 2] === 0xED ? 2 : 0;
    held = bytes.slice(end - cut);
    decodeChunk(bytes.subarray(0, end - cut), decoder, pieces);
  };
  for await (const value of chunksOf(response)) {
    for (let start = 0; start < value.length; start += SLICE) {
      if (start > 0) await nextTask();
      take(value.subarray(start, start + SLICE));
    }
  }
  pieces.push(decoder.decode(held));
  return pieces.join('');
}

// Runs `command` with {text} as invoke() does, and resolves with the same result.
export async function invokeWithText(command, text) {
  const {fields, bytes: result} = await sendBytes(command, {}, await encodeWtf8(text), readWtf8);
  return fields.json ? JSON.parse(result) : result;
}
