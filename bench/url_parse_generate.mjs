// Writes COUNT URLs a line, for bench/url_parse_compare.sh: mostly everyday web addresses (Chinese
// paths and queries, IDN hosts, ports, credentials, fragments), with the hard URLs of the tool's
// tests among them, those where node's URL predates the standard too. Lines hold no tab or line
// break (the parser would drop them anyway).
//   node bench/url_parse_generate.mjs [COUNT]
import {aheadOfNode, hardUrls} from '../tools/encoders/url_parse/tests/hard_urls.mjs';

const count = Number(process.argv[2] ?? 100000);
let seed = 20270104;
const pick = (items) => {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  return items[(seed >>> 8) % items.length];
};
const schemes = ['https', 'http', 'HTTPS', 'ws', 'ftp', 'file', 'mailto', 'git+ssh'];
const hosts = [
  'example.com', 'www.例子.公司', 'Bücher.example', 'api.v2.service.internal', '192.168.1.20',
  '0x7f.1', '[2001:db8::1]', '[::ffff:10.0.0.1]', 'xn--fsqu00a.xn--0zwm56d', 'localhost',
  'CDN.Example.ORG'
];
const paths = [
  '/', '/index.html', '/a/b/../c/./d', '/文档/报告 2027.pdf', '/%E4%B8%AD/%zz',
  '/api/v1/users/12345/orders', '\\windows\\style', '/C|/x', ''
];
const queries = [
  '', '?q=匠匣&page=2', '?a=1&b=2&c=3&utm_source=news&utm_medium=email', '?name=a+b&x=%26%3D',
  '?sql=\'1\' OR "2"', '?'
];
const fragments = ['', '#top', '#section 2', '#中文'];

const lines = [];
for (const url of [...hardUrls, ...aheadOfNode.map(({input}) => input)]) {
  if (!/[\t\n\r]/.test(url)) lines.push(url);
}
while (lines.length < count) {
  const scheme = pick(schemes);
  const credentials = pick(['', '', '', 'user:pass@', '用户@']);
  const port = pick(['', '', '', ':8080', ':443', ':80', ':0021']);
  const authority = scheme === 'mailto' ? '' : `//${credentials}${pick(hosts)}${port}`;
  lines.push(`${scheme}:${authority}${pick(paths)}${pick(queries)}${pick(fragments)}`);
}
process.stdout.write(`${lines.slice(0, count).join('\n')}\n`);
