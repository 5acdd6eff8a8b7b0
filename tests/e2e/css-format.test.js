// "CSS 格式化" in the real window: one declaration per line, selectors as written, nested blocks
// one level deeper, strings and comments whole, a comment at the end of a declaration's line and
// empty lines between rules kept; the compact form; an empty custom property keeps its space.
import {formatterSuite} from './lib/formatter-suite.js';

formatterSuite({
  name: 'CSS 格式化',
  prefix: 'css-fmt',
  language: 'CSS',
  placeholder: '.foo { color: red; background: blue; }',
  placeholderFormatted: '.foo {\n  color: red;\n  background: blue;\n}',
  format: [
    ['.foo{color:red;background:blue}', '.foo {\n  color: red;\n  background: blue\n}'],
    ['.a{x:1}.b{y:2}', '.a {\n  x: 1\n}\n\n.b {\n  y: 2\n}'],
    [
      'a:hover,a::before,li:not(.x){content:"a;b:c"}',
      'a:hover, a::before, li:not(.x) {\n  content: "a;b:c"\n}',
    ],
    [
      '@media (min-width:600px){.a{x:1}/* c; d */}',
      '@media (min-width:600px) {\n  .a {\n    x: 1\n  }\n\n  /* c; d */\n}',
    ],
    ['/* only */', '/* only */'],
    [
      'html {\n  line-height: 1.15; /* 1 */\n}\n\n\n/* next */\n\nbody{--x: ;margin:0}',
      'html {\n  line-height: 1.15; /* 1 */\n}\n\n/* next */\n\nbody {\n  --x: ;\n  margin: 0\n}',
    ],
  ],
  minify: [
    ['a:hover, a::before { margin: 0 auto; }', 'a:hover, a::before{margin:0 auto;}'],
    ['a { content: "x  /* y */  z"; } /* gone */', 'a{content:"x  /* y */  z";}'],
    ['/* only */', ''],
    ['.btn { --x: ; --y:; }', '.btn{--x: ;--y:;}'],
  ],
  failures: [
    ['format', '', '请输入 CSS'],
    ['minify', ' \n', '请输入 CSS'],
  ],
});
