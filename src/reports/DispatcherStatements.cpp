/*
 * Builds the SQL text of each statement the export dispatcher window runs, one function per
 * statement, each returning a new QString. Two shared fragments are spliced into invoice() with
 * QString::arg: postalBlock gives a party's multi-line address and kShippedAmount gives a
 * container product's shipped amount, so a change to either moves every column built from it. The
 * statements do not depend on one another, and the window binds their named parameters. It feeds
 * produtosInvoice's :INCOTERMS and :FRETE from the COND_VENDA and FREIGHT columns of the invoice
 * row. The last two functions return fragments, not whole statements, which the caller completes.
 */
#include "reports/DispatcherStatements.h"

// Rewritten from the ERP's original dialect with the same columns, aliases and figures.
// Two habits of the original database are kept on purpose: "||" there ignores nulls (so
// concat() here), and an empty text there is null (so NULLIF(..., '') wherever a text is
// tested for null: before COALESCE on free-text addresses, before the fax's separator).

namespace reports::statements {

namespace {

// A party's postal block: name, address and district, city, country, telephone and fax.
QString postalBlock(const QString &party, const QString &entity, const QString &country)
{
    // %1 is the client alias, %2 the entity alias that holds telephone and fax, and %3 the country
    // alias; each placeholder is replaced wherever it appears. CHR(13) breaks the block into
    // lines, and because concat skips nulls, a missing field leaves only its separator. With FONE
    // '555' and FAX '', NULLIF turns the fax into null, so the line reads '555' with no trailing '
    // - '.
    return QStringLiteral("concat(%1.RAZAO_SOCIAL, CHR(13), %1.ENDERECO, '  ', %1.BAIRRO, CHR(13), %1.CIDADE, "
                          "CHR(13), %3.DESCRICAO, CHR(13), %2.FONE, CASE WHEN NULLIF(%2.FAX, '') IS NULL "
                          "THEN '' ELSE ' - ' END, %2.FAX)")
        .arg(party, entity, country);
}

// Shipped weight for weight units, else shipped quantity; the ordered quantity when neither.
const char *kShippedAmount =
    "ROUND(COALESCE(CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.PESO_EXPEDIDO ELSE CP.QUANTIDADE_EXPEDIDO END, "
    "CP.QUANTIDADE), 2)";

} // namespace

// Lists only the companies for which the permission function returns 1, ordered by code. The
// second column reuses the name RAZAO_SOCIAL but holds the code in parentheses before the name.
// The window shows that column as each entry's text and keeps CODIGO_EMPRESA as the entry's data.
QString empresa()
{
    return QStringLiteral("select /*PRG# 8561*/ codigo_empresa,\n"
                          "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\n"
                          "from tarvo_fis.empresa\n"
                          "where TARVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
                          "order by codigo_empresa");
}

// Returns one row for the invoice :ID_INVOICE when its sales order belongs to :CODIGO_EMPRESA, and
// no row otherwise. The inner query TMP gathers the columns, and the outer one adds COMAG, since a
// column alias cannot be used in the select list that defines it. COMAG is nonzero only for
// commission types G and D: (TOTAL_CFR − FREIGHT) × PERCERT_COMAG / 100, rounded to 2 places. For
// example, TOTAL_CFR 10000, FREIGHT 1500 and 3 % give 255.00. A null TOTAL_CFR makes COMAG null.
QString invoice()
{
    // The order's free-text consignee address wins when it is not empty; otherwise the block is
    // built from the consignee client's record. It fills %2 and so appears twice: as CONSIGNEE,
    // and inside CONSIGNEE_BL, where consignee type 'O' replaces it with 'TO ORDER'.
    const QString consignee = QStringLiteral("COALESCE(NULLIF(O.ENDERECO_CONSIGNATARIO, ''), %1)")
                                  .arg(postalBlock(QStringLiteral("CS"), QStringLiteral("ENTIDADE_CS"),
                                                   QStringLiteral("PAIS_CS")));
    // The billing company's name, then on one line its address, district, city, state and postal
    // code. It fills %3, which is used for SHIPPER and again for SHIPPER_BL, where the order's
    // SHIPPER_BL text follows after a line break.
    const QString shipper = QStringLiteral(
        "concat(E.RAZAO_SOCIAL, CHR(13), E.ENDERECO, ', ', E.BAIRRO, ', ', E.CIDADE, ' - ', E.UF, ', ', E.CEP)");
    // The arg call fills %1 with the importer block (CL), %2 with the consignee, %3 with the
    // shipper, %4 with kShippedAmount and %5 with the notify block (CN). The two value subqueries
    // count only containers whose status is not C or D. FREIGHT and VALOR_SEGURO sum over all of
    // the invoice's containers, and ADV over all its advance movements, each defaulting to 0.
    // SOMA_TOTAL_FOB is null for FOB sales, since every term is null. TOTAL_CFR adds only lines
    // whose unit FOB value is 0 or null; other lines give a null term that SUM ignores.
    return QStringLiteral(
               "SELECT /*PRG# 8561*/ TMP.*,\n"
               "       (CASE WHEN ((TMP.TIPO_COMISSAO = 'G')OR(TMP.TIPO_COMISSAO = 'D')) THEN\n"
               "             ROUND((TMP.TOTAL_CFR - COALESCE(TMP.FREIGHT,0))*(TMP.PERCERT_COMAG/100),2)\n"
               "        ELSE 0\n"
               "        END) COMAG\n"
               "  FROM (\n"
               "SELECT I.ID_INVOICE,\n"
               "       I.NUMERO_INVOICE INVOICE,\n"
               "       O.DESCRICAO CONTRACT,\n"
               "       I.DEAD_LINE_DRAFT DEAD_LINE,\n"
               "       PO.DESCRICAO PORT_OF_LOADING,\n"
               "       PD.DESCRICAO PORT_OF_DISCHARGE,\n"
               "       COALESCE(NULLIF(O.ENDERECO_CLIENTE, ''), %1) IMPORTER,\n"
               "       %2 CONSIGNEE,\n"
               "       %3 SHIPPER,\n"
               "       concat(%3, CHR(13), O.SHIPPER_BL) SHIPPER_BL,\n"
               "       O.SHIPPING_MARKS,\n"
               "       concat(F.CODIGO_FORMA_PAGAMENTO, ' - ', F.DESCRICAO) FORMA_PAGTO,\n"
               "       IC.CODIGO_INCOTERMS COND_VENDA,\n"
               "       I.NUMERO_RESERVA RESERVA,\n"
               "       CT.DESCRICAO AGENCIA,\n"
               "       COALESCE((SELECT SUM(T.VALOR)\n"
               "                   FROM TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO T\n"
               "                  WHERE T.ADIANTAMENTO = 1\n"
               "                    AND T.ID_INVOICE   = I.ID_INVOICE),0) ADV,\n"
               "       COALESCE((SELECT SUM(C.FRETE_COMPANHIA)\n"
               "                   FROM TARVO_VEN.CONTAINER C\n"
               "                  WHERE C.ID_INVOICE = I.ID_INVOICE),0) FREIGHT,\n"
               "       I.NOME_NAVIO NAVIO,\n"
               "       IC.CODIGO_INCOTERMS,\n"
               "       (SELECT SUM(CASE WHEN IC.CODIGO_INCOTERMS = 'FOB' THEN NULL\n"
               "                        ELSE ROUND(%4 * CP.VALOR_UNITARIO_FOB, 2) END)\n"
               "          FROM TARVO_VEN.CONTAINER_PRODUTO CP\n"
               "          JOIN TARVO_VEN.CONTAINER C ON CP.ID_CONTAINER = C.ID_CONTAINER\n"
               "          JOIN TARVO_VEN.PRODUTO P ON CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
               "         WHERE C.SITUACAO NOT IN ('C','D')\n"
               "           AND C.ID_INVOICE = I.ID_INVOICE) SOMA_TOTAL_FOB,\n"
               "       (SELECT SUM(ROUND(ROUND(%4 * CASE WHEN COALESCE(CP.VALOR_UNITARIO_FOB,0) = 0\n"
               "                                         THEN CP.VALOR END, 2), 2))\n"
               "          FROM TARVO_VEN.CONTAINER_PRODUTO CP\n"
               "          JOIN TARVO_VEN.CONTAINER C ON CP.ID_CONTAINER = C.ID_CONTAINER\n"
               "          JOIN TARVO_VEN.PRODUTO P ON CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
               "         WHERE C.SITUACAO NOT IN ('C','D')\n"
               "           AND C.ID_INVOICE = I.ID_INVOICE) TOTAL_CFR,\n"
               "       COALESCE((SELECT SUM(C.VALOR_SEGURO)\n"
               "                   FROM TARVO_VEN.CONTAINER C\n"
               "                  WHERE C.ID_INVOICE = I.ID_INVOICE),0) VALOR_SEGURO,\n"
               "       I.TIPO_COMISSAO TIPO_COMISSAO,\n"
               "       CASE WHEN (COALESCE(I.PERCENTUAL_COMISSAO,0) > 0) THEN\n"
               "          I.PERCENTUAL_COMISSAO\n"
               "       ELSE\n"
               "          COALESCE(O.PERCENTUAL_COMISSAO,0)\n"
               "       END PERCERT_COMAG,\n"
               "       I.DADOS_BANCO_COMISSAO BANCO_EXTERIOR,\n"
               "       PKG_CONTAINER.MARCA_CONTAINER(I.ID_INVOICE) MARCA_HC,\n"
               "       CASE WHEN O.TIPO_CONSIGNATARIO = 'O' THEN 'TO ORDER' ELSE %2 END CONSIGNEE_BL,\n"
               "       COALESCE(NULLIF(O.ENDERECO_NOTIFICADO, ''), %5) NOTIFY,\n"
               "       I.OBSERVACAO OBSERVACAO_INVOICE,\n"
               "       CASE WHEN O.TIPO_COMISSAO = 'G' THEN concat('Conta Gráfica - ', RE.RAZAO_SOCIAL)\n"
               "            ELSE ' ' END DADOS_COMISSAO_1,\n"
               "       CASE WHEN O.TIPO_COMISSAO = 'G' THEN O.DADOS_BANCO ELSE ' ' END DADOS_COMISSAO_2\n"
               "  FROM TARVO_VEN.INVOICE I\n"
               "  JOIN TARVO_VEN.ORDEM_VENDA O ON I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA\n"
               "  JOIN TARVO_FIS.EMPRESA E ON I.CODIGO_EMPRESA_FATURAMENTO = E.CODIGO_EMPRESA\n"
               "  LEFT JOIN TARVO_VEN.PORTO PO ON I.PORTO_ORIGEM = PO.SEQUENCIAL_PORTO\n"
               "  LEFT JOIN TARVO_VEN.PORTO PD ON I.PORTO_DESTINO = PD.SEQUENCIAL_PORTO\n"
               "  LEFT JOIN TARVO_VEN.COMPANHIA_TRANSPORTE CT ON I.ID_COMPANHIA_TRANSPORTE = CT.ID_COMPANHIA_TRANSPORTE\n"
               "  LEFT JOIN TARVO_FIN.CLIENTE CL ON O.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"
               "  LEFT JOIN TARVO_FIN.CLIENTE CS ON O.CODIGO_CONSIGNATARIO = CS.CODIGO_CLIENTE\n"
               "  LEFT JOIN TARVO_FIN.CLIENTE CN ON O.CODIGO_NOTIFICADO = CN.CODIGO_CLIENTE\n"
               "  LEFT JOIN TARVO_VEN.ENTIDADE ENTIDADE_CL ON CL.ID_ENTIDADE = ENTIDADE_CL.ID_ENTIDADE\n"
               "  LEFT JOIN TARVO_VEN.ENTIDADE ENTIDADE_CS ON CS.ID_ENTIDADE = ENTIDADE_CS.ID_ENTIDADE\n"
               "  LEFT JOIN TARVO_VEN.ENTIDADE ENTIDADE_CN ON CN.ID_ENTIDADE = ENTIDADE_CN.ID_ENTIDADE\n"
               "  LEFT JOIN TARVO_FIS.PAIS PAIS_CL ON ENTIDADE_CL.ID_PAIS = PAIS_CL.ID_PAIS\n"
               "  LEFT JOIN TARVO_FIS.PAIS PAIS_CS ON ENTIDADE_CS.ID_PAIS = PAIS_CS.ID_PAIS\n"
               "  LEFT JOIN TARVO_FIS.PAIS PAIS_CN ON ENTIDADE_CN.ID_PAIS = PAIS_CN.ID_PAIS\n"
               "  LEFT JOIN TARVO_VEN.INCOTERMS IC ON O.ID_INCOTERMS = IC.ID_INCOTERMS\n"
               "  LEFT JOIN TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO F\n"
               "         ON O.ID_FORMA_PAGAMENTO_EXPORTACAO = F.ID_FORMA_PAGAMENTO_EXPORTACAO\n"
               "  LEFT JOIN TARVO_FIN.BANCO B ON O.CODIGO_BANCO = B.CODIGO_BANCO\n"
               "  LEFT JOIN TARVO_FIN.REPRESENTANTE RE ON O.CODIGO_AGENTE = RE.CODIGO_REPRESENTANTE\n"
               "  LEFT JOIN TARVO_FIS.PAIS PAIS ON O.PAIS_DESTINO = PAIS.ID_PAIS\n"
               " WHERE I.ID_INVOICE = :ID_INVOICE\n"
               "   AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA) TMP")
        .arg(postalBlock(QStringLiteral("CL"), QStringLiteral("ENTIDADE_CL"), QStringLiteral("PAIS_CL")),
             consignee, shipper, QString::fromLatin1(kShippedAmount),
             postalBlock(QStringLiteral("CN"), QStringLiteral("ENTIDADE_CN"), QStringLiteral("PAIS_CN")));
}

// Returns the goods lines of the invoice's active containers (status not C or D), one per product
// code and price per thousand. The innermost query groups container products by code, shown
// description and CP.VALOR × 1000. Each amount comes first from the order item, then from the
// container product's shipped figure, then from the ordered quantity when the unit type matches,
// else 0. TOTAL_PESO_LIQUIDO is a window sum over those groups, so every row carries the net
// weight of the whole invoice.
QString produtosInvoice()
{
    // VALOR_TOTAL_FOB takes the freight per thousand weight units off the price per thousand and
    // scales the result by the line's weight. With VALOR 4000, :FRETE 2000 and an invoice net
    // weight of 10000, freight is 200 per thousand, so a line of 2500 gives (4000 − 200) × 2500 /
    // 1000 = 9500.00. A zero or null total weight or line weight is taken as 1, and :INCOTERMS
    // 'FOB' makes the column null. The outer level merges groups that differ only in description,
    // keeping the greatest description, and drops products whose quantities sum to 0.
    return QStringLiteral(
        "SELECT /*PRG #8561*/\n"
        "       CODIGO_PRODUTO,\n"
        "       max(DESCRICAO_PRODUTO) DESCRICAO_PRODUTO,\n"
        "       sum(QUANTIDADE) QUANTIDADE,\n"
        "       sum(PESO) PESO,\n"
        "       sum(PESO_BRUTO) PESO_BRUTO,\n"
        "       VALOR,\n"
        "       sum(VALOR_TOTAL) VALOR_TOTAL,\n"
        "       sum(VALOR_TOTAL_FOB) VALOR_TOTAL_FOB\n"
        "  FROM (\n"
        "        SELECT CODIGO_PRODUTO,\n"
        "               DESCRICAO_PRODUTO,\n"
        "               QUANTIDADE,\n"
        "               PESO,\n"
        "               PESO_BRUTO,\n"
        "               VALOR,\n"
        "               VALOR_TOTAL,\n"
        "               ROUND(CASE WHEN CAST(:INCOTERMS AS text) = 'FOB' THEN NULL\n"
        "                          ELSE ((VALOR - ((CAST(:FRETE AS numeric)\n"
        "                                 / CASE WHEN COALESCE(TOTAL_PESO_LIQUIDO,0) = 0 THEN 1 ELSE TOTAL_PESO_LIQUIDO END)\n"
        "                                 * 1000))\n"
        "                                * CASE WHEN COALESCE(PESO,0) = 0 THEN 1 ELSE PESO END) / 1000\n"
        "                     END, 2) VALOR_TOTAL_FOB\n"
        "          FROM (\n"
        "                SELECT\n"
        "                       P.CODIGO_PRODUTO,\n"
        "                       COALESCE(NULLIF(CP.DESCRICAO_CLIENTE, ''), P.DESCRICAO) DESCRICAO_PRODUTO,\n"
        "                       SUM(COALESCE(IP.QUANTIDADE_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO,\n"
        "                                    CASE WHEN CP.TIPO_UNIDADE = 'U' THEN CP.QUANTIDADE ELSE 0 END)) QUANTIDADE,\n"
        "                       SUM(COALESCE(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO,\n"
        "                                    CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.QUANTIDADE ELSE 0 END)) PESO,\n"
        "                       SUM(COALESCE(IP.QUANTIDADE_PESO_BRUTO, CP.PESO_BRUTO_EXPEDIDO,\n"
        "                                    CASE WHEN CP.TIPO_UNIDADE = 'P' THEN COALESCE(CP.PESO_EXPEDIDO, CP.QUANTIDADE)\n"
        "                                         ELSE 0 END)) PESO_BRUTO,\n"
        "                       (CP.VALOR * 1000) VALOR,\n"
        "                       SUM(ROUND((COALESCE(CASE WHEN CP.TIPO_UNIDADE = 'P'\n"
        "                                                THEN COALESCE(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO)\n"
        "                                                ELSE COALESCE(IP.QUANTIDADE_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO) END,\n"
        "                                           CP.QUANTIDADE) * CP.VALOR),2)) VALOR_TOTAL,\n"
        "                       SUM(SUM(COALESCE(IP.QUANTIDADE_PESO, CP.PESO_EXPEDIDO,\n"
        "                                        CASE WHEN CP.TIPO_UNIDADE = 'P' THEN CP.QUANTIDADE ELSE 0 END))) OVER()\n"
        "                           TOTAL_PESO_LIQUIDO\n"
        "                  FROM TARVO_VEN.CONTAINER_PRODUTO CP\n"
        "                  JOIN TARVO_VEN.CONTAINER C ON CP.ID_CONTAINER = C.ID_CONTAINER\n"
        "                  JOIN TARVO_VEN.PRODUTO P ON CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "                  LEFT JOIN TARVO_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = P.ID_EMBALAGEM\n"
        "                  LEFT JOIN TARVO_VEN.ITEM_PEDIDO IP ON CP.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
        "                 WHERE C.SITUACAO NOT IN ('C','D')\n"
        "                   AND C.ID_INVOICE = :ID_INVOICE\n"
        "                 GROUP BY P.CODIGO_PRODUTO, COALESCE(NULLIF(CP.DESCRICAO_CLIENTE, ''), P.DESCRICAO),\n"
        "                         (CP.VALOR * 1000)\n"
        "               ) ITENS\n"
        "       ) PRODUTOS\n"
        "GROUP BY CODIGO_PRODUTO, VALOR\n"
        "HAVING SUM(QUANTIDADE)<>0\n"
        "ORDER BY CODIGO_PRODUTO, DESCRICAO_PRODUTO");
}

// Returns one row per container of :ID_INVOICE whose status is not C or D, in ascending id order,
// so the window's first row is the lowest id. NF is cut to 100 characters and is null when the
// container has no order. DESC_SITUACAO turns the order's status letter into the label the window
// compares, and is null for other letters or when there is no order.
QString container()
{
    // Formats a start/final date pair as text. When the final date is later, the result is 'start
    // - final' in DD/MM/YYYY. A null final date falls back to the start through COALESCE, so the
    // start prints alone. A null start makes the comparison null and the column null.
    auto range = [](const char *first, const char *last, const char *alias) {
        return QStringLiteral("CASE\n"
                              "   WHEN COALESCE(C.%2, C.%1) > C.%1 THEN\n"
                              "    to_char(C.%1, 'DD/MM/YYYY') || ' - ' || to_char(C.%2, 'DD/MM/YYYY')\n"
                              "   ELSE\n"
                              "    to_char(C.%1, 'DD/MM/YYYY')\n"
                              " END %3\n")
            .arg(QLatin1String(first), QLatin1String(last), QLatin1String(alias));
    };
    return QStringLiteral("SELECT /*PRG# 8561*/\n"
                          " C.ID_CONTAINER\n"
                          ",C.NUMERO_CONTAINER\n"
                          ",C.LACRE\n"
                          ",C.LACRE_SIF\n"
                          ",CASE WHEN C.SEQUENCIAL_PEDIDO IS NULL THEN NULL\n"
                          "      ELSE SUBSTR(TARVO_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100) END NF\n"
                          ",PKG_CONTAINER.CERTIFICADO_CONTAINER(C.ID_CONTAINER) HC\n"
                          ",")
        + range("DATA_ABATE", "DATA_ABATE_FINAL", "DATA_ABATE") + u','
        + range("DATA_PRODUCAO", "DATA_PRODUCAO_FINAL", "DATA_PRODUCAO") + u','
        + range("DATA_VALIDADE", "DATA_VALIDADE_FINAL", "DATA_VALIDADE")
        + QStringLiteral(",COALESCE(C.VALOR_SEGURO, 0) VALOR_SEGURO\n"
                         ",C.FRETE_COMPANHIA FREIGHT\n"
                         ",P.SEQUENCIAL_PEDIDO\n"
                         ",CASE P.SITUACAO WHEN 'A' THEN 'Aprovado'\n"
                         "                 WHEN 'F' THEN 'Faturado'\n"
                         "                 WHEN 'C' THEN 'Cancelado'\n"
                         "                 WHEN 'E' THEN 'Pendente' END DESC_SITUACAO\n"
                         "  FROM TARVO_VEN.CONTAINER C\n"
                         "  LEFT JOIN TARVO_VEN.PEDIDO P ON C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                         " WHERE C.ID_INVOICE        = :ID_INVOICE\n"
                         "   AND C.SITUACAO NOT IN ('C', 'D')\n"
                         " ORDER BY C.ID_CONTAINER");
}

// Returns one row per container product of the invoice within :codigo_empresa; the joins are
// inner, so a container without products yields no row. Each row's total is its shipped weight for
// unit type 'P', else its shipped quantity, or the ordered quantity when neither is set, times the
// unit value, rounded. The outer query adds total_invoice, the sum over all rows, and ballanced,
// that sum less the advances. For example, rows of 600 and 400 with 250 advanced give
// total_invoice 1000 and ballanced 750 on each row.
QString relatorioShippingDetails()
{
    // The final order refers to the IDContainer alias as v.idcontainer; unquoted identifiers are
    // matched without regard to case.
    return QStringLiteral(
        "select v.*,\n"
        "       sum(v.total) over() total_invoice,\n"
        "       round(((sum(v.total) over()) - v.Advanced),2) ballanced\n"
        "from (\n"
        "      Select  imp.razao_social Importer,\n"
        "              cons.razao_social Consignee,\n"
        "              ind.cifra Moeda,\n"
        "              p.descricao Destination,\n"
        "              po.descricao PortOfDestination,\n"
        "              con.numero_container NumContainer,\n"
        "              con.id_container IDContainer,\n"
        "              emp.razao_social RazaoSocial,\n"
        "              i.numero_invoice Invoice,\n"
        "              i.nome_navio Vessel,\n"
        "              i.data_expectativa_saida ETD,\n"
        "              i.data_expectativa_chegada ETA,\n"
        "              i.id_invoice,\n"
        "              i.dead_line_draft,\n"
        "              ov.descricao Contract,\n"
        "              pro.codigo_produto Code,\n"
        "              coalesce(nullif(conp.descricao_cliente, ''), pro.descricao) Product,\n"
        "              conp.peso_expedido NetWeight,\n"
        "              conp.Peso_Bruto_Expedido GrossWeight,\n"
        "              conp.valor * 1000 UnitPrice ,\n"
        "              ov.shipping_marks ShippingMarks,\n"
        "              ov.id_ordem_venda,\n"
        "              coalesce((select sum(t.valor)\n"
        "                     from tarvo_fin.movimento_contrato_cambio t\n"
        "                    where t.id_invoice = i.id_invoice\n"
        "                      and t.adiantamento = 1),0) Advanced,\n"
        "             round((coalesce(case when conp.tipo_unidade = 'P' then conp.peso_expedido\n"
        "                                  else conp.quantidade_expedido end, conp.quantidade) * conp.valor),2) total,\n"
        "             conp.quantidade_expedido cartons\n"
        "       from tarvo_ven.ordem_venda ov\n"
        "       join tarvo_fin.indice ind on ov.codigo_moeda = ind.codigo_indice\n"
        "       join tarvo_fis.empresa emp on emp.codigo_empresa = ov.codigo_empresa\n"
        "       join tarvo_ven.invoice i on ov.id_ordem_venda = i.id_ordem_venda\n"
        "       join tarvo_ven.container con on con.id_invoice = i.id_invoice\n"
        "       join tarvo_ven.container_produto conp on con.id_container = conp.id_container\n"
        "       join tarvo_ven.produto pro on conp.sequencial_produto = pro.sequencial_produto\n"
        "       left join tarvo_fis.pais p on ov.pais_destino = p.id_pais\n"
        "       left join tarvo_ven.porto po on i.porto_destino = po.sequencial_porto\n"
        "       left join tarvo_fin.cliente cons on ov.codigo_consignatario = cons.codigo_cliente\n"
        "       left join tarvo_fin.cliente imp on ov.codigo_cliente = imp.codigo_cliente\n"
        "      where i.id_invoice            = :id_invoice\n"
        "        and ov.codigo_empresa       = :codigo_empresa\n"
        "   ) v\n"
        " order by v.id_invoice,v.idcontainer,v.code");
}

QString atualizaDatas()
{
    // Calls the package procedure for one order number. The window runs it with execSql only when
    // the first container of an invoiced order lacks production and validity dates, then reopens
    // the container statement to read its rows again.
    return QStringLiteral("CALL PKG_PEDIDO.ATUALIZA_DATAS_PROD_CONTAINER(:sequencial_pedido)");
}

QString invoiceSearchPrefix()
{
    // Ends with 'o.codigo_empresa = ', so the caller must append the company code; the window
    // appends the selected code as an integer. The quoted names become the search's column
    // headings, and the invoice and order are joined in the WHERE clause.
    return QStringLiteral("SELECT /*RB# 365*/ i.numero_invoice \"Número Invoice\", i.Id_Ordem_Venda \"Ordem de Venda\", "
                          "o.descricao \"Contrato\"  FROM tarvo_ven.invoice i,       tarvo_ven.ordem_venda o WHERE "
                          "i.Id_Ordem_Venda = o.Id_Ordem_Venda  AND o.codigo_empresa = ");
}

QString invoiceOfCompanyCondition(long long codigoEmpresa)
{
    // arg(long long) writes the code as a plain decimal integer, so 12 yields 'where
    // o.codigo_empresa = 12)'. The window passes this condition to its invoice lookup, so an
    // invoice number is resolved only among that company's orders.
    return QStringLiteral("id_ordem_venda in (select o.id_ordem_venda from tarvo_ven.ordem_venda o "
                          "where o.codigo_empresa = %1)")
        .arg(codigoEmpresa);
}

} // namespace reports::statements
