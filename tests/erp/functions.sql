-- Functions and procedures of the ERP stand-in: error messages, accounting
-- inconsistencies and the CTB_ONLINE failure, the container date update, and the texts
-- of the container package and of the orders' fiscal notes.

-- ---------------------------------------------------------------------------------
-- pkg_erro.mensagem_erro
-- ---------------------------------------------------------------------------------
do $$
declare
  v_raw text;
begin
  if pkg_erro.mensagem_erro(null) is not null then
    raise exception 'mensagem_erro(null) should be null';
  end if;
  if pkg_erro.mensagem_erro('Algo inesperado aconteceu') <> 'Algo inesperado aconteceu' then
    raise exception 'unknown messages must come back unchanged';
  end if;
  if pkg_erro.mensagem_erro('') <> '' then
    raise exception 'an empty message must come back empty';
  end if;
  -- a named constraint wins over the generic text of its kind
  if pkg_erro.mensagem_erro('ERROR:  duplicate key value violates unique constraint "uk_invoice_numero_empresa"')
       <> 'Já existe uma invoice com este número nesta empresa.' then
    raise exception 'constraint mapping: %',
      pkg_erro.mensagem_erro('ERROR:  duplicate key value violates unique constraint "uk_invoice_numero_empresa"');
  end if;
  -- matched case-insensitively anywhere in the text
  if pkg_erro.mensagem_erro(E'ERROR:  DEADLOCK DETECTED\nDETAIL:  Process 1 waits for ShareLock') <>
       'Conflito com outro usuário (deadlock). Repita a operação.' then
    raise exception 'deadlock mapping: %', pkg_erro.mensagem_erro('ERROR:  DEADLOCK DETECTED');
  end if;
  if pkg_erro.mensagem_erro('ORA-00001: unique constraint (TARVO.X) violated') <>
       'Registro já cadastrado. Verifique os dados informados.' then
    raise exception 'Oracle code mapping';
  end if;

  -- real raw messages of the server
  begin
    insert into tarvo_ven.invoice (id_invoice, numero_invoice, codigo_empresa_faturamento, id_ordem_venda)
    values (900001, '24001', 1, 101);
    raise exception 'a duplicate invoice number was accepted';
  exception when unique_violation then
    v_raw := sqlerrm;
  end;
  if pkg_erro.mensagem_erro(v_raw) <> 'Já existe uma invoice com este número nesta empresa.' then
    raise exception 'raw % translated as %', v_raw, pkg_erro.mensagem_erro(v_raw);
  end if;
  begin
    insert into tarvo_ven.invoice (id_invoice, numero_invoice) values (1, 'X');
    raise exception 'a duplicate key was accepted';
  exception when unique_violation then
    v_raw := sqlerrm;
  end;
  if pkg_erro.mensagem_erro(v_raw) <> 'Registro já cadastrado. Verifique os dados informados.' then
    raise exception 'raw % translated as %', v_raw, pkg_erro.mensagem_erro(v_raw);
  end if;
  begin
    update tarvo_ven.container set situacao = 'X' where id_container = 101;
    raise exception 'a wrong container situation was accepted';
  exception when check_violation then
    v_raw := sqlerrm;
  end;
  if pkg_erro.mensagem_erro(v_raw) <> 'Situação do container inválida: use A, E, F, C ou D.' then
    raise exception 'raw % translated as %', v_raw, pkg_erro.mensagem_erro(v_raw);
  end if;
  begin
    perform 1 / 0;
  exception when division_by_zero then
    v_raw := sqlerrm;
  end;
  if pkg_erro.mensagem_erro(v_raw) <> 'Divisão por zero em um cálculo.' then
    raise exception 'raw % translated as %', v_raw, pkg_erro.mensagem_erro(v_raw);
  end if;
end
$$;

-- The library's statement, one row with the column "mensagem"
do $$
begin
  if (select count(*) from (select pkg_erro.mensagem_erro('x') mensagem) t) <> 1 then
    raise exception 'the translation select must return one row';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- Accounting inconsistencies and the CTB_ONLINE failure
-- ---------------------------------------------------------------------------------
call pkg_tarvo.set_empresa(1);

do $$
declare
  v_raw text;
begin
  if exists (select 1 from tarvo_fis.inconsistencia_contabilizacao) then
    raise exception 'the inconsistency list should start empty';
  end if;
  -- The operation fails ...
  begin
    perform tarvo_fis.contabiliza_online(1);
    raise exception 'contabiliza_online(1) should fail';
  exception when raise_exception then
    v_raw := sqlerrm;
  end;
  if position('CTB_ONLINE' in v_raw) = 0 then
    raise exception 'the posting failure does not carry CTB_ONLINE: %', v_raw;
  end if;
  if v_raw not like 'CTB_ONLINE: 4 inconsistência(s)%empresa 1.%' then
    raise exception 'unexpected posting failure text: %', v_raw;
  end if;
  -- ... and nothing was posted
  if exists (select 1 from tarvo_fis.lancamento_contabil_online where codigo_empresa = 1 and situacao <> 'P') then
    raise exception 'a failed posting marked entries as posted';
  end if;
end
$$;

-- The error window's accounting branch, rewritten as CALLs.
call pkg_inconsistencia_contabil.grava_inconsistencia();

do $$
declare
  v_rows text;
begin
  -- The list query of the inconsistency window
  -- (rows of one date and kind come in no fixed order: compared sorted by description)
  select string_agg(concat_ws('|', codigo_empresa, to_char(data, 'DD/MM/YYYY'), chave, especie, documento,
                              descricao), E'\n' order by data, especie, descricao)
    into v_rows
    from (select i.*,
                 substr(i.descricao_erro, 1, 250) descricao
            from tarvo_fis.inconsistencia_contabilizacao i
          order by i.data,
                   i.especie) t;
  if v_rows is distinct from
       '1|28/04/2024|1|VARIACAO CAMBIAL|ACC 241004587|Conta de débito 3.2.1.01.0009 inexistente, inativa ou sintética no plano de contas da empresa 1.' || E'\n' ||
       '1|28/04/2024|1|VARIACAO CAMBIAL|ACC 241004587|Período contábil fechado até 30/04/2024: lançamento de 28/04/2024 não permitido.' || E'\n' ||
       '1|10/05/2024|1|FRETE INTERNACIONAL|24001|Conta de crédito não informada no lançamento: FRETE MARITIMO INVOICE 24001 - MAERSK LINE' || E'\n' ||
       '1|12/05/2024|2|INVOICE EXPORTACAO|24002|Conta de crédito 3.1.1.02 inexistente, inativa ou sintética no plano de contas da empresa 1.' then
    raise exception 'inconsistency list:%', E'\n' || coalesce(v_rows, '<none>');
  end if;
  -- the view shows exactly the columns the window reads
  if (select string_agg(column_name, ',' order by ordinal_position)
        from information_schema.columns
       where table_schema = 'tarvo_fis' and table_name = 'inconsistencia_contabilizacao')
     <> 'codigo_empresa,data,chave,especie,documento,descricao_erro' then
    raise exception 'inconsistencia_contabilizacao columns changed';
  end if;
end
$$;

-- Recording again replaces the list; another session's rows are neither seen nor cleared.
call pkg_inconsistencia_contabil.grava_inconsistencia();
insert into tarvo_fis.inconsistencia_contabilizacao_dados (pid, codigo_empresa, data, especie, documento, descricao_erro)
select pid, 1, date '2024-05-01', 'OUTRA SESSAO', 'X', 'linha de outra sessão'
  from pg_stat_activity where pid <> pg_backend_pid() order by pid limit 1;
do $$
begin
  if (select count(*) from tarvo_fis.inconsistencia_contabilizacao) <> 4 then
    raise exception 'grava_inconsistencia twice: % rows', (select count(*) from tarvo_fis.inconsistencia_contabilizacao);
  end if;
end
$$;

-- The clearing block
call pkg_inconsistencia_contabil.zera_inconsistencia(); delete from tarvo_fis.inconsistencia_contabilizacao;

do $$
begin
  if exists (select 1 from tarvo_fis.inconsistencia_contabilizacao) then
    raise exception 'the clearing block left rows';
  end if;
  if (select count(*) from tarvo_fis.inconsistencia_contabilizacao_dados where especie = 'OUTRA SESSAO') <> 1 then
    raise exception 'clearing removed another session''s inconsistency';
  end if;
end
$$;

-- Explicit recording and the other company
call pkg_inconsistencia_contabil.registra_inconsistencia(2, date '2024-06-01', 77, 'NOTA FISCAL', '12077',
                                                         'Histórico padrão não cadastrado.');
insert into tarvo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
values (2, date '2024-06-02', 78, 'NOTA FISCAL', '12078', repeat('x', 300));
do $$
begin
  if (select count(*) from tarvo_fis.inconsistencia_contabilizacao) <> 2 then
    raise exception 'registra_inconsistencia or an insert through the view failed';
  end if;
  if (select max(length(substr(descricao_erro, 1, 250))) from tarvo_fis.inconsistencia_contabilizacao) <> 250 then
    raise exception 'long descriptions must be kept whole';
  end if;
  if (select max(length(descricao_erro)) from tarvo_fis.inconsistencia_contabilizacao) <> 300 then
    raise exception 'long descriptions must be kept whole';
  end if;
end
$$;
call pkg_inconsistencia_contabil.zera_inconsistencia();

-- Company 2 has no inconsistency: its entry is posted
do $$
begin
  if tarvo_fis.contabiliza_online(2) <> 1 then
    raise exception 'contabiliza_online(2) should post one entry';
  end if;
  if exists (select 1 from tarvo_fis.lancamento_contabil_online where codigo_empresa = 2 and situacao = 'P') then
    raise exception 'company 2 entries still pending';
  end if;
  -- grava_inconsistencia for the session company 2 records nothing
  call pkg_tarvo.set_empresa(2);
  call pkg_inconsistencia_contabil.grava_inconsistencia();
  if exists (select 1 from tarvo_fis.inconsistencia_contabilizacao) then
    raise exception 'company 2 should have no inconsistency';
  end if;
  -- no session company: every company
  call pkg_tarvo.set_empresa(null);
  call pkg_inconsistencia_contabil.grava_inconsistencia();
  if (select count(*) from tarvo_fis.inconsistencia_contabilizacao) <> 4 then
    raise exception 'with no session company all companies count';
  end if;
  call pkg_inconsistencia_contabil.zera_inconsistencia();
end
$$;

-- ---------------------------------------------------------------------------------
-- pkg_pedido.atualiza_datas_prod_container
-- ---------------------------------------------------------------------------------
do $$
declare
  c record;
begin
  select * into c from tarvo_ven.container where id_container = 101;
  if c.data_producao is not null or c.data_validade is not null then
    raise exception 'demo container 101 must start with empty production and expiry dates';
  end if;
  call pkg_pedido.atualiza_datas_prod_container(5001);
  select * into c from tarvo_ven.container where id_container = 101;
  if (c.data_producao, c.data_producao_final, c.data_validade, c.data_validade_final, c.data_abate, c.data_abate_final)
     is distinct from (date '2024-04-23', date '2024-04-25', date '2026-04-23', date '2026-04-25',
                       date '2024-04-22', date '2024-04-24') then
    raise exception 'container 101 after the update: %', c;
  end if;
  -- other orders' containers are untouched
  if (select data_producao from tarvo_ven.container where id_container = 301) is not null then
    raise exception 'the update touched another order''s container';
  end if;
  -- a lot with its own expiry date wins over the shelf life
  call pkg_pedido.atualiza_datas_prod_container(5022::double precision);
  select * into c from tarvo_ven.container where id_container = 302;
  if (c.data_producao, c.data_producao_final, c.data_validade, c.data_validade_final, c.data_abate, c.data_abate_final)
     is distinct from (date '2024-05-15', date '2024-05-16', date '2026-05-15', date '2026-05-16',
                       date '2024-05-14', date '2024-05-15') then
    raise exception 'container 302 after the update: %', c;
  end if;
  -- an order whose containers have no lots: nothing changes, no error
  call pkg_pedido.atualiza_datas_prod_container(6002);
  if (select data_producao from tarvo_ven.container where id_container = 502) <> date '2024-05-21' then
    raise exception 'container 502 changed without lots';
  end if;
  -- an unknown order fails
  begin
    call pkg_pedido.atualiza_datas_prod_container(999999);
    raise exception 'an unknown order was accepted';
  exception when no_data_found then
    null;
  end;
end
$$;

-- The library's statement form, with an untyped value
call pkg_pedido.atualiza_datas_prod_container('5001');

-- ---------------------------------------------------------------------------------
-- Texts: brands, certificates, fiscal notes
-- ---------------------------------------------------------------------------------
do $$
begin
  if pkg_container.marca_container(1) is distinct from 'PAMPA BEEF / VALE DO PAMPA' then
    raise exception 'marca_container(1): %', pkg_container.marca_container(1);
  end if;
  if pkg_container.marca_container(4) is distinct from 'PAMPA HALAL / VALE DO PAMPA' then
    raise exception 'marca_container(4): %', pkg_container.marca_container(4);
  end if;
  if pkg_container.marca_container(5) is distinct from 'CERRADO FRANGO' then
    raise exception 'marca_container(5): %', pkg_container.marca_container(5);
  end if;
  if pkg_container.marca_container(0) is not null then
    raise exception 'marca_container of no invoice should be null';
  end if;
  if pkg_container.certificado_container(101) is distinct from 'CSI RS 3456/01482/2024' then
    raise exception 'certificado_container(101): %', pkg_container.certificado_container(101);
  end if;
  if pkg_container.certificado_container(501) is distinct from 'CSI GO 4021/00771/2024, HALAL FAMBRAS 24-118832' then
    raise exception 'certificado_container(501): %', pkg_container.certificado_container(501);
  end if;
  if pkg_container.certificado_container(104) is not null then
    raise exception 'a container without certificates should give null';
  end if;
  if tarvo_ven.notas_pedido(5001) is distinct from '45871' then
    raise exception 'notas_pedido(5001) (cancelled note left out): %', tarvo_ven.notas_pedido(5001);
  end if;
  if tarvo_ven.notas_pedido(5012) is distinct from '45903, 45904' then
    raise exception 'notas_pedido(5012): %', tarvo_ven.notas_pedido(5012);
  end if;
  if tarvo_ven.notas_pedido(5002) is not null then
    raise exception 'an order without notes should give null';
  end if;
end
$$;
