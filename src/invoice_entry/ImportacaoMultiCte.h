#pragma once

#include "src/invoice_entry/ImportadorDocumentoRecebido.h"
#include "src/invoice_entry/PesquisaNotaEntrada.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <exception>

// The Multi CT-e tab: CT-e documents stored by the integration, imported one
// at a time without showing the import window. Every refusal and error goes
// into the document's error column, which survives a rolled-back invoice.
namespace korva::nota_entrada {

// The listing of the tab (marker "/*FILTRO*/" in both selections).
QString SQLMultiCte();
// The columns the search box searches on this tab, in the order of CampoPesquisa.
const ColunasPesquisa& ColunasPesquisaMultiCte();
// The integration's parameters of :CODIGO_EMPRESA or of its head company.
QString SQLParametroMultiCte();

inline constexpr char kTipoComplementar[] = "MULTICTE COMPLEMENTAR";

// The row being imported.
struct LinhaMultiCte {
    QString tipo;  // "MultiCTe" or "MultiCTe Complementar"
    QVariant protocolo;
    QString chave;
    QDateTime dataEmissao;
    QVariant xml;  // null when the integration stored none
};

// Writes (or clears, for an empty text) the row's error column at once,
// outside any transaction of the import.
void GravaLogErroMultiCTE(const QString& Tipo, const QVariant& Protocolo, const QString& Texto);
// The error of a failure that reached the application during the row's
// import, written into the row.
void NotificarErroMultiCTE(const LinhaMultiCte& Linha, const std::exception& E);

// Steps of the import button for one row, inside the exception guard: every
// refusal or error ends in the row's error column; nothing is shown.
void ImportaLinhaMultiCte(const LinhaMultiCte& Linha, qint64 Empresa, ImportadorDocumentoRecebido& Importador);

}  // namespace korva::nota_entrada
