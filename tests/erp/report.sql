-- The report's statements and the global routines', rewritten for
-- PostgreSQL, run on the demo invoices; then rows inserted naming only the columns the
-- statements use are read back by them.

\ir report_statements.inc.sql

-- ---------------------------------------------------------------------------------
-- Companies and invoice search
-- ---------------------------------------------------------------------------------
create temporary table r_empresa as execute q_empresa;
do $$
begin
  if (select string_agg(codigo_empresa || '=' || razao_social, ';' order by codigo_empresa) from r_empresa)
     is distinct from '1=( 01) Frigorífico Vale do Pampa S.A.;2=( 02) Carnes Cerrado Exportadora Ltda.' then
    raise exception 'Q_Empresa: %', (select string_agg(codigo_empresa || '=' || razao_social, ';') from r_empresa);
  end if;
end
$$;

create temporary table r_busca as execute q_busca_invoice(1);
do $$
begin
  if (select string_agg("Número Invoice", ',' order by "Número Invoice") from r_busca) <> '24001,24002,24003,24004' then
    raise exception 'invoice search of company 1: %', (select string_agg("Número Invoice", ',') from r_busca);
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- Invoice 24001 of company 1 (id 1)
-- ---------------------------------------------------------------------------------
create temporary table r_invoice as execute q_invoice(1, 1);
do $$
declare
  i record;
begin
  if (select count(*) from r_invoice) <> 1 then
    raise exception 'Q_Invoice(1, 1): % rows', (select count(*) from r_invoice);
  end if;
  select * into i from r_invoice;
  if (i.invoice, i.contract, i.dead_line, i.port_of_loading, i.port_of_discharge, i.cond_venda, i.codigo_incoterms,
      i.reserva, i.agencia, i.navio, i.forma_pagto)
     is distinct from ('24001'::varchar, 'FVP-CN-0412/24'::varchar, date '2024-05-14', 'RIO GRANDE, RS - BRAZIL'::varchar,
                       'SHANGHAI - CHINA'::varchar, 'CFR'::varchar, 'CFR'::varchar, '243567891'::varchar,
                       'MAERSK LINE'::varchar, 'MAERSK LA PAZ 418W'::varchar,
                       'TT30 - 30% ADVANCE BY T/T, BALANCE AGAINST COPY OF DOCUMENTS'::text) then
    raise exception 'Q_Invoice header: %', i;
  end if;
  if (i.adv, i.freight, i.total_cfr, i.valor_seguro, i.percert_comag, i.comag, i.tipo_comissao)
     is distinct from (80000.00::numeric, 9750.00::numeric, 535922.00::numeric, 0::numeric, 2.00::numeric,
                       10523.44::numeric, 'G'::char(1)) then
    raise exception 'Q_Invoice figures: adv % freight % total_cfr % seguro % perc % comag % tipo %',
      i.adv, i.freight, i.total_cfr, i.valor_seguro, i.percert_comag, i.comag, i.tipo_comissao;
  end if;
  if i.soma_total_fob is not null then
    raise exception 'SOMA_TOTAL_FOB should be empty without FOB unit values: %', i.soma_total_fob;
  end if;
  if i.importer <> 'SHANGHAI GOLDEN BRIDGE FOOD CO., LTD.' || chr(13) || 'NO. 888 PUDONG AVENUE, ROOM 1205  PUDONG NEW DISTRICT'
                   || chr(13) || 'SHANGHAI' || chr(13) || 'CHINA' || chr(13) || '+86 21 5888 1234 - +86 21 5888 1235' then
    raise exception 'IMPORTER: %', i.importer;
  end if;
  if i.consignee <> i.consignee_bl or i.consignee not like 'SHANGHAI WAIGAOQIAO COLD CHAIN CO., LTD.%+86 21 5046 2200' then
    raise exception 'CONSIGNEE (no fax, so no " - "): %', i.consignee;
  end if;
  if i.notify not like 'SINO-BRAZIL LOGISTICS (SHANGHAI) CO., LTD.' || chr(13) || '%' then
    raise exception 'NOTIFY: %', i.notify;
  end if;
  if i.shipper <> 'Frigorífico Vale do Pampa S.A.' || chr(13)
                  || 'Rodovia BR-290, Km 412, Distrito Industrial, São Gabriel - RS, 97300-000' then
    raise exception 'SHIPPER: %', i.shipper;
  end if;
  if i.shipper_bl <> i.shipper || chr(13) || 'CNPJ 12.345.678/0001-90 - SIF 3456' then
    raise exception 'SHIPPER_BL: %', i.shipper_bl;
  end if;
  if i.shipping_marks not like E'PAMPA BEEF - PRODUCT OF BRAZIL\r\n%' then
    raise exception 'SHIPPING_MARKS: %', i.shipping_marks;
  end if;
  if i.marca_hc <> 'PAMPA BEEF / VALE DO PAMPA' then
    raise exception 'MARCA_HC: %', i.marca_hc;
  end if;
  if i.dados_comissao_1 <> 'Conta Gráfica - ORIENT MEAT TRADING LIMITED'
     or i.dados_comissao_2 not like 'BANK OF CHINA (HONG KONG) LIMITED - SWIFT BKCHHKHH%' then
    raise exception 'DADOS_COMISSAO: % / %', i.dados_comissao_1, i.dados_comissao_2;
  end if;
  if i.banco_exterior not like E'BANK OF CHINA (HONG KONG) LIMITED\r\n%' or i.observacao_invoice is null then
    raise exception 'BANCO_EXTERIOR / OBSERVACAO_INVOICE';
  end if;
end
$$;

-- The goods of invoice 24001, bound from the invoice row as the window does.
select cond_venda, freight from r_invoice \gset
create temporary table r_produtos as execute q_produtos_invoice(:'cond_venda', :freight, 1);
do $$
begin
  if (select count(*) from r_produtos) <> 8 then
    raise exception 'Q_ProdutosInvoice: % rows', (select count(*) from r_produtos);
  end if;
  if (select (sum(quantidade), sum(peso), sum(peso_bruto), sum(valor_total)) from r_produtos)
     is distinct from (3230.000::numeric, 78070.000::numeric, 80815.500::numeric, 535922.00::numeric) then
    raise exception 'goods totals: %', (select (sum(quantidade), sum(peso), sum(peso_bruto), sum(valor_total)) from r_produtos);
  end if;
  -- the cancelled container's products are left out; topside of two containers is one row
  if (select (quantidade, peso, valor, valor_total) from r_produtos where codigo_produto = 10104)
     is distinct from (820.000::numeric, 20500.000::numeric, 5950.0000::numeric, 121975.00::numeric) then
    raise exception 'topside row: %', (select (quantidade, peso, valor, valor_total) from r_produtos where codigo_produto = 10104);
  end if;
  if (select descricao_produto from r_produtos where codigo_produto = 10107) <> 'BONELESS BEEF CHUCK ROLL - CHINA SPEC' then
    raise exception 'the customer''s description should be used';
  end if;
  -- CFR: FOB value = (price per ton - freight per ton) x net weight / 1000
  if (select valor_total_fob from r_produtos where codigo_produto = 10101)
     <> round((9800 - 9750.00 / 78070 * 1000) * 9450 / 1000, 2) then
    raise exception 'VALOR_TOTAL_FOB of 10101: %', (select valor_total_fob from r_produtos where codigo_produto = 10101);
  end if;
  if (select string_agg(codigo_produto::text, ',' order by codigo_produto) from r_produtos)
     <> '10101,10102,10103,10104,10105,10106,10107,10108' then
    raise exception 'goods order';
  end if;
end
$$;

create temporary table r_container as execute q_container(1);
do $$
declare
  c record;
begin
  if (select string_agg(id_container::text, ',' order by id_container) from r_container) <> '101,102,103' then
    raise exception 'Q_Container: %', (select string_agg(id_container::text, ',') from r_container);
  end if;
  select * into c from r_container where id_container = 101;
  if (c.numero_container, c.nf, c.hc, c.data_abate, c.data_producao, c.data_validade, c.freight, c.valor_seguro,
      c.sequencial_pedido, c.desc_situacao)
     is distinct from ('MNBU3456786'::varchar, '45871'::text, 'CSI RS 3456/01482/2024'::text, '22/04/2024 - 24/04/2024'::text,
                       null::text, null::text, 3250.00::numeric, 0::numeric, 5001::numeric, 'Faturado'::text) then
    raise exception 'container 101: %', c;
  end if;
  select * into c from r_container where id_container = 102;
  if (c.nf, c.data_producao, c.data_validade, c.desc_situacao)
     is distinct from (null::text, '03/05/2024 - 08/05/2024'::text, '03/05/2026 - 08/05/2026'::text, 'Aprovado'::text) then
    raise exception 'container 102: %', c;
  end if;
  select * into c from r_container where id_container = 103;
  if (c.data_abate, c.data_producao, c.data_validade, c.desc_situacao)
     is distinct from ('07/05/2024'::text, '08/05/2024'::text, '08/05/2026'::text, 'Pendente'::text) then
    raise exception 'container 103 (single dates): %', c;
  end if;
end
$$;

-- The date update rule on the first container, then the containers again
do $$
declare
  c record;
begin
  select * into c from r_container order by id_container limit 1;
  if c.sequencial_pedido is not null and coalesce(c.data_producao, '') = '' and coalesce(c.data_validade, '') = ''
     and c.desc_situacao = 'Faturado' then
    call pkg_pedido.atualiza_datas_prod_container(c.sequencial_pedido);
  else
    raise exception 'the date update rule should apply to container 101';
  end if;
end
$$;
create temporary table r_container2 as execute q_container(1);
do $$
begin
  if (select (data_producao, data_validade) from r_container2 where id_container = 101)
     is distinct from ('23/04/2024 - 25/04/2024'::text, '23/04/2026 - 25/04/2026'::text) then
    raise exception 'container 101 after the update: %', (select (data_producao, data_validade) from r_container2 where id_container = 101);
  end if;
end
$$;

create temporary table r_shipping as execute q_shipping_details(1, 1);
do $$
begin
  if (select count(*) from r_shipping) <> 12 then
    raise exception 'shipping details: % rows (every container, the cancelled one too)', (select count(*) from r_shipping);
  end if;
  if (select distinct (total_invoice, ballanced, advanced, moeda) from r_shipping)
     is distinct from (747082.00::numeric, 667082.00::numeric, 80000.00::numeric, 'US$'::varchar) then
    raise exception 'shipping details totals: %', (select distinct (total_invoice, ballanced, advanced, moeda) from r_shipping);
  end if;
  if (select string_agg(idcontainer || ':' || code, ',' order by idcontainer, code) from r_shipping) not like '101:10101,101:10103,101:10107,102:%' then
    raise exception 'shipping details order';
  end if;
  if exists (select 1 from r_shipping where importer is null or consignee is null or destination is null
                or portofdestination is null or numcontainer is null or razaosocial is null or vessel is null
                or etd is null or eta is null or contract is null or product is null or netweight is null
                or grossweight is null or unitprice is null or shippingmarks is null or cartons is null) then
    raise exception 'shipping details: an empty column';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- Invoice 24002 (FOB, TO ORDER, free-text addresses, commission D from the order)
-- ---------------------------------------------------------------------------------
create temporary table r_invoice2 as execute q_invoice(2, 1);
do $$
declare
  i record;
begin
  select * into i from r_invoice2;
  if (i.cond_venda, i.freight, i.total_cfr, i.percert_comag, i.comag, i.consignee_bl, i.dados_comissao_1, i.dados_comissao_2)
     is distinct from ('FOB'::varchar, 0::numeric, 149450.00::numeric, 3.00::numeric, 4483.50::numeric, 'TO ORDER'::text, ' '::text, ' '::text) then
    raise exception 'Q_Invoice(2, 1): %', i;
  end if;
  if i.importer not like E'HONG KONG PRIME MEATS LIMITED\r\n%' or i.notify not like E'HSBC %' then
    raise exception 'free-text addresses: % / %', i.importer, i.notify;
  end if;
  if i.consignee not like 'KOWLOON COLD STORAGE CO. LTD.' || chr(13) || '%' then
    raise exception 'composed consignee: %', i.consignee;
  end if;
end
$$;
create temporary table r_produtos2 as execute q_produtos_invoice('FOB', 0, 2);
do $$
begin
  if (select count(*) from r_produtos2) <> 4 or exists (select 1 from r_produtos2 where valor_total_fob is not null) then
    raise exception 'FOB goods: VALOR_TOTAL_FOB must be empty';
  end if;
  if (select sum(valor_total) from r_produtos2) <> 149450.00 then
    raise exception 'FOB goods total';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- The same invoice number at two companies; the company filter of Q_Invoice
-- ---------------------------------------------------------------------------------
create temporary table r_busca_codigo as execute r_busca_codigo('24001');
create temporary table r_invoice_outra as execute q_invoice(1, 2);
create temporary table r_invoice5 as execute q_invoice(5, 2);
do $$
begin
  if (select string_agg(id_invoice::text, ',' order by id_invoice) from r_busca_codigo) <> '1,5' then
    raise exception 'invoice 24001 should exist at companies 1 and 2';
  end if;
  -- BuscaCodigo with a company condition (a later fix)
  if (select id_invoice from tarvo_ven.invoice where numero_invoice = '24001' and (codigo_empresa_faturamento = 2)) <> 5 then
    raise exception 'lookup within company 2';
  end if;
  if exists (select 1 from r_invoice_outra) then
    raise exception 'Q_Invoice must not return company 1''s invoice for company 2';
  end if;
  if (select (total_cfr, freight, adv, comag) from r_invoice5)
     is distinct from (95040.00::numeric, 4800.00::numeric, 20000.00::numeric, 0::numeric) then
    raise exception 'Q_Invoice(5, 2): %', (select (total_cfr, freight, adv, comag) from r_invoice5);
  end if;
end
$$;

-- Invoice 24004: 45 containers; 24010: CIF with insurance
create temporary table r_container4 as execute q_container(4);
create temporary table r_invoice4 as execute q_invoice(4, 1);
create temporary table r_invoice6 as execute q_invoice(6, 2);
do $$
begin
  if (select count(*) from r_container4) <> 45 then
    raise exception 'invoice 24004 should have 45 containers';
  end if;
  if (select (total_cfr, freight, adv, comag) from r_invoice4)
     is distinct from (6381000.00::numeric, 119250.00::numeric, 2500000.00::numeric, 0::numeric) then
    raise exception 'Q_Invoice(4, 1): %', (select (total_cfr, freight, adv, comag) from r_invoice4);
  end if;
  if (select (cond_venda, valor_seguro, notify) from r_invoice6)
     is distinct from ('CIF'::varchar, 251.10::numeric, 'SAME AS CONSIGNEE'::varchar) then
    raise exception 'Q_Invoice(6, 2): %', (select (cond_venda, valor_seguro, notify) from r_invoice6);
  end if;
end
$$;

-- An unknown invoice (id 0): no rows anywhere
create temporary table r_invoice0 as execute q_invoice(0, 1);
create temporary table r_produtos0 as execute q_produtos_invoice('', 0, 0);
create temporary table r_container0 as execute q_container(0);
do $$
begin
  if exists (select 1 from r_invoice0) or exists (select 1 from r_produtos0) or exists (select 1 from r_container0) then
    raise exception 'invoice id 0 must give empty results';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- Global routines
-- ---------------------------------------------------------------------------------
call pkg_tarvo.set_empresa(1);
create temporary table r_logo1 as execute r_logotipo;
call pkg_tarvo.set_empresa(2);
create temporary table r_logo2 as execute r_logotipo;
create temporary table r_nome as execute r_nome_empresa(1);
create temporary table r_padrao as execute r_empresa_padrao;
create temporary table r_hora as execute r_data_hora;
do $$
declare
  v_bmp bytea := (select logotipo from r_logo1);
begin
  -- a valid 24-bit BMP: "BM", file size, pixel offset 54, 64 x 32, 24 bits per pixel
  if substr(v_bmp, 1, 2) <> 'BM'::bytea
     or get_byte(v_bmp, 2) + 256 * get_byte(v_bmp, 3) + 65536 * get_byte(v_bmp, 4) <> length(v_bmp)
     or get_byte(v_bmp, 10) <> 54 or get_byte(v_bmp, 14) <> 40
     or get_byte(v_bmp, 18) <> 64 or get_byte(v_bmp, 22) <> 32 or get_byte(v_bmp, 28) <> 24
     or length(v_bmp) <> 54 + 64 * 32 * 3 then
    raise exception 'company 1 logo is no 64x32 24-bit BMP';
  end if;
  if (select logotipo from r_logo2) is not null then
    raise exception 'company 2 has no logo';
  end if;
  if (select nome from r_nome) <> 'Frigorífico Vale do Pampa S.A.' then
    raise exception 'GetNomeEmpresa statement';
  end if;
  if (select empresa from r_padrao) <> 2 then
    raise exception 'GetEmpresaPadrao statement';
  end if;
  if abs(extract(epoch from (select "Data" from r_hora) - localtimestamp(0))) > 5 then
    raise exception 'server clock statement';
  end if;
end
$$;

-- ---------------------------------------------------------------------------------
-- Rows inserted naming only the columns the statements use
-- ---------------------------------------------------------------------------------
insert into tarvo_fis.pais (id_pais, descricao) values (9001, 'PAIS TESTE');
insert into tarvo_fis.empresa (codigo_empresa, razao_social, endereco, bairro, cidade, uf, cep, logotipo)
values (9, 'Empresa Teste Ltda.', 'Rua A, 1', 'Centro', 'Lages', 'SC', '88500-000', null);
insert into tarvo.usuario_empresa (codigo_empresa) values (9);
insert into tarvo_ven.porto (sequencial_porto, descricao) values (901, 'PORTO ORIGEM TESTE'), (902, 'PORTO DESTINO TESTE');
insert into tarvo_ven.entidade (id_entidade, fone, fax, id_pais) values (9001, '+1 555 0100', null, 9001);
insert into tarvo_fin.cliente (codigo_cliente, razao_social, endereco, bairro, cidade, id_entidade)
values (9001, 'CLIENTE TESTE INC.', '1 TEST STREET', 'DOWNTOWN', 'TESTVILLE', 9001);
insert into tarvo_fin.representante (codigo_representante, razao_social) values (9001, 'AGENTE TESTE');
insert into tarvo_fin.banco (codigo_banco) values (9901);
insert into tarvo_fin.indice (codigo_indice, cifra) values (9, 'T$');
insert into tarvo_ven.incoterms (id_incoterms, codigo_incoterms) values (9, 'DAP');
insert into tarvo_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, codigo_forma_pagamento, descricao)
values (9, 'T', 'TESTE');
insert into tarvo_ven.companhia_transporte (id_companhia_transporte, descricao) values (9, 'LINHA TESTE');
insert into tarvo_ven.embalagem (id_embalagem) values (9);
insert into tarvo_ven.produto (sequencial_produto, codigo_produto, descricao, id_embalagem) values (901, 99901, 'PRODUTO TESTE', 9);
insert into tarvo_ven.ordem_venda (id_ordem_venda, descricao, endereco_cliente, endereco_consignatario,
    endereco_notificado, shipper_bl, shipping_marks, codigo_cliente, codigo_consignatario, codigo_notificado,
    id_incoterms, id_forma_pagamento_exportacao, codigo_banco, codigo_agente, pais_destino, codigo_empresa,
    percentual_comissao, tipo_consignatario, tipo_comissao, dados_banco, codigo_moeda)
values (9001, 'CONTRATO TESTE', null, null, null, 'BL TESTE', 'MARCAS', 9001, 9001, 9001,
        9, 9, 9901, 9001, 9001, 9, 1.00, 'N', 'G', 'BANCO TESTE', 9);
insert into tarvo_ven.invoice (id_invoice, numero_invoice, dead_line_draft, porto_origem, porto_destino,
    numero_reserva, nome_navio, id_ordem_venda, codigo_empresa_faturamento, id_companhia_transporte,
    tipo_comissao, percentual_comissao, dados_banco_comissao, observacao, data_expectativa_saida,
    data_expectativa_chegada)
values (9001, 'T-9001', date '2024-07-01', 901, 902, 'RES', 'NAVIO', 9001, 9, 9, 'G', 0, null, null,
        date '2024-07-02', date '2024-08-01');
insert into tarvo_ven.pedido (sequencial_pedido, situacao) values (9001, 'F');
insert into tarvo_ven.item_pedido (sequencial_item_pedido, quantidade_expedido, quantidade_peso, quantidade_peso_bruto)
values (9001, 100, 2500, 2585);
insert into tarvo_ven.container (id_container, id_invoice, frete_companhia, situacao, valor_seguro, numero_container,
    lacre, lacre_sif, sequencial_pedido, data_abate, data_abate_final, data_producao, data_producao_final,
    data_validade, data_validade_final)
values (9001, 9001, 1000.00, 'F', null, 'TEST0000001', 'L1', 'S1', 9001, null, null, null, null, null, null);
insert into tarvo_ven.container_produto (id_container, sequencial_produto, tipo_unidade, peso_expedido,
    quantidade_expedido, quantidade, valor_unitario_fob, valor, descricao_cliente, sequencial_item_pedido,
    peso_bruto_expedido)
values (9001, 901, 'P', 2500, 100, 2500, null, 4.00, null, 9001, 2585);
insert into tarvo_fin.movimento_contrato_cambio (valor, adiantamento, id_invoice) values (1000.00, 1, 9001);
insert into tarvo.tarvo_session (name, c_value, n_value) values ('*BDE*TESTE', 'x', 1);
insert into tarvo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
values (9, date '2024-07-01', 1, 'TESTE', 'T', 'teste');

create temporary table r_inv9 as execute q_invoice(9001, 9);
create temporary table r_prod9 as execute q_produtos_invoice('DAP', 1000, 9001);
create temporary table r_cont9 as execute q_container(9001);
create temporary table r_ship9 as execute q_shipping_details(9001, 9);
create temporary table r_emp9 as execute q_empresa;
do $$
begin
  if (select (total_cfr, freight, adv, comag, importer::text) from r_inv9)
     is distinct from (10000.00::numeric, 1000.00::numeric, 1000.00::numeric, 90.00::numeric,
                       'CLIENTE TESTE INC.' || chr(13) || '1 TEST STREET  DOWNTOWN' || chr(13) || 'TESTVILLE' || chr(13)
                       || 'PAIS TESTE' || chr(13) || '+1 555 0100') then
    raise exception 'Q_Invoice of the minimal rows: %', (select (total_cfr, freight, adv, comag, importer) from r_inv9);
  end if;
  if (select (quantidade, peso, peso_bruto, valor_total) from r_prod9)
     is distinct from (100::numeric, 2500::numeric, 2585::numeric, 10000.00::numeric) then
    raise exception 'Q_ProdutosInvoice of the minimal rows';
  end if;
  if (select count(*) from r_cont9) <> 1 or (select count(*) from r_ship9) <> 1 then
    raise exception 'Q_Container / shipping details of the minimal rows';
  end if;
  if not exists (select 1 from r_emp9 where codigo_empresa = 9) then
    raise exception 'company 9 should be listed';
  end if;
end
$$;
