// The catalogue as the window shows it: categories, tools, developer flags and counts, a view
// for every tool, and the agreement of the page's catalogue with its views and the host's
// command table.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {useApp} from './lib/use-app.js';

const CATEGORIES = [
  ['converters', '转换器', '数据格式与单位转换工具', 10],
  ['encoders', '编解码', '数据编码与解码工具', 7],
  ['formatters', '格式化', '代码与数据格式化工具', 5],
  ['generators', '生成器', '随机数据与标识生成工具', 5],
  ['graphics', '图形工具', '图像与颜色处理工具', 4],
  ['testers', '测试工具', '表达式与路径测试验证工具', 6],
  ['text', '文本工具', '文本处理与分析工具', 6],
  ['crypto', '加密安全', '加密解密与安全工具', 6],
  ['reminders', '提醒工具', '健康提醒与定时通知工具', 1],
];

const NOT_FOR_DEVELOPERS = ['图片压缩', '眼睛休息'];

function sidebarListing() {
  return [...document.querySelectorAll('#category-list .category-wrapper')].map(
      (wrapper) => ({
        id: wrapper.dataset.category,
        name: wrapper.querySelector('.category-name').textContent,
        count: Number(wrapper.querySelector('.category-count').textContent),
        tools: [...wrapper.querySelectorAll('.sub-item')].map((item) => item.textContent.trim()),
        icons: wrapper.querySelectorAll('svg').length,
      }));
}

describe('catalogue', () => {
  const app = useApp();

  test('the sidebar lists the nine categories in order with their counts', async () => {
    const listing = await app.execute(sidebarListing);
    assert.deepEqual(
        listing.map(({id, name, count}) => [id, name, count]),
        CATEGORIES.map(([id, name, , count]) => [id, name, count]));
    assert.equal(listing.flatMap((category) => category.tools).length, 50);
    // The category icon, the fold arrow and one icon per tool.
    for (const category of listing) assert.equal(category.icons, category.count + 2, category.id);
    assert.deepEqual(listing.find((category) => category.id === 'converters').tools, [
      'JSON <> YAML', '日期格式转换', '数字进制转换', '时长转换', '温度转换', '颜色格式转换',
      '时间戳转换', 'JSON <> CSV', 'XML <> JSON', 'JSON <> TOML'
    ]);
    assert.deepEqual(listing.find((category) => category.id === 'reminders').tools, ['眼睛休息']);
  });

  test('every category shows its own grid under its name and description', async () => {
    for (const [id, name, desc, count] of CATEGORIES) {
      await app.click(`.category-item[data-category="${id}"]`);
      const grid =
          await app.execute(() => ({
                              header: [
                                document.getElementById('category-title').textContent,
                                document.getElementById('category-desc').textContent
                              ],
                              cards: document.querySelectorAll('#tool-grid .tool-card').length,
                              described: [...document.querySelectorAll('.tool-card-desc')].every(
                                  (d) => d.textContent !== ''),
                            }));
      assert.deepEqual(grid, {header: [name, desc], cards: count, described: true}, id);
    }
  });

  test('getAllTools flattens all 50 tools with their category and developer flag', async () => {
    const tools = await app.execute(() => quillbarn.getAllTools());
    assert.equal(tools.length, 50);
    assert.equal(new Set(tools.map((tool) => tool.name)).size, 50, 'names are unique');
    assert.deepEqual(
        tools.filter((tool) => !tool.isDeveloper).map((tool) => tool.name), NOT_FOR_DEVELOPERS);
    assert.ok(tools.every((tool) => tool.isDeveloper === true || tool.isDeveloper === false));
    assert.deepEqual(tools[0], {
      name: 'JSON <> YAML',
      desc: '在 JSON 和 YAML 格式间互相转换',
      icon: 'shuffle',
      keywords: ['yaml', 'yml', 'json', '转换', 'convert', '配置', 'config'],
      initials: ['zh', 'pz'],
      mainAction: 'json_to_yaml',
      commands: ['json_to_yaml', 'yaml_to_json'],
      categoryId: 'converters',
      categoryName: '转换器',
      isDeveloper: true,
    });
    assert.deepEqual(tools.at(-1).desc, '定时提醒放松眼睛，保护视力');
    // Fresh entries each call: changing one leaves the catalogue alone.
    const untouched = await app.execute(() => {
      quillbarn.getAllTools()[0].name = 'changed';
      quillbarn.getFilteredCategories()[0].tools.length = 0;
      return [quillbarn.getAllTools()[0].name, quillbarn.categories[0].tools.length];
    });
    assert.deepEqual(untouched, ['JSON <> YAML', 10]);
  });

  test('developer mode off leaves graphics and reminders with one tool each', async () => {
    const filtered = await app.execute(() => {
      quillbarn.state.isDeveloperEnabled = false;
      const categories = quillbarn.getFilteredCategories().map(
          (category) => [category.id, category.tools.map((tool) => tool.name)]);
      const graphics = quillbarn.getFilteredTools(quillbarn.categories[4]).map((tool) => tool.name);
      quillbarn.state.isDeveloperEnabled = true;
      return {categories, graphics, all: quillbarn.getAllTools().length};
    });
    assert.deepEqual(filtered, {
      categories: [['graphics', ['图片压缩']], ['reminders', ['眼睛休息']]],
      graphics: ['图片压缩'],
      all: 50,
    });
  });

  test('every tool opens a view headed by its name', async () => {
    const views = await app.execute(() => quillbarn.getAllTools().map((tool) => {
      quillbarn.showToolDetail(tool.name);
      const detail = document.getElementById('tool-detail');
      return {
        name: tool.name,
        title: detail.querySelector('.tool-detail-header .tool-detail-title')?.textContent,
        back: detail.querySelectorAll('#tool-back-btn').length,
        body: detail.querySelector('.tool-detail-body')?.textContent.trim() !== '',
      };
    }));
    for (const view of views) {
      assert.deepEqual(view, {name: view.name, title: view.name, back: 1, body: true});
    }
  });

  test('the views and the host\'s commands agree with the catalogue', async () => {
    const {strays, duplicates} = await app.execute(() => {
      const names = new Set(quillbarn.getAllTools().map((tool) => tool.name));
      const viewNames = quillbarn.toolViews.map((view) => view.name);
      return {
        strays: viewNames.filter((name) => !names.has(name)),
        duplicates: viewNames.filter((name, index) => viewNames.indexOf(name) !== index),
      };
    });
    assert.deepEqual(strays, [], 'every view belongs to a catalogue tool');
    assert.deepEqual(duplicates, [], 'a tool has one view');

    // A command the host does not know is refused with a message naming it; every command the
    // catalogue lists must get some other answer.
    const answers = await app.executeAsync(async () => {
      const ask = (command) =>
          quillbarn.invoke(command, {})
              .then(
                  () => ({command, known: true}),
                  (error) => ({command, message: String(error?.message ?? error)}));
      const commands = quillbarn.getAllTools().flatMap((tool) => tool.commands ?? []);
      return {
        unknown: await ask('no_such_command'),
        listed: await Promise.all(commands.map(ask)),
      };
    });
    assert.ok(
        answers.unknown.message?.includes('no_such_command'), JSON.stringify(answers.unknown));
    const refusal = (command) => answers.unknown.message.replace('no_such_command', command);
    assert.ok(answers.listed.length >= 4);
    for (const answer of answers.listed) {
      assert.notEqual(
          answer.message, refusal(answer.command), `${answer.command} is unknown to the host`);
    }
  });
});
