#pragma once

#include "platform/core/Decimal.h"
#include "src/settlement/RegrasIdentificacaoPorTitulo.h"
#include "src/settlement/SQLChequeIdentificado.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// What the identification by title or cheque reads and writes. Every value is
// bound; the texts keep the window's program mark.
namespace korva::liquidacao::credito::portitulo::sql {

// The marker where the exclusion of the chosen credits goes.
inline const QString kFiltro = QStringLiteral("/*FILTRO*/");

// Unidentified, unreversed credits with a settlement type, of one account
// (:sequencial_conta_corrente, 0: every account) and movement dates
// (:data_inicial, :data_final, both included). VALOR is what is left of the
// credit after its title receipts, cheques and returns, as the credit detail
// counts them.
QString TextoCreditosIndefinidos();
// What replaces the marker once credits are chosen: every credit in list 1
// of korva.clausula_in stays out.
QString CondicaoSemEscolhidos();

// The credits of list 1 with VALOR and VALOR_ABERTO (what is left of each),
// VALOR_CREDITO, TOTAL_VALOR_ABERTO and QTDE_REG, by VALOR_ABERTO ascending.
QString TextoCreditosEscolhidos();

// Removes from list 1 every key of list 2.
void RemoveEscolhidos();

// The open title (:sequencial_titulo_receber) shown and edited in the title
// dialog, at :data_base, with the editing columns starting empty.
QString TextoTitulo();
// The open cheque (:cheque) at :data_base, likewise.
QString TextoCheque();

// The open cheque of the company that the search names; none when no cheque
// matches (a key or number that is no number matches nothing).
std::optional<qint64> ChequeDaEmpresa(qint64 empresa, const credito::sql::PesquisaCheque& pesquisa);
// The cheque lookup: open cheques of :empresa with their open and updated
// values at :data_base.
QString TextoPesquisaCheques();
// The title lookup: open titles with a value.
QString TextoPesquisaTitulos();
// The account lookup of the filter: accounts of :empresa.
QString TextoPesquisaContas();

// One credit of a recording, in the order of the chosen credits.
struct CreditoDaGravacao {
    qint64 credito = 0, movimento = 0;
    std::optional<qint64> tipoBaixa;
    QDate data;
    platform::Decimal usado;
};

enum class Documento { Titulo, Cheque };

struct Gravacao {
    Documento documento = Documento::Titulo;
    qint64 chave = 0;  // the title or the cheque
    platform::Decimal liquido;
    Acrescimos totais;
    std::array<std::optional<qint64>, 4> contas;  // accruals 1, 2, discounts 1, 2
    std::vector<CreditoDaGravacao> creditos;
};

// The refusal, when there is one; else every credit's receipt (title) or
// movement (cheque) with its link, and each credit's identification date,
// in one transaction: a failure leaves nothing of it.
std::optional<QString> GravaIdentificacao(const Gravacao& g);

}  // namespace korva::liquidacao::credito::portitulo::sql
