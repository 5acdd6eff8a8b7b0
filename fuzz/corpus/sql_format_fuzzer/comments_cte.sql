-- line comment
WITH recent AS (/* block */ SELECT * FROM events WHERE ts > NOW() - INTERVAL '1 day')
SELECT CASE WHEN kind = 'a' THEN 1 ELSE 0 END AS flag, `weird name`, [bracketed]
FROM recent UNION ALL SELECT 1, 2, 3;
