// The view of "URL 解析": the host parses the URL by the URL Standard and answers with its parts
// and its query's parameters. The parameters stand in a table the user edits; "更新链接" (or
// removing a row) sends the table back and shows the URL rebuilt from it. The field keeps what
// the user typed.
import {showSpreadRows} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

import {readParamTable, showParamTable} from './param_table.js';

function showParts(container, reply) {
  showSpreadRows(container, '解析结果', reply);
  showParamTable(container, reply.params, () => document.getElementById('url-rebuild-btn').click());
}

export default toolView({
  name: 'URL 解析',
  fields: [{
    kind: 'line',
    id: 'url-parse-input',
    arg: 'text',
    label: '输入网址',
    placeholder: 'https://例子.com:8080/a/../b?name=匠匣&page=1#top',
    look: 'mono-input',
    error: 'url-parse-error',
  }],
  buttons: [
    {id: 'url-parse-btn', caption: '解析', icon: 'globe', command: 'url_parse', show: showParts},
    {
      id: 'url-rebuild-btn',
      caption: '更新链接',
      icon: 'repeat',
      secondary: true,
      command: 'url_parse',
      // Before the first parse there is no table: the URL is parsed as it stands.
      args: ({text}) => {
        const params = readParamTable(document.getElementById('url-parse-result'));
        return params ? {text, params: JSON.stringify(params)} : {text};
      },
      show: showParts,
    },
  ],
  resultId: 'url-parse-result',
});
