// Large texts for the host's commands over the byte channel, without the JSON text the bridge
// would make of them. A JS string may hold lone surrogates, which TextEncoder and TextDecoder
// would replace, so the text travels as WTF-8 (a lone surrogate as its three-byte form): the
// runs between lone surrogates are encoded and decoded natively. The work goes in slices with a
// pause between them, so the page's thread never stops for long, however large the text.
import {sendBytes} from './bytechannel.js';

const SLICE = 1 << 21;                       // code units or bytes per step
const LONE_SURROGATE = /[\uD800-\uDFFF]/gu;  // with the u flag a pair never matches
const encoder = new TextEncoder();

// A task of its own after the ones waiting (input, painting), not a timer: timers are clamped.
const pauses = new MessageChannel();
const waiting = [];
pauses.port1.onmessage = () => waiting.shift()();
const nextTask = () => new Promise((resolve) => {
  waiting.push(resolve);
  pauses.port2.postMessage(null);
});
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
    bytes.set(part, offset);
    offset += part.length;
  }
  return bytes;
}

async function decodeWtf8(bytes) {
  const decoder = new TextDecoder();
  const pieces = [];
  let done = 0;
  let sincePause = 0;
  const decodeUpTo = async (end) => {
    while (done < end) {
      const stop = Math.min(end, done + SLICE - sincePause);
      pieces.push(decoder.decode(bytes.subarray(done, stop), {stream: true}));
      sincePause += stop - done;
      done = stop;
      if (sincePause >= SLICE) {
        sincePause = 0;
        await nextTask();
      }
    }
  };
  // 0xED leads the three bytes of a surrogate (second byte A0..BF) or of a character just below.
  for (let at = bytes.indexOf(0xED); at >= 0; at = bytes.indexOf(0xED, at + 1)) {
    if (!(bytes[at + 1] >= 0xA0)) continue;
    await decodeUpTo(at);
    pieces.push(
        String.fromCharCode(0xD000 | ((bytes[at + 1] & 0x3F) << 6) | (bytes[at + 2] & 0x3F)));
    done = at + 3;
  }
  await decodeUpTo(bytes.length);
  pieces.push(decoder.decode());
  return pieces.join('');
}

// Runs `command` with {text} as invoke() does, and resolves with the same result.
export async function invokeWithText(command, text) {
  const {fields, bytes} = await sendBytes(command, {}, await encodeWtf8(text), 'arrayBuffer');
  const result = await decodeWtf8(new Uint8Array(bytes));
  return fields.json ? JSON.parse(result) : result;
}
