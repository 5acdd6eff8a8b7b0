// Takes the software centre's screenshots from the real window, after its animations have run:
//   QUILLBARN_BUILD_DIR=$PWD/build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node packaging/screenshots/take.mjs
import {dirname, join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {launchApp} from '../../tests/e2e/lib/app.js';

const here = dirname(fileURLToPath(import.meta.url));

const app = await launchApp();
try {
  await app.setWindowSize(1280, 800);
  await app.click('.category-item[data-category="converters"]');
  await sleep(1500);
  await app.screenshot(join(here, 'workbench.png'));

  await app.click('.category-item[data-category="formatters"]');
  await app.click('.tool-card[title="点击使用 JSON 格式化"]');
  await app.waitFor('#json-fmt-input');
  await sleep(500);
  await app.fill(
      '#json-fmt-input',
      '{"name":"匠匣","tools":41,"offline":true,' +
          '"cli":{"binary":"quillbarn-cli","help":"--help"}}');
  await app.click('#json-fmt-format-btn');
  await app.waitFor('#json-fmt-result .tool-result-content');
  await sleep(500);
  await app.screenshot(join(here, 'json-format.png'));
} finally {
  await app.quit();
}
