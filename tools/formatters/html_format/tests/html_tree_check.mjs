// Judges "HTML 格式化" with parse5, an independent HTML parser: the document that format or
// minify writes parses to the same tree as the input, text compared exactly, apart from white
// space that cannot show (white space at the edge of a block: next to a block element or at the
// start or end of one, and all white space in head). Minify may also make one space of a run of
// white space that stands alone. Formatting twice equals formatting once. The tool trims its
// input first, so the trimmed input is what the output is compared with.
//   node html_tree_check.mjs QUILLBARN_CLI
// Runs over small fixtures and 100 of the HTML files that Debian ships under /usr/share/doc, read
// in place.
import {parse} from 'parse5';

import {checkAll, filesUnder, runCli} from '../../testing/cli_check.mjs';

const cli = process.argv[2];

// Elements that the HTML standard's rendering shows as blocks (or not at all, in head).
const blocks = new Set(
    ('address article aside base blockquote body caption center col colgroup dd details dialog ' +
     'dir div dl dt fieldset figcaption figure footer form h1 h2 h3 h4 h5 h6 head header hgroup ' +
     'hr html legend li link listing main menu meta nav ol p plaintext pre search section ' +
     'summary table tbody td tfoot th thead title tr ul xmp')
        .split(' '));
// Elements whose text is kept as it is, white space included.
const verbatim = new Set(
    'pre textarea listing xmp plaintext script style title iframe noembed noframes noscript'.split(
        ' '));
const html = 'http://www.w3.org/1999/xhtml';

const isElement = (node) => node?.tagName !== undefined;
const isBlock = (node) => isElement(node) && node.namespaceURI === html && blocks.has(node.tagName);
const isSpace = (node) => node.nodeName === '#text' && /^[ \t\n\f\r]*$/.test(node.value);

function hidden(parent, before, after) {
  if (!isBlock(parent) || verbatim.has(parent.tagName)) return false;
  return parent.tagName === 'head' || !before || !after || isBlock(before) || isBlock(after);
}

// The tree as plain data, without the white space that cannot show.
function shape(node, minify) {
  switch (node.nodeName) {
    case '#text':
      return node.value;
    case '#comment':
      return {comment: node.data};
    case '#documentType':
      return {doctype: node.name};
  }
  const children = (node.content ?? node).childNodes.flatMap((child, i, all) => {
    if (!isSpace(child)) return [shape(child, minify)];
    if (hidden(node, all[i - 1], all[i + 1])) return [];
    return [minify && !verbatim.has(node.tagName) ? ' ' : child.value];
  });
  return isElement(node) ? {tag: node.tagName, ns: node.namespaceURI, attrs: node.attrs, children} :
                           {children};
}

function firstDifference(a, b, path = '') {
  if (JSON.stringify(a) === JSON.stringify(b)) return null;
  if (typeof a !== 'object' || typeof b !== 'object' || !a.children || !b.children) {
    return `${path}: ${JSON.stringify(a)?.slice(0, 200)} ≠ ${JSON.stringify(b)?.slice(0, 200)}`;
  }
  const name = `${path}/${a.tag ?? ''}`;
  if (a.tag !== b.tag || JSON.stringify(a.attrs) !== JSON.stringify(b.attrs)) {
    return `${name}: element ${a.tag} ≠ ${b.tag}`;
  }
  for (let i = 0; i < Math.max(a.children.length, b.children.length); ++i) {
    const found = firstDifference(a.children[i], b.children[i], `${name}[${i}]`);
    if (found) return found;
  }
  return null;
}

const fixtures = [
  '<b>a</b><i>b</i>',
  '<p><b>a</b> <i>b</i></p>\n<p><b>a</b>\n    <i>b</i></p>',
  '<a name="x"/><h2>Title</h2><p>Text <a href="#x">link</a>.</p>',
  '<div><b>x</div>\n<p>y</p>\n<p>z</p>',
  '<!DOCTYPE html><html><head><meta charset="utf-8"><title>t</title>' +
      '<script>if (a<b) {}</script></head><body><div><p>a</p> <b>x</b> <i>y</i><p>c</p></div>' +
      '<ul><li><a>1</a><li><a>2</a></ul><table><tr><td><b>x</td><td>y</td></tr></table>' +
      '<pre>\n  <b>keep</b>  </pre><svg><g><path d="M0 0"/></g></svg></body></html>',
  '<ul>\n  <li>one</li>\n  <li><span>two</span> <span>three</span></li>\n</ul>',
];

const files = filesUnder(['/usr/share/doc'], ['.html', '.htm'], 1 << 20, 100);
checkAll('HTML', fixtures, files, (name, input) => {
  const faults = [];
  const text = (typeof input === 'string' ? input : new TextDecoder().decode(input)).trim();
  if (text.trim() === '') return faults;
  for (const operation of ['format', 'minify']) {
    const output = runCli(cli, ['html', operation], text);
    const minify = operation === 'minify';
    const difference = firstDifference(shape(parse(text), minify), shape(parse(output), minify));
    if (difference) faults.push(`${name}: ${operation} changes the tree at ${difference}`);
    if (output.trim() !== '' && runCli(cli, ['html', operation], output) !== output) {
      faults.push(`${name}: ${operation} twice differs from once`);
    }
  }
  return faults;
});
