#pragma once

#include <QString>

// The statements of the supplier-credit windows. Every value is bound; the
// situation blocks and the search criterion only choose among fixed texts.
namespace korva::pagamento::credito::sql {

// The credits of a period, supplier (0: all) and, through the optional
// blocks PENDENTE and IDENTIFICADO, situation; :chave other than 0 keeps one.
QString TextoListaCreditos();
// The list's statement (or the filtered one) summed per currency.
QString TextoResumo(const QString& sqlCreditos, const QString& criterio);
// The payments tied to :id_credito_pagar.
QString TextoPagamentos();
// The open title :sequencial_titulo_pagar as a new payment reads it at :data_base.
QString TextoTituloSelecionado();
// The first open title of the credit's company found by the criterion.
QString TextoPesquisaTitulo(int criterio);
// The title lookup offered on F3, for the credit's supplier, currency and company.
QString TextoLookupTitulos(qint64 fornecedor, qint64 indice, qint64 empresa);
// The company's write-off parameters: default account numbers, charge flags, permissions.
QString TextoParametros();
// The account :numero_conta of the company :codigo_empresa (or its head office).
QString TextoValidaConta();
// The lookup of accounts on the account edits, and an account's description.
QString TextoLookupContas();
QString TextoDescricaoConta();

}  // namespace korva::pagamento::credito::sql
