// Shared parts of the checks that judge a formatter's output with an independent parser: the
// formatter run through quillbarn-cli, real files found on the machine and read in place, and a
// summary that fails the check on any mismatch.
import {spawnSync} from 'node:child_process';
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {join} from 'node:path';

// The text `quillbarn-cli WORDS…` writes for `input`, or throws its message.
export function runCli(cli, words, input) {
  const run = spawnSync(cli, words, {input, maxBuffer: 1 << 30});
  if (run.status !== 0) throw new Error(`${words.join(' ')}: ${run.stderr.toString().trim()}`);
  return new TextDecoder().decode(run.stdout);
}

// Files under `roots` whose names end in one of `endings`, at most `maxBytes` long each: `count`
// of them spread evenly over the sorted list, so that the check stays quick.
export function filesUnder(roots, endings, maxBytes, count) {
  const found = [];
  const visit = (path) => {
    let entries;
    try {
      entries = readdirSync(path, {withFileTypes: true});
    } catch {
      return;
    }
    for (const entry of entries) {
      const child = join(path, entry.name);
      if (entry.isDirectory()) {
        visit(child);
      } else if (
          entry.isFile() && endings.some((ending) => entry.name.endsWith(ending)) &&
          statSync(child).size <= maxBytes) {
        found.push(child);
      }
    }
  };
  roots.forEach(visit);
  found.sort();
  const step = Math.max(1, found.length / count);
  return Array.from({length: Math.min(count, found.length)}, (_, i) => found[Math.floor(i * step)]);
}

// Runs `check(name, text)` (which returns a list of faults) over the fixtures and the files, and
// exits with a failure if any was found.
export function checkAll(what, fixtures, files, check) {
  if (files.length === 0)
    console.log(`notice: no real ${what} files on this machine; fixtures only`);
  const inputs = [
    ...fixtures.map((text, i) => [`fixture ${i + 1}`, text]),
    ...files.map((path) => [path, readFileSync(path)]),
  ];
  const faults = inputs.flatMap(([name, text]) => check(name, text));
  for (const fault of faults) console.error(fault);
  console.log(
      `${inputs.length} ${what} inputs (${files.length} real files), ${faults.length} faults`);
  process.exitCode = faults.length === 0 ? 0 : 1;
}
