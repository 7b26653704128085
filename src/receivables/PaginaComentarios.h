#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QVariant>

#include <functional>
#include <memory>

class QObject;
class QToolButton;
class QWidget;
class TF_Acompanhamento_Titulo_Receber;

namespace platform::ui {
class DBGrid;
}

// Page "Comentários" of a title receivable's detail: the title's follow-up
// comments, newest first, added, changed and deleted through the follow-up
// dialog, which stores each change itself.
class PaginaComentarios {
public:
    // Builds the grid and its buttons on `pagina`; `titulo` and `empresa`
    // give the key and company of the title shown.
    PaginaComentarios(QWidget& pagina, std::function<QVariant()> titulo, std::function<QVariant()> empresa);
    ~PaginaComentarios();

    // The title's comments read again.
    void Abre();
    // A follow-up dialog of its own for each opening of the detail window,
    // owned by `dono`; the one of the opening before goes.
    void NovoDialogo(QObject* dono);
    void b_add_adiciona_Click();
    // Also the grid's double-click.
    void b_Mod_Comentario_Click();
    void b_Del_comentario_Click();

    platform::db::Query Q_Comentario;
    platform::db::UpdateSQL Upd_Comentario;
    platform::db::DataSource DS_Comentario;
    platform::ui::DBGrid* grComentario = nullptr;
    QToolButton* b_add_adiciona = nullptr;
    QToolButton* b_Mod_Comentario = nullptr;
    QToolButton* b_Del_comentario = nullptr;
    std::unique_ptr<TF_Acompanhamento_Titulo_Receber> F_Acompanhamento_Titulo_Receber;

private:
    TF_Acompanhamento_Titulo_Receber& Dialogo();

    std::function<QVariant()> titulo_, empresa_;
};
