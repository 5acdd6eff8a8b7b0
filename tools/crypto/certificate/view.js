// The view of "证书解析": the host reads the PEM with OpenSSL and answers with a card of rows per
// certificate or CSR, in the order pasted; the days left count from the page's clock.
import {showSpreadRows} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

// One panel per card, one under another.
function showCards(container, {cards}) {
  container.innerHTML = cards.map(() => '<div class="cert-card"></div>').join('');
  container.querySelectorAll(':scope > .cert-card').forEach((slot, index) => {
    showSpreadRows(slot, cards[index].title, cards[index]);
    if (index > 0) slot.firstElementChild.classList.add('tool-result-next');
  });
}

export default toolView({
  name: '证书解析',
  fields: [{
    kind: 'text',
    id: 'cert-input',
    arg: 'text',
    label: 'PEM 证书',
    hint: '可粘贴证书链或 CSR；DER 文件请用 quillbarn-cli cert',
    placeholder: '-----BEGIN CERTIFICATE-----\n…\n-----END CERTIFICATE-----',
    error: 'cert-error',
  }],
  buttons: [{
    id: 'cert-parse-btn',
    caption: '解析',
    icon: 'card-dot',
    command: 'certificate_read',
    args: (values) => ({...values, now: Date.now()}),
    show: showCards,
  }],
  resultId: 'cert-result',
});
