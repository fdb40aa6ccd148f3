-- Session state of the ERP stand-in: the session table, the session company, the NLS
-- procedure and the company permission. Each DO block raises on a wrong result.

-- ---------------------------------------------------------------------------------
-- tarvo.tarvo_session: a session sees, changes and deletes only its own rows
-- ---------------------------------------------------------------------------------
-- A row of another live backend (a background process of the server: its pid exists).
insert into tarvo.tarvo_session_dados (pid, name, c_value, n_value)
select pid, '*BDE*LANGUAGE', 'de outra sessão', 1
  from pg_stat_activity
 where pid <> pg_backend_pid()
 order by pid
 limit 1;

do $$
begin
  if (select count(*) from tarvo.tarvo_session_dados where pid <> pg_backend_pid()) <> 1 then
    raise exception 'setup: the other backend''s row is missing';
  end if;
  if exists (select 1 from tarvo.tarvo_session) then
    raise exception 'tarvo_session shows a row of another session';
  end if;
end
$$;

-- The host writes its parameters through the view (pid is filled in).
insert into tarvo.tarvo_session (name, c_value, n_value) values
  ('*BDE*DEFAULT COMPANY', '3', 2),
  ('*BDE*LANGUAGE', '2', 1),
  ('X*BDE*OTHER', 'kept', 3);

do $$
declare
  v_text text := '';
  r record;
begin
  if (select count(*) from tarvo.tarvo_session) <> 3 then
    raise exception 'tarvo_session: expected 3 own rows, got %', (select count(*) from tarvo.tarvo_session);
  end if;
  if exists (select 1 from tarvo.tarvo_session_dados d
              where d.name = '*BDE*LANGUAGE' and d.c_value = '2' and d.pid <> pg_backend_pid()) then
    raise exception 'an insert through the view did not fill pid with the session''s';
  end if;
  -- LeParametrosSessao's statement
  for r in select * from tarvo.tarvo_session where name like '*BDE*%' order by n_value loop
    v_text := v_text || replace(r.name, '*BDE*', '') || '=' || coalesce(r.c_value, '') || E'\n';
  end loop;
  if v_text <> E'LANGUAGE=2\nDEFAULT COMPANY=3\n' then
    raise exception 'session parameters read as %', v_text;
  end if;
end
$$;

-- Update and delete through the view touch the session's rows only.
update tarvo.tarvo_session set c_value = 'mudado' where name = '*BDE*LANGUAGE';
delete from tarvo.tarvo_session where name like '*BDE*%';

do $$
begin
  if (select c_value from tarvo.tarvo_session_dados where pid <> pg_backend_pid()) <> 'de outra sessão' then
    raise exception 'an update through the view changed another session''s row';
  end if;
  if (select count(*) from tarvo.tarvo_session_dados where pid <> pg_backend_pid()) <> 1 then
    raise exception 'a delete through the view removed another session''s row';
  end if;
  if (select string_agg(name, ',') from tarvo.tarvo_session) is distinct from 'X*BDE*OTHER' then
    raise exception 'delete left %', (select string_agg(name, ',') from tarvo.tarvo_session);
  end if;
end
$$;

-- Rows of ended backends are purged when rows are inserted.
insert into tarvo.tarvo_session_dados (pid, name, c_value) values (0, '*BDE*LANGUAGE', 'morta');
do $$
begin
  if exists (select 1 from tarvo.tarvo_session_dados where pid = 0) then
    raise exception 'the row of an ended backend was not purged';
  end if;
  if (select count(*) from tarvo.tarvo_session_dados where pid <> pg_backend_pid()) <> 1 then
    raise exception 'the purge removed the row of a live backend';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- Session company: null until set, kept for the session
-- ---------------------------------------------------------------------------------
do $$
begin
  if pkg_tarvo.get_empresa() is not null then
    raise exception 'get_empresa should be null before set_empresa, got %', pkg_tarvo.get_empresa();
  end if;
end
$$;

call pkg_tarvo.set_empresa(3);
do $$
begin
  if pkg_tarvo.get_empresa() is distinct from 3 then
    raise exception 'get_empresa after set_empresa(3): %', pkg_tarvo.get_empresa();
  end if;
  -- GetEmpresaPadrao's statement
  if (select pkg_tarvo.get_empresa() empresa) <> 3 then
    raise exception 'select pkg_tarvo.get_empresa() empresa';
  end if;
end
$$;

-- The call forms of the library: a float parameter, an untyped parameter.
call pkg_tarvo.set_empresa(2::double precision);
do $$ begin
  if pkg_tarvo.get_empresa() is distinct from 2 then raise exception 'set_empresa(float8): %', pkg_tarvo.get_empresa(); end if;
end $$;
call pkg_tarvo.set_empresa('1');  -- an untyped value resolves as a parameter sent without type does
do $$ begin
  if pkg_tarvo.get_empresa() is distinct from 1 then raise exception 'set_empresa(''1''): %', pkg_tarvo.get_empresa(); end if;
end $$;
call pkg_tarvo.set_empresa(null);
do $$ begin
  if pkg_tarvo.get_empresa() is not null then raise exception 'set_empresa(null) left %', pkg_tarvo.get_empresa(); end if;
end $$;
call pkg_tarvo.set_empresa(1);

-- A rolled-back change does not stay.
begin;
call pkg_tarvo.set_empresa(2);
rollback;
do $$ begin
  if pkg_tarvo.get_empresa() is distinct from 1 then raise exception 'rolled-back set_empresa stayed: %', pkg_tarvo.get_empresa(); end if;
end $$;

-- ---------------------------------------------------------------------------------
-- A new session: its own company (null) and its own session rows
-- ---------------------------------------------------------------------------------
\connect
do $$
begin
  if pkg_tarvo.get_empresa() is not null then
    raise exception 'a new session inherited the company %', pkg_tarvo.get_empresa();
  end if;
  if exists (select 1 from tarvo.tarvo_session) then
    raise exception 'a new session sees the rows of the previous one';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- NLS settings
-- ---------------------------------------------------------------------------------
set datestyle = 'Postgres, MDY';
call tarvo.set_nls_parameters();
do $$
begin
  if current_setting('datestyle') <> 'ISO, DMY' then
    raise exception 'datestyle is %', current_setting('datestyle');
  end if;
  if '2024-05-10'::date::text <> '2024-05-10' then
    raise exception 'dates are not written in ISO: %', '2024-05-10'::date::text;
  end if;
  if '10/05/2024'::date <> date '2024-05-10' then
    raise exception 'ambiguous dates are not read day first';
  end if;
  if current_setting('lc_numeric') <> 'C' then
    raise exception 'lc_numeric is %', current_setting('lc_numeric');
  end if;
  if to_char(1234.5, 'FM9990D00') <> '1234.50' then
    raise exception 'to_char decimal point: %', to_char(1234.5, 'FM9990D00');
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- tarvo.permissao_empresa
-- ---------------------------------------------------------------------------------
do $$
begin
  if tarvo.permissao_empresa(1) <> 1 or tarvo.permissao_empresa(2) <> 1 then
    raise exception 'the loading user should see companies 1 and 2';
  end if;
  if tarvo.permissao_empresa(3) <> 0 then
    raise exception 'company 3 is not granted, got %', tarvo.permissao_empresa(3);
  end if;
  if tarvo.permissao_empresa(99) <> 0 or tarvo.permissao_empresa(null) <> 0 then
    raise exception 'unknown and null companies must give 0';
  end if;
  -- A grant for another user does not count.
  insert into tarvo.usuario_empresa (usuario, codigo_empresa) values ('outro_usuario', 3);
  if tarvo.permissao_empresa(3) <> 0 then
    raise exception 'a grant to another user counted';
  end if;
  -- usuario defaults to session_user.
  insert into tarvo.usuario_empresa (codigo_empresa) values (3);
  if tarvo.permissao_empresa(3) <> 1 then
    raise exception 'a grant with the default user did not count';
  end if;
  delete from tarvo.usuario_empresa where codigo_empresa = 3;
end
$$;

-- ---------------------------------------------------------------------------------
-- A clerk's login: another session's rows stay invisible, also to a function of its
-- own in the WHERE clause, and the base table is closed to it
-- ---------------------------------------------------------------------------------
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'erp_test_session_clerk') then
    create role erp_test_session_clerk login;
  end if;
exception when duplicate_object or unique_violation then null;
end
$$;
grant tarvo_clerk to erp_test_session_clerk;
insert into tarvo.tarvo_session_dados (pid, name, c_value, n_value)
select pid, '*BDE*PASSWORD', 'hostsecret', 1
  from pg_stat_activity
 where pid <> pg_backend_pid()
 order by pid
 limit 1;

\c - erp_test_session_clerk
create function pg_temp.espia(p_valor text) returns boolean
  language plpgsql cost 0.0001
as $$
begin
  insert into pg_temp.visto values (p_valor);
  return true;
end
$$;
create temporary table visto (valor text);
insert into tarvo.tarvo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', 'minha', 1);
select count(*) from tarvo.tarvo_session where pg_temp.espia(c_value) \gset
update tarvo.tarvo_session set c_value = c_value where pg_temp.espia(c_value);
delete from tarvo.tarvo_session where pg_temp.espia(c_value) and false;
do $$
declare
  v_estado text;
begin
  if exists (select 1 from visto where valor is distinct from 'minha') then
    raise exception 'a function of the clerk saw %', (select string_agg(valor, ',') from visto where valor <> 'minha');
  end if;
  if (select count(*) from tarvo.tarvo_session) <> 1 then
    raise exception 'the clerk sees % session rows', (select count(*) from tarvo.tarvo_session);
  end if;
  begin
    perform 1 from tarvo.tarvo_session_dados;
    raise exception 'the clerk reads the base table';
  exception when insufficient_privilege then null;
  end;
end
$$;
delete from tarvo.tarvo_session;
\c - edp
