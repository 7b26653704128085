/*
 * Edits one attachment row in a small window with a read-only file name, a description and a
 * button that picks the file. The chosen path is held apart from the row, which receives the bare
 * file name, and goes to the callback on saving. Vincula has to run before the window is used,
 * since it supplies both the dataset and that callback.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QFileInfo>
#include <QPalette>
#include <QToolButton>

using namespace platform::ui;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Anexos>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    SetCaption(QStringLiteral("Título Pagar Detalhe Anexos"));
    MontaCorpo(*this, *ui_);
    edtArquivo = ui_->edtArquivo;
    edtDescricao = ui_->edtDescricao;
    btnArquivo = ui_->btnArquivo;
    // The name comes from the file dialog, so typing is blocked, and the palette's button colour
    // shows it.
    edtArquivo->SetReadOnly(true);
    QPalette cinza = edtArquivo->palette();
    cinza.setColor(QPalette::Base, palette().color(QPalette::Button));
    edtArquivo->setPalette(cinza);
    On(btnArquivo, &QToolButton::clicked, [this] { btnArquivoClick(); });
    // F3 in the file name chooses the file.
    auto* f3 = new QAction(QStringLiteral("F3"), edtArquivo);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    // Limits F3 to the moments when the file name itself has the focus.
    f3->setShortcutContext(Qt::WidgetShortcut);
    edtArquivo->addAction(f3);
    On(f3, &QAction::triggered, [this] { btnArquivoClick(); });
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() = default;

void TF_Titulo_Pagar_Detalhe_Anexos::Vincula(platform::db::DataSource& DS_Anexos, std::function<void(const QString&)> grava)
{
    edtArquivo->SetDataSource(&DS_Anexos);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    edtDescricao->SetDataSource(&DS_Anexos);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    // The cast is unchecked: the source's dataset has to be a Query.
    MainTable = static_cast<platform::db::Query*>(DS_Anexos.GetDataSet());
    grava_ = std::move(grava);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow()
{
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow();
    // A path left by an earlier showing that ended without saving would otherwise go out with this
    // row.
    arquivoAnexado.clear();
    edtArquivo->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Anexos::btnArquivoClick()
{
    FileDialogRequest pedido;
    pedido.filter = QStringLiteral("*.*|*.*");
    const QString caminho = OpenFileName(pedido);
    if (caminho.isEmpty())
        return;
    arquivoAnexado = caminho;
    // A row in insert already takes values; one being browsed has to enter edit first.
    if (MainTable->State() == platform::db::DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName("NOME_ARQUIVO")->SetAsString(QFileInfo(caminho).fileName());
    edtDescricao->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick()
{
    edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Anexos::Grava()
{
    ExecutaOnExit();
    // The path is cleared after the callback returns, so an exception there keeps the choice for
    // another attempt.
    grava_(arquivoAnexado);
    arquivoAnexado.clear();
}
