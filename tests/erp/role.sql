-- tarvo.habilita_papel and the privileges of tarvo_user: a login user that is a member
-- of tarvo_user (not a superuser) enables the role with its password and runs the
-- library's statements under it.

-- A login role of the test (roles are cluster-wide: made once, kept).
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'erp_test_login') then
    create role erp_test_login login;
  end if;
exception when duplicate_object or unique_violation then null;
end
$$;
grant tarvo_user to erp_test_login;
insert into tarvo.usuario_empresa (usuario, codigo_empresa) values ('erp_test_login', 1);

-- ---------------------------------------------------------------------------------
-- No password stored: any password enables the role
-- ---------------------------------------------------------------------------------
set session authorization erp_test_login;
call tarvo.habilita_papel('qualquer uma');
do $$
begin
  if current_user <> 'tarvo_user' or session_user <> 'erp_test_login' then
    raise exception 'after habilita_papel: current_user %, session_user %', current_user, session_user;
  end if;
end
$$;
reset session authorization;

-- ---------------------------------------------------------------------------------
-- A stored password: a wrong one fails clearly and enables nothing
-- ---------------------------------------------------------------------------------
insert into tarvo.papel_senha (papel, senha_md5) values ('tarvo_user', md5('s3nha-Tarvo'));
set session authorization erp_test_login;
do $$
begin
  begin
    call tarvo.habilita_papel('errada');
    raise exception 'a wrong password was accepted';
  exception when invalid_password then
    if sqlerrm not like 'Senha do papel TARVO_USER inválida%' then
      raise exception 'unclear message for a wrong password: %', sqlerrm;
    end if;
  end;
  begin
    call tarvo.habilita_papel(null);
    raise exception 'a null password was accepted';
  exception when invalid_password then null;
  end;
  if current_user <> 'erp_test_login' then
    raise exception 'a failed habilita_papel changed the role to %', current_user;
  end if;
  if pkg_erro.mensagem_erro('ERROR:  Senha do papel TARVO_USER inválida: o papel não foi habilitado.')
     <> 'Senha do papel de acesso (TARVO_USER) inválida. Procure o administrador do sistema.' then
    raise exception 'translation of the wrong password message';
  end if;
end
$$;

-- The right password: the role stays for the rest of the session
call tarvo.habilita_papel('s3nha-Tarvo');
do $$
begin
  if current_user <> 'tarvo_user' then
    raise exception 'the role did not stay: current_user %', current_user;
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- The library's statements under tarvo_user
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

do $$
declare
  v_raw text;
begin
  if (select string_agg(codigo_empresa::text, ',') from r_empresa) <> '1' then
    raise exception 'erp_test_login is granted company 1 only';
  end if;
  if (select total_cfr from r_invoice) <> 535922.00 or (select count(*) from r_produtos) <> 8
     or (select count(*) from r_container) <> 3 or (select count(*) from r_shipping) <> 12
     or (select count(*) from r_busca) <> 4 or (select logotipo from r_logo) is null
     or (select c_value from r_param) <> '3' then
    raise exception 'a statement under tarvo_user returned something unexpected';
  end if;
  if (select data_producao from tarvo_ven.container where id_container = 101) is null then
    raise exception 'atualiza_datas_prod_container under tarvo_user';
  end if;
  begin
    perform tarvo_fis.contabiliza_online(1);
  exception when raise_exception then
    v_raw := sqlerrm;
  end;
  if position('CTB_ONLINE' in coalesce(v_raw, '')) = 0 then
    raise exception 'CTB_ONLINE failure under tarvo_user: %', v_raw;
  end if;
end
$$;

call pkg_inconsistencia_contabil.grava_inconsistencia();
do $$
begin
  if (select count(*) from tarvo_fis.inconsistencia_contabilizacao) <> 4 then
    raise exception 'grava_inconsistencia under tarvo_user';
  end if;
end
$$;
call pkg_inconsistencia_contabil.zera_inconsistencia(); delete from tarvo_fis.inconsistencia_contabilizacao;

-- tarvo_user reads the password hash but cannot change it
do $$
begin
  begin
    update tarvo.papel_senha set senha_md5 = md5('x');
    raise exception 'tarvo_user changed the role password';
  exception when insufficient_privilege then null;
  end;
end
$$;

-- permissions follow the login user (session_user), not the enabled role
do $$
begin
  if tarvo.permissao_empresa(1) <> 1 or tarvo.permissao_empresa(2) <> 0 then
    raise exception 'permissao_empresa for erp_test_login: % %', tarvo.permissao_empresa(1), tarvo.permissao_empresa(2);
  end if;
end
$$;

reset role;
reset session authorization;
delete from tarvo.usuario_empresa where usuario = 'erp_test_login';
