#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/invoice_entry/OrdensCompraNotaEntrada.h"

#include <functional>
#include <memory>

class QToolButton;
class QWidget;
class TF_Nota_Entrada_Detalhe_Ordem_Novo;

namespace platform::ui {
class DBEdit;
class DBGrid;
}  // namespace platform::ui

namespace korva::nota_entrada {

// The group "Ordem Compra" of the incoming-invoice detail: the orders linked
// to the invoice, linking one through the subform, deleting a link, the
// header totals the orders give, and the requester of the purchase.
class GrupoOrdemCompraNotaEntrada {
public:
    struct Controles {
        QToolButton* adiciona;
        QToolButton* exclui;
        platform::ui::DBGrid* grade;
        platform::ui::DBEdit* solicitante;
        QToolButton* pesquisaSolicitante;
    };
    // What the group asks of the detail window.
    struct Detalhe {
        // The header of the invoice shown.
        std::function<platform::db::Query&()> Cabecalho;
        // Saves the header and leaves it in edit state.
        std::function<void()> GravaCabecalho;
        // GERAR_ITEM_ENTRADA is on and the items tab is visible.
        std::function<bool()> GeraItens;
        std::function<void()> ReabreItens;
        // Exits of the discount and extra-expenses edits.
        std::function<void()> SaiDoDesconto;
        std::function<void()> SaiDasDespesas;
        // After a link: the invoice's weight and the exits of products and services.
        std::function<void()> AposVincular;
    };

    GrupoOrdemCompraNotaEntrada(QWidget& Janela, Detalhe detalhe, const Controles& controles);
    ~GrupoOrdemCompraNotaEntrada();

    // The detail shows an invoice: its links are read again.
    void Abre();
    // "Adiciona": links an order through the subform.
    void b_add_ordemClick();
    // "Exclui": deletes the current link; generated items stay.
    void b_exclui_ordemClick();
    // The orders' totals into the header.
    void atualizaDados();
    // The page change's generation for an invoice without items: every
    // linked order's items, then the items are read again.
    void GeraItensDaPagina();
    void b_solicitanteClick();
    void DBEdit11Exit();

    platform::db::Query Q_Ordem_Compra_Entregue;
    platform::db::DataSource DS_Ordem_Compra_Entregue{&Q_Ordem_Compra_Entregue};
    OrdensCompraNota Ordens;
    TF_Nota_Entrada_Detalhe_Ordem_Novo* Subform = nullptr;

private:
    NotaDasOrdens Nota() const;

    Detalhe detalhe_;
    Controles controles_;
};

}  // namespace korva::nota_entrada
