// The view of "UUID 生成": version-4 UUIDs from the host's secure random source, one row each,
// each copied by a click, all of them by "复制全部".
// The view has no error line: its command fails only on a broken bridge.
import {showCopyRows} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

function showUuids(container, uuids) {
  showCopyRows(container, '生成的 UUID', uuids, 'uuid-row');
}

export default toolView({
  name: 'UUID 生成',
  fields: [
    {kind: 'range', id: 'uuid-count', arg: 'count', label: '生成数量', min: 1, max: 20, value: 5},
    {
      kind: 'checks',
      boxes: [
        {id: 'uuid-uppercase', arg: 'uppercase', caption: '大写字母', checked: false},
        {id: 'uuid-hyphens', arg: 'hyphens', caption: '包含连字符', checked: true},
      ],
    },
  ],
  buttons: [{
    id: 'uuid-generate-btn',
    caption: '生成 UUID',
    icon: 'table',
    command: 'uuid_generate',
    show: showUuids,
  }],
  resultId: 'uuid-result',
});
