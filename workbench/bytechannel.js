// The page's side of the host's byte channel: sendBytes(command, args, body) posts the bytes
// (an ArrayBuffer, typed array or Blob) to the host as they are, and resolves with the result's
// fields and its bytes as a Blob, or as what `read(response)` makes of them (a caller may take them
// as they arrive); it rejects with an Error carrying the host's message.
// Pictures and other large inputs take this road instead of the JSON bridge.

const RESULT_HEADER = 'X-Quillbarn-Result';

export async function sendBytes(command, args, body, read = (response) => response.blob()) {
  const query = encodeURIComponent(JSON.stringify(args));
  const response =
      await fetch(`/bytes/${encodeURIComponent(command)}?args=${query}`, {method: 'POST', body});
  if (!response.ok) throw new Error(await response.text());
  const fields = JSON.parse(decodeURIComponent(response.headers.get(RESULT_HEADER) ?? '{}'));
  return {fields, bytes: await read(response)};
}
