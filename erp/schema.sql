-- ERP database stand-in (PostgreSQL 15) for the export dispatcher plug-in.
--
-- Loaded into an EMPTY database:
--   psql -v ON_ERROR_STOP=1 -f erp/schema.sql && psql -v ON_ERROR_STOP=1 -f erp/demo-data.sql
--
-- Stands in for the ERP's Oracle schemas TARVO, TARVO_FIS, TARVO_VEN and TARVO_FIN.
-- Oracle packages become schemas named after the package (TARVO.PKG_TARVO.SET_EMPRESA
-- is pkg_tarvo.set_empresa); stand-alone functions keep their schema
-- (TARVO.PERMISSAO_EMPRESA is tarvo.permissao_empresa). See erp/README.md for the list
-- of objects and how each call of the library is written for PostgreSQL.
--
-- Conventions: keys, codes and every amount are numeric (money, weights, quantities,
-- prices); dates are date; keys are plain columns with a sequence default, so explicit
-- values are accepted. Every column that the library's statements do not name is
-- nullable or has a default.

set client_min_messages = warning;

-- ---------------------------------------------------------------------------------
-- Roles (cluster-wide: created once, shared by every database of the cluster)
--   tarvo_clerk  group of the clerks' logins: connect, hand parameters over, enable the role
--   tarvo_admin  group of the administrators' logins: company grants, the role password
--   tarvo_user   the password-protected role holding the library's rights; no login is
--                ever made a member: tarvo.habilita_papel lends it for one session
-- ---------------------------------------------------------------------------------
do $$
declare
  v_role text;
begin
  foreach v_role in array array['tarvo_user', 'tarvo_clerk', 'tarvo_admin'] loop
    begin
      if not exists (select 1 from pg_roles where rolname = v_role) then
        execute format('create role %I nologin', v_role);
      end if;
    exception
      when duplicate_object or unique_violation then null;  -- created meanwhile by a parallel load
    end;
  end loop;
end
$$;

-- A login that is a member of tarvo_user takes the role without its password: say so.
do $$
declare
  v_logins text;
begin
  select string_agg(m.rolname, ', ' order by m.rolname) into v_logins
    from pg_auth_members a
    join pg_roles r on r.oid = a.roleid
    join pg_roles m on m.oid = a.member
   where r.rolname = 'tarvo_user' and m.rolname <> current_user;
  if v_logins is not null then
    raise warning 'members of tarvo_user take the role without its password: %; revoke tarvo_user from them', v_logins;
  end if;
end
$$;

-- tarvo.habilita_papel grants tarvo_user to the login for the enabling transaction only:
-- the loading user (owner of the routines) must be able to grant it.
do $$
begin
  if not exists (select 1 from pg_roles where rolname = current_user and (rolsuper or rolcreaterole))
     and not exists (select 1 from pg_auth_members a join pg_roles r on r.oid = a.roleid
                      where r.rolname = 'tarvo_user' and a.member = (select oid from pg_roles where rolname = current_user)
                        and a.admin_option) then
    raise warning 'tarvo.habilita_papel will fail: % cannot grant tarvo_user (grant tarvo_user to % with admin option)',
      current_user, current_user;
  end if;
end
$$;

-- Salted, slow password hashes (bcrypt) and the challenge of the role password.
create schema tarvo_cripto;
create extension if not exists pgcrypto with schema tarvo_cripto;

-- ---------------------------------------------------------------------------------
-- Schemas
-- ---------------------------------------------------------------------------------
create schema tarvo;                       -- session, users, roles, messages
create schema tarvo_fis;                   -- companies, countries, fiscal notes, accounting
create schema tarvo_ven;                   -- sales: orders, invoices, containers, products
create schema tarvo_fin;                   -- finance: customers, banks, agents, exchange
create schema pkg_tarvo;                   -- package TARVO.PKG_TARVO
create schema pkg_erro;                    -- package TARVO.PKG_ERRO
create schema pkg_container;               -- package TARVO_VEN.PKG_CONTAINER
create schema pkg_pedido;                  -- package TARVO_VEN.PKG_PEDIDO
create schema pkg_inconsistencia_contabil; -- package TARVO_FIS.PKG_INCONSISTENCIA_CONTABIL

-- ---------------------------------------------------------------------------------
-- Session-private rows: a table keyed by the backend's process id under a view that
-- shows the session's own rows. Rows of backends that no longer exist are purged
-- whenever rows are inserted.
-- ---------------------------------------------------------------------------------
create function tarvo.purga_sessoes_encerradas() returns trigger
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  execute format('delete from %I.%I d where not exists '
                 '(select 1 from pg_catalog.pg_stat_activity a where a.pid = d.pid)',
                 tg_table_schema, tg_table_name);
  return null;
end
$$;
comment on function tarvo.purga_sessoes_encerradas() is
  'Statement trigger: deletes session-keyed rows whose backend (pid) has ended.';

create table tarvo.tarvo_session_dados (
  pid      integer not null default pg_backend_pid(),
  name     varchar(200),
  c_value  varchar(4000),
  n_value  numeric,
  gravado_em timestamp(0) default localtimestamp(0)
);
create index ix_tarvo_session_dados_pid on tarvo.tarvo_session_dados (pid, name);
create trigger tg_tarvo_session_purga after insert on tarvo.tarvo_session_dados
  for each statement execute function tarvo.purga_sessoes_encerradas();

-- Auto-updatable: inserts fill pid with the base table's default, updates and deletes
-- reach only the session's rows. Nobody but the owner reads the base table; the barrier
-- keeps a caller's own functions in a WHERE clause from seeing other sessions' rows.
create view tarvo.tarvo_session with (security_barrier) as
  select name, c_value, n_value
    from tarvo.tarvo_session_dados
   where pid = pg_backend_pid();
comment on view tarvo.tarvo_session is
  'Parameters handed over by the host, visible to the session that wrote them only.';

-- ---------------------------------------------------------------------------------
-- Package pkg_tarvo: the session's current company (a custom setting of the session)
-- ---------------------------------------------------------------------------------
create procedure pkg_tarvo.set_empresa(p_codigo_empresa numeric)
  language plpgsql
as $$
begin
  perform set_config('tarvo.empresa', coalesce(p_codigo_empresa::text, ''), false);
end
$$;
-- For a parameter bound as double precision (the company code is sent as a float).
create procedure pkg_tarvo.set_empresa(p_codigo_empresa double precision)
  language sql
as $$ call pkg_tarvo.set_empresa(p_codigo_empresa::numeric) $$;

create function pkg_tarvo.get_empresa() returns numeric
  language sql stable
as $$ select nullif(current_setting('tarvo.empresa', true), '')::numeric $$;
comment on function pkg_tarvo.get_empresa() is
  'The session''s current company (set by pkg_tarvo.set_empresa); null until set.';

-- ---------------------------------------------------------------------------------
-- National-language settings of the session
-- ---------------------------------------------------------------------------------
create procedure tarvo.set_nls_parameters()
  language plpgsql
as $$
begin
  -- ISO output (the library parses it), day-month-year order for ambiguous input.
  perform set_config('datestyle', 'ISO, DMY', false);
  perform set_config('intervalstyle', 'postgres', false);
  -- Decimal point in to_char, names of months in English (export documents).
  perform set_config('lc_numeric', 'C', false);
  perform set_config('lc_monetary', 'C', false);
  perform set_config('lc_time', 'C', false);
end
$$;

-- ---------------------------------------------------------------------------------
-- Users, companies granted to them, role password, error messages
-- ---------------------------------------------------------------------------------
-- The role password. The library never sends it: tarvo.desafio_papel hands out the salt
-- and a one-time challenge, the library answers with a proof that statement logging
-- cannot turn back into the password, and tarvo.habilita_papel checks it (erp/README.md):
--   K = sha256(crypt(password, sal))        the client's key (bcrypt: slow and salted)
--   chave = sha256(K)                        stored
--   proof = K xor hmac_sha256(chave, challenge)   sent, as hex
-- The server recovers K from the proof and checks sha256(K) = chave. Neither the row nor
-- a logged proof lets anyone enable the role without the password.
create table tarvo.papel_senha (
  papel        varchar(128) not null default 'tarvo_user' primary key check (papel = 'tarvo_user'),
  sem_senha    boolean not null default false,   -- set by an administrator: no password
  sal          varchar(29),                      -- bcrypt setting: $2a$, cost, 22 salt characters
  chave        bytea,                            -- sha256(sha256(crypt(password, sal)))
  alterado_em  timestamp(0) not null default localtimestamp(0),
  alterado_por name not null default session_user,
  constraint ck_papel_senha check (case when sem_senha then sal is null and chave is null
                                        else sal is not null and length(chave) = 32 end)
);
comment on table tarvo.papel_senha is
  'The password of tarvo_user (bcrypt-derived key, see erp/README.md). No row: every attempt refused.';

-- The challenge issued to each session; a session holds at most one.
create table tarvo.papel_desafio (
  pid        integer not null default pg_backend_pid() primary key,
  desafio    varchar(64) not null,
  emitido_em timestamp(0) not null default localtimestamp(0)
);
create trigger tg_papel_desafio_purga after insert on tarvo.papel_desafio
  for each statement execute function tarvo.purga_sessoes_encerradas();

-- Memberships in tarvo_user lent by tarvo.habilita_papel; taken back when the enabling
-- transaction commits, so no other session ever sees them.
create table tarvo.papel_concessao (
  usuario name not null
);

create function tarvo.revoga_papel_concedido() returns trigger
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  execute format('revoke tarvo_user from %I', new.usuario);
  delete from tarvo.papel_concessao where usuario = new.usuario;
  return null;
end
$$;
create constraint trigger tg_papel_concessao_revoga after insert on tarvo.papel_concessao
  deferrable initially deferred
  for each row execute function tarvo.revoga_papel_concedido();

-- The salt of the role password (null when none is needed or none is set) and a new
-- challenge for this session, replacing any earlier one.
create function tarvo.desafio_papel(out sal text, out desafio text)
  language plpgsql volatile security definer
  set search_path = pg_catalog, tarvo_cripto, pg_temp
as $$
begin
  desafio := encode(gen_random_bytes(32), 'hex');
  insert into tarvo.papel_desafio (pid, desafio) values (pg_backend_pid(), desafio)
  on conflict (pid) do update set desafio = excluded.desafio, emitido_em = excluded.emitido_em;
  select p.sal into sal from tarvo.papel_senha p where p.papel = 'tarvo_user';
end
$$;
comment on function tarvo.desafio_papel() is
  'Salt of the role password and a one-time challenge for this session (see tarvo.habilita_papel).';

-- Checks the proof against the session's challenge (used up by a successful check) and
-- lends tarvo_user to the login until the end of the transaction. Raises 28P01 when refused.
create function tarvo.confere_papel(p_prova text) returns void
  language plpgsql volatile security definer
  set search_path = pg_catalog, tarvo_cripto, pg_temp
as $$
declare
  v_senha   tarvo.papel_senha;
  v_desafio text;
  v_prova   bytea;
  v_mascara bytea;
  v_chave   bytea;
begin
  select * into v_senha from tarvo.papel_senha where papel = 'tarvo_user';
  if not found then
    raise exception 'Senha do papel TARVO_USER não definida: o papel não foi habilitado. O administrador define a senha (tarvo.define_senha_papel) ou declara o papel sem senha (tarvo.define_papel_sem_senha).'
      using errcode = '28P01';
  end if;
  delete from tarvo.papel_desafio where pid = pg_backend_pid() returning desafio into v_desafio;
  if not v_senha.sem_senha then
    if p_prova ~ '^[0-9a-fA-F]{64}$' then
      v_prova := decode(p_prova, 'hex');
    end if;
    if v_desafio is null or v_prova is null then
      v_chave := null;
    else
      v_mascara := hmac(convert_to(v_desafio, 'UTF8'), v_senha.chave, 'sha256');
      v_chave := v_prova;
      for i in 0 .. 31 loop
        v_chave := set_byte(v_chave, i, get_byte(v_prova, i) # get_byte(v_mascara, i));
      end loop;
    end if;
    if v_chave is null or digest(v_chave, 'sha256') <> v_senha.chave then
      raise exception 'Senha do papel TARVO_USER inválida: o papel não foi habilitado.'
        using errcode = '28P01';
    end if;
  end if;
  if not pg_has_role(session_user, 'tarvo_user', 'MEMBER') then
    execute format('grant tarvo_user to %I', session_user);
    insert into tarvo.papel_concessao (usuario) values (session_user);
  end if;
end
$$;

-- Oracle's SET ROLE TARVO_USER IDENTIFIED BY: the argument is the proof made from the
-- password and the challenge of tarvo.desafio_papel, never the password. Plain (not
-- security definer): SET ROLE is not allowed in a security definer routine, and the
-- role must stay for the session. No SET clause either (it would be undone).
create procedure tarvo.habilita_papel(p_prova text)
  language plpgsql
as $$
begin
  perform tarvo.confere_papel(p_prova);
  execute 'set role tarvo_user';
end
$$;

-- Administrators: the role password from a bcrypt hash made elsewhere ($2a$, $2b$ or $2y$,
-- so the password never reaches the server), from the password itself, or none at all.
create procedure tarvo.define_hash_senha_papel(p_hash text)
  language plpgsql security definer
  set search_path = pg_catalog, tarvo_cripto, pg_temp
as $$
declare
  v_hash text;
begin
  if p_hash is null or p_hash !~ '^\$2[aby]\$(0[4-9]|[12][0-9]|3[01])\$[./A-Za-z0-9]{53}$' then
    raise exception 'Não é um hash bcrypt ($2a$, $2b$ ou $2y$): a senha do papel não foi alterada.'
      using errcode = '22023';
  end if;
  -- The three prefixes name the same computation; the library asks for $2a$.
  v_hash := '$2a$' || substr(p_hash, 5);
  insert into tarvo.papel_senha (papel, sem_senha, sal, chave)
  values ('tarvo_user', false, left(v_hash, 29), digest(digest(v_hash, 'sha256'), 'sha256'))
  on conflict (papel) do update
     set sem_senha = false, sal = excluded.sal, chave = excluded.chave,
         alterado_em = localtimestamp(0), alterado_por = session_user;
end
$$;

create procedure tarvo.define_senha_papel(p_senha text)
  language plpgsql security definer
  set search_path = pg_catalog, tarvo_cripto, pg_temp
as $$
begin
  if coalesce(p_senha, '') = '' then
    raise exception 'Senha vazia: para um papel sem senha use tarvo.define_papel_sem_senha().'
      using errcode = '22023';
  end if;
  call tarvo.define_hash_senha_papel(crypt(p_senha, gen_salt('bf', 10)));
end
$$;

create procedure tarvo.define_papel_sem_senha()
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$
  insert into tarvo.papel_senha (papel, sem_senha, sal, chave)
  values ('tarvo_user', true, null, null)
  on conflict (papel) do update
     set sem_senha = true, sal = null, chave = null,
         alterado_em = localtimestamp(0), alterado_por = session_user
$$;

create table tarvo.usuario_empresa (
  usuario         varchar(128) not null default session_user,
  codigo_empresa  numeric(4) not null,
  incluido_em     timestamp(0) default localtimestamp(0),
  primary key (usuario, codigo_empresa)
);

create table tarvo.erro_traducao (
  id          numeric(6) primary key,
  padrao      varchar(200) not null,   -- matched case-insensitively within the raw text
  mensagem    varchar(1000) not null,  -- the message for the user (Portuguese)
  prioridade  numeric(4) not null default 50,  -- lowest first; then the longest pattern
  ativo       char(1) not null default 'S' check (ativo in ('S', 'N'))
);
create sequence tarvo.seq_erro_traducao;
alter table tarvo.erro_traducao alter column id set default nextval('tarvo.seq_erro_traducao');

-- ---------------------------------------------------------------------------------
-- Fiscal: countries, companies
-- ---------------------------------------------------------------------------------
create table tarvo_fis.pais (
  id_pais       numeric(5) primary key,
  descricao     varchar(80),
  sigla         char(2),
  codigo_bacen  numeric(5)
);

create table tarvo_fis.empresa (
  codigo_empresa  numeric(4) primary key,
  razao_social    varchar(120),
  nome_fantasia   varchar(60),
  cnpj            varchar(18),
  inscricao_estadual varchar(20),
  endereco        varchar(200),
  bairro          varchar(80),
  cidade          varchar(80),
  uf              char(2),
  cep             varchar(9),
  fone            varchar(40),
  email           varchar(120),
  numero_sif      varchar(10),   -- federal inspection (SIF) plant number
  logotipo        bytea          -- Windows bitmap (BMP)
);
alter table tarvo.usuario_empresa
  add constraint fk_usuario_empresa_empresa foreign key (codigo_empresa)
      references tarvo_fis.empresa;

-- Stand-alone function TARVO.PERMISSAO_EMPRESA
-- Security definer: nobody but administrators reads the grants themselves.
create function tarvo.permissao_empresa(p_codigo_empresa numeric) returns numeric
  language sql stable security definer
  set search_path = pg_catalog, pg_temp
as $$
  select case when exists (select 1
                             from tarvo.usuario_empresa u
                            where u.usuario = session_user
                              and u.codigo_empresa = p_codigo_empresa)
              then 1 else 0 end::numeric
$$;
comment on function tarvo.permissao_empresa(numeric) is
  '1 when tarvo.usuario_empresa grants the company to session_user, else 0.';

-- ---------------------------------------------------------------------------------
-- Sales: shared tables
-- ---------------------------------------------------------------------------------
create table tarvo_ven.porto (
  sequencial_porto  numeric(6) primary key,
  descricao         varchar(200),
  sigla             varchar(10),      -- UN/LOCODE
  id_pais           numeric(5) references tarvo_fis.pais
);

create table tarvo_ven.entidade (
  id_entidade  numeric(10) primary key,
  fone         varchar(40),
  fax          varchar(40),
  email        varchar(120),
  id_pais      numeric(5) references tarvo_fis.pais
);
create sequence tarvo_ven.seq_entidade;
alter table tarvo_ven.entidade alter column id_entidade set default nextval('tarvo_ven.seq_entidade');

create table tarvo_ven.incoterms (
  id_incoterms      numeric(4) primary key,
  codigo_incoterms  varchar(3) not null unique,
  descricao         varchar(100)
);

create table tarvo_ven.forma_pagamento_exportacao (
  id_forma_pagamento_exportacao numeric(4) primary key,
  codigo_forma_pagamento        varchar(10),
  descricao                     varchar(120),
  dias_prazo                    numeric(4) default 0
);

create table tarvo_ven.companhia_transporte (
  id_companhia_transporte  numeric(6) primary key,
  descricao                varchar(100),
  scac                     varchar(4)
);

create table tarvo_ven.embalagem (
  id_embalagem  numeric(6) primary key,
  descricao     varchar(80),
  peso_tara     numeric(8,3)          -- kg per package
);

create table tarvo_ven.marca (
  id_marca   numeric(6) primary key,
  descricao  varchar(60)
);

create table tarvo_ven.produto (
  sequencial_produto  numeric(10) primary key,
  codigo_produto      numeric(10),
  descricao           varchar(150),
  id_embalagem        numeric(6) references tarvo_ven.embalagem,
  id_marca            numeric(6) references tarvo_ven.marca,
  ncm                 varchar(10),
  dias_validade       numeric(5) default 730,      -- shelf life from production, days
  tipo_conservacao    char(1) default 'C'          -- C frozen, R chilled
);
create sequence tarvo_ven.seq_produto;
alter table tarvo_ven.produto alter column sequencial_produto set default nextval('tarvo_ven.seq_produto');
create index ix_produto_codigo on tarvo_ven.produto (codigo_produto);
create index ix_produto_embalagem on tarvo_ven.produto (id_embalagem);

-- ---------------------------------------------------------------------------------
-- Finance: currencies, banks, customers, agents
-- ---------------------------------------------------------------------------------
create table tarvo_fin.indice (
  codigo_indice  numeric(4) primary key,
  descricao      varchar(60),
  sigla          char(3),
  cifra          varchar(5)
);

create table tarvo_fin.banco (
  codigo_banco  numeric(5) primary key,
  nome          varchar(100),
  codigo_swift  varchar(11)
);

create table tarvo_fin.cliente (
  codigo_cliente  numeric(10) primary key,
  razao_social    varchar(150),
  endereco        varchar(200),
  bairro          varchar(80),
  cidade          varchar(80),
  id_entidade     numeric(10) references tarvo_ven.entidade,
  identificacao_fiscal varchar(30),
  situacao        char(1) default 'A'
);
create sequence tarvo_fin.seq_cliente;
alter table tarvo_fin.cliente alter column codigo_cliente set default nextval('tarvo_fin.seq_cliente');
create index ix_cliente_entidade on tarvo_fin.cliente (id_entidade);

create table tarvo_fin.representante (
  codigo_representante  numeric(8) primary key,
  razao_social          varchar(150),
  id_entidade           numeric(10) references tarvo_ven.entidade,
  percentual_comissao   numeric(5,2)
);

-- ---------------------------------------------------------------------------------
-- Sales orders (contracts), invoices, orders per container, containers and products
-- ---------------------------------------------------------------------------------
create table tarvo_ven.ordem_venda (
  id_ordem_venda            numeric(12) primary key,
  codigo_empresa            numeric(4) references tarvo_fis.empresa,
  descricao                 varchar(60),          -- contract number
  data_ordem                date default current_date,
  codigo_cliente            numeric(10) references tarvo_fin.cliente,
  codigo_consignatario      numeric(10) references tarvo_fin.cliente,
  codigo_notificado         numeric(10) references tarvo_fin.cliente,
  endereco_cliente          varchar(1000),        -- free-text postal blocks; null: composed
  endereco_consignatario    varchar(1000),
  endereco_notificado       varchar(1000),
  tipo_consignatario        char(1) default 'N',  -- N named, O to order
  shipper_bl                varchar(1000),
  shipping_marks            varchar(2000),
  id_incoterms              numeric(4) references tarvo_ven.incoterms,
  id_forma_pagamento_exportacao numeric(4) references tarvo_ven.forma_pagamento_exportacao,
  codigo_banco              numeric(5) references tarvo_fin.banco,
  dados_banco               varchar(1000),
  codigo_agente             numeric(8) references tarvo_fin.representante,
  tipo_comissao             char(1),              -- G conta gráfica, D deducted, R remitted
  percentual_comissao       numeric(5,2),
  pais_destino              numeric(5) references tarvo_fis.pais,
  codigo_moeda              numeric(4) references tarvo_fin.indice,
  situacao                  char(1) default 'A'
);
create sequence tarvo_ven.seq_ordem_venda;
alter table tarvo_ven.ordem_venda alter column id_ordem_venda set default nextval('tarvo_ven.seq_ordem_venda');
create index ix_ordem_venda_empresa on tarvo_ven.ordem_venda (codigo_empresa);
create index ix_ordem_venda_cliente on tarvo_ven.ordem_venda (codigo_cliente);

create table tarvo_ven.invoice (
  id_invoice                  numeric(12) primary key,
  numero_invoice              varchar(20) not null,
  codigo_empresa_faturamento  numeric(4) references tarvo_fis.empresa,
  id_ordem_venda              numeric(12) references tarvo_ven.ordem_venda,
  data_emissao                date default current_date,
  dead_line_draft             date,
  porto_origem                numeric(6) references tarvo_ven.porto,
  porto_destino               numeric(6) references tarvo_ven.porto,
  id_companhia_transporte     numeric(6) references tarvo_ven.companhia_transporte,
  numero_reserva              varchar(40),          -- booking
  nome_navio                  varchar(80),
  data_expectativa_saida      date,                 -- ETD
  data_expectativa_chegada    date,                 -- ETA
  tipo_comissao               char(1),
  percentual_comissao         numeric(5,2),
  dados_banco_comissao        varchar(1000),
  observacao                  varchar(2000),
  situacao                    char(1) default 'A',
  constraint uk_invoice_numero_empresa unique (numero_invoice, codigo_empresa_faturamento)
);
create sequence tarvo_ven.seq_invoice;
alter table tarvo_ven.invoice alter column id_invoice set default nextval('tarvo_ven.seq_invoice');
create index ix_invoice_ordem_venda on tarvo_ven.invoice (id_ordem_venda);
create index ix_invoice_empresa on tarvo_ven.invoice (codigo_empresa_faturamento, numero_invoice);

create table tarvo_ven.pedido (
  sequencial_pedido  numeric(12) primary key,
  codigo_empresa     numeric(4) references tarvo_fis.empresa,
  id_ordem_venda     numeric(12) references tarvo_ven.ordem_venda,
  data_pedido        date default current_date,
  situacao           char(1) default 'E'   -- A approved, F invoiced, C cancelled, E pending
);
create sequence tarvo_ven.seq_pedido;
alter table tarvo_ven.pedido alter column sequencial_pedido set default nextval('tarvo_ven.seq_pedido');
create index ix_pedido_ordem_venda on tarvo_ven.pedido (id_ordem_venda);

create table tarvo_ven.item_pedido (
  sequencial_item_pedido  numeric(12) primary key,
  sequencial_pedido       numeric(12) references tarvo_ven.pedido,
  sequencial_produto      numeric(10) references tarvo_ven.produto,
  tipo_unidade            char(1) default 'P',
  quantidade              numeric(15,3),   -- ordered (kg for P, units for U)
  quantidade_expedido     numeric(15,3),   -- cartons shipped
  quantidade_peso         numeric(15,3),   -- net kg shipped
  quantidade_peso_bruto   numeric(15,3),   -- gross kg shipped
  valor_unitario          numeric(15,4)
);
create sequence tarvo_ven.seq_item_pedido;
alter table tarvo_ven.item_pedido alter column sequencial_item_pedido set default nextval('tarvo_ven.seq_item_pedido');
create index ix_item_pedido_pedido on tarvo_ven.item_pedido (sequencial_pedido);
create index ix_item_pedido_produto on tarvo_ven.item_pedido (sequencial_produto);

create table tarvo_ven.container (
  id_container         numeric(12) primary key,
  id_invoice           numeric(12) references tarvo_ven.invoice,
  sequencial_pedido    numeric(12) references tarvo_ven.pedido,
  numero_container     varchar(20),
  lacre                varchar(40),          -- shipping line seal
  lacre_sif            varchar(60),          -- federal inspection seal
  situacao             char(1) not null default 'A',
  tipo_container       varchar(10) default '40RH',
  temperatura          numeric(5,1) default -18,
  frete_companhia      numeric(15,2),
  valor_seguro         numeric(15,2),
  data_abate           date,
  data_abate_final     date,
  data_producao        date,
  data_producao_final  date,
  data_validade        date,
  data_validade_final  date,
  constraint ck_container_situacao check (situacao in ('A', 'E', 'F', 'C', 'D'))
);
comment on column tarvo_ven.container.situacao is
  'A open, E shipped, F closed, C cancelled, D returned (C and D stay out of the report).';
create sequence tarvo_ven.seq_container;
alter table tarvo_ven.container alter column id_container set default nextval('tarvo_ven.seq_container');
create index ix_container_invoice on tarvo_ven.container (id_invoice, id_container);
create index ix_container_pedido on tarvo_ven.container (sequencial_pedido);
create index ix_container_numero on tarvo_ven.container (numero_container);

create table tarvo_ven.container_produto (
  id_container_produto    numeric(14) primary key,
  id_container            numeric(12) not null references tarvo_ven.container,
  sequencial_produto      numeric(10) not null references tarvo_ven.produto,
  sequencial_item_pedido  numeric(12) references tarvo_ven.item_pedido,
  descricao_cliente       varchar(150),         -- the customer's name for the product
  tipo_unidade            char(1) default 'P',  -- P sold by weight (kg), U by unit
  quantidade              numeric(15,3),        -- ordered (kg for P, units for U)
  quantidade_expedido     numeric(15,3),        -- cartons shipped
  peso_expedido           numeric(15,3),        -- net kg
  peso_bruto_expedido     numeric(15,3),        -- gross kg
  valor                   numeric(15,4),        -- price per kg (per unit for U)
  valor_unitario_fob      numeric(15,4)
);
create sequence tarvo_ven.seq_container_produto;
alter table tarvo_ven.container_produto alter column id_container_produto set default nextval('tarvo_ven.seq_container_produto');
create index ix_container_produto_container on tarvo_ven.container_produto (id_container);
create index ix_container_produto_produto on tarvo_ven.container_produto (sequencial_produto);
create index ix_container_produto_item on tarvo_ven.container_produto (sequencial_item_pedido);

-- Production lots loaded into a container: the source of its dates.
create table tarvo_ven.container_producao (
  id_container_producao  numeric(14) primary key,
  id_container           numeric(12) not null references tarvo_ven.container,
  sequencial_produto     numeric(10) references tarvo_ven.produto,
  lote                   varchar(20),
  data_abate             date,
  data_producao          date,
  data_validade          date,      -- null: production date + the product's shelf life
  quantidade             numeric(15,3),
  peso                   numeric(15,3)
);
create sequence tarvo_ven.seq_container_producao;
alter table tarvo_ven.container_producao alter column id_container_producao set default nextval('tarvo_ven.seq_container_producao');
create index ix_container_producao_container on tarvo_ven.container_producao (id_container);

-- Health certificates (CSI) of a container.
create table tarvo_ven.certificado_container (
  id_certificado      numeric(12) primary key,
  id_container        numeric(12) not null references tarvo_ven.container,
  tipo_certificado    varchar(10) default 'CSI',
  numero_certificado  varchar(40),
  data_emissao        date
);
create sequence tarvo_ven.seq_certificado_container;
alter table tarvo_ven.certificado_container alter column id_certificado set default nextval('tarvo_ven.seq_certificado_container');
create index ix_certificado_container on tarvo_ven.certificado_container (id_container);

-- Brazilian fiscal notes (NF-e) issued for an order.
create table tarvo_fis.nota_fiscal (
  id_nota_fiscal     numeric(12) primary key,
  codigo_empresa     numeric(4) references tarvo_fis.empresa,
  numero_nota        numeric(9),
  serie              varchar(3) default '1',
  data_emissao       date,
  sequencial_pedido  numeric(12) references tarvo_ven.pedido,
  chave_acesso       varchar(44),
  valor_total        numeric(15,2),
  situacao           char(1) default 'N'   -- N issued, C cancelled
);
create sequence tarvo_fis.seq_nota_fiscal;
alter table tarvo_fis.nota_fiscal alter column id_nota_fiscal set default nextval('tarvo_fis.seq_nota_fiscal');
create index ix_nota_fiscal_pedido on tarvo_fis.nota_fiscal (sequencial_pedido);

-- ---------------------------------------------------------------------------------
-- Exchange contracts and their movements (advances count in the invoice's ADV)
-- ---------------------------------------------------------------------------------
create table tarvo_fin.contrato_cambio (
  id_contrato_cambio  numeric(12) primary key,
  codigo_empresa      numeric(4) references tarvo_fis.empresa,
  numero_contrato     varchar(30),
  codigo_banco        numeric(5) references tarvo_fin.banco,
  codigo_moeda        numeric(4) references tarvo_fin.indice,
  data_contrato       date,
  valor_moeda         numeric(15,2),
  taxa_cambio         numeric(12,6),
  tipo                char(1) default 'A'   -- A ACC (advance on exchange contract), P prepayment
);
create sequence tarvo_fin.seq_contrato_cambio;
alter table tarvo_fin.contrato_cambio alter column id_contrato_cambio set default nextval('tarvo_fin.seq_contrato_cambio');

create table tarvo_fin.movimento_contrato_cambio (
  id_movimento        numeric(14) primary key,
  id_contrato_cambio  numeric(12) references tarvo_fin.contrato_cambio,
  id_invoice          numeric(12) references tarvo_ven.invoice,
  data_movimento      date default current_date,
  valor               numeric(15,2),
  adiantamento        numeric(1) default 0 check (adiantamento in (0, 1)),  -- 1 advance
  historico           varchar(200)
);
create sequence tarvo_fin.seq_movimento_contrato_cambio;
alter table tarvo_fin.movimento_contrato_cambio alter column id_movimento set default nextval('tarvo_fin.seq_movimento_contrato_cambio');
create index ix_movimento_cambio_invoice on tarvo_fin.movimento_contrato_cambio (id_invoice);
create index ix_movimento_cambio_contrato on tarvo_fin.movimento_contrato_cambio (id_contrato_cambio);

-- ---------------------------------------------------------------------------------
-- Accounting: chart of accounts, closed periods, entries awaiting on-line posting,
-- and the session's list of posting inconsistencies
-- ---------------------------------------------------------------------------------
create table tarvo_fis.plano_conta (
  codigo_empresa  numeric(4) not null references tarvo_fis.empresa,
  conta           varchar(20) not null,
  descricao       varchar(120),
  analitica       char(1) default 'S',   -- S accepts entries, N summary account
  situacao        char(1) default 'A',   -- A active, I inactive
  primary key (codigo_empresa, conta)
);

create table tarvo_fis.parametro_contabil (
  codigo_empresa   numeric(4) primary key references tarvo_fis.empresa,
  data_fechamento  date                  -- entries up to this date are closed
);

create table tarvo_fis.lancamento_contabil_online (
  id_lancamento   numeric(14) primary key,
  codigo_empresa  numeric(4) references tarvo_fis.empresa,
  data            date,
  chave           numeric(14),           -- key of the source record
  especie         varchar(60),           -- kind of document
  documento       varchar(60),           -- document number
  conta_debito    varchar(20),
  conta_credito   varchar(20),
  valor           numeric(15,2),
  historico       varchar(250),
  situacao        char(1) default 'P'    -- P pending, C posted
);
create sequence tarvo_fis.seq_lancamento_contabil_online;
alter table tarvo_fis.lancamento_contabil_online alter column id_lancamento set default nextval('tarvo_fis.seq_lancamento_contabil_online');
create index ix_lancamento_online_empresa on tarvo_fis.lancamento_contabil_online (codigo_empresa, situacao);

create table tarvo_fis.inconsistencia_contabilizacao_dados (
  id              numeric(14) primary key,
  pid             integer not null default pg_backend_pid(),
  codigo_empresa  numeric(4),
  data            date,
  chave           numeric(14),
  especie         varchar(60),
  documento       varchar(60),
  descricao_erro  varchar(4000),
  gravado_em      timestamp(0) default localtimestamp(0)
);
create sequence tarvo_fis.seq_inconsistencia_contabilizacao;
alter table tarvo_fis.inconsistencia_contabilizacao_dados alter column id set default nextval('tarvo_fis.seq_inconsistencia_contabilizacao');
create index ix_inconsistencia_pid on tarvo_fis.inconsistencia_contabilizacao_dados (pid);
create trigger tg_inconsistencia_purga after insert on tarvo_fis.inconsistencia_contabilizacao_dados
  for each statement execute function tarvo.purga_sessoes_encerradas();

-- The list read by the inconsistency window: the session's rows (like Oracle's global
-- temporary table). "DELETE FROM tarvo_fis.inconsistencia_contabilizacao" clears them.
create view tarvo_fis.inconsistencia_contabilizacao with (security_barrier) as
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from tarvo_fis.inconsistencia_contabilizacao_dados
   where pid = pg_backend_pid();

-- ---------------------------------------------------------------------------------
-- Package pkg_inconsistencia_contabil. Like Oracle packages, the routines that write run
-- with their owner's rights (security definer): callers need only EXECUTE.
-- ---------------------------------------------------------------------------------
-- The inconsistencies of the pending entries of a company (all companies for null).
create function pkg_inconsistencia_contabil.verifica(p_codigo_empresa numeric)
  returns table (codigo_empresa numeric, data date, chave numeric, especie varchar,
                 documento varchar, descricao_erro varchar)
  language sql stable
as $$
  with pendente as (
    select l.*
      from tarvo_fis.lancamento_contabil_online l
     where l.situacao = 'P'
       and (p_codigo_empresa is null or l.codigo_empresa = p_codigo_empresa)
  ), erro as (
    select l.id_lancamento, 1 as ordem,
           'Conta de débito não informada no lançamento: ' || coalesce(l.historico, l.especie || ' ' || l.documento) as texto
      from pendente l where l.conta_debito is null
    union all
    select l.id_lancamento, 2,
           'Conta de débito ' || l.conta_debito || ' inexistente, inativa ou sintética no plano de contas da empresa '
           || l.codigo_empresa || '.'
      from pendente l
     where l.conta_debito is not null
       and not exists (select 1 from tarvo_fis.plano_conta c
                        where c.codigo_empresa = l.codigo_empresa and c.conta = l.conta_debito
                          and c.situacao = 'A' and c.analitica = 'S')
    union all
    select l.id_lancamento, 3,
           'Conta de crédito não informada no lançamento: ' || coalesce(l.historico, l.especie || ' ' || l.documento)
      from pendente l where l.conta_credito is null
    union all
    select l.id_lancamento, 4,
           'Conta de crédito ' || l.conta_credito || ' inexistente, inativa ou sintética no plano de contas da empresa '
           || l.codigo_empresa || '.'
      from pendente l
     where l.conta_credito is not null
       and not exists (select 1 from tarvo_fis.plano_conta c
                        where c.codigo_empresa = l.codigo_empresa and c.conta = l.conta_credito
                          and c.situacao = 'A' and c.analitica = 'S')
    union all
    select l.id_lancamento, 5, 'Contas de débito e crédito iguais (' || l.conta_debito || ').'
      from pendente l where l.conta_debito = l.conta_credito
    union all
    select l.id_lancamento, 6,
           'Valor do lançamento deve ser maior que zero (valor: ' || coalesce(l.valor::text, 'nulo') || ').'
      from pendente l where coalesce(l.valor, 0) <= 0
    union all
    select l.id_lancamento, 7,
           'Período contábil fechado até ' || to_char(p.data_fechamento, 'DD/MM/YYYY')
           || ': lançamento de ' || to_char(l.data, 'DD/MM/YYYY') || ' não permitido.'
      from pendente l
      join tarvo_fis.parametro_contabil p on p.codigo_empresa = l.codigo_empresa
     where l.data <= p.data_fechamento
  )
  select l.codigo_empresa, l.data, l.chave, l.especie, l.documento, e.texto::varchar
    from erro e
    join pendente l on l.id_lancamento = e.id_lancamento
   order by l.data, l.especie, l.id_lancamento, e.ordem
$$;

-- Adds one inconsistency to the session's list.
create procedure pkg_inconsistencia_contabil.registra_inconsistencia(
    p_codigo_empresa numeric, p_data date, p_chave numeric, p_especie varchar,
    p_documento varchar, p_descricao_erro varchar)
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$
  insert into tarvo_fis.inconsistencia_contabilizacao_dados
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  values (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
$$;

-- Records the inconsistencies of the pending entries of the given company (all
-- companies for null) as the session's list, replacing what it held.
create procedure pkg_inconsistencia_contabil.grava_inconsistencia(p_codigo_empresa numeric)
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  delete from tarvo_fis.inconsistencia_contabilizacao_dados where pid = pg_backend_pid();
  insert into tarvo_fis.inconsistencia_contabilizacao_dados
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  select v.codigo_empresa, v.data, v.chave, v.especie, v.documento, v.descricao_erro
    from pkg_inconsistencia_contabil.verifica(p_codigo_empresa) v;
end
$$;

-- The library's call: the session's current company (all companies when none is set).
create procedure pkg_inconsistencia_contabil.grava_inconsistencia()
  language sql
as $$ call pkg_inconsistencia_contabil.grava_inconsistencia(pkg_tarvo.get_empresa()) $$;

-- Empties the session's list.
create procedure pkg_inconsistencia_contabil.zera_inconsistencia()
  language sql security definer
  set search_path = pg_catalog, pg_temp
as $$ delete from tarvo_fis.inconsistencia_contabilizacao_dados where pid = pg_backend_pid() $$;

-- On-line posting of the pending entries of a company (the session's company by
-- default; all companies when none is set). Fails with a message that starts with
-- "CTB_ONLINE:" when any entry is inconsistent: nothing is posted then, and
-- pkg_inconsistencia_contabil.grava_inconsistencia lists the reasons. Otherwise marks
-- the entries posted and returns how many.
create function tarvo_fis.contabiliza_online(p_codigo_empresa numeric default null)
  returns integer
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_empresa numeric := coalesce(p_codigo_empresa, pkg_tarvo.get_empresa());
  v_erros   integer;
  v_total   integer;
begin
  select count(*) into v_erros from pkg_inconsistencia_contabil.verifica(v_empresa);
  if v_erros > 0 then
    raise exception 'CTB_ONLINE: % inconsistência(s) na contabilização on-line%. Consulte a relação de inconsistências.',
      v_erros, coalesce(' da empresa ' || v_empresa, '')
      using errcode = 'P0001';
  end if;
  update tarvo_fis.lancamento_contabil_online l
     set situacao = 'C'
   where l.situacao = 'P'
     and (v_empresa is null or l.codigo_empresa = v_empresa);
  get diagnostics v_total = row_count;
  return v_total;
end
$$;

-- ---------------------------------------------------------------------------------
-- Package pkg_erro: raw database message -> message for the user
-- ---------------------------------------------------------------------------------
create function pkg_erro.mensagem_erro(p_mensagem text) returns text
  language sql stable security definer
  set search_path = pg_catalog, pg_temp
as $$
  select coalesce(
           (select t.mensagem
              from tarvo.erro_traducao t
             where t.ativo = 'S'
               and strpos(upper(p_mensagem), upper(t.padrao)) > 0
             order by t.prioridade, length(t.padrao) desc, t.id
             limit 1),
           p_mensagem)
$$;
comment on function pkg_erro.mensagem_erro(text) is
  'The Portuguese message of the first tarvo.erro_traducao pattern found in the raw text; the raw text when none matches; null for null.';

-- ---------------------------------------------------------------------------------
-- Sales functions: fiscal notes of an order, brands and certificates of containers
-- ---------------------------------------------------------------------------------
-- Stand-alone TARVO_VEN.NOTAS_PEDIDO: the numbers of the order's issued NF-e, in order,
-- separated by ", "; null when none.
create function tarvo_ven.notas_pedido(p_sequencial_pedido numeric) returns text
  language sql stable
as $$
  select string_agg(n.numero_nota::text, ', ' order by n.numero_nota)
    from tarvo_fis.nota_fiscal n
   where n.sequencial_pedido = p_sequencial_pedido
     and n.situacao <> 'C'
$$;

-- TARVO_VEN.PKG_CONTAINER.MARCA_CONTAINER: the brands of the products in the invoice's
-- containers (cancelled and returned ones left out), alphabetical, separated by " / ".
create function pkg_container.marca_container(p_id_invoice numeric) returns text
  language sql stable
as $$
  select string_agg(m.descricao, ' / ' order by m.descricao)
    from (select distinct ma.descricao
            from tarvo_ven.container c
            join tarvo_ven.container_produto cp on cp.id_container = c.id_container
            join tarvo_ven.produto p on p.sequencial_produto = cp.sequencial_produto
            join tarvo_ven.marca ma on ma.id_marca = p.id_marca
           where c.id_invoice = p_id_invoice
             and c.situacao not in ('C', 'D')) m
$$;

-- TARVO_VEN.PKG_CONTAINER.CERTIFICADO_CONTAINER: the container's health certificates,
-- "type number" by issue date, separated by ", "; null when none.
create function pkg_container.certificado_container(p_id_container numeric) returns text
  language sql stable
as $$
  select string_agg(coalesce(c.tipo_certificado || ' ', '') || c.numero_certificado, ', '
                    order by c.data_emissao, c.id_certificado)
    from tarvo_ven.certificado_container c
   where c.id_container = p_id_container
$$;

-- ---------------------------------------------------------------------------------
-- Package pkg_pedido: production, slaughter and expiry dates of an order's containers
-- ---------------------------------------------------------------------------------
-- For each container of the order (cancelled and returned ones left out) that has
-- production lots: production dates = first and last production date of its lots;
-- expiry = first and last expiry (a lot without one: production date + the product's
-- shelf life in days); slaughter dates = first and last of the lots, kept when the lots
-- have none. Fails when the order does not exist.
create procedure pkg_pedido.atualiza_datas_prod_container(p_sequencial_pedido numeric)
  language plpgsql security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  if not exists (select 1 from tarvo_ven.pedido where sequencial_pedido = p_sequencial_pedido) then
    raise exception 'Pedido % não encontrado.', p_sequencial_pedido using errcode = 'P0002';
  end if;
  update tarvo_ven.container c
     set data_producao       = x.producao_ini,
         data_producao_final = x.producao_fim,
         data_validade       = x.validade_ini,
         data_validade_final = x.validade_fim,
         data_abate          = coalesce(x.abate_ini, c.data_abate),
         data_abate_final    = coalesce(x.abate_fim, c.data_abate_final)
    from (select pr.id_container,
                 min(pr.data_producao) producao_ini,
                 max(pr.data_producao) producao_fim,
                 min(coalesce(pr.data_validade, pr.data_producao + coalesce(p.dias_validade, 730)::integer)) validade_ini,
                 max(coalesce(pr.data_validade, pr.data_producao + coalesce(p.dias_validade, 730)::integer)) validade_fim,
                 min(pr.data_abate) abate_ini,
                 max(pr.data_abate) abate_fim
            from tarvo_ven.container_producao pr
            join tarvo_ven.container c2 on c2.id_container = pr.id_container
            left join tarvo_ven.produto p on p.sequencial_produto = pr.sequencial_produto
           where c2.sequencial_pedido = p_sequencial_pedido
             and c2.situacao not in ('C', 'D')
             and pr.data_producao is not null
           group by pr.id_container) x
   where c.id_container = x.id_container;
end
$$;
-- For a parameter bound as double precision.
create procedure pkg_pedido.atualiza_datas_prod_container(p_sequencial_pedido double precision)
  language sql
as $$ call pkg_pedido.atualiza_datas_prod_container(p_sequencial_pedido::numeric) $$;

-- ---------------------------------------------------------------------------------
-- Privileges (erp/README.md). Nothing for PUBLIC; a clerk's login holds what the host
-- needs before the role is enabled; tarvo_user exactly what the library's statements
-- need; administrators the company grants and the role password.
-- ---------------------------------------------------------------------------------
revoke execute on all routines in schema tarvo, tarvo_fis, tarvo_ven, tarvo_fin, pkg_tarvo, pkg_erro,
       pkg_container, pkg_pedido, pkg_inconsistencia_contabil from public;

-- The host's session: its parameter rows, its company, its settings, enabling the role.
grant usage on schema tarvo, pkg_tarvo, pkg_erro to tarvo_clerk, tarvo_user;
grant select, insert, update, delete on tarvo.tarvo_session to tarvo_clerk, tarvo_user;
grant execute on procedure pkg_tarvo.set_empresa(numeric), pkg_tarvo.set_empresa(double precision),
      tarvo.set_nls_parameters(), tarvo.habilita_papel(text)
      to tarvo_clerk, tarvo_user;
grant execute on function pkg_tarvo.get_empresa(), tarvo.desafio_papel(), tarvo.confere_papel(text),
      pkg_erro.mensagem_erro(text)
      to tarvo_clerk, tarvo_user;

-- The library's statements: reports, lookups and searches read; the packages write.
grant usage on schema tarvo_fis, tarvo_ven, tarvo_fin, pkg_container, pkg_pedido,
      pkg_inconsistencia_contabil to tarvo_user;
grant select on tarvo_fis.empresa, tarvo_fis.pais, tarvo_fis.nota_fiscal,
      tarvo_ven.invoice, tarvo_ven.ordem_venda, tarvo_ven.pedido, tarvo_ven.item_pedido,
      tarvo_ven.container, tarvo_ven.container_produto, tarvo_ven.certificado_container,
      tarvo_ven.produto, tarvo_ven.embalagem, tarvo_ven.marca, tarvo_ven.porto, tarvo_ven.entidade,
      tarvo_ven.incoterms, tarvo_ven.forma_pagamento_exportacao, tarvo_ven.companhia_transporte,
      tarvo_fin.cliente, tarvo_fin.representante, tarvo_fin.banco, tarvo_fin.indice,
      tarvo_fin.movimento_contrato_cambio
      to tarvo_user;
grant select, delete on tarvo_fis.inconsistencia_contabilizacao to tarvo_user;
grant execute on function tarvo.permissao_empresa(numeric), tarvo_ven.notas_pedido(numeric),
      pkg_container.marca_container(numeric), pkg_container.certificado_container(numeric)
      to tarvo_user;
grant execute on procedure pkg_pedido.atualiza_datas_prod_container(numeric),
      pkg_pedido.atualiza_datas_prod_container(double precision),
      pkg_inconsistencia_contabil.grava_inconsistencia(), pkg_inconsistencia_contabil.grava_inconsistencia(numeric),
      pkg_inconsistencia_contabil.zera_inconsistencia()
      to tarvo_user;

-- Administrators: which companies each login sees, and the role password.
grant usage on schema tarvo to tarvo_admin;
grant select, insert, update, delete on tarvo.usuario_empresa to tarvo_admin;
grant select (papel, sem_senha, alterado_em, alterado_por) on tarvo.papel_senha to tarvo_admin;
grant execute on procedure tarvo.define_senha_papel(text), tarvo.define_hash_senha_papel(text),
      tarvo.define_papel_sem_senha()
      to tarvo_admin;

-- pgcrypto found in another schema (loaded there before): the routines look there.
do $$
declare
  v_schema name;
  v_routine regprocedure;
begin
  select n.nspname into v_schema
    from pg_extension e join pg_namespace n on n.oid = e.extnamespace
   where e.extname = 'pgcrypto';
  if v_schema <> 'tarvo_cripto' then
    foreach v_routine in array array['tarvo.desafio_papel()', 'tarvo.confere_papel(text)',
                                     'tarvo.define_hash_senha_papel(text)', 'tarvo.define_senha_papel(text)']::regprocedure[] loop
      execute format('alter routine %s set search_path = pg_catalog, %I, pg_temp', v_routine, v_schema);
    end loop;
  end if;
end
$$;
