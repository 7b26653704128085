#pragma once

#include "src/foundation/forms/C_DetailGrid5.h"

#include <functional>
#include <memory>

class QToolButton;

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Anexos;
}

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Título Pagar Detalhe Anexos": one file attached to the title, the
// current row of the detail window's attachments.
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(QObject* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    // `grava` stores the row with the file chosen for it (none: the stored file stays).
    void Vincula(platform::db::DataSource& DS_Anexos, std::function<void(const QString&)> grava);

    // Chooses the file: its path is kept, its bare name goes to the row.
    void btnArquivoClick();
    void B_NovoClick() override;
    // The row and its file stored together.
    void Grava() override;

    // The full path of the file chosen for the row being edited.
    QString arquivoAnexado;

    platform::ui::DBEdit* edtArquivo = nullptr;
    platform::ui::DBMemo* edtDescricao = nullptr;
    QToolButton* btnArquivo = nullptr;

protected:
    void FormShow() override;

private:
    std::function<void(const QString&)> grava_;
    std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Anexos> ui_;
};
