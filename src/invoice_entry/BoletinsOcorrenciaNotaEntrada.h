#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class QToolButton;

namespace platform::ui {
class DBGrid;
class DBRadioGroup;
}  // namespace platform::ui

// The occurrence bulletins of a returned sale linked to its incoming invoice
// (group "Boletim Ocorrência"): the first fills customer, emission date and
// totals, later ones add their totals, removing one subtracts it; a return
// of a card-paid sale is refunded ("Regra Financeira").
namespace korva::nota_entrada {

// One bulletin's value: per product line weight ('KG' or no unit) or
// quantity times unit value, rounded to cents; its outgoing invoice's
// customer comes along. Empty when the bulletin has no such line.
struct TotalBoletim {
    bool encontrado = false;
    platform::Decimal totalProdutos;
    QVariant codigoCliente;
};
TotalBoletim CalculaTotalBoletim(const QVariant& IdBoletim);

// The bulletins linked to :SEQUENCIAL_NOTA_ENTRADA, as the group lists them.
QString SQLBoletinsDaNota();
// The invoice has a bulletin the group would list.
bool NotaPossuiBoletins(const QVariant& SequencialNota);

// Some bulletin of the invoice refers to a sales order collected by card.
bool BoletimPedidoVendaCartao(const QVariant& SequencialNota);

// Returns entered on or after INICIO_NOVA_DEV_FINANCEIRA choose their
// financial rule; never without the setting.
bool RegraFinanceiraVisivel(const QVariant& InicioNovaDevFinanceira, const QVariant& DataEntrada);

// The lookup of bulletins the invoice may take: not yet taken by an
// invoice, not 'R', of the company, of the invoice's customer or of its
// head office's tax number (parameters EMPRESA, CLIENTE, CGC).
QString SQLPesquisaBoletins();

class TGrupoBoletimOcorrencia {
public:
    struct Controles {
        QToolButton* adiciona;
        QToolButton* exclui;
        platform::ui::DBGrid* grade;
        QWidget* grupoRegraFinanceira;
        platform::ui::DBRadioGroup* regraFinanceira;
    };
    // What the group asks of the detail window.
    struct Detalhe {
        std::function<platform::db::Query&()> Cabecalho;
        // Saves the header and leaves it in edit state.
        std::function<void()> GravaCabecalho;
        // The partner code's exit.
        std::function<void()> SaiDoParceiro;
        // The chosen bulletin's id, Null when the lookup is cancelled.
        std::function<QVariant(const QString& Sql, const QVariant& Empresa, const QVariant& Cliente,
                               const QVariant& Cgc)>
            Pesquisa;
        // Value, total and weight of the invoice; the items read again.
        std::function<void()> AtualizaNota;
        // The products edit has the focus: it moves to the services edit.
        std::function<void()> SaiDosProdutos;
    };

    TGrupoBoletimOcorrencia(Detalhe detalhe, const Controles& controles);

    // The invoice's bulletins (the show of the detail).
    void Abre();
    // Carries a bulletin's total into the header.
    void PreencherDados(bool Adiciona, const QVariant& BO);
    void SpeedButton8Click();
    void SpeedButton9Click();
    // The financial rule editable, or fixed to "Reembolso" for a card-paid sale.
    void AjustaRegraFinanceira();
    // The invoice is shown: the rule is locked while a card-paid bulletin is
    // linked, and left as it was stored.
    void HabilitaRegraFinanceira();
    // Closing asks for a financial rule while bulletins are linked.
    void ValidaRegraFinanceira();

    // IMPRIME_NOTA_DEVOLUCAO 0: linking also marks the bulletin taken.
    bool v_atualiza_boletim = false;
    platform::db::Query Q_BO;
    platform::db::DataSource DS_BO{&Q_BO};

private:
    QVariant Chave() const;
    // Links the bulletin to the invoice (or unlinks it with Null).
    void Vincula(const QVariant& IdBoletim, bool Liga);

    Detalhe detalhe_;
    Controles controles_;
};

}  // namespace korva::nota_entrada
