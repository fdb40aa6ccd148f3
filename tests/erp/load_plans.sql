-- Run after erp/generate-load.sql: the report's statements find their rows through
-- indexes (no sequential scan over the invoice, container or container-product tables),
-- with custom and with generic plans, and the large invoice has its 200 containers and
-- 2,000 shipping-detail rows.

\ir report_statements.inc.sql

select max(id_invoice) as big_id from tarvo_ven.invoice where numero_invoice = 'BIG-200' \gset
select id_invoice as mid_id, codigo_empresa_faturamento as mid_emp
  from tarvo_ven.invoice where numero_invoice = 'L0050000' and codigo_empresa_faturamento = 1 \gset

create temporary table plan_check (statement text, mode text, line text);

do $$
declare
  v_big numeric := (select max(id_invoice) from tarvo_ven.invoice where numero_invoice = 'BIG-200');
  v_mid numeric := (select id_invoice from tarvo_ven.invoice
                     where numero_invoice = 'L0050000' and codigo_empresa_faturamento = 1);
  v_mode text;
  v_stmt text;
  r record;
begin
  if (select count(*) from tarvo_ven.invoice) < 100000 then
    raise exception 'load_plans expects at least 100000 invoices, found %', (select count(*) from tarvo_ven.invoice);
  end if;
  foreach v_mode in array array['force_custom_plan', 'force_generic_plan'] loop
    perform set_config('plan_cache_mode', v_mode, true);
    foreach v_stmt in array array[
        format('q_invoice(%s, 1)', v_big), format('q_invoice(%s, 1)', v_mid),
        format('q_produtos_invoice(''CFR'', 1000, %s)', v_big), format('q_produtos_invoice(''FOB'', 0, %s)', v_mid),
        format('q_container(%s)', v_big), format('q_container(%s)', v_mid),
        format('q_shipping_details(%s, 1)', v_big), format('q_shipping_details(%s, 1)', v_mid),
        'r_busca_codigo(''L0050000'')'] loop
      -- six executions so that a generic plan is really the cached one
      for i in 1 .. 6 loop
        execute 'explain (costs off) execute ' || v_stmt;
      end loop;
      for r in execute 'explain (costs off) execute ' || v_stmt loop
        insert into plan_check values (v_stmt, v_mode, r."QUERY PLAN");
      end loop;
    end loop;
  end loop;
  if exists (select 1 from plan_check
              where line ~ 'Seq Scan on (invoice|container|container_produto|ordem_venda|pedido|item_pedido)\M') then
    raise exception 'sequential scans: %',
      (select string_agg(statement || ' [' || mode || ']: ' || trim(line), E'\n') from plan_check
        where line ~ 'Seq Scan on (invoice|container|container_produto|ordem_venda|pedido|item_pedido)\M');
  end if;
end
$$;

create temporary table r_big_containers as execute q_container(:big_id);
create temporary table r_big_shipping as execute q_shipping_details(:big_id, 1);
create temporary table r_big_invoice as execute q_invoice(:big_id, 1);
create temporary table r_mid_invoice as execute q_invoice(:mid_id, :mid_emp);
do $$
begin
  if (select count(*) from r_big_containers) <> 200 then
    raise exception 'BIG-200: % containers', (select count(*) from r_big_containers);
  end if;
  if (select count(*) from r_big_shipping) <> 2000 then
    raise exception 'BIG-200: % shipping-detail rows', (select count(*) from r_big_shipping);
  end if;
  if (select count(*) from r_big_invoice) <> 1 or (select count(*) from r_mid_invoice) <> 1 then
    raise exception 'generated invoices are not found by Q_Invoice';
  end if;
  -- the first container of BIG-200 qualifies for the date update rule
  if (select (data_producao is null and data_validade is null and desc_situacao = 'Faturado')
        from r_big_containers order by id_container limit 1) is not true then
    raise exception 'BIG-200 first container should qualify for the date update';
  end if;
end
$$;
