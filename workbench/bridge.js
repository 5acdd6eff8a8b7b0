// The page's side of the command bridge: invoke(command, args) posts {command, args: JSON text}
// to the host and resolves with the parsed JSON result, or rejects with an Error carrying the
// host's message. JSON.stringify escapes lone surrogates, so any string crosses unchanged.

function hostChannel() {
  const channel = window.webkit?.messageHandlers?.quillbarn;
  if (!channel) throw new Error('command bridge is not available');
  return channel;
}

export async function invoke(command, args = {}) {
  const channel = hostChannel();
  let reply;
  try {
    reply = await channel.postMessage({command, args: JSON.stringify(args)});
  } catch (error) {
    throw new Error(typeof error === 'string' ? error : error?.message ?? String(error));
  }
  return JSON.parse(reply);
}
