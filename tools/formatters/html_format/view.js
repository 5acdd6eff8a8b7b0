// The view of "HTML 格式化": tags that meet a block on lines of their own, indented, or without
// the white space that cannot show.
import {formatterView} from '../formatter_view.js';

export default formatterView({
  name: 'HTML 格式化',
  prefix: 'html-fmt',
  language: 'HTML',
  placeholder: '<div><p>Hello</p><span>World</span></div>',
  group: 'html',
});
