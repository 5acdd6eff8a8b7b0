// Makes the files of a new text tool, every one in the shape the others have:
//
//   node tools/new_tool.mjs CATEGORY TOOL_ID "名称" "一句话说明" CLI_WORDS
//   node tools/new_tool.mjs text word_wrap "自动换行" "按宽度折行" "wrap"
//
// writes tools/CATEGORY/TOOL_ID/{tool.json, TOOL_ID.h, TOOL_ID.cpp, view.js, tests/...} and
// tests/e2e/TOOL-ID.test.js, and adds the sources and tests to the category's CMakeLists.txt. The
// tool starts as one text operation `TOOL_ID` ({text} -> text, `quillbarn-cli CLI_WORDS [FILE]`);
// give it its real operation, fields and cases from there.
import {appendFileSync, existsSync, mkdirSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {readDeclarations} from './declarations.mjs';

const toolsDir = dirname(fileURLToPath(import.meta.url));
const [category, id, name, desc, cli] = process.argv.slice(2);
if (!category || !/^[a-z][a-z0-9_]*$/.test(id ?? '') || !name || !desc || !cli) {
  console.error('usage: node tools/new_tool.mjs CATEGORY TOOL_ID 名称 说明 CLI_WORDS');
  process.exit(2);
}
const declared = readDeclarations().find((entry) => entry.id === category);
if (!declared) {
  console.error(`no category ${category}`);
  process.exit(2);
}
const folder = join(toolsDir, category, id);
if (existsSync(folder)) {
  console.error(`${folder} exists`);
  process.exit(2);
}

const camel = id.replace(/_([a-z0-9])/g, (_, letter) => letter.toUpperCase());
const dashed = id.replace(/_/g, '-');
const guard = `tools/${category}/${id}`;

function write(path, text) {
  mkdirSync(dirname(path), {recursive: true});
  writeFileSync(path, text);
  console.log(`wrote ${path}`);
}

// Laid out as the other declarations are: a field a line, a command a line.
const declaration = {
  name,
  desc,
  icon: 'type',
  position: declared.tools.length + 1,
  keywords: [],
  mainAction: id,
};
const fields =
    Object.entries(declaration).map(([key, value]) => `  "${key}": ${JSON.stringify(value)}`);
const command =
    Object.entries({name: id, text: camel, cli, example: `quillbarn-cli ${cli} input.txt`})
        .map(([key, value]) => `"${key}": ${JSON.stringify(value)}`)
        .join(', ');
fields.push(`  "commands": [\n    {${command}}\n  ]`);
write(join(folder, 'tool.json'), `{\n${fields.join(',\n')}\n}\n`);

write(join(folder, `${id}.h`), `#pragma once

#include <string_view>

#include "core/failure.h"
#include "core/text/text_sink.h"

namespace quillbarn {

// "${name}": ${desc}.
Expected<> ${camel}(std::string_view input, TextSink& out);

}  // namespace quillbarn
`);

write(join(folder, `${id}.cpp`), `#include "${guard}/${id}.h"

namespace quillbarn {

Expected<> ${camel}(std::string_view input, TextSink& out) {
  if (input.empty()) return failure("请输入文本");
  out.write(input);
  return {};
}

}  // namespace quillbarn
`);

write(join(folder, 'tests', `${id}_test.cpp`), `#include "${guard}/${id}.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/failure_message.h"
#include "tests/support/quoted.h"

namespace quillbarn {
namespace {

struct Case {
  std::string input;
  std::string result;   // when it succeeds
  std::string message;  // when it fails
};

void PrintTo(const Case& c, std::ostream* out) { *out << quoted(c.input); }

class ${camel[0].toUpperCase() + camel.slice(1)} : public testing::TestWithParam<Case> {};

TEST_P(${camel[0].toUpperCase() + camel.slice(1)}, GivesTheResultOrTheMessage) {
  StringSink out;
  EXPECT_EQ(messageOf(${camel}(GetParam().input, out)).value_or(""), GetParam().message);
  EXPECT_EQ(out.text, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ${camel[0].toUpperCase() + camel.slice(1)},
                         testing::ValuesIn(std::vector<Case>{
                             {"", "", "请输入文本"},
                             {"匠匣", "匠匣", ""},
                         }));

}  // namespace
}  // namespace quillbarn
`);

write(
    join(folder, 'tests', 'CMakeLists.txt'),
    `quillbarn_add_test(quillbarn_${id}_tests ${id}_test.cpp LIBS quillbarn_${category})\n`);

write(join(folder, 'view.js'), `// The view of "${name}": ${desc}.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: '${name}',
  fields: [{
    kind: 'text',
    id: '${dashed}-input',
    arg: 'text',
    label: '输入文本',
    placeholder: '',
    error: '${dashed}-error',
  }],
  buttons: [{id: '${dashed}-btn', caption: '转换', icon: 'type', command: '${id}'}],
  resultId: '${dashed}-result',
});
`);

write(join(toolsDir, '..', 'tests', 'e2e', `${dashed}.test.js`), `// "${name}" in the real window.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('${name}', () => {
  const app = useApp({injectScript: fakeClock});
  const {run} = textTool(app, '${dashed}');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '${name}');
  });

  test('gives the result or the message', async () => {
    assert.deepEqual(await run('#${dashed}-btn', ''), {error: '请输入文本', result: null});
    assert.deepEqual(await run('#${dashed}-btn', '匠匣'), {error: null, result: '匠匣'});
  });
});
`);

const cmake = join(toolsDir, category, 'CMakeLists.txt');
appendFileSync(cmake, `
target_sources(quillbarn_${category} PRIVATE ${id}/${id}.cpp)
add_subdirectory(${id}/tests)
`);
console.log(`added ${id} to ${cmake}`);
