// Runs one JSONPath query with the npm package jsonpath-plus over a JSON file and prints the
// matches as a JSON array indented by two spaces, as quillbarn-cli does.
//   node bench/jsonpath_plus_query.mjs MODULE_DIR FILE PATH
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';

const [moduleDir, file, query] = process.argv.slice(2);
const {JSONPath} = createRequire(path.join(moduleDir, 'index.js'))('jsonpath-plus');
const json = JSON.parse(readFileSync(file, 'utf8'));
process.stdout.write(JSON.stringify(JSONPath({path: query, json}), null, 2));
