-- The report's statements and the global routines', rewritten
-- for PostgreSQL, prepared under the names used by the tests.
-- Oracle's || skips nulls: the postal blocks are built with concat().

prepare q_empresa as
select /*PRG# 8561*/ codigo_empresa,
       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from tarvo_fis.empresa
where TARVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1
order by codigo_empresa;

-- $1 ID_INVOICE, $2 CODIGO_EMPRESA
prepare q_invoice(numeric, numeric) as
SELECT /*PRG# 8561*/ TMP.*,
       (CASE WHEN ((TMP.TIPO_COMISSAO = 'G')OR(TMP.TIPO_COMISSAO = 'D')) THEN
             ROUND((TMP.TOTAL_CFR - COALESCE(TMP.FREIGHT,0))*(TMP.PERCERT_COMAG/100),2)
        ELSE 0
        END) COMAG
  FROM (
SELECT I.ID_INVOICE,
       I.NUMERO_INVOICE INVOICE,
       O.DESCRICAO CONTRACT,
       I.DEAD_LINE_DRAFT DEAD_LINE,
       PO.DESCRICAO PORT_OF_LOADING,
       PD.DESCRICAO PORT_OF_DISCHARGE,
       COALESCE(O.ENDERECO_CLIENTE, CONCAT(CL.RAZAO_SOCIAL, CHR(13), CL.ENDERECO, '  ', CL.BAIRRO, CHR(13), CL.CIDADE, CHR(13), PAIS_CL.DESCRICAO, CHR(13), ENTIDADE_CL.FONE, CASE WHEN ENTIDADE_CL.FAX IS NULL THEN '' ELSE ' - ' END, ENTIDADE_CL.FAX)) IMPORTER,
       COALESCE(O.ENDERECO_CONSIGNATARIO, CONCAT(CS.RAZAO_SOCIAL, CHR(13), CS.ENDERECO, '  ', CS.BAIRRO, CHR(13), CS.CIDADE, CHR(13), PAIS_CS.DESCRICAO, CHR(13), ENTIDADE_CS.FONE, CASE WHEN ENTIDADE_CS.FAX IS NULL THEN '' ELSE ' - ' END, ENTIDADE_CS.FAX)) CONSIGNEE,
       CONCAT(E.RAZAO_SOCIAL, CHR(13), E.ENDERECO, ', ', E.BAIRRO, ', ', E.CIDADE, ' - ', E.UF, ', ', E.CEP) SHIPPER,
       CONCAT(E.RAZAO_SOCIAL, CHR(13), E.ENDERECO, ', ', E.BAIRRO, ', ', E.CIDADE, ' - ', E.UF, ', ', E.CEP, CHR(13), O.SHIPPER_BL) SHIPPER_BL,
       O.SHIPPING_MARKS,
       CONCAT(F.CODIGO_FORMA_PAGAMENTO, ' - ', F.DESCRICAO) FORMA_PAGTO,
       IC.CODIGO_INCOTERMS COND_VENDA,
       I.NUMERO_RESERVA RESERVA,
       CT.DESCRICAO AGENCIA,
       COALESCE(( SELECT SUM(T.VALOR)
                FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO T
               WHERE T.ADIANTAMENTO       = 1
                 AND T.ID_INVOICE         = I.ID_INVOICE),0) ADV,
       COALESCE((SELECT SUM(C.FRETE_COMPANHIA )
                FROM TARVO_VEN.CONTAINER C
               WHERE C.ID_INVOICE    = I.ID_INVOICE
             ),0) FREIGHT,
       I.NOME_NAVIO NAVIO,
       IC.CODIGO_INCOTERMS,
       (SELECT SUM(CASE WHEN IC.CODIGO_INCOTERMS = 'FOB' THEN NULL
                        ELSE ROUND((ROUND(COALESCE(CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.PESO_EXPEDIDO ELSE CP.QUANTIDADE_EXPEDIDO END, CP.QUANTIDADE),2) * CP.VALOR_UNITARIO_FOB),2) END) SOMA_TOTAL_FOB
          FROM TARVO_VEN.CONTAINER_PRODUTO CP
          JOIN TARVO_VEN.CONTAINER C ON CP.ID_CONTAINER = C.ID_CONTAINER
          JOIN TARVO_VEN.PRODUTO P ON CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
         WHERE C.SITUACAO NOT IN ('C','D')
           AND C.ID_INVOICE = I.ID_INVOICE) SOMA_TOTAL_FOB,
       (SELECT sum(round(ROUND(ROUND(COALESCE(CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.PESO_EXPEDIDO ELSE CP.QUANTIDADE_EXPEDIDO END, CP.QUANTIDADE),2)
                                * CASE WHEN COALESCE(CP.VALOR_UNITARIO_FOB,0) = 0 THEN CP.VALOR END,2),2))
          FROM TARVO_VEN.CONTAINER_PRODUTO CP
          JOIN TARVO_VEN.CONTAINER C ON CP.ID_CONTAINER = C.ID_CONTAINER
          JOIN TARVO_VEN.PRODUTO P ON CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
         WHERE C.SITUACAO NOT IN ('C','D')
           AND C.ID_INVOICE = I.ID_INVOICE) TOTAL_CFR,
       COALESCE((SELECT SUM(C.VALOR_SEGURO)
              FROM TARVO_VEN.CONTAINER C
             WHERE C.ID_INVOICE   = I.ID_INVOICE),0) VALOR_SEGURO,
       I.TIPO_COMISSAO TIPO_COMISSAO,
       CASE WHEN (COALESCE(I.PERCENTUAL_COMISSAO,0) > 0) THEN
          I.PERCENTUAL_COMISSAO
       ELSE
          COALESCE(O.PERCENTUAL_COMISSAO,0)
       END PERCERT_COMAG,
       I.DADOS_BANCO_COMISSAO BANCO_EXTERIOR,
       PKG_CONTAINER.MARCA_CONTAINER(I.ID_INVOICE) MARCA_HC,
       CASE WHEN O.TIPO_CONSIGNATARIO = 'O' THEN 'TO ORDER'
            ELSE COALESCE(O.ENDERECO_CONSIGNATARIO, CONCAT(CS.RAZAO_SOCIAL, CHR(13), CS.ENDERECO, '  ', CS.BAIRRO, CHR(13), CS.CIDADE, CHR(13), PAIS_CS.DESCRICAO, CHR(13), ENTIDADE_CS.FONE, CASE WHEN ENTIDADE_CS.FAX IS NULL THEN '' ELSE ' - ' END, ENTIDADE_CS.FAX)) END CONSIGNEE_BL,
       COALESCE(O.ENDERECO_NOTIFICADO, CONCAT(CN.RAZAO_SOCIAL, CHR(13), CN.ENDERECO, '  ', CN.BAIRRO, CHR(13), CN.CIDADE, CHR(13), PAIS_CN.DESCRICAO, CHR(13), ENTIDADE_CN.FONE, CASE WHEN ENTIDADE_CN.FAX IS NULL THEN '' ELSE ' - ' END, ENTIDADE_CN.FAX)) NOTIFY,
       I.OBSERVACAO OBSERVACAO_INVOICE,
       CASE WHEN O.TIPO_COMISSAO = 'G' THEN CONCAT('Conta Gráfica - ', RE.RAZAO_SOCIAL) ELSE ' ' END DADOS_COMISSAO_1,
       CASE WHEN O.TIPO_COMISSAO = 'G' THEN O.DADOS_BANCO ELSE ' ' END DADOS_COMISSAO_2
  FROM TARVO_VEN.INVOICE I
  JOIN TARVO_VEN.ORDEM_VENDA O ON I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA
  JOIN TARVO_FIS.EMPRESA E ON I.CODIGO_EMPRESA_FATURAMENTO = E.CODIGO_EMPRESA
  LEFT JOIN TARVO_VEN.PORTO PO ON I.PORTO_ORIGEM = PO.SEQUENCIAL_PORTO
  LEFT JOIN TARVO_VEN.PORTO PD ON I.PORTO_DESTINO = PD.SEQUENCIAL_PORTO
  LEFT JOIN TARVO_VEN.COMPANHIA_TRANSPORTE CT ON I.ID_COMPANHIA_TRANSPORTE = CT.ID_COMPANHIA_TRANSPORTE
  LEFT JOIN TARVO_FIN.CLIENTE CL ON O.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
  LEFT JOIN TARVO_FIN.CLIENTE CS ON O.CODIGO_CONSIGNATARIO = CS.CODIGO_CLIENTE
  LEFT JOIN TARVO_FIN.CLIENTE CN ON O.CODIGO_NOTIFICADO = CN.CODIGO_CLIENTE
  LEFT JOIN TARVO_VEN.ENTIDADE ENTIDADE_CL ON CL.ID_ENTIDADE = ENTIDADE_CL.ID_ENTIDADE
  LEFT JOIN TARVO_VEN.ENTIDADE ENTIDADE_CS ON CS.ID_ENTIDADE = ENTIDADE_CS.ID_ENTIDADE
  LEFT JOIN TARVO_VEN.ENTIDADE ENTIDADE_CN ON CN.ID_ENTIDADE = ENTIDADE_CN.ID_ENTIDADE
  LEFT JOIN TARVO_FIS.PAIS PAIS_CL ON ENTIDADE_CL.ID_PAIS = PAIS_CL.ID_PAIS
  LEFT JOIN TARVO_FIS.PAIS PAIS_CS ON ENTIDADE_CS.ID_PAIS = PAIS_CS.ID_PAIS
  LEFT JOIN TARVO_FIS.PAIS PAIS_CN ON ENTIDADE_CN.ID_PAIS = PAIS_CN.ID_PAIS
  LEFT JOIN TARVO_VEN.INCOTERMS IC ON O.ID_INCOTERMS = IC.ID_INCOTERMS
  LEFT JOIN TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO F ON O.ID_FORMA_PAGAMENTO_EXPORTACAO = F.ID_FORMA_PAGAMENTO_EXPORTACAO
  LEFT JOIN TARVO_FIN.BANCO B ON O.CODIGO_BANCO = B.CODIGO_BANCO
  LEFT JOIN TARVO_FIN.REPRESENTANTE RE ON O.CODIGO_AGENTE = RE.CODIGO_REPRESENTANTE
  LEFT JOIN TARVO_FIS.PAIS PAIS ON O.PAIS_DESTINO = PAIS.ID_PAIS
 WHERE I.ID_INVOICE = $1
   AND O.CODIGO_EMPRESA = $2) TMP;

-- $1 INCOTERMS, $2 FRETE, $3 ID_INVOICE
prepare q_produtos_invoice(text, numeric, numeric) as
SELECT /*PRG #8561*/
       CODIGO_PRODUTO,
       max(DESCRICAO_PRODUTO) DESCRICAO_PRODUTO,
       sum(QUANTIDADE) QUANTIDADE,
       sum(PESO) PESO,
       sum(PESO_BRUTO) PESO_BRUTO,
       VALOR,
       sum(VALOR_TOTAL) VALOR_TOTAL,
       sum(VALOR_TOTAL_FOB) VALOR_TOTAL_FOB
  FROM (
        SELECT CODIGO_PRODUTO,
               DESCRICAO_PRODUTO,
               QUANTIDADE,
               PESO,
               PESO_BRUTO,
               VALOR,
               VALOR_TOTAL,
               ROUND(CASE WHEN $1 = 'FOB' THEN NULL
                          ELSE ((VALOR - (( $2 / CASE WHEN COALESCE(TOTAL_PESO_LIQUIDO,0) = 0 THEN 1 ELSE TOTAL_PESO_LIQUIDO END)* 1000))
                                * CASE WHEN COALESCE(PESO,0) = 0 THEN 1 ELSE PESO END)/1000 END,2) VALOR_TOTAL_FOB
          FROM (
                SELECT
                       P.CODIGO_PRODUTO,
                       COALESCE(CP.DESCRICAO_CLIENTE, P.DESCRICAO) DESCRICAO_PRODUTO,
                       SUM(COALESCE(IP.QUANTIDADE_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO, CASE WHEN CP.TIPO_UNIDADE = 'U' THEN CP.QUANTIDADE ELSE 0 END)) QUANTIDADE,
                       SUM(COALESCE(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO, CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.QUANTIDADE ELSE 0 END)) PESO,
                       SUM(COALESCE(IP.QUANTIDADE_PESO_BRUTO, CP.PESO_BRUTO_EXPEDIDO, CASE WHEN CP.TIPO_UNIDADE = 'P' THEN COALESCE(CP.PESO_EXPEDIDO,CP.QUANTIDADE) ELSE 0 END)) PESO_BRUTO,
                       (CP.VALOR * 1000) VALOR,
                       SUM(ROUND((COALESCE(CASE WHEN CP.TIPO_UNIDADE = 'P' THEN COALESCE(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO) ELSE COALESCE(IP.QUANTIDADE_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO) END, CP.QUANTIDADE) * CP.VALOR),2)) VALOR_TOTAL,
                       SUM(SUM(COALESCE(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO, CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.QUANTIDADE ELSE 0 END))) OVER() TOTAL_PESO_LIQUIDO
                  FROM TARVO_VEN.CONTAINER_PRODUTO CP
                  JOIN TARVO_VEN.CONTAINER C ON CP.ID_CONTAINER = C.ID_CONTAINER
                  JOIN TARVO_VEN.PRODUTO P ON CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                  LEFT JOIN TARVO_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = P.ID_EMBALAGEM
                  LEFT JOIN TARVO_VEN.ITEM_PEDIDO IP ON CP.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                 WHERE C.SITUACAO NOT IN ('C','D')
                   AND C.ID_INVOICE          = $3
                 GROUP BY P.CODIGO_PRODUTO, COALESCE(CP.DESCRICAO_CLIENTE, P.DESCRICAO),
                         (CP.VALOR * 1000)
               ) G
       ) F
GROUP BY CODIGO_PRODUTO, VALOR
HAVING SUM(QUANTIDADE)<>0
ORDER BY CODIGO_PRODUTO, DESCRICAO_PRODUTO;

-- $1 ID_INVOICE
prepare q_container(numeric) as
SELECT /*PRG# 8561*/
 C.ID_CONTAINER
,C.NUMERO_CONTAINER
,C.LACRE
,C.LACRE_SIF
,CASE WHEN C.SEQUENCIAL_PEDIDO IS NULL THEN NULL ELSE SUBSTR(TARVO_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100) END NF
,PKG_CONTAINER.CERTIFICADO_CONTAINER(C.ID_CONTAINER) HC
,CASE
   WHEN COALESCE(C.DATA_ABATE_FINAL, C.DATA_ABATE) > C.DATA_ABATE THEN
    TO_CHAR(C.DATA_ABATE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(C.DATA_ABATE_FINAL, 'DD/MM/YYYY')
   ELSE
    TO_CHAR(C.DATA_ABATE, 'DD/MM/YYYY')
 END DATA_ABATE
,CASE
   WHEN COALESCE(C.DATA_PRODUCAO_FINAL, C.DATA_PRODUCAO) > C.DATA_PRODUCAO THEN
    TO_CHAR(C.DATA_PRODUCAO, 'DD/MM/YYYY') || ' - ' || TO_CHAR(C.DATA_PRODUCAO_FINAL, 'DD/MM/YYYY')
   ELSE
    TO_CHAR(C.DATA_PRODUCAO, 'DD/MM/YYYY')
 END DATA_PRODUCAO
,CASE
   WHEN COALESCE(C.DATA_VALIDADE_FINAL, C.DATA_VALIDADE) > C.DATA_VALIDADE THEN
    TO_CHAR(C.DATA_VALIDADE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(C.DATA_VALIDADE_FINAL, 'DD/MM/YYYY')
   ELSE
    TO_CHAR(C.DATA_VALIDADE, 'DD/MM/YYYY')
 END DATA_VALIDADE
,COALESCE(C.VALOR_SEGURO, 0) VALOR_SEGURO
,C.FRETE_COMPANHIA FREIGHT
,P.SEQUENCIAL_PEDIDO
,CASE P.SITUACAO WHEN 'A' THEN 'Aprovado'
                 WHEN 'F' THEN 'Faturado'
                 WHEN 'C' THEN 'Cancelado'
                 WHEN 'E' THEN 'Pendente' END DESC_SITUACAO
  FROM TARVO_VEN.CONTAINER C
  LEFT JOIN TARVO_VEN.PEDIDO P ON C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
 WHERE C.ID_INVOICE        = $1
   AND C.SITUACAO NOT IN ('C', 'D')
 ORDER BY C.ID_CONTAINER;

-- $1 id_invoice, $2 codigo_empresa
prepare q_shipping_details(numeric, numeric) as
select v.*,
       sum(v.total) over() total_invoice,
       round(((sum(v.total) over()) - v.Advanced),2) ballanced
from (
      Select  imp.razao_social Importer,
              cons.razao_social Consignee,
              ind.cifra Moeda,
              p.descricao Destination,
              po.descricao PortOfDestination,
              con.numero_container NumContainer,
              con.id_container IDContainer,
              emp.razao_social RazaoSocial,
              i.numero_invoice Invoice,
              i.nome_navio Vessel,
              i.data_expectativa_saida ETD,
              i.data_expectativa_chegada ETA,
              i.id_invoice,
              i.dead_line_draft,
              ov.descricao Contract,
              pro.codigo_produto Code,
              coalesce(conp.descricao_cliente, pro.descricao) Product,
              conp.peso_expedido NetWeight,
              conp.Peso_Bruto_Expedido GrossWeight,
              conp.valor * 1000 UnitPrice ,
              ov.shipping_marks ShippingMarks,
              ov.id_ordem_venda,
              coalesce((select sum(t.valor)
                     from tarvo_fin.movimento_contrato_cambio t
                    where t.id_invoice = i.id_invoice
                      and t.adiantamento = 1),0) Advanced,
             round((coalesce(case when conp.tipo_unidade = 'P' then conp.peso_expedido else conp.quantidade_expedido end,conp.quantidade) * conp.valor),2) total,
             conp.quantidade_expedido cartons
       from tarvo_ven.invoice i
       join tarvo_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda
       join tarvo_fin.indice ind on ov.codigo_moeda = ind.codigo_indice
       join tarvo_fis.empresa emp on emp.codigo_empresa = ov.codigo_empresa
       join tarvo_ven.container con on con.id_invoice = i.id_invoice
       join tarvo_ven.container_produto conp on con.id_container = conp.id_container
       join tarvo_ven.produto pro on conp.sequencial_produto = pro.sequencial_produto
       left join tarvo_fis.pais p on ov.pais_destino = p.id_pais
       left join tarvo_ven.porto po on i.porto_destino = po.sequencial_porto
       left join tarvo_fin.cliente cons on ov.codigo_consignatario = cons.codigo_cliente
       left join tarvo_fin.cliente imp on ov.codigo_cliente = imp.codigo_cliente
      where i.id_invoice            = $1
        and ov.codigo_empresa       = $2
   ) v
 order by v.id_invoice,v.idcontainer,v.code;

-- $1 sequencial_pedido (Q_Atualiza_Datas is: CALL pkg_pedido.atualiza_datas_prod_container($1))

-- Invoice search of the window (b_invoice), company code appended as text.
prepare q_busca_invoice(numeric) as
SELECT /*RB# 365*/ i.numero_invoice "Número Invoice", i.Id_Ordem_Venda "Ordem de Venda", o.descricao "Contrato"  FROM tarvo_ven.invoice i,       tarvo_ven.ordem_venda o WHERE i.Id_Ordem_Venda = o.Id_Ordem_Venda  AND o.codigo_empresa = $1;

-- Global routines
prepare r_nome_empresa(numeric) as select RAZAO_SOCIAL NOME from TARVO_FIS.EMPRESA WHERE Codigo_Empresa=$1;
prepare r_logotipo as SELECT LOGOTIPO FROM TARVO_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = PKG_TARVO.GET_EMPRESA();
prepare r_busca_codigo(text) as SELECT id_invoice FROM tarvo_ven.invoice WHERE numero_invoice = $1;
prepare r_empresa_padrao as select PKG_TARVO.Get_Empresa() EMPRESA;
prepare r_data_hora as SELECT LOCALTIMESTAMP(0) "Data";
prepare r_le_parametros as select * from tarvo.tarvo_session where name like '*BDE*%' order by n_value;
