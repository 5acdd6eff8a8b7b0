SELECT　$$ a  FROM $$,　E'x\'  y' FROM t　WHERE a = 1;
