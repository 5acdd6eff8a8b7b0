// The view of "JSON 格式化": the host checks the text strictly and writes it indented or compact.
import {formatterView} from '../formatter_view.js';

export default formatterView({
  name: 'JSON 格式化',
  prefix: 'json-fmt',
  language: 'JSON',
  placeholder: '{"name": "匠匣", "version": "0.1.0"}',
  group: 'json',
});
