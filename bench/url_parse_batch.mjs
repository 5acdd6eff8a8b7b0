// node's URL doing what bench/url_parse_batch.cpp does: each line of standard input parsed, its
// href or "failure" printed a line each.
import {readFileSync} from 'node:fs';

const lines = readFileSync(0, 'utf8').split('\n');
if (lines.at(-1) === '') lines.pop();
const out = lines.map((line) => {
  try {
    return new URL(line).href;
  } catch {
    return 'failure';
  }
});
process.stdout.write(out.length > 0 ? `${out.join('\n')}\n` : '');
