// The view of "CSS 格式化": one declaration per line, or the compact form.
import {formatterView} from '../formatter_view.js';

export default formatterView({
  name: 'CSS 格式化',
  prefix: 'css-fmt',
  language: 'CSS',
  placeholder: '.foo { color: red; background: blue; }',
  group: 'css',
});
