create table t (id integer primary key, name varchar(20) not null default 'x', price decimal(10,2));
insert into t (id, name) values (1, 'it''s'), (2, "quoted");
update t set price = price * 1.1 where id in (select id from t where name like '%a%');
delete from t where id = 2;
