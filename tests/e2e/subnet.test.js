// "子网计算" in the real window: an IPv4 network as built, an address checked, a split, IPv6 with
// exact counts, and each message leaving the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('子网计算', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'subnet', '#subnet-calc-btn');
  const fill = (values) => app.execute((entries) => {
    for (const [id, value] of Object.entries(entries)) document.getElementById(id).value = value;
  }, values);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '子网计算');
  });

  test('the view as built, calculating its initial network', async () => {
    const built =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            value: document.getElementById('subnet-input').value,
                            button: document.getElementById('subnet-calc-btn').textContent.trim(),
                          }));
    assert.deepEqual(built, {
      labels: [
        '输入网段 IPv4 或 IPv6，CIDR 或子网掩码', '检查地址是否属于该网段 可选',
        '划分为更小的子网 可选'
      ],
      value: '192.168.1.0/24',
      button: '计算',
    });
    assert.deepEqual(await view.press(), {
      error: null,
      title: '计算结果',
      rows: [
        ['网络地址:', '192.168.1.0'],
        ['CIDR:', '192.168.1.0/24'],
        ['子网掩码:', '255.255.255.0'],
        ['通配符掩码:', '0.0.0.255'],
        ['广播地址:', '192.168.1.255'],
        ['第一个可用地址:', '192.168.1.1'],
        ['最后一个可用地址:', '192.168.1.254'],
        ['地址总数:', '256'],
        ['可用主机数:', '254'],
      ],
      line: null,
      swatch: null,
    });
  });

  test('an address checked and the network split', async () => {
    await fill({'subnet-address': '192.168.1.200', 'subnet-split': '/26'});
    const {rows} = await view.run('192.168.1.77/25');
    assert.deepEqual(rows.slice(-4), [
      ['192.168.1.200:', '不属于该网段'],
      ['子网数量:', '2'],
      ['子网 1:', '192.168.1.0/26'],
      ['子网 2:', '192.168.1.64/26'],
    ]);
  });

  test('IPv6 with exact counts for /0', async () => {
    await fill({'subnet-address': '2001:db8::1'});
    const {rows} = await view.run('::/0');
    assert.deepEqual(rows, [
      ['网络地址:', '::'],
      ['CIDR:', '::/0'],
      ['子网掩码:', '::'],
      ['通配符掩码:', 'ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff'],
      ['第一个可用地址:', '::1'],
      ['最后一个可用地址:', 'ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff'],
      ['地址总数:', '340282366920938463463374607431768211456'],
      ['可用主机数:', '340282366920938463463374607431768211455'],
      ['2001:db8::1:', '属于该网段'],
    ]);
  });

  test('each message, leaving the earlier panel', async () => {
    const shown = await view.press();
    for (const [text, address, split, message] of [
             ['', '', '', '请输入网段，例如 192.168.1.0/24'],
             ['192.168.1/24', '', '', '无法识别的 IP 地址: 192.168.1'],
             ['10.0.0.0/33', '', '', '前缀长度必须是 0 到 32 之间的整数'],
             ['10.0.0.0/8', '::1', '', '要检查的地址与网段不是同一版本的 IP'],
             ['10.0.0.0/8', '', '4', '划分的前缀长度必须在 /9 到 /32 之间'],
    ]) {
      await fill({'subnet-address': address, 'subnet-split': split});
      const failed = await view.run(text);
      assert.equal(failed.error, message, text);
      assert.deepEqual(failed.rows, shown.rows, text);
    }
  });
});
