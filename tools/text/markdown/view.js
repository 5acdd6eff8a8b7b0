// The view of "Markdown 预览": the host renders the document (raw HTML as text, unsafe links
// dropped) and the preview shows the markup. Web, mail and telephone links go to the system's
// handler through the host's link rule; other links (relative ones) must not move the page.
import {textToolView} from '../../../workbench/texttool.js';
import {showPanel} from '../../../workbench/viewkit.js';

const OPENABLE_PROTOCOLS = ['http:', 'https:', 'mailto:', 'tel:'];

function isOpenable(address) {
  try {
    return OPENABLE_PROTOCOLS.includes(new URL(address).protocol);
  } catch {
    return false;
  }
}

function keepThePage(event) {
  const link = event.target.closest('a[href]');
  if (link && !isOpenable(link.href)) event.preventDefault();
}

function showPreview(container, html) {
  showPanel(
      container, 'Markdown 预览', `<div class="tool-result-content md-preview">${html}</div>`);
  container.querySelector('.md-preview').addEventListener('click', keepThePage);
}

export default textToolView({
  name: 'Markdown 预览',
  input: {
    id: 'md-input',
    label: '输入 Markdown',
    placeholder: '# Hello World\n\nThis is **bold** and *italic* text.',
  },
  errorId: 'md-error',
  resultId: 'md-result',
  buttons: [{
    id: 'md-preview-btn',
    caption: '预览',
    icon: 'type',
    command: 'markdown_render',
    show: showPreview,
  }],
});
