// The page's side of the host's byte channel: sendBytes(command, args, body) posts the bytes
// (an ArrayBuffer, typed array or Blob) to the host as they are, and resolves with the result's
// fields and its bytes as a Blob; it rejects with an Error carrying the host's message. With
// `signal` and `onProgress`, as invoke(). Pictures and other large inputs take this road instead of
// the JSON bridge.
import {followCall, newCallId} from './bridge.js';

const RESULT_HEADER = 'X-Quillbarn-Result';
// Names what the host holds for the next request of a transfer in parts (see textchannel.js).
export const HELD_HEADER = 'X-Quillbarn-Held';

export const argsQuery = (args) => `args=${encodeURIComponent(JSON.stringify(args))}`;

export const resultFields = (response) =>
    JSON.parse(decodeURIComponent(response.headers.get(RESULT_HEADER) ?? '{}'));

// Posts `body` to the channel's `name`, a command or one of the host's transfer steps, with the
// query `query`. Resolves with the response, or rejects with an Error carrying the host's message.
// A Blob goes as its bytes: WebKit ends the whole window when the host reads a body made of one.
export async function post(name, query, body) {
  const bytes = body instanceof Blob ? await body.arrayBuffer() : body;
  const response =
      await fetch(`/bytes/${encodeURIComponent(name)}?${query}`, {method: 'POST', body: bytes});
  if (!response.ok) throw new Error(await response.text());
  return response;
}

export function sendBytes(command, args, body, following = {}) {
  const call = newCallId();
  const sent =
      post(command, `${argsQuery(args)}&call=${call}`, body).then(async (response) => ({
                                                                    fields: resultFields(response),
                                                                    bytes: await response.blob(),
                                                                  }));
  return followCall(sent, call, following);
}
