#pragma once

#include "platform/db/DataSource.h"
#include "src/foundation/forms/C_DetailGrid5.h"

#include <memory>

class QToolButton;

namespace Ui {
class TF_Nota_Entrada_Detalhe_Anexos_Novo;
}

namespace platform::ui {
class DBEdit;
class DBMemo;
}  // namespace platform::ui

// "Detalhes Anexos": one attachment of an incoming invoice, its file chosen
// from disk and its description. The file's content is stored by the save
// (OnCommit) only when a file was chosen while the dialog was open.
class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(QObject* owner = nullptr);
    ~TF_Nota_Entrada_Detalhe_Anexos_Novo() override;

    // Binds the controls to the attachment list of the detail.
    void Vincula(platform::db::DataSource& DS_NotaEntradaAnexos);

    void B_AnexoClick();
    void B_NovoClick() override;

    // Full path of the file chosen while the dialog is open; empty when none.
    QString arquivoAnexado;

    platform::ui::DBEdit* edtArquivo = nullptr;
    platform::ui::DBMemo* edtDescricao = nullptr;
    QToolButton* B_Anexo = nullptr;

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::TF_Nota_Entrada_Detalhe_Anexos_Novo> ui_;
};
