// The view of "XPath 测试": the host parses the document and evaluates the expression.
import {queryToolView} from '../query_view.js';

export default queryToolView({
  name: 'XPath 测试',
  prefix: 'xpath',
  command: 'xpath_query',
  documentField: {label: 'XML 数据', placeholder: '<root><item id=\'1\'>Hello</item></root>'},
  expressionField: {label: 'XPath 表达式', placeholder: '//item'},
});
