#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The titles payable of an incoming invoice without a window: the list of
// its titles, the checks before one is added, the carrier's instalments,
// removing and unlinking titles and the link of offsets to the new title.
namespace korva::nota_entrada {

// Q_Titulo_Pagar (parameter SEQUENCIAL_NOTA_ENTRADA): the invoice's own
// titles, and the advances and contract titles it takes a part of (that
// part as VALOR_TITULO). Only deletes are written: the title by its key.
void PreparaTitulosNota(platform::db::Query& Q_Titulo_Pagar, platform::db::UpdateSQL& Upd_Titulo_Pagar);

// The withheld taxes of the invoice that make titles but have no title
// parameters for the company: the message listing them, empty when none.
QString RecusaImpostosRetidos(const QVariant& Nota, const QVariant& Empresa);

// What is left of the invoice for new titles once the advances and contract
// titles it took are counted, or the refusal.
struct SaldoParaTitulos {
    std::optional<platform::Decimal> restante;
    QString recusa;
};
SaldoParaTitulos RestanteParaTitulos(const QVariant& Nota, const platform::Decimal& ValorTotal);

// The withheld taxes the supplier's title does not pay.
platform::Decimal RetidoDaNota(const QVariant& Nota);

// The collection company of the new titles.
QVariant EmpresaLocalDoTitulo(const QVariant& EmpresaConexao, const QVariant& EmpresaNota, const QString& Usuario);

// Who the titles are owed to: the supplier, else a customer that is also a
// supplier entity; nullopt when the customer is not.
std::optional<QVariant> FavorecidoDoTitulo(const QVariant& Fornecedor, const QVariant& Cliente);

// The carrier's instalment plan for a freight invoice.
struct RegraParcela {
    int numero = 0;
    platform::Decimal percentual;
    int dias = 0;
};
struct PlanoTransportadora {
    bool geraAutomatico = false;
    QString criterioAprovacao;  // 'S': only the first instalment is born approved
    std::vector<RegraParcela> parcelas;
};
PlanoTransportadora PlanoDaTransportadora(const QVariant& Nota);

// The instalments' amounts: the withheld amount comes off once, the
// percentages apply to what is left (rounded half to even to cents) and the
// last instalment takes the rest.
std::vector<platform::Decimal> ValoresParcelas(const platform::Decimal& Restante, const platform::Decimal& Retido,
                                               const std::vector<RegraParcela>& Parcelas);

// The user (trimmed, upper case) may work with the title species.
bool EspeciePermitida(const QVariant& Especie, const QString& Usuario);

struct NotaParaTitulos {
    QVariant nota;
    QVariant empresa;
    QDate dataEntrada;
    QVariant numeroComplemento;
    QVariant favorecido;
    QVariant empresaLocal;
};

// Creates the carrier's instalments in one transaction (all or none), each
// with the invoice's distribution copied; returns the last one's key.
QVariant GeraTitulosTransportadora(const NotaParaTitulos& Nota, const PlanoTransportadora& Plano,
                                   const std::vector<platform::Decimal>& Valores);

// Every title of a carrier-instalment invoice goes: advances and contract
// titles are unlinked, the others deleted.
void ExcluiTitulosDaNota(const QVariant& Nota);

// An advance or contract title stops counting for the invoice.
void DesvinculaTitulo(const QVariant& Nota, const QVariant& Fornecedor, const QVariant& Titulo);

// The offsets of the invoice join the title just created: those picked now
// (key list 3) when InseriuCompensacao, else the receivables already offset
// when none carries this title yet. Nothing is linked to a title that does
// not exist (a manual title the user gave up).
void VinculaCompensacoes(const QVariant& Nota, const QVariant& Titulo, bool InseriuCompensacao);

// The titles' modify and delete after a scroll.
struct BotoesTitulo {
    bool modifica = false;
    bool exclui = false;
};
BotoesTitulo BotoesDoTitulo(bool TemLinha, bool ImpostoRetido, bool AprovacaoTituloPagar, int CreditoIcmsAtivo);

}  // namespace korva::nota_entrada
