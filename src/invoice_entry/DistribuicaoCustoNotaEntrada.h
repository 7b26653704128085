#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// The financial distribution of an incoming invoice (KORVA_MAT.NOTA_ENTRADA_CUSTO)
// and the checks of the items' own split by cost object, without a window.
namespace korva::nota_entrada {

// Q_DistribuicaoCusto (parameter SEQUENCIAL_NOTA_ENTRADA) with its update
// object: rows typed here are inserted whole; a change writes object,
// commitment, account and value; a delete removes by key.
void PreparaDistribuicaoCusto(platform::db::Query& Q_DistribuicaoCusto, platform::db::UpdateSQL& Upd);
// Q_Total_Custo: VALOR_DISTRIBUIDO and A_DISTRIBUIR (parameter SEQUENCIAL_NOTA_ENTRADA).
QString SQLTotalCusto();

struct TotaisDistribuicao {
    platform::Decimal distribuido;
    platform::Decimal aDistribuir;
};
TotaisDistribuicao LeTotaisDistribuicao(const QVariant& Nota);

// Whether the configured start of the cost system (Data_Sistema_Custo_NE)
// covers an entry date: both set and the start on or before it.
bool DistribuicaoEmUso(const QVariant& DataSistema, const QVariant& DataEntrada);

// Refusal texts of the commands; empty: allowed. Each is checked in the
// order the command asks for it.
QString RecusaDataSistemaCusto(const QVariant& DataSistema, const QVariant& DataEntrada);
QString RecusaNovaDistribuicao(const TotaisDistribuicao& Totais);
// Changing a row that came from the item split.
QString RecusaAlteracaoOrigemItem(const QVariant& Nota, const QVariant& CodigoEmpenho, const QString& Origem);
// The user's right to change (Exclusao false) or delete a row, and, when
// payments need approval, to do so on an invoice whose titles are approved
// or visaed. Every title of the invoice is looked at.
QString RecusaPermissaoDistribuicao(const QVariant& Nota, const QString& Usuario, bool Exclusao);

// What an account asks of the cost object of a row (verifica_conta_contabil).
struct RegraContaObjeto {
    bool encontrada = false;
    int possuiCentroCusto = 0;
    int objetosVinculados = 0;
    QVariant objetoUnico;  // the object when exactly one is linked
    QString descricaoObjetoUnico;
    QVariant codigoContaContabil;
    // The object edit is locked: one linked object forced, or the account takes none.
    bool objetoTravado = false;
    // The object is replaced: by the single linked one, or cleared.
    std::optional<QVariant> objetoImposto;
};
RegraContaObjeto RegraDaConta(const QVariant& CodigoEmpenho, const QVariant& Empresa);

// The row checks made before a distribution row is stored; the refusal
// text, empty when the row passes. Unificado: the chart of accounts is the
// commitment list. A typed account (CONTA) that passes gives its key in
// CodigoContaContabil.
QString RecusaLinhaDistribuicao(const platform::db::DataSet& Linha, const QVariant& Empresa, const QString& Usuario,
                                bool Unificado, QVariant* CodigoContaContabil = nullptr);

// The header's default commitment and cost object (tab "Contábil"): the
// refusal on leaving each code, empty when it passes. A code without a row
// passes for the commitment, not for the cost object.
QString RecusaEmpenhoCabecalho(const QString& Codigo, bool Unificado);
QString RecusaObjetoCustoCabecalho(const QString& Codigo);

// Height of the distribution group: with rows, room for up to 10 of them
// under the grid's header between the top and bottom panels; without rows, a
// share of the tab (a third when the offsets group is shown, else half).
// Never below 115 pixels.
struct MedidasGrupoCusto {
    int alturaAba = 0;
    bool compensadosVisiveis = false;
    int linhas = 0;
    int cabecalhoGrade = 0;
    int painelSuperior = 0;
    int painelInferior = 0;
    int linhaGrupo = 0;
    int linhaDados = 0;
};
int AlturaGrupoCusto(const MedidasGrupoCusto& Medidas);

// --- item split -------------------------------------------------------------------

// One item as its split is checked.
struct ItemRateio {
    QString codigoMaterial;
    platform::Decimal valorTotal;
    platform::Decimal descontoNota;
    platform::Decimal valorFrete;
    platform::Decimal despesasAcessorias;
    platform::Decimal valorIcmsStRetido;
    platform::Decimal valorIcmsSt;
    platform::Decimal rateio;  // sum of its cost-object rows
};

// The item's amount that its split must match, formatted as compared
// ("##,###,###,##0.00"), empty for an item of total 0. The header's discount
// is taken off only when the header has both a discount and goods or
// services; ComST adds the withheld ST of items without ST of their own.
QString TextoValorItemRateio(const ItemRateio& Item, bool DescontoNoCabecalho, bool ComST);
QString TextoRateio(const platform::Decimal& Valor);

// Materials of the invoice's items whose split differs from their amount
// (items whose category asks for a split by item, or of direct application).
QStringList ItensDivergentesRateio(const QVariant& Nota, bool DescontoNoCabecalho);

// The message of the title-time check, empty when nothing diverges.
QString MensagemDivergenciaRateio(const QStringList& Materiais);

// The item-form check of one item (true: it may be stored).
struct ResultadoRateioItem {
    bool aceito = true;
    QString aviso;  // warning shown, if any
    QString erro;   // error shown, if any
};
struct ContextoRateioItem {
    bool descontoNoCabecalho = false;
    bool dialogoXmlNaTela = false;
    bool notaImportadaXml = false;
    int exigeOsAplicacaoDireta = 0;
    QString situacao;
};
ResultadoRateioItem VerificaRateioDoItem(const platform::db::DataSet& Item, const ContextoRateioItem& Contexto);

}  // namespace korva::nota_entrada
