// The query's parameters of "URL 解析" as a table the user edits: a name and a value a row, a
// button that removes the row, one that adds a row. The view reads the rows back when it asks the
// host for the rebuilt URL: on its button, on Enter in a field, and when a row is removed.
import {escapeAttribute} from '../../../workbench/escape.js';
import {buttonRow} from '../../../workbench/fields.js';
import {icon} from '../../../workbench/icons.js';

function rowHtml({name, value}) {
  return `<tr class="url-param-row">
      <td><input type="text" class="tool-input mono-input url-param-name" aria-label="参数名" value="${
      escapeAttribute(name)}"></td>
      <td><input type="text" class="tool-input mono-input url-param-value" aria-label="参数值" value="${
      escapeAttribute(value)}"></td>
      <td><button type="button" class="tool-btn tool-btn-secondary url-param-remove" aria-label="删除参数">${
      icon('x', 14)}</button></td>
    </tr>`;
}

// Appends the table of `params` to the result area `container`; `send` asks for the URL rebuilt
// from the table.
export function showParamTable(container, params, send) {
  container.insertAdjacentHTML('beforeend', `<div class="tool-result tool-result-next url-params">
  <div class="tool-result-header"><span>查询参数</span></div>
  <div class="url-params-body">
    <table class="url-param-table">
      <thead><tr><th>名称</th><th>值</th><th></th></tr></thead>
      <tbody>${params.map(rowHtml).join('')}</tbody>
    </table>
    ${buttonRow([
                  {id: 'url-param-add', caption: '添加参数', icon: 'plus', secondary: true},
                               ])}
  </div>
</div>`);
  const body = container.querySelector('.url-param-table tbody');
  body.addEventListener('click', (event) => {
    const remove = event.target.closest('.url-param-remove');
    if (!remove) return;
    remove.closest('tr').remove();
    send();
  });
  // Enter in the table sends the table, in place of the view's main action (parsing the field).
  body.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !event.target.matches('input')) return;
    event.preventDefault();
    event.stopPropagation();
    send();
  });
  container.querySelector('#url-param-add').addEventListener('click', () => {
    body.insertAdjacentHTML('beforeend', rowHtml({name: '', value: ''}));
    body.lastElementChild.querySelector('.url-param-name').focus();
  });
}

// The rows as the table holds them now, or null when no table is shown.
export function readParamTable(container) {
  const body = container?.querySelector('.url-param-table tbody');
  if (!body) return null;
  return [...body.rows].map((row) => ({
                              name: row.querySelector('.url-param-name').value,
                              value: row.querySelector('.url-param-value').value,
                            }));
}
