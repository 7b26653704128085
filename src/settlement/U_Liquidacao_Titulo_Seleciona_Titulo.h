#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Filter.h"

#include <QDate>

#include <memory>

class QPushButton;
namespace Ui {
class TF_Liquidacao_Titulo_Seleciona_Titulo;
}
namespace platform::ui {
class DBGrid;
}

// "Selecionar Título": the open, approved titles whose number begins with a
// typed text and that are not gathered yet; the checked ones join lists 1
// and 11 on "&Ok". The checks stay in the dialog and are never written.
class TF_Liquidacao_Titulo_Seleciona_Titulo : public TFilter {
    Q_OBJECT

public:
    explicit TF_Liquidacao_Titulo_Seleciona_Titulo(QObject* owner = nullptr);
    ~TF_Liquidacao_Titulo_Seleciona_Titulo() override;

    // Opens the titles beginning with `numero`; false when there is none.
    bool Abre(const QDate& dataBase, qint64 empresa, qint64 local, const QString& numero);

    void B_OKClick() override;
    void B_CancelaClick() override;
    void b_selecionar_todosClick();

    platform::db::Query Q_Pesquisa_titulo;
    platform::db::DataSource DS_Pesquisa_titulo{&Q_Pesquisa_titulo};
    platform::ui::DBGrid* grdTitulos = nullptr;
    QPushButton* b_selecionar_todos = nullptr;

private:
    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Seleciona_Titulo> ui_;
};
