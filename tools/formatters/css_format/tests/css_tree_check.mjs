// Judges "CSS 格式化" with css-tree, an independent CSS parser: the style sheet that format or
// minify writes parses to the same style sheet as the input (compared as css-tree writes them
// back, which leaves out comments and white space that means nothing), and formatting twice
// equals formatting once. What css-tree keeps as raw text (custom property values, and what it
// cannot read) is compared without comments, with white space collapsed and none beside the
// punctuation that ends a declaration or a block or follows a comma; an empty value stays apart
// from a space.
//   node css_tree_check.mjs QUILLBARN_CLI
// Runs over small fixtures and up to 150 of the style sheets under /usr/share, read in place.
import {generate, parse, walk} from 'css-tree';

import {checkAll, filesUnder, runCli} from '../../testing/cli_check.mjs';

const cli = process.argv[2];
function plainRaw(value) {
  if (/^\s*$/.test(value)) return value === '' ? '' : ' ';
  return value.replace(/\/\*[^]*?(\*\/|$)/g, ' ')
      .replace(/\s+/g, ' ')
      .replace(/ ?([{}]) ?/g, '$1')
      .replace(/([:;,]) /g, '$1')
      .trim();
}

function canonical(text) {
  const sheet = parse(text, {parseValue: true});
  walk(sheet, (node, item, list) => {
    if (node.type === 'Raw') node.value = plainRaw(node.value);
    if (node.type === 'Comment') list.remove(item);  // the "/*! … */" that css-tree keeps
  });
  return generate(sheet);
}

const fixtures = [
  // Bootstrap writes empty custom properties with a space, which older engines need.
  '.btn{--bs-btn-x: ;--bs-btn-y:;--bs-gradient: ;color:var(--bs-btn-x)}',
  'html {\n  line-height: 1.15; /* 1 */\n  -webkit-text-size-adjust: 100%; /* 2 */\n}\n\n\n' +
      '/* Sections\n   ===== */\n\n/**\n * Remove the margin.\n */\n\nbody {\n  margin: 0;\n}\n',
  '@media (min-width:600px){@supports (display:grid){.a{display:grid}}}.b::after{content:"a;b{"}',
  'a:hover,a::before,li:not(.x):nth-child(2n+1){background:url(data:image/png;base64,iVBO)}',
];

const files = filesUnder(['/usr/share'], ['.css'], 1 << 20, 150);
checkAll('CSS', fixtures, files, (name, input) => {
  const faults = [];
  const text = (typeof input === 'string' ? input : new TextDecoder().decode(input)).trim();
  if (text === '') return faults;
  for (const operation of ['format', 'minify']) {
    const output = runCli(cli, ['css', operation], text);
    if (canonical(output) !== canonical(text)) {
      faults.push(`${name}: ${operation} changes the style sheet`);
    }
    if (output.trim() !== '' && runCli(cli, ['css', operation], output) !== output) {
      faults.push(`${name}: ${operation} twice differs from once`);
    }
  }
  return faults;
});
