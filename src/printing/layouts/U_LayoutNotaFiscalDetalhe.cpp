/*
 * Edits one invoice layout row and opens the report designer on it. Vincula ties the two edits to
 * the list's data source, while the button path works on MainTable: it refuses a bad description,
 * saves a row still being inserted or edited, then hands the row's id to a modal designer.
 */
#include "src/printing/layouts/U_LayoutNotaFiscalDetalhe.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/printing/layouts/RegrasLayoutNotaFiscal.h"
#include "src/printing/layouts/U_GeradorRelatorios.h"

#include "ui_U_LayoutNotaFiscalDetalhe.h"

#include <QPushButton>

using namespace platform::ui;
using platform::db::DataSetState;

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_LayoutNotaFiscalDetalhe>())
{
    SetName(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    SetCaption(QStringLiteral("Detalhes Layout Nota Fiscal"));
    // The body is built before the widget pointers are copied out of ui_; the handlers below use
    // those copies.
    MontaCorpo(*this, *ui_);
    edCodigo = ui_->edCodigo;
    edDescricao = ui_->edDescricao;
    B_AbrirArquivo = ui_->B_AbrirArquivo;
    edCodigo->SetReadOnly(true);
    edCodigo->setFocusPolicy(Qt::NoFocus);
    // The description is typed in upper case.
    On(edDescricao, &QLineEdit::textEdited, [this](const QString& texto) {
        const QString maiusculas = korva::impressao::DescricaoDoLayout(texto);
        if (maiusculas == texto)
            return;
        // setText moves the cursor to the end, so its place is kept for a user typing in the
        // middle of the text. setText does not emit textEdited, so this handler is not entered
        // again.
        const int cursor = edDescricao->cursorPosition();
        edDescricao->setText(maiusculas);
        edDescricao->setCursorPosition(cursor);
    });
    On(B_AbrirArquivo, &QPushButton::clicked, [this] { B_AbrirArquivoClick(); });
}

// Defined here, where the Ui class is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe() = default;

void TF_LayoutNotaFiscalDetalhe::Vincula(platform::db::DataSource& DS_Lista)
{
    edCodigo->SetDataSource(&DS_Lista);
    edCodigo->SetDataField(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    edDescricao->SetDataSource(&DS_Lista);
    edDescricao->SetDataField(QStringLiteral("DESCRICAO"));
}

void TF_LayoutNotaFiscalDetalhe::FormShow()
{
    FirstTabField = edDescricao;
    TF_DetailGrid5::FormShow();
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick()
{
    ExecutaOnExit();
    // Checked before the save, so no nameless layout row is ever written.
    if (const auto erro = korva::impressao::ErroAntesDoGerador(MainTable->FieldByName("DESCRICAO")->AsString())) {
        MessageDlg(*erro, mtError, {mbOK});
        edDescricao->setFocus();
        return;
    }
    const DataSetState estado = MainTable->State();
    if (estado == DataSetState::Insert || estado == DataSetState::Edit) {
        // textEdited fires only for typing, so a description that came in another way is converted
        // here.
        MainTable->FieldByName("DESCRICAO")->SetAsString(
            korva::impressao::DescricaoDoLayout(MainTable->FieldByName("DESCRICAO")->AsString()));
        Grava();
        Altera();
    }
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    const qint64 id = MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL")->AsLargeInt();
    std::unique_ptr<TF_GeradorRelatorios> designer(CreateForm<TF_GeradorRelatorios>(id, this));
    designer->ShowModal();
}
