#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>

#include <functional>

class QLabel;
class QToolButton;

namespace platform::ui {
class DBGrid;
}

namespace korva::nota_entrada {

// Every export invoice with its sales order, for the lookup.
QString SQLPesquisaInvoices();

// The tab "Invoices" of the incoming-invoice detail: the export invoices
// whose expenses the invoice carries, each link row written the moment it is
// posted or deleted, a second link of the same export invoice refused.
class AbaInvoicesNotaEntrada {
public:
    struct Controles {
        QToolButton* adiciona;
        QToolButton* exclui;
        // Editable in place; "Número Invoice" looks its invoice up through
        // the button of its cell (or F3 there).
        platform::ui::DBGrid* grade;
        QLabel* total;  // the sum of the expense amounts
    };
    struct Detalhe {
        std::function<platform::db::Query&()> Cabecalho;
        // Saves the header and leaves it in edit state.
        std::function<void()> GravaCabecalho;
        // The tab is visible (the duplicate check runs only then).
        std::function<bool()> AbaVisivel;
    };

    AbaInvoicesNotaEntrada(Detalhe detalhe, const Controles& controles);
    ~AbaInvoicesNotaEntrada();

    void Abre();
    void b_add_invoiceClick();
    void b_exclui_invoiceClick();
    // The lookup of "Número Invoice": the picked invoice and its sales order
    // go into the current row.
    void PesquisaInvoice();
    // The footer's sum; above the header's total it is reported.
    void AtualizaTotal();

    platform::db::Query Q_NotaEntradaInvoice;
    platform::db::DataSource DS_NotaEntradaInvoice{&Q_NotaEntradaInvoice};
    // The latest sum of the expense amounts (compared with the total at close).
    QVariant valor_total_invoice;

private:
    void AntesDeGravar(platform::db::DataSet& link);

    Detalhe detalhe_;
    Controles controles_;
    platform::db::UpdateSQL upd_;
};

}  // namespace korva::nota_entrada
