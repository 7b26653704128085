#pragma once

#include <QString>
#include <QStringList>

// Statements of the customers' expedition file.
namespace korva::edoc::expedicao {

// The customer's choice and layout (:ID_ENTIDADE).
QString SQLClienteExpedicao();
// The layout's ATIVO, EXPEDICAO and FORMATO (:ID_LAYOUT).
QString SQLVerificaLayout();
// The layout's fields in ORDEM: CAMPO, DESCRICAO (of the catalogue), FORMATO (:ID_LAYOUT).
QString SQLLayoutCampos();
// The recipient's invoicing addresses, each once (:ID_ENTIDADE).
QString SQLEmailsFaturamento();
// The company's mail text of process 7 and its sender (:CODIGO_EMPRESA).
QString SQLAutoTextoExpedicao();
// The columns the expedition data view has.
QString SQLColunasDaVisao();

struct CampoConsulta {
    QString campo;      // the catalogue's CAMPO
    QString descricao;  // its output name
};

// The data query of one invoice (:ID_NOTA_FISCAL): one column per field, in
// order, each a column of the view (compared without case against
// ColunasDaVisao) named by its description as a quoted identifier. Raises
// naming the field when the view has no such column.
QString SQLDadosExpedicao(const QList<CampoConsulta>& campos, const QStringList& colunasDaVisao);

}  // namespace korva::edoc::expedicao
