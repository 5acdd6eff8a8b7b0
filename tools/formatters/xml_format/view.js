// The view of "XML 格式化": checked by the host and written indented, or without the white space
// between tags.
import {formatterView} from '../formatter_view.js';

export default formatterView({
  name: 'XML 格式化',
  prefix: 'xml-fmt',
  language: 'XML',
  placeholder: '<root><item id=\'1\'>Hello</item></root>',
  group: 'xml',
});
