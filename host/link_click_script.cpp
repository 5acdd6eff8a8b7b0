#include "link_click_script.h"

namespace quillbarn {

// Listens on window in the bubbling phase so that a page handler that prevented the default
// action has had its say. Only clicks the user made count: a script's a.click() or a synthetic
// event opens nothing.
const char* const linkClickScript = R"js((() => {
  const bridge = window.webkit.messageHandlers.quillbarn;
  const openableSchemes = ['http:', 'https:', 'mailto:', 'tel:'];
  const xlinkNamespace = 'http://www.w3.org/1999/xlink';
  const linkAddress = (anchor) =>
      anchor.getAttribute('href') ?? anchor.getAttributeNS(xlinkNamespace, 'href');
  window.addEventListener('click', (event) => {
    if (!event.isTrusted) return;
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const anchor = event.composedPath().find(
        (node) => node instanceof Element && node.localName === 'a');
    if (!anchor) return;
    const address = linkAddress(anchor);
    if (address === null) return;
    const target = (anchor.getAttribute('target') ?? '').toLowerCase();
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(address, anchor.baseURI);
    } catch {
      return;
    }
    if (!openableSchemes.includes(url.protocol)) return;
    event.preventDefault();
    bridge.postMessage({command: 'open_url', args: JSON.stringify({url: url.href})})
        .catch(() => {});
  });
})();)js";

}  // namespace quillbarn
