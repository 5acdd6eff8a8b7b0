// The view of "JSONPath 测试": the host runs the query over the document.
import {queryToolView} from '../query_view.js';

export default queryToolView({
  name: 'JSONPath 测试',
  prefix: 'jsonpath',
  command: 'jsonpath_query',
  documentField: {
    label: 'JSON 数据',
    placeholder: '{"store": {"book": [{"title": "Book 1"}]}}',
  },
  expressionField: {label: 'JSONPath 表达式', placeholder: '$.store.book[*].title'},
});
