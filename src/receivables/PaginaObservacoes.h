#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>

#include <functional>

class QToolButton;
class QWidget;

namespace platform::ui {
class DBGrid;
}

// Page "Observações" of a title receivable's detail: the invoice lines kept
// with the title, edited in place and cached until the title is saved; a
// deletion is written at once.
class PaginaObservacoes {
public:
    // `titulo` gives the title's key; `semCommit` is true while the returns
    // wizard creates the title (its transaction keeps the deletion);
    // `gravaTituloNovo` saves a title not yet written and puts it back in
    // edit state, so that a new line has a title to belong to.
    PaginaObservacoes(QWidget& pagina, std::function<QVariant()> titulo, std::function<bool()> semCommit,
                      std::function<void()> gravaTituloNovo = {});

    void Abre();
    void b_add_pagar_Click();
    void b_modifica_pagar_Click();
    void b_exclui_pagar_Click();
    // Inside the title's save: the line being typed posted, the cache sent.
    void Aplica();
    // After the title's save committed.
    void Confirma();

    platform::db::Query Q_Observacao;
    platform::db::UpdateSQL Upd_Observacao;
    platform::db::DataSource DS_Observacao;
    platform::ui::DBGrid* grObservacao = nullptr;
    QToolButton* b_add_pagar = nullptr;
    QToolButton* b_modifica_pagar = nullptr;
    QToolButton* b_exclui_pagar = nullptr;

private:
    std::function<QVariant()> titulo_;
    std::function<bool()> semCommit_;
    std::function<void()> gravaTituloNovo_;
};
