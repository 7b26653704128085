#pragma once

#include "src/settlement/RegrasIdentificacaoTitulo.h"

#include <QDate>
#include <QString>

#include "platform/db/Query.h"

#include <array>
#include <memory>
#include <optional>

// What the titles of a credit identification read and write.
namespace korva::liquidacao::credito::sql {

// The company of the credit's bank account, and its account's currency index.
struct ContaDoCredito {
    qint64 empresa = 0;
    std::optional<qint64> indice;
};
ContaDoCredito ContaDoCreditoIndefinido(qint64 credito);

// NVL(situacao_aprovacao, 'A') of the open title of that key in the company;
// 'A' when none.
QString SituacaoAprovacaoTitulo(qint64 chave, qint64 empresa);

// The receipt flags of the company's financial parameters; none: no row.
std::optional<ParametrosRecebimento> ParametrosRecebimentoDaEmpresa(qint64 empresa);

// The open title of a company the login may use, valued at the date.
struct TituloEscolhido {
    qint64 titulo = 0, cliente = 0;
    std::optional<qint64> empresaLocal;
    std::optional<platform::Decimal> cotacao;  // title currency into the account's at the date; none: unknown
    TituloAValorar valores;
};
std::optional<TituloEscolhido> TituloEscolhidoNaData(qint64 chave, const QDate& data,
                                                     const std::optional<qint64>& indiceConta);

// A title's receipt on the credit's movement and its link row, in one
// transaction: the title moved to the credit's company first when asked,
// and its currency row when asked. The receipt's key.
struct RecebimentoIdentificado {
    qint64 credito = 0, movimento = 0, titulo = 0;
    std::optional<qint64> tipoBaixa, moeda, empresaLocalNova;
    std::array<std::optional<qint64>, 4> contas;  // surcharges 1, 2, discounts 1, 2
    std::optional<platform::Decimal> cotacao;
    bool gravaMoeda = false;
    // The link row too (the receipt alone when the caller links it).
    bool vinculo = true;
    QDate data;
    ValoresRecebimento valores;
};
qint64 GravaRecebimentoIdentificado(const RecebimentoIdentificado& r);

// Holds the credit and the title (or cheque) until the caller's transaction
// ends and refuses, raising, what another clerk's identification made stale:
// a reversed credit, one whose identified net with `liquido` would pass its
// value, a title or cheque settled meanwhile, a gross above what is still
// open of it (pkg_credito_identificado.confere_identificacao).
void ConfereIdentificacao(qint64 credito, const platform::Decimal& liquido, const std::optional<qint64>& titulo,
                          const std::optional<qint64>& cheque, const platform::Decimal& bruto,
                          const std::optional<qint64>& moedaRecebimento);

// What a new row of the titles list shows of the title, in columns named as
// the list's; today's open value in the account's currency as the others.
std::unique_ptr<platform::db::Query> TituloNaLinha(qint64 titulo, const std::optional<qint64>& indiceConta);

// korva.config_korva asks for the currency row of every received title.
bool ContaMoedaInternacional();
// The credit's movement came from a payment-order item and the company's
// export parameters control the orders financially.
bool UtilizaControleFinanceiroOrdem(qint64 credito, qint64 empresa);

// The title's instruction 1 went out in a remittance.
bool TituloRegistradoBanco(qint64 titulo);
// The database's automatic withdrawal instruction of the title.
void GeraInstrucaoRetiradaAuto(qint64 titulo);

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

// The title lookup of the titles tab: open titles of authorised invoices,
// word search on the title number. :cliente (a number, or NULL for no
// filter) keeps titles whose client or assignor it is, whose client shares
// its root, or whose assignor is in its network.
QString TextoPesquisaTitulosCredito();

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

// The open title of a company the login may use that the search text names:
// by key (a number), by title number as typed, or by bar code (the bank's
// number taken out of it by the bank's position and length, then the whole
// code). The first one; none when no title matches.
std::optional<qint64> TituloPeloCriterio(CriterioTitulo criterio, const QString& texto);

}  // namespace korva::liquidacao::credito::sql

namespace korva::liquidacao::credito::sql {

// The ledger accounts of a receipt's surcharges 1 and 2 and discounts 1 and
// 2: the company's default account of each amount that is not 0 (none for
// 0). An account with children, or inactive, or not of the company or of a
// company whose branch it is, is refused with its message.
struct ContasRecebimento {
    std::array<std::optional<qint64>, 4> contas;
    QString recusa;  // empty: accepted
};
ContasRecebimento ContasDoRecebimento(qint64 empresa, const ValoresRecebimento& valores);

// The account keys of the four account numbers a dialog holds (surcharges 1,
// 2, discounts 1, 2): an empty or zero number gives none; a number that is
// not a leaf, is inactive or is not of the company (or of the company whose
// branch it is) is refused with its message. A number is bound, never pasted.
ContasRecebimento CodigosDasContas(qint64 empresa, const std::array<QString, 4>& numeros);

}  // namespace korva::liquidacao::credito::sql
