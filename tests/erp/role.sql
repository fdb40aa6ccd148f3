-- The role password and the privileges, tried as a clerk's and an administrator's logins
-- (real connections: \c - LOGIN). Each DO block raises on a wrong result.

-- ---------------------------------------------------------------------------------
-- Set-up as the owner: two logins (roles are cluster-wide: made once, kept) and the
-- proof a client makes from the password and the challenge (erp/README.md).
-- ---------------------------------------------------------------------------------
do $$
declare
  v_login text;
begin
  foreach v_login in array array['erp_test_clerk', 'erp_test_admin'] loop
    if not exists (select 1 from pg_roles where rolname = v_login) then
      execute format('create role %I login', v_login);
    end if;
    if pg_has_role(v_login, 'tarvo_user', 'MEMBER') then
      execute format('revoke tarvo_user from %I', v_login);
    end if;
  end loop;
exception when duplicate_object or unique_violation then null;
end
$$;
grant tarvo_clerk to erp_test_clerk;
grant tarvo_admin to erp_test_admin;
insert into tarvo.usuario_empresa (usuario, codigo_empresa) values ('erp_test_clerk', 1);

create schema erp_teste;
create function erp_teste.prova(p_senha text, p_sal text, p_desafio text) returns text
  language sql security definer set search_path = pg_catalog, tarvo_cripto, pg_temp
as $$
  with k as (select digest(crypt(p_senha, p_sal), 'sha256') k),
       m as (select hmac(convert_to(p_desafio, 'UTF8'), digest(k.k, 'sha256'), 'sha256') m from k)
  select encode(string_agg(set_byte('\x00'::bytea, 0, get_byte(k.k, i) # get_byte(m.m, i)), '' order by i), 'hex')
    from k, m, generate_series(0, 31) i
$$;
-- Enables the role with a password as a client would: challenge, then proof.
create procedure erp_teste.habilita(p_senha text)
  language plpgsql
as $$
declare
  d record;
begin
  select * into d from tarvo.desafio_papel();
  call tarvo.habilita_papel(coalesce(erp_teste.prova(p_senha, d.sal, d.desafio), ''));
end
$$;
-- SQLSTATE of a statement, '00000' when it succeeds.
create function erp_teste.estado(p_sql text) returns text
  language plpgsql
as $$
begin
  execute p_sql;
  return '00000';
exception when others then
  return sqlstate;
end
$$;
grant usage on schema erp_teste to public;

-- ---------------------------------------------------------------------------------
-- A clerk's login before the role: the host's own needs only
-- ---------------------------------------------------------------------------------
\c - erp_test_clerk
do $$
declare
  c record;
begin
  for c in select * from (values
      ('select 1 from tarvo.tarvo_session', '00000'),
      ('insert into tarvo.tarvo_session (name, c_value, n_value) values (''*BDE*LANGUAGE'', ''2'', 1)', '00000'),
      ('call pkg_tarvo.set_empresa(1)', '00000'),
      ('select pkg_tarvo.get_empresa()', '00000'),
      ('call tarvo.set_nls_parameters()', '00000'),
      ('select pkg_erro.mensagem_erro(''x'')', '00000'),
      ('select 1 from tarvo.tarvo_session_dados', '42501'),
      ('select 1 from tarvo_fis.empresa', '42501'),
      ('select 1 from tarvo_ven.invoice', '42501'),
      ('select tarvo.permissao_empresa(1)', '42501'),
      ('call pkg_pedido.atualiza_datas_prod_container(5001)', '42501'),
      ('select 1 from tarvo.usuario_empresa', '42501'),
      ('insert into tarvo.usuario_empresa values (''erp_test_clerk'', 3)', '42501'),
      ('select 1 from tarvo.papel_senha', '42501'),
      ('select 1 from tarvo.papel_desafio', '42501'),
      ('call tarvo.define_papel_sem_senha()', '42501'),
      ('call tarvo.define_senha_papel(''minha'')', '42501'),
      ('set role tarvo_user', '42501'),
      ('set role tarvo_admin', '42501')) t(sql, esperado) loop
    if erp_teste.estado(c.sql) <> c.esperado then
      raise exception 'clerk before the role: % gave %, expected %', c.sql, erp_teste.estado(c.sql), c.esperado;
    end if;
  end loop;
end
$$;
delete from tarvo.tarvo_session;

-- No password set: every attempt refused, whatever is sent.
do $$
begin
  begin
    call tarvo.habilita_papel('');
    raise exception 'enabled with an empty password table';
  exception when invalid_password then
    if sqlerrm not like 'Senha do papel TARVO_USER não definida%' then
      raise exception 'unclear message for an empty password table: %', sqlerrm;
    end if;
  end;
  begin
    call erp_teste.habilita('qualquer uma');
    raise exception 'enabled with an empty password table';
  exception when invalid_password then null;
  end;
  if current_user <> 'erp_test_clerk' then
    raise exception 'a refused habilita_papel changed the role to %', current_user;
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- An administrator: company grants and the password; the stored key stays unreadable
-- ---------------------------------------------------------------------------------
\c - erp_test_admin
insert into tarvo.usuario_empresa (usuario, codigo_empresa) values ('erp_test_clerk', 2);
call tarvo.define_senha_papel('s3nha-Tarvo ção');
do $$
begin
  if (select count(*) from tarvo.usuario_empresa where usuario = 'erp_test_clerk') <> 2 then
    raise exception 'the administrator''s grant is missing';
  end if;
  if (select sem_senha from tarvo.papel_senha) or (select alterado_por from tarvo.papel_senha) <> 'erp_test_admin' then
    raise exception 'the password row of the administrator';
  end if;
  if erp_teste.estado('select chave from tarvo.papel_senha') <> '42501'
     or erp_teste.estado('select sal from tarvo.papel_senha') <> '42501' then
    raise exception 'an administrator reads the stored key';
  end if;
  if erp_teste.estado('call tarvo.define_senha_papel('''')') <> '22023'
     or erp_teste.estado('call tarvo.define_hash_senha_papel(''$1$abc'')') <> '22023' then
    raise exception 'an empty password or a hash that is no bcrypt was accepted';
  end if;
end
$$;
delete from tarvo.usuario_empresa where usuario = 'erp_test_clerk' and codigo_empresa = 2;

-- ---------------------------------------------------------------------------------
-- The clerk: wrong and malformed proofs refused, the right password enables the role
-- ---------------------------------------------------------------------------------
\c - erp_test_clerk
create temporary table d as select * from tarvo.desafio_papel();
do $$
declare
  c record;
  d record;
begin
  select * into d from d;
  if d.sal not like '$2a$10$%' or length(d.sal) <> 29 or length(d.desafio) <> 64 then
    raise exception 'salt % or challenge % malformed', d.sal, d.desafio;
  end if;
  for c in select * from (values
      ('wrong password', erp_teste.prova('errada', d.sal, d.desafio)),
      ('the password itself', 's3nha-Tarvo ção'),
      ('proof for another challenge', erp_teste.prova('s3nha-Tarvo ção', d.sal, repeat('0', 64))),
      ('empty', ''),
      ('null', null),
      ('not hex', repeat('z', 64))) t(caso, prova) loop
    begin
      call tarvo.habilita_papel(c.prova);
      raise exception 'enabled with %', c.caso;
    exception when invalid_password then
      if sqlerrm not like 'Senha do papel TARVO_USER inválida%' then
        raise exception 'unclear message for %: %', c.caso, sqlerrm;
      end if;
    end;
  end loop;
  if current_user <> 'erp_test_clerk' or erp_teste.estado('select 1 from tarvo_ven.invoice') <> '42501' then
    raise exception 'a refused proof gave the role''s rights';
  end if;
  if pkg_erro.mensagem_erro('ERROR:  Senha do papel TARVO_USER inválida: o papel não foi habilitado.')
     <> 'Senha do papel de acesso (TARVO_USER) inválida. Procure o administrador do sistema.' then
    raise exception 'translation of the wrong password message';
  end if;
end
$$;

-- The right password: the role stays for the rest of the session.
select erp_teste.prova('s3nha-Tarvo ção', sal, desafio) as prova from d \gset
set erp_teste.prova = :'prova';
call tarvo.habilita_papel(:'prova');
do $$
begin
  if current_user <> 'tarvo_user' or session_user <> 'erp_test_clerk' then
    raise exception 'after habilita_papel: current_user %, session_user %', current_user, session_user;
  end if;
end
$$;
-- The challenge is used up: the same proof again is refused.
do $$
begin
  call tarvo.habilita_papel(current_setting('erp_teste.prova'));
  raise exception 'a proof was accepted twice';
exception when invalid_password then null;
end
$$;

-- ---------------------------------------------------------------------------------
-- The library's statements under tarvo_user, and nothing more
-- ---------------------------------------------------------------------------------
call tarvo.set_nls_parameters();
call pkg_tarvo.set_empresa(1);
\ir report_statements.inc.sql
create temporary table r_empresa as execute q_empresa;
create temporary table r_invoice as execute q_invoice(1, 1);
create temporary table r_produtos as execute q_produtos_invoice('CFR', 9750, 1);
create temporary table r_container as execute q_container(1);
create temporary table r_shipping as execute q_shipping_details(1, 1);
create temporary table r_busca as execute q_busca_invoice(1);
create temporary table r_logo as execute r_logotipo;
call pkg_pedido.atualiza_datas_prod_container(5001);
insert into tarvo.tarvo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1);
create temporary table r_param as execute r_le_parametros;
delete from tarvo.tarvo_session where name like '*BDE*%';
call pkg_inconsistencia_contabil.grava_inconsistencia();
create temporary table r_inconsistencia as select * from tarvo_fis.inconsistencia_contabilizacao;
call pkg_inconsistencia_contabil.zera_inconsistencia(); delete from tarvo_fis.inconsistencia_contabilizacao;

do $$
declare
  c record;
begin
  if (select string_agg(codigo_empresa::text, ',') from r_empresa) <> '1' then
    raise exception 'erp_test_clerk is granted company 1 only';
  end if;
  if (select total_cfr from r_invoice) <> 535922.00 or (select count(*) from r_produtos) <> 8
     or (select count(*) from r_container) <> 3 or (select count(*) from r_shipping) <> 12
     or (select count(*) from r_busca) <> 4 or (select logotipo from r_logo) is null
     or (select c_value from r_param) <> '3' or (select count(*) from r_inconsistencia) <> 4 then
    raise exception 'a statement under tarvo_user returned something unexpected';
  end if;
  if (select data_producao from tarvo_ven.container where id_container = 101) is null then
    raise exception 'atualiza_datas_prod_container under tarvo_user';
  end if;
  if tarvo.permissao_empresa(1) <> 1 or tarvo.permissao_empresa(2) <> 0 then
    raise exception 'permissao_empresa follows the login: % %', tarvo.permissao_empresa(1), tarvo.permissao_empresa(2);
  end if;
  for c in select * from (values
      ('insert into tarvo.usuario_empresa values (''erp_test_clerk'', 3)'),
      ('select 1 from tarvo.usuario_empresa'),
      ('select 1 from tarvo.papel_senha'),
      ('select 1 from tarvo.tarvo_session_dados'),
      ('select 1 from tarvo_fis.inconsistencia_contabilizacao_dados'),
      ('select 1 from tarvo_fis.lancamento_contabil_online'),
      ('select tarvo_fis.contabiliza_online(1)'),
      ('update tarvo_ven.container set lacre = ''x'''),
      ('delete from tarvo_ven.invoice'),
      ('insert into tarvo_fis.empresa (codigo_empresa) values (9)'),
      ('update tarvo.papel_senha set sem_senha = true'),
      ('call tarvo.define_papel_sem_senha()'),
      ('call pkg_inconsistencia_contabil.registra_inconsistencia(1, null, null, null, null, ''x'')'),
      ('set role tarvo_admin')) t(sql) loop
    if erp_teste.estado(c.sql) <> '42501' then
      raise exception 'tarvo_user: % gave %, expected permission denied', c.sql, erp_teste.estado(c.sql);
    end if;
  end loop;
end
$$;
reset role;

-- The role was lent to this session only: another session of the same login and this
-- one after RESET ROLE cannot take it back without the password.
do $$
begin
  if pg_has_role('erp_test_clerk', 'tarvo_user', 'MEMBER') then
    raise exception 'the login stayed a member of tarvo_user';
  end if;
  if erp_teste.estado('set role tarvo_user') <> '42501' then
    raise exception 'SET ROLE after RESET ROLE';
  end if;
end
$$;
\c - erp_test_clerk
do $$
begin
  if erp_teste.estado('set role tarvo_user') <> '42501' or erp_teste.estado('select 1 from tarvo_ven.invoice') <> '42501' then
    raise exception 'a new session of the login holds the role''s rights';
  end if;
end
$$;

-- A rolled-back enabling leaves nothing behind.
begin;
call erp_teste.habilita('s3nha-Tarvo ção');
rollback;
do $$
begin
  if current_user <> 'erp_test_clerk' or pg_has_role('erp_test_clerk', 'tarvo_user', 'MEMBER') then
    raise exception 'a rolled-back habilita_papel left the role';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- A hash made elsewhere ($2b$ as libxcrypt writes it), and "no password" set explicitly
-- ---------------------------------------------------------------------------------
\c - edp
select '$2b$' || substr(tarvo_cripto.crypt('de fora', tarvo_cripto.gen_salt('bf', 4)), 5) as hash \gset
call tarvo.define_hash_senha_papel(:'hash');
\c - erp_test_clerk
call erp_teste.habilita('de fora');
do $$ begin
  if current_user <> 'tarvo_user' then raise exception 'a $2b$ hash did not enable the role'; end if;
end $$;
\c - erp_test_admin
call tarvo.define_papel_sem_senha();
\c - erp_test_clerk
call tarvo.habilita_papel('');
do $$ begin
  if current_user <> 'tarvo_user' then raise exception 'no password set explicitly: the role was refused'; end if;
end $$;

\c - edp
delete from tarvo.usuario_empresa where usuario like 'erp_test_%';
