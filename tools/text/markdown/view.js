// The view of "Markdown 预览": the host renders the document (raw HTML as text, unsafe links
// dropped) and the preview shows the markup. Web, mail and telephone links go to the system's
// handler through the host's link rule; other links (relative ones) must not move the page.
import {showMarkup} from '../../../workbench/panels.js';
import {toolView} from '../../../workbench/viewkit.js';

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
  showMarkup(container, 'Markdown 预览', html).addEventListener('click', keepThePage);
}

export default toolView({
  name: 'Markdown 预览',
  fields: [{
    kind: 'text',
    id: 'md-input',
    arg: 'text',
    label: '输入 Markdown',
    placeholder: '# Hello World\n\nThis is **bold** and *italic* text.',
    error: 'md-error',
  }],
  buttons: [{
    id: 'md-preview-btn',
    caption: '预览',
    icon: 'type',
    command: 'markdown_render',
    show: showPreview,
  }],
  resultId: 'md-result',
});
