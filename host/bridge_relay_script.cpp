#include "bridge_relay_script.h"

namespace quillbarn {

// Calls and answers travel as strings, "ID COMMAND\nARGS" and "ID ok|error\nVALUE": a string
// is shared between script worlds as it is, where an object would be copied as a structured
// clone, which for a text of many megabytes costs as much again as the call itself. The ID goes
// to the host as the call's number, by which the page may cancel it.
//
// open_url is not relayed: links reach the system's handler only through the link rule, for
// clicks the user made. Calls in flight are bounded here, before they queue up on their way to
// the host: past the bounds a call is refused at once, so a flood of large calls neither
// exhausts memory nor makes a small call wait behind it.
const char* const bridgeRelayScript = R"js((() => {
  if (location.protocol !== 'quillbarn:') return;
  const bridge = window.webkit.messageHandlers.quillbarn;
  const largeCallLength = 65536;
  const bounds = {small: {calls: 256}, large: {calls: 8, length: 256 * 1024 * 1024}};
  const inFlight = {small: {calls: 0, length: 0}, large: {calls: 0, length: 0}};
  const answer = (id, ok, value) => window.dispatchEvent(new CustomEvent(
      'quillbarn-reply', {detail: `${id} ${ok ? 'ok' : 'error'}\n${value}`}));
  document.addEventListener('quillbarn-invoke', (event) => {
    const call = event.detail;
    if (typeof call !== 'string') return;
    const space = call.indexOf(' ');
    const id = Number(call.slice(0, space));
    if (space < 1 || !Number.isSafeInteger(id)) return;
    const lineEnd = call.indexOf('\n', space);
    if (lineEnd < 0) {
      answer(id, false, '桥接消息应为 "编号 命令名\\n参数对象的 JSON 文本"');
      return;
    }
    const command = call.slice(space + 1, lineEnd);
    const args = call.slice(lineEnd + 1);
    if (command === 'open_url') {
      answer(id, false, '命令 open_url 只能由用户点击链接时使用');
      return;
    }
    const size = args.length > largeCallLength ? 'large' : 'small';
    const lane = inFlight[size];
    const bound = bounds[size];
    if (lane.calls >= bound.calls || (bound.length && lane.length + args.length > bound.length)) {
      answer(id, false, '宿主繁忙：正在处理的命令过多，请稍后再试');
      return;
    }
    ++lane.calls;
    lane.length += args.length;
    const settle = (ok, value) => {
      --lane.calls;
      lane.length -= args.length;
      answer(id, ok, value);
    };
    bridge.postMessage({command, args, call: String(id)}).then(
        (value) => settle(true, value),
        (error) => settle(false, typeof error === 'string' ? error :
                                                             String(error?.message ?? error)));
  });
})();)js";

}  // namespace quillbarn
