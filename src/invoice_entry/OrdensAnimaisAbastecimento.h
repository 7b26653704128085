#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>

#include <functional>

class QToolButton;

namespace platform::ui {
class DBGrid;
}

namespace korva::nota_entrada {

// Cattle orders not yet linked to :SEQUENCIAL_NOTA_ENTRADA with a value
// above 0, newest first.
QString SQLPesquisaOrdemCompraAnimais();
// Refuelling orders of :CODIGO_FORNECEDOR neither cancelled nor covered by
// any invoice.
QString SQLPesquisaOrdemAbastecimento();

// Links the rows of refuelling order `codigo` that the lookup offered (of the
// supplier, not cancelled, not linked) to the invoice, in a transaction of
// its own; the rows that another invoice covers or that were cancelled keep
// what they have. Refused (registros::VinculoRecusado) when no row is left
// to link: another clerk linked the order meanwhile.
void VinculaOrdemAbastecimento(const QVariant& codigo, const QVariant& fornecedor, const QVariant& nota);
// The row leaves the invoice (a row another invoice covers by now stays).
void DesvinculaOrdemAbastecimento(const QVariant& idAbastecimento, const QVariant& nota);

// The groups "Ordem Compra Animais" and "Ordem Abastecimento" of the
// incoming-invoice detail: the orders an invoice pays, each link written the
// moment it is added or removed.
class GrupoOrdensAnimaisAbastecimento {
public:
    struct Controles {
        QToolButton* adicionaOc;
        QToolButton* excluiOc;
        platform::ui::DBGrid* gradeOc;
        QToolButton* adicionaAbastecimento;
        QToolButton* excluiAbastecimento;
        platform::ui::DBGrid* gradeAbastecimento;
    };
    struct Detalhe {
        std::function<platform::db::Query&()> Cabecalho;
        // Saves the header and leaves it in edit state.
        std::function<void()> GravaCabecalho;
        // The header save's check that the category's cattle orders exist.
        bool* validaOrdemCompraAnimais;
    };

    GrupoOrdensAnimaisAbastecimento(Detalhe detalhe, const Controles& controles);
    ~GrupoOrdensAnimaisAbastecimento();

    // Both lists read again for the invoice shown.
    void Abre();
    void btnAdicionaOcClick();
    void btnExcluiOcClick();
    void btnAdicionaOrdemAbastecimentoClick();
    void btnExcluiOrdemAbastecimentoClick();
    // The invoice has no cattle order stored.
    bool SemOrdensAnimais() const;

    platform::db::Query qryOrdCompAnimais;
    platform::db::DataSource dsOrdCompAnimais{&qryOrdCompAnimais};
    platform::db::Query Q_OrdemAbastecimento;
    platform::db::DataSource DS_OrdemAbastecimento{&Q_OrdemAbastecimento};

private:
    QVariant Chave() const;

    Detalhe detalhe_;
    Controles controles_;
    platform::db::UpdateSQL updOrdCompAnimais;
};

}  // namespace korva::nota_entrada
