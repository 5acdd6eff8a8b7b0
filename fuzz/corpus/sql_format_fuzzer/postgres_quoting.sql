CREATE OR REPLACE FUNCTION f(a int) RETURNS text AS $fn$
  SELECT 'x' || $1;  -- inside
$fn$ LANGUAGE sql;
SELECT $$a -- b$$ AS x, E'a\' FROM b', e'\\', $q$ $$ $q$, $1 FROM t;
GRANT SELECT ON t TO u;   -- trailing


-- apart
SELECT a FROM t WHERE (a = 1 OR b BETWEEN 2 AND 3) AND c IS DISTINCT FROM d;
