// Node's side of the comparison: JSON.parse then JSON.stringify, pretty ("pretty") or compact.
//   node bench/json_node_rewrite.mjs FILE pretty|compact > OUT
import {readFileSync, writeSync} from 'node:fs';

const value = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const text = process.argv[3] === 'pretty' ? JSON.stringify(value, null, 2) : JSON.stringify(value);
const bytes = Buffer.from(text);
for (let at = 0; at < bytes.length;) at += writeSync(1, bytes, at);
