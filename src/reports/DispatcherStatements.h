#pragma once

#include <QString>

// The export dispatcher window's statements, as sent to the ERP's database. Program
// tags follow the first keyword; parameters are named as the window binds them.
namespace reports::statements {

QString empresa();                // Q_Empresa: the companies the user may see
QString invoice();                // Q_Invoice: :ID_INVOICE, :CODIGO_EMPRESA
QString produtosInvoice();        // Q_ProdutosInvoice: :INCOTERMS, :FRETE, :ID_INVOICE
QString container();              // Q_Container: :ID_INVOICE
QString relatorioShippingDetails(); // Q_RelatorioShippingDetails: :id_invoice, :codigo_empresa
QString atualizaDatas();          // Q_Atualiza_Datas: :sequencial_pedido
// The invoice search, followed directly by the company code as text.
QString invoiceSearchPrefix();
// The invoice lookup's condition: invoices whose order belongs to the company.
QString invoiceOfCompanyCondition(long long codigoEmpresa);

} // namespace reports::statements
