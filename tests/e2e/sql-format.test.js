// "SQL 格式化" in the real window: a line per clause, sub-queries indented, statements apart,
// literals, quoted names and comments left whole, the one-line form without comments, and the
// empty-input message.
import {formatterSuite} from './lib/formatter-suite.js';

formatterSuite({
  name: 'SQL 格式化',
  prefix: 'sql-fmt',
  language: 'SQL',
  placeholder: 'SELECT * FROM users WHERE id = 1',
  placeholderFormatted: 'SELECT *\nFROM users\nWHERE id = 1',
  format: [
    [
      'SELECT a, b FROM t1 LEFT JOIN t2 ON t1.id = t2.id WHERE a = 1 AND b = 2 ORDER BY a LIMIT 10',
      'SELECT a, b\nFROM t1\nLEFT JOIN t2 ON t1.id = t2.id\nWHERE a = 1\n  AND b = 2\n' +
          'ORDER BY a\nLIMIT 10',
    ],
    ['INSERT INTO t VALUES(1)', 'INSERT INTO t\nVALUES(1)'],
    ['x NOT IN (SELECT y FROM u)', 'x NOT IN (\n  SELECT y\n  FROM u\n)'],
    ['select * from users', 'select * from users'],
    ['SELECT 1; GRANT SELECT ON t TO u;', 'SELECT 1;\n\nGRANT SELECT ON t TO u;'],
    // What follows a line comment stays outside it; literals keep their keywords and spaces.
    ['SELECT a -- note\n, b FROM t', 'SELECT\n  a -- note\n  , b\nFROM t'],
    ['SELECT \'FROM  here\', "AND" FROM t', 'SELECT \'FROM  here\', "AND"\nFROM t'],
    ['SELECT $$a  -- b$$ AS x FROM t', 'SELECT $$a  -- b$$ AS x\nFROM t'],
  ],
  minify: [
    ['SELECT *\n  FROM users\n  WHERE id = 1', 'SELECT * FROM users WHERE id = 1'],
    ['SELECT \'a--b\' FROM t', 'SELECT \'a--b\' FROM t'],
    ['/* -- */ SELECT 1 -- done', 'SELECT 1'],
    ['SELECT $$a -- b$$ AS x', 'SELECT $$a -- b$$ AS x'],
    ['-- only comment', ''],
  ],
  failures: [
    ['format', '', '请输入 SQL'],
    ['minify', ' \n\t\u3000', '请输入 SQL'],
  ],
});
