// Judges "URL 解析" by node's URL, an independent implementation of the URL Standard: every hard
// URL goes through `quillbarn-cli invoke url_parse` and through `new URL`, and each part, the
// Unicode host (node's domainToUnicode), the query's parameters (URLSearchParams) and whether
// the parse fails at all must agree. Then parameters are changed, added and removed on both
// sides and the rebuilt URLs compared.
//   node node_url_check.mjs QUILLBARN_CLI
import {execFile} from 'node:child_process';
import {availableParallelism} from 'node:os';
import {domainToUnicode} from 'node:url';
import {promisify} from 'node:util';

import {aheadOfNode, hardUrls} from './hard_urls.mjs';

const cli = process.argv[2];
const PARTS = [
  'href', 'protocol', 'username', 'password', 'host', 'hostname', 'port', 'pathname', 'search',
  'hash'
];

const run = promisify(execFile);

// {parts, unicodeHost, params} from the tool, or {failure}.
async function tool(text, params) {
  const args = params === undefined ? {text} : {text, params: JSON.stringify(params)};
  let reply;
  try {
    const {stdout} = await run(cli, ['invoke', 'url_parse', JSON.stringify(args)]);
    reply = JSON.parse(stdout);
  } catch (error) {
    if (error.code !== 1) throw error;
    return {failure: error.stderr.trim()};
  }
  const parts = {};
  let unicodeHost;
  for (const {label, value} of reply.rows) {
    const getter = /\((\w+)\)/.exec(label)?.[1];
    if (getter) parts[getter] = value;
    if (label.startsWith('Unicode')) unicodeHost = value;
  }
  return {parts, unicodeHost, params: reply.params.map(({name, value}) => [name, value])};
}

function node(text) {
  let url;
  try {
    url = new URL(text);
  } catch {
    return {failure: true};
  }
  const parts = Object.fromEntries(PARTS.map((part) => [part, url[part]]));
  const special = ['http:', 'https:', 'ws:', 'wss:', 'ftp:', 'file:'].includes(url.protocol);
  const unicodeHost = special ? domainToUnicode(url.hostname) || url.hostname : url.hostname;
  return {url, parts, unicodeHost, params: [...url.searchParams]};
}

const faults = [];
const show = (value) => JSON.stringify(value);

function compare(input, ours, theirs, expected = {}) {
  if (expected.fails) {
    if (!ours.failure) faults.push(`${show(input)}: the tool parses, to ${ours.parts.href}`);
    return;
  }
  if (Boolean(ours.failure) !== Boolean(theirs.failure)) {
    faults.push(`${show(input)}: the tool ${
        ours.failure ? `fails (${ours.failure})` :
                       'parses'}, node ${theirs.failure ? 'fails' : `gives ${theirs.parts.href}`}`);
    return;
  }
  if (ours.failure) return;
  for (const part of PARTS) {
    const want = expected[part] ?? theirs.parts[part];
    if (ours.parts[part] !== want) {
      faults.push(`${show(input)}: ${part} ${show(ours.parts[part])}, expected ${show(want)}`);
    }
  }
  if (ours.unicodeHost !== theirs.unicodeHost) {
    faults.push(
        `${show(input)}: Unicode host ${show(ours.unicodeHost)}, node ${show(theirs.unicodeHost)}`);
  }
  if (show(ours.params) !== show(theirs.params)) {
    faults.push(`${show(input)}: parameters ${show(ours.params)}, node ${show(theirs.params)}`);
  }
}

// Runs the checks a few processes at a time.
async function runAll(checks) {
  const queue = [...checks];
  const worker = async () => {
    while (queue.length > 0) await queue.shift()();
  };
  await Promise.all(Array.from({length: Math.min(4, availableParallelism())}, worker));
}

let parsed = 0;
let failed = 0;
const checks = [];
for (const input of hardUrls) {
  const theirs = node(input);
  if (theirs.failure)
    ++failed;
  else
    ++parsed;
  checks.push(async () => compare(input, await tool(input), theirs));
}
for (const {input, ...expected} of aheadOfNode) {
  checks.push(async () => compare(input, await tool(input), node(input), expected));
}

// The table edited: the first parameter changed, one added with every kind of character, the
// last removed; URLSearchParams writes the query on node's side.
let rebuilt = 0;
for (const input of hardUrls) {
  const theirs = node(input);
  if (theirs.failure || theirs.url.pathname.includes('^') || theirs.url.href.includes(' '))
    continue;
  const params = [...theirs.params];
  if (params.length > 0) params[0] = [params[0][0], 'a b&c=d+e/中?#%'];
  params.push(['新 名+=&', '~!*\'()\u00e9\ud83d\ude00']);
  if (params.length > 2) params.splice(params.length - 2, 1);
  theirs.url.search = new URLSearchParams(params).toString();
  const want = {
    parts: Object.fromEntries(PARTS.map((part) => [part, theirs.url[part]])),
    unicodeHost: theirs.unicodeHost,
    params: [...theirs.url.searchParams]
  };
  const table = params.map(([name, value]) => ({name, value}));
  checks.push(async () => compare(`${input} (edited)`, await tool(input, table), want));
  ++rebuilt;
}
await runAll(checks);

if (faults.length > 0) {
  console.error(faults.join('\n'));
  console.error(`${faults.length} differences from node ${process.version}`);
  process.exit(1);
}
console.log(
    `${hardUrls.length + aheadOfNode.length} URLs agree with node ${process.version} ` +
    `(${parsed} parsed, ${failed} refused; ${aheadOfNode.length} where the standard is ` +
    `ahead of node), and ${rebuilt} rebuilt after editing their parameters`);
