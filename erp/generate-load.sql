-- Benchmark load for the ERP stand-in, added to a database that holds erp/schema.sql and
-- erp/demo-data.sql (it uses the demo's companies, parties, ports and products).
--
--   psql -X -v ON_ERROR_STOP=1 -v invoices=100000 -f erp/generate-load.sql
--
-- psql variables (all optional):
--   invoices        number of invoices (default 100000), split between companies 1 and 2,
--                   numbered "L" + 7 digits of the id ("L0000007" ... after the demo;
--                   a second run continues the numbers); each with its own
--                   sales order, 1 to 4 containers (one container in 23 cancelled), each
--                   container with its own order (pedido) and 2 to 4 products with their
--                   order items; an advance movement on every third invoice
--   big_containers  containers of the one large invoice "BIG-200" of company 1 (default 200;
--                   a second run names its own "BIG-200-<id>")
--   big_products    products per container of that invoice (default 10), so its
--                   shipping-details query returns big_containers x big_products rows
--                   (2,000 by default); it has NF-e, certificates and production lots
-- Prints the ids and row counts it created; ANALYZEs the tables at the end.

\set ON_ERROR_STOP 1
\if :{?invoices}
\else
  \set invoices 100000
\endif
\if :{?big_containers}
\else
  \set big_containers 200
\endif
\if :{?big_products}
\else
  \set big_products 10
\endif

set client_min_messages = warning;
\timing off

begin;
set local maintenance_work_mem = '256MB';   -- index builds at the end
set local work_mem = '64MB';

select coalesce(max(id_invoice), 0) as inv0 from tarvo_ven.invoice \gset
select coalesce(max(id_ordem_venda), 0) as ov0 from tarvo_ven.ordem_venda \gset
select coalesce(max(sequencial_pedido), 0) as pd0 from tarvo_ven.pedido \gset
select coalesce(max(id_container), 0) as ct0 from tarvo_ven.container \gset
select coalesce(max(id_container_produto), 0) as cp0 from tarvo_ven.container_produto \gset
select coalesce(max(sequencial_item_pedido), 0) as ip0 from tarvo_ven.item_pedido \gset

-- Bulk load: the foreign keys and secondary indexes of the tables filled here are
-- dropped now and made again (and so checked) at the end, which is several times faster
-- than checking and indexing row by row.
create temporary table load_ddl on commit drop as
select 1 ordem, format('alter table %s drop constraint %I', c.conrelid::regclass, c.conname) drop_sql,
       format('alter table %s add constraint %I %s', c.conrelid::regclass, c.conname, pg_get_constraintdef(c.oid)) create_sql
  from pg_constraint c
 where c.contype = 'f'
   and c.conrelid in ('tarvo_ven.ordem_venda'::regclass, 'tarvo_ven.invoice'::regclass, 'tarvo_ven.pedido'::regclass,
                      'tarvo_ven.item_pedido'::regclass, 'tarvo_ven.container'::regclass,
                      'tarvo_ven.container_produto'::regclass, 'tarvo_fin.movimento_contrato_cambio'::regclass)
union all
select 2, format('drop index %s', i.indexrelid::regclass), pg_get_indexdef(i.indexrelid)
  from pg_index i
 where not i.indisprimary and not i.indisunique
   and not exists (select 1 from pg_constraint c where c.conindid = i.indexrelid)
   and i.indrelid in ('tarvo_ven.ordem_venda'::regclass, 'tarvo_ven.invoice'::regclass, 'tarvo_ven.pedido'::regclass,
                      'tarvo_ven.item_pedido'::regclass, 'tarvo_ven.container'::regclass,
                      'tarvo_ven.container_produto'::regclass, 'tarvo_fin.movimento_contrato_cambio'::regclass);
do $$
declare r record;
begin
  for r in select drop_sql from load_ddl order by ordem loop
    execute r.drop_sql;
  end loop;
end
$$;

-- Price per kg and kg per carton of each product (beef, offal, chicken).
create temporary table load_produto on commit drop as
select p.sequencial_produto, p.codigo_produto, e.peso_tara,
       case when p.codigo_produto between 10201 and 10299 then 10.0
            when p.codigo_produto >= 30000 then 18.0
            else 25.0 end kg_caixa,
       case when p.codigo_produto between 10201 and 10299 then 1.85
            when p.codigo_produto >= 30000 then 1.95
            else 5.10 + (p.codigo_produto % 10) * 0.45 end preco_kg,
       row_number() over (order by p.sequencial_produto) - 1 n
  from tarvo_ven.produto p
  join tarvo_ven.embalagem e on e.id_embalagem = p.id_embalagem
 where p.sequencial_produto <= 17;
select count(*) as nprod from load_produto \gset

-- Sales orders, one per invoice
insert into tarvo_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, data_ordem,
    codigo_cliente, codigo_consignatario, codigo_notificado, endereco_cliente, tipo_consignatario,
    shipper_bl, shipping_marks, id_incoterms, id_forma_pagamento_exportacao, codigo_banco, dados_banco,
    codigo_agente, tipo_comissao, percentual_comissao, pais_destino, codigo_moeda, situacao)
select :ov0 + g, 1 + g % 2, 'LOAD-' || lpad(g::text, 7, '0') || '/' || (20 + g % 5),
       date '2020-01-01' + g % 1800,
       1001 + g % 6, 1001 + (g + 3) % 6, 1007 + g % 4,
       case when g % 7 = 0 then E'FREE TEXT IMPORTER ' || g || E'\r\nADDRESS LINE 2' end,
       case when g % 11 = 0 then 'O' else 'N' end,
       'CNPJ 12.345.678/0001-90',
       E'PRODUCT OF BRAZIL\r\nCONTRACT LOAD-' || g,
       1 + g % 3, 1 + g % 5, 341,
       case when g % 4 = 0 then 'BANK ' || g || ' - SWIFT XXXXHKHH' end,
       case when g % 4 = 0 then 501 + g % 3 end,
       case g % 4 when 0 then 'G' when 1 then 'D' else null end,
       case when g % 4 in (0, 1) then 1.00 + g % 3 end,
       (array[1600, 3514, 1589, 2445, 2402, 5738])[1 + g % 6],
       case when g % 10 = 0 then 2 else 1 end,
       'F'
  from generate_series(1, :invoices) g;

-- Invoices
insert into tarvo_ven.invoice (id_invoice, numero_invoice, codigo_empresa_faturamento, id_ordem_venda,
    data_emissao, dead_line_draft, porto_origem, porto_destino, id_companhia_transporte,
    numero_reserva, nome_navio, data_expectativa_saida, data_expectativa_chegada,
    tipo_comissao, percentual_comissao, dados_banco_comissao, observacao)
select :inv0 + g, 'L' || lpad((:inv0 + g)::text, 7, '0'), 1 + g % 2, :ov0 + g,
       date '2020-01-01' + g % 1800, date '2020-01-04' + g % 1800,
       1 + g % 4, 11 + g % 8, 1 + g % 4,
       'BK' || (100000000 + g), 'VESSEL ' || (g % 97) || ' ' || (400 + g % 50) || 'W',
       date '2020-01-06' + g % 1800, date '2020-02-10' + g % 1800,
       case g % 4 when 0 then 'G' when 1 then 'D' else null end,
       case when g % 8 = 0 then 2.00 else 0 end,
       case when g % 4 = 0 then 'OVERSEAS BANK OF INVOICE ' || g end,
       case when g % 9 = 0 then 'REMARKS OF INVOICE ' || g end
  from generate_series(1, :invoices) g;

-- Containers: 1 to 4 per invoice, ids with gaps (4 per invoice reserved)
create temporary table load_container on commit drop as
select :ct0 + (g - 1) * 4 + k id_container, :pd0 + (g - 1) * 4 + k sequencial_pedido,
       :inv0 + g id_invoice, :ov0 + g id_ordem_venda, 1 + g % 2 codigo_empresa, g, k,
       date '2019-12-20' + g % 1800 + k data_abate
  from generate_series(1, :invoices) g, lateral generate_series(1, 1 + g % 4) k;

insert into tarvo_ven.pedido (sequencial_pedido, codigo_empresa, id_ordem_venda, data_pedido, situacao)
select sequencial_pedido, codigo_empresa, id_ordem_venda, data_abate,
       case when (g + k) % 23 = 0 then 'C' when g % 5 = 0 then 'A' else 'F' end
  from load_container;

insert into tarvo_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, lacre, lacre_sif,
    situacao, frete_companhia, valor_seguro, data_abate, data_abate_final, data_producao, data_producao_final,
    data_validade, data_validade_final)
select id_container, id_invoice, sequencial_pedido,
       'LOAD' || lpad((id_container % 10000000)::text, 7, '0'),
       'SL' || id_container, 'SIF 3456 N. ' || id_container,
       case when (g + k) % 23 = 0 then 'C' else 'F' end,
       case when (g + k) % 23 = 0 then null else 2500.00 + (g % 9) * 50 end,
       case when g % 3 = 2 then 150.00 end,
       data_abate, data_abate + (g % 3), data_abate + 1, data_abate + 1 + (k % 2),
       data_abate + 731, data_abate + 731 + (k % 2)
  from load_container;

-- Products: 2 to 4 per container, each with its order item
create temporary table load_cp on commit drop as
select :cp0 + (c.id_container - :ct0 - 1) * 4 + j id_cp,
       c.id_container, c.sequencial_pedido, c.g, c.k, j
  from load_container c, lateral generate_series(1, 2 + (c.g + c.k) % 3) j;

insert into tarvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade,
    quantidade, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, valor_unitario)
select :ip0 + (x.id_cp - :cp0), x.sequencial_pedido, p.sequencial_produto, 'P',
       ceil(x.caixas * p.kg_caixa / 1000) * 1000, x.caixas, x.caixas * p.kg_caixa,
       round(x.caixas * (p.kg_caixa + p.peso_tara), 3), p.preco_kg
  from (select l.*, (l.g * 7 + l.k * 3 + l.j * 5) % :nprod pn,
               300 + (l.g + l.j * 37 + l.k * 11) % 400 caixas
          from load_cp l) x
  join load_produto p on p.n = x.pn;

insert into tarvo_ven.container_produto (id_container_produto, id_container, sequencial_produto,
    sequencial_item_pedido, descricao_cliente, tipo_unidade, quantidade, quantidade_expedido,
    peso_expedido, peso_bruto_expedido, valor)
select x.id_cp, x.id_container, p.sequencial_produto, :ip0 + (x.id_cp - :cp0),
       case when x.g % 13 = 0 then 'CUSTOMER NAME OF ' || p.codigo_produto end, 'P',
       ceil(x.caixas * p.kg_caixa / 1000) * 1000, x.caixas, x.caixas * p.kg_caixa,
       round(x.caixas * (p.kg_caixa + p.peso_tara), 3), p.preco_kg
  from (select l.*, (l.g * 7 + l.k * 3 + l.j * 5) % :nprod pn,
               300 + (l.g + l.j * 37 + l.k * 11) % 400 caixas
          from load_cp l) x
  join load_produto p on p.n = x.pn;

-- An advance on every third invoice
insert into tarvo_fin.movimento_contrato_cambio (id_contrato_cambio, id_invoice, data_movimento, valor,
    adiantamento, historico)
select null, :inv0 + g, date '2019-12-15' + g % 1800, 10000.00 + (g % 50) * 1000, 1, 'ADIANTAMENTO LOAD ' || g
  from generate_series(3, :invoices, 3) g;

-- The large invoice: big_containers containers of big_products products
select :inv0 + :invoices + 1 as big_inv, :ov0 + :invoices + 1 as big_ov,
       :ct0 + 4 * :invoices + 1 as big_ct0, :pd0 + 4 * :invoices + 1 as big_pd0,
       :cp0 + 16 * :invoices + 1 as big_cp0, :ip0 + 16 * :invoices + 1 as big_ip0 \gset

insert into tarvo_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, data_ordem, codigo_cliente,
    codigo_consignatario, codigo_notificado, tipo_consignatario, shipper_bl, shipping_marks, id_incoterms,
    id_forma_pagamento_exportacao, codigo_banco, dados_banco, codigo_agente, tipo_comissao, percentual_comissao,
    pais_destino, codigo_moeda, situacao)
values (:big_ov, 1, 'BIG-200/24', date '2024-06-01', 1004, 1004, 1008, 'N', 'CNPJ 12.345.678/0001-90',
        E'PAMPA HALAL\r\nPRODUCT OF BRAZIL\r\nJEBEL ALI', 2, 4, 341,
        'EMIRATES NBD BANK PJSC - SWIFT EBILAEAD', 502, 'G', 1.00, 2445, 1, 'F');

insert into tarvo_ven.invoice (id_invoice, numero_invoice, codigo_empresa_faturamento, id_ordem_venda,
    data_emissao, dead_line_draft, porto_origem, porto_destino, id_companhia_transporte, numero_reserva,
    nome_navio, data_expectativa_saida, data_expectativa_chegada, tipo_comissao, percentual_comissao,
    dados_banco_comissao, observacao)
values (:big_inv,
        case when exists (select 1 from tarvo_ven.invoice where numero_invoice = 'BIG-200') then 'BIG-200-' || :big_inv
             else 'BIG-200' end,
        1, :big_ov, date '2024-06-10', date '2024-06-12', 3, 14, 4, 'CMA-BIG-200',
        'CMA CGM BIG 0MX9', date '2024-06-15', date '2024-07-20', 'G', 1.00,
        'EMIRATES NBD BANK PJSC - SWIFT EBILAEAD', 'LOAD TEST INVOICE');

insert into tarvo_ven.pedido (sequencial_pedido, codigo_empresa, id_ordem_venda, data_pedido, situacao)
select :big_pd0 + k - 1, 1, :big_ov, date '2024-06-01' + k / 20, 'F'
  from generate_series(1, :big_containers) k;

insert into tarvo_ven.container (id_container, id_invoice, sequencial_pedido, numero_container, lacre, lacre_sif,
    situacao, frete_companhia, data_abate, data_abate_final, data_producao, data_producao_final,
    data_validade, data_validade_final)
select :big_ct0 + k - 1, :big_inv, :big_pd0 + k - 1, 'BIGU' || lpad(k::text, 7, '0'), 'BIG-SL' || k,
       'SIF 3456 N. ' || (900000 + k), 'F', 2650.00,
       date '2024-05-20' + k / 20, date '2024-05-21' + k / 20,
       case when k > 1 then date '2024-05-21' + k / 20 end, case when k > 1 then date '2024-05-22' + k / 20 end,
       case when k > 1 then date '2026-05-21' + k / 20 end, case when k > 1 then date '2026-05-22' + k / 20 end
  from generate_series(1, :big_containers) k;

insert into tarvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade,
    quantidade, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, valor_unitario)
select :big_ip0 + (k - 1) * :big_products + j - 1, :big_pd0 + k - 1, p.sequencial_produto, 'P',
       ceil(100 * p.kg_caixa / 1000) * 1000, 100, 100 * p.kg_caixa, round(100 * (p.kg_caixa + p.peso_tara), 3),
       p.preco_kg
  from generate_series(1, :big_containers) k, generate_series(1, :big_products) j
  join load_produto p on p.n = (j - 1) % :nprod;

insert into tarvo_ven.container_produto (id_container_produto, id_container, sequencial_produto,
    sequencial_item_pedido, tipo_unidade, quantidade, quantidade_expedido, peso_expedido,
    peso_bruto_expedido, valor)
select :big_cp0 + (k - 1) * :big_products + j - 1, :big_ct0 + k - 1, p.sequencial_produto,
       :big_ip0 + (k - 1) * :big_products + j - 1, 'P',
       ceil(100 * p.kg_caixa / 1000) * 1000, 100, 100 * p.kg_caixa, round(100 * (p.kg_caixa + p.peso_tara), 3),
       p.preco_kg
  from generate_series(1, :big_containers) k, generate_series(1, :big_products) j
  join load_produto p on p.n = (j - 1) % :nprod;

-- Production lots of the first container (its dates are empty, its order invoiced)
insert into tarvo_ven.container_producao (id_container, sequencial_produto, lote, data_abate, data_producao, quantidade, peso)
select :big_ct0, sequencial_produto, 'BIG' || id_container_produto, date '2024-05-20', date '2024-05-21' + (id_container_produto % 2)::integer,
       quantidade_expedido, peso_expedido
  from tarvo_ven.container_produto where id_container = :big_ct0;

insert into tarvo_ven.certificado_container (id_container, tipo_certificado, numero_certificado, data_emissao)
select :big_ct0 + k - 1, 'CSI', 'SC 3456/' || lpad(k::text, 5, '0') || '/2024', date '2024-06-10'
  from generate_series(1, :big_containers) k;

insert into tarvo_fis.nota_fiscal (codigo_empresa, numero_nota, serie, data_emissao, sequencial_pedido, valor_total, situacao)
select 1, 800000 + k, '1', date '2024-06-10', :big_pd0 + k - 1, 50000.00, 'N'
  from generate_series(1, :big_containers) k;

insert into tarvo_fin.movimento_contrato_cambio (id_invoice, data_movimento, valor, adiantamento, historico)
values (:big_inv, date '2024-06-01', 250000.00, 1, 'ADIANTAMENTO BIG-200');

-- Sequences continue after the generated keys
select setval('tarvo_ven.seq_ordem_venda', (select max(id_ordem_venda) from tarvo_ven.ordem_venda)::bigint) s_ordem_venda,
       setval('tarvo_ven.seq_invoice', (select max(id_invoice) from tarvo_ven.invoice)::bigint) s_invoice,
       setval('tarvo_ven.seq_pedido', (select max(sequencial_pedido) from tarvo_ven.pedido)::bigint) s_pedido,
       setval('tarvo_ven.seq_item_pedido', (select max(sequencial_item_pedido) from tarvo_ven.item_pedido)::bigint) s_item_pedido,
       setval('tarvo_ven.seq_container', (select max(id_container) from tarvo_ven.container)::bigint) s_container,
       setval('tarvo_ven.seq_container_produto', (select max(id_container_produto) from tarvo_ven.container_produto)::bigint) s_container_produto
\gset

-- Indexes first: the foreign keys are checked with them
do $$
declare r record;
begin
  for r in select create_sql from load_ddl order by ordem desc loop
    execute r.create_sql;
  end loop;
end
$$;

commit;

analyze tarvo_ven.ordem_venda, tarvo_ven.invoice, tarvo_ven.pedido, tarvo_ven.item_pedido, tarvo_ven.container,
        tarvo_ven.container_produto, tarvo_ven.container_producao, tarvo_ven.certificado_container,
        tarvo_fis.nota_fiscal, tarvo_fin.movimento_contrato_cambio;

select :big_inv as big_invoice_id,
       (select count(*) from tarvo_ven.invoice) as invoices,
       (select count(*) from tarvo_ven.container) as containers,
       (select count(*) from tarvo_ven.container_produto) as container_products;
