// "XML 格式化" in the real window: the well-formedness check with its position, the normal form
// indented by two spaces per level with text and mixed content as read, and the minify that
// checks nothing.
import {formatterSuite} from './lib/formatter-suite.js';

formatterSuite({
  name: 'XML 格式化',
  prefix: 'xml-fmt',
  language: 'XML',
  placeholder: '<root><item id=\'1\'>Hello</item></root>',
  placeholderFormatted: '<root>\n  <item id="1">Hello</item>\n</root>',
  format: [
    ['<a></a>', '<a/>'],
    [
      '<a>\n\t<b>\n<c/></b>\n<p>Hi <i>you</i> </p><!--n--></a>',
      '<a>\n  <b>\n    <c/>\n  </b>\n  <p>Hi <i>you</i> </p>\n  <!--n-->\n</a>',
    ],
    ['<a><![CDATA[<&>]]></a>', '<a><![CDATA[<&>]]></a>'],
    [
      '<?xml version="1.0"?>\n<r x=\'&#60;&amp;"\'><s>&#233;&amp;</s><t/></r>',
      '<?xml version="1.0"?>\n<r x="&lt;&amp;&quot;">\n  <s>é&amp;</s>\n  <t/>\n</r>',
    ],
    // Entity references stay as typed.
    [
      '<!DOCTYPE r [<!ENTITY v "2.1">]><r a="&v;"><s>v&v;</s></r>',
      '<!DOCTYPE r [\n<!ENTITY v "2.1">\n]>\n<r a="&v;">\n  <s>v&v;</s>\n</r>',
    ],
  ],
  minify: [
    ['<a>\n  <b> x </b>\n  <c/>\n</a>', '<a><b> x </b><c/></a>'],
    ['<a><b></a>', '<a><b></a>'],
  ],
  failures: [
    ['format', '', '请输入 XML'],
    ['minify', '\n ', '请输入 XML'],
    [
      'format',
      '<a><b></a>',
      '无效的 XML 格式: 第 1 行第 11 列：开始标签 <b>（第 1 行）与结束标签 </a> 不匹配',
    ],
    ['format', '\n<p:a/>', /^无效的 XML 格式: 第 2 行第 \d+ 列：命名空间前缀 p /],
  ],
});
