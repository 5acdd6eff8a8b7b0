// "HTML 格式化" in the real window: tags that meet a block on lines of their own, indented by
// level, with text, runs of inline content and the content of pre, textarea, script and style
// untouched; the minify, which keeps one space where white space shows.
import {formatterSuite} from './lib/formatter-suite.js';

formatterSuite({
  name: 'HTML 格式化',
  prefix: 'html-fmt',
  language: 'HTML',
  placeholder: '<div><p>Hello</p><span>World</span></div>',
  placeholderFormatted: '<div>\n  <p>Hello</p>\n  <span>World</span>\n</div>',
  format: [
    [
      '<html>\n    <body>\n        <p>x</p>\n    </body>\n</html>',
      '<html>\n  <body>\n    <p>x</p>\n  </body>\n</html>',
    ],
    ['<p>Hello <b>big</b>  <i>world</i></p>', '<p>Hello <b>big</b>  <i>world</i></p>'],
    [
      '<div><script>if (a<b) {}</script><pre> <b>x</b>\n <i>y</i></pre><textarea> <p></p></textarea>' +
          '<style>p>a{}</style></div>',
      '<div>\n  <script>if (a<b) {}</script>\n  <pre> <b>x</b>\n <i>y</i></pre>\n' +
          '  <textarea> <p></p></textarea><style>p>a{}</style>\n</div>',
    ],
    ['a < b', 'a < b'],
    ['<b>a</b><i>b</i>', '<b>a</b><i>b</i>'],
    ['<a name="x"/><h2>T</h2>', '<a name="x"/><h2>T</h2>'],
    [
      '<div><p>a</p> <b>x</b> <i>y</i><p>c</p></div>',
      '<div>\n  <p>a</p>\n  <b>x</b> <i>y</i>\n  <p>c</p>\n</div>',
    ],
  ],
  minify: [
    ['<b>a</b> <i>b</i>', '<b>a</b> <i>b</i>'],
    ['<p><b>a</b>\n   <i>b</i></p>', '<p><b>a</b> <i>b</i></p>'],
    ['<div>\n  <pre>\n <b>x</b> </pre>\n</div>', '<div><pre>\n <b>x</b> </pre></div>'],
  ],
  failures: [
    ['format', '', '请输入 HTML'],
    ['minify', '\u3000', '请输入 HTML'],
  ],
});
