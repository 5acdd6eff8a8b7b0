// "Lorem Ipsum" in the real window: paragraphs, sentences and words from the Latin word list, as
// many as the slider says, in the copy panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const GENERATE = '#lorem-generate-btn';
const WORDS = new Set(
    ('lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut ' +
     'labore et dolore magna aliqua enim ad minim veniam quis nostrud exercitation ullamco ' +
     'laboris nisi aliquip ex ea commodo consequat duis aute irure in reprehenderit voluptate ' +
     'velit esse cillum eu fugiat nulla pariatur excepteur sint occaecat cupidatat non proident ' +
     'sunt culpa qui officia deserunt mollit anim id est laborum')
        .split(' '));

function assertSentences(paragraph, min, max) {
  const sentences = paragraph.split(/(?<=\.) /);
  assert.ok(sentences.length >= min && sentences.length <= max, paragraph);
  for (const sentence of sentences) {
    assert.match(sentence, /^[A-Z][a-z]*( [a-z]+){7,18}\.$/);
    for (const word of sentence.slice(0, -1).toLowerCase().split(' ')) {
      assert.ok(WORDS.has(word), word);
    }
  }
}

describe('Lorem Ipsum', () => {
  const app = useApp({injectScript: fakeClock});
  // The view has no error line: only its panel is read.
  const panelText = () => app.execute(
      () => document.querySelector('#lorem-result .tool-result-content')?.textContent ?? null);
  const generate = async () => {
    await app.click(GENERATE);
    await app.waitFor(`${GENERATE}:not([disabled])`);
    return panelText();
  };
  const set = (mode, count) => app.execute((value, to) => {
    document.getElementById('lorem-mode').value = value;
    const slider = document.getElementById('lorem-count');
    slider.value = String(to);
    slider.dispatchEvent(new Event('input', {bubbles: true}));
    return document.getElementById('lorem-count-value').textContent;
  }, mode, count);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Lorem Ipsum');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => {
      const slider = document.getElementById('lorem-count');
      return {
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        modes: [...document.querySelectorAll('#lorem-mode option')].map(
            (option) => [option.value, option.textContent]),
        mode: document.getElementById('lorem-mode').value,
        slider: [slider.type, slider.min, slider.max, slider.step, slider.value],
        shown: document.getElementById('lorem-count-value').textContent,
        button: document.getElementById('lorem-generate-btn').textContent.trim(),
        errorLines: document.querySelectorAll('.tool-error').length,
      };
    });
    assert.deepEqual(view, {
      labels: ['生成方式', '数量'],
      modes: [['paragraphs', '段落'], ['sentences', '句子'], ['words', '单词']],
      mode: 'paragraphs',
      slider: ['range', '1', '20', '1', '3'],
      shown: '3',
      button: '生成',
      errorLines: 0,
    });
  });

  test('three paragraphs of three to six sentences by default', async () => {
    const result = await generate();
    const paragraphs = result.split('\n\n');
    assert.equal(paragraphs.length, 3);
    for (const paragraph of paragraphs) assertSentences(paragraph, 3, 6);
    assert.doesNotMatch(result, /\s$/);
  });

  test('sentences and words as many as the slider says', async () => {
    assert.equal(await set('sentences', 1), '1');
    assertSentences((await generate()), 1, 1);
    assert.equal(await set('sentences', 20), '20');
    assertSentences((await generate()), 20, 20);
    assert.equal(await set('words', 1), '1');
    const one = (await generate());
    assert.ok(WORDS.has(one), one);
    await set('words', 20);
    const words = (await generate()).split(' ');
    assert.equal(words.length, 20);
    for (const word of words) assert.ok(WORDS.has(word), word);
    // Changing the settings does not regenerate.
    await set('paragraphs', 2);
    assert.equal(await panelText(), words.join(' '));
  });
});
