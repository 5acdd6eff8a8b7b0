// The view of "SQL 格式化": one clause per line, or one line without comments.
import {formatterView} from '../formatter_view.js';

export default formatterView({
  name: 'SQL 格式化',
  prefix: 'sql-fmt',
  language: 'SQL',
  placeholder: 'SELECT * FROM users WHERE id = 1',
  group: 'sql',
});
