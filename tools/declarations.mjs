// The tools as their folders declare them: tools/<category>/category.json and
// tools/<category>/<tool>/tool.json. The page's catalogue, its table of views and the C++ table of
// commands and subcommands are all made from these, so nothing lists the tools a second time.
//
//   node tools/declarations.mjs commands OUT.cpp     writes the C++ table
//   node tools/declarations.mjs catalogue OUT.json   writes the catalogue (for the C++ tests)
//
// A tool's commands take one of four shapes, and its C++ functions follow from the names:
//   {"name": "json_format", "text": "formatJson", "cli": "json format"}
//       Expected<> formatJson(std::string_view input, TextSink& out); `json format [FILE]`
//   {"name": "jsonpath_query", "query": "queryJsonPath", "cli": "jsonpath"}
//       Expected<> queryJsonPath(document, expression, out); `jsonpath EXPRESSION [FILE]`
//   {"name": "hash_text"}        CommandResult hashTextCommand(const CommandArgs&)
//   {"name": "image_compress", "bytes": true}
//       CommandResult imageCompressCommand(const CommandArgs&, std::string_view, std::string&)
// and each of its own subcommands {"name": "http-status", "synopsis": "状态码"} is
// int httpStatusCli(CliIo&).
//
// A folder of tools/ that is no category may hold commands.json: commands of the workbench
// itself, declared as a tool's are (name, desc, commands, subcommands) but belonging to no tool.
// They join the command table and the CLI, not the catalogue.
import {existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {pinyin} from 'pinyin-pro';

import {cliGroups, cliHelp, groupHelp} from './cli_groups.mjs';

const toolsDir = dirname(fileURLToPath(import.meta.url));

function readJson(path) {
  try {
    return JSON.parse(readFileSync(path, 'utf8'));
  } catch (error) {
    throw new Error(`${path}: ${error.message}`);
  }
}

function folders(dir) {
  return readdirSync(dir, {withFileTypes: true})
      .filter((entry) => entry.isDirectory())
      .map((entry) => entry.name)
      .sort();
}

// Sorts declarations by position, refusing what would leave the order or the table in doubt.
function ordered(entries, where) {
  for (const entry of entries) {
    for (const field of ['name', 'desc', 'icon']) {
      if (typeof entry[field] !== 'string') throw new Error(`${where}/${entry.id}: no "${field}"`);
    }
    if (!Number.isInteger(entry.position)) throw new Error(`${where}/${entry.id}: no "position"`);
  }
  const sorted = entries.sort((a, b) => a.position - b.position);
  sorted.forEach((entry, index) => {
    if (index > 0 && sorted[index - 1].position === entry.position) {
      throw new Error(
          `${where}: ${sorted[index - 1].id} and ${entry.id} share position ${entry.position}`);
    }
  });
  return sorted;
}

// Every category in its order, each with its tools in theirs; a tool carries its folder as
// `id` and `category`.
export function readDeclarations() {
  const categories = [];
  for (const id of folders(toolsDir)) {
    const categoryFile = join(toolsDir, id, 'category.json');
    if (!existsSync(categoryFile)) continue;
    const tools = [];
    for (const toolId of folders(join(toolsDir, id))) {
      const toolFile = join(toolsDir, id, toolId, 'tool.json');
      if (!existsSync(toolFile)) continue;
      if (!existsSync(join(toolsDir, id, toolId, 'view.js'))) {
        throw new Error(`tools/${id}/${toolId}: a declared tool needs its view.js`);
      }
      tools.push({id: toolId, category: id, ...readJson(toolFile)});
    }
    categories.push({id, ...readJson(categoryFile), tools: ordered(tools, `tools/${id}`)});
  }
  return [...ordered(categories, 'tools'), workbenchCommands()];
}

// The workbench's own commands, as a category of their own that the page never lists.
function workbenchCommands() {
  const tools = folders(toolsDir)
                    .filter((folder) => existsSync(join(toolsDir, folder, 'commands.json')))
                    .map((folder) => ({
                           id: folder,
                           category: '',
                           folder,
                           ...readJson(join(toolsDir, folder, 'commands.json')),
                         }));
  return {id: '', workbench: true, tools};
}

// The categories the page and the manual list: all but the workbench's own commands.
export const listedCategories = (categories) =>
    categories.filter((category) => !category.workbench);

const HAN = /\p{Script=Han}/u;

// The first letters of the pinyin of the Chinese characters in `text` ("时间戳" -> "sjc"), so a
// search can find a Chinese name from a Latin keyboard; "" when it holds none.
function pinyinInitials(text) {
  // One entry per character, other characters given back as they are.
  const letters = pinyin(text, {pattern: 'first', toneType: 'none', type: 'array'});
  return [...text].map((character, at) => (HAN.test(character) ? letters[at] : '')).join('');
}

// The catalogue as the page reads it: categories with their tools, in order. Each tool's search
// terms are its keywords and the pinyin initials of its Chinese name and keywords.
export function catalogue(categories = readDeclarations()) {
  const entry = ({name, desc, icon, isDeveloper, keywords = [], mainAction, commands}) => ({
    name,
    desc,
    icon,
    ...(isDeveloper === false ? {isDeveloper} : {}),
    keywords,
    initials: [name, ...keywords].map(pinyinInitials).filter((initials) => initials !== ''),
    ...(mainAction ? {mainAction} : {}),
    ...(commands ? {commands: commands.map((command) => command.name)} : {}),
  });
  return {
    categories: listedCategories(categories)
                    .map(
                        ({id, name, desc, icon, tools}) =>
                            ({id, name, desc, icon, tools: tools.map(entry)})),
  };
}

// The module the page imports for its table of views: each tool's view.js, in catalogue order.
export function viewsModule(categories = readDeclarations()) {
  const tools = listedCategories(categories).flatMap((category) => category.tools);
  const imports = tools.map(
      (tool, index) => `import view${index} from './${tool.category}/${tool.id}/view.js';`);
  return `${imports.join('\n')}\nexport const toolViews = [${
      tools.map((_, index) => `view${index}`).join(', ')}];\n`;
}

// "date_convert" -> "dateConvert", "http-status" -> "httpStatus".
function camel(name) {
  return name.replace(/[_-]([a-z0-9])/g, (_, letter) => letter.toUpperCase());
}

function cppString(text) {
  return JSON.stringify(text);
}

// The headers of a tool that declare what the table names: <tool>.h for its operations and
// <tool>_command.h for its commands. The table declares each function again, so a definition
// that has drifted from its shape fails to compile rather than to link.
function toolHeaders(tool) {
  return [`${tool.id}.h`, `${tool.id}_command.h`]
      .map((name) => `tools/${tool.folder ?? `${tool.category}/${tool.id}`}/${name}`)
      .filter((path) => existsSync(join(toolsDir, '..', path)));
}

// The C++ table: a declaration of every tool function it names, then the rows.
export function commandTable(categories = readDeclarations()) {
  const includes = categories.flatMap((category) => category.tools).flatMap(toolHeaders);
  const declarations = [];
  const commands = [];
  const subcommands = [];
  for (const tool of categories.flatMap((category) => category.tools)) {
    for (const command of tool.commands ?? []) {
      const cli = cppString(command.cli ?? '');
      if (command.text) {
        declarations.push(`Expected<> ${command.text}(std::string_view input, TextSink& out);`);
        commands.push(`{${cppString(command.name)}, ${cli}, TextOperation{${command.text}}}`);
      } else if (command.query) {
        declarations.push(
            `Expected<> ${command.query}(std::string_view document, ` +
            `std::string_view expression, TextSink& out);`);
        commands.push(`{${cppString(command.name)}, ${cli}, QueryOperation{${command.query}}}`);
      } else if (command.bytes) {
        const handler = `${camel(command.name)}Command`;
        declarations.push(
            `CommandResult ${handler}(const CommandArgs& args, ` +
            `std::string_view input, std::string& output);`);
        commands.push(`{${cppString(command.name)}, "", BytesHandler{${handler}}}`);
      } else {
        const handler = `${camel(command.name)}Command`;
        declarations.push(`CommandResult ${handler}(const CommandArgs& args);`);
        commands.push(`{${cppString(command.name)}, "", CommandHandler{${handler}}}`);
      }
    }
    for (const subcommand of tool.subcommands ?? []) {
      const run = `${camel(subcommand.name)}Cli`;
      declarations.push(`int ${run}(CliIo& io);`);
      subcommands.push(
          `{${cppString(subcommand.name)}, ${cppString(subcommand.synopsis)}, ${run}}`);
    }
  }
  const groups = cliGroups(categories);
  const helps = groups.map((group) => `{${cppString(group.name)}, ${cppString(groupHelp(group))}}`);
  return `// Made by tools/declarations.mjs from the tools' declarations.
#include "tools/tool_table.h"

${includes.map((path) => `#include "${path}"`).join('\n')}

namespace quillbarn {

${declarations.join('\n')}

namespace {

constexpr ToolCommand kToolCommands[] = {
    ${commands.join(',\n    ')},
};

constexpr CliCommand kToolSubcommands[] = {
    ${subcommands.join(',\n    ')},
};

constexpr CliGroupHelp kCliGroupHelps[] = {
    ${helps.join(',\n    ')},
};

}  // namespace

std::span<const ToolCommand> toolCommands() { return kToolCommands; }

std::span<const CliCommand> toolSubcommands() { return kToolSubcommands; }

std::string_view cliHelp() { return ${cppString(cliHelp(groups))}; }

std::span<const CliGroupHelp> cliGroupHelps() { return kCliGroupHelps; }

}  // namespace quillbarn
`;
}

function writeIfChanged(path, text) {
  if (existsSync(path) && readFileSync(path, 'utf8') === text) return;
  mkdirSync(dirname(path), {recursive: true});
  writeFileSync(path, text);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [what, out] = process.argv.slice(2);
  const makers = {
    commands: commandTable,
    catalogue: (categories) => `${JSON.stringify(catalogue(categories), null, 2)}\n`,
  };
  if (!makers[what] || !out) {
    console.error('usage: node tools/declarations.mjs commands|catalogue OUT');
    process.exit(2);
  }
  writeIfChanged(out, makers[what](readDeclarations()));
}
