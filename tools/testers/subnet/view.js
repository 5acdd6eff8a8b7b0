// The view of "子网计算": a network, optionally an address to check and a longer prefix to split
// it by; the host answers with the network's figures.
import {showSpreadRows} from '../../../workbench/cards.js';
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '子网计算',
  fields: [
    {
      kind: 'line',
      id: 'subnet-input',
      arg: 'text',
      label: '输入网段',
      hint: 'IPv4 或 IPv6，CIDR 或子网掩码',
      placeholder: '例如: 192.168.1.0/24、10.0.0.0 255.0.0.0 或 2001:db8::/32',
      value: '192.168.1.0/24',
      error: 'subnet-error',
    },
    {
      row: [
        {
          kind: 'line',
          id: 'subnet-address',
          arg: 'address',
          label: '检查地址是否属于该网段',
          hint: '可选',
          placeholder: '例如: 192.168.1.100',
        },
        {
          kind: 'line',
          id: 'subnet-split',
          arg: 'split',
          label: '划分为更小的子网',
          hint: '可选',
          placeholder: '新的前缀长度，例如: 26',
        },
      ],
    },
  ],
  buttons: [{
    id: 'subnet-calc-btn',
    caption: '计算',
    icon: 'globe',
    command: 'subnet',
    show: (container, reply) => showSpreadRows(container, '计算结果', reply),
  }],
  resultId: 'subnet-result',
});
