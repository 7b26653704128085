/*
 * Lets the user pick a file from disk and describe it, and stores the file's content when the row
 * is saved. The picked path waits in arquivoAnexado from the button click until the OnCommit hook
 * writes it, and each show clears it so that a file picked for one row cannot reach another. The
 * constructor places the controls; Vincula ties them to the rows.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/AnexosNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"

#include "ui_U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include <QFileInfo>
#include <QToolButton>

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Anexos_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Anexos_Novo"));
    SetCaption(QStringLiteral("Detalhes Anexos"));
    MontaCorpo(*this, *ui_);
    edtArquivo = ui_->edtArquivo;
    edtDescricao = ui_->edtDescricao;
    B_Anexo = ui_->B_Anexo;
    edtArquivo->SetReadOnly(true);
    On(B_Anexo, &QToolButton::clicked, [this] { B_AnexoClick(); });
    korva::nota_entrada::LigaF3(edtArquivo, B_Anexo);
    // The content is written in the save's transaction, after the row.
    OnCommit = [this](bool Exclusao) {
        // A deleted row has no content to write. An empty path means no file was picked, so the
        // stored content stays.
        if (Exclusao || arquivoAnexado.isEmpty())
            return;
        korva::nota_entrada::GravaConteudoAnexo(MainTable->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS"))->Value(),
                                                arquivoAnexado);
        arquivoAnexado.clear();
    };
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::~TF_Nota_Entrada_Detalhe_Anexos_Novo() = default;

void TF_Nota_Entrada_Detalhe_Anexos_Novo::Vincula(platform::db::DataSource& DS_NotaEntradaAnexos)
{
    edtArquivo->SetDataSource(&DS_NotaEntradaAnexos);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    edtDescricao->SetDataSource(&DS_NotaEntradaAnexos);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow()
{
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick()
{
    FileDialogRequest pedido;
    pedido.filter = QStringLiteral("*.*");
    const QString caminho = OpenFileName(pedido);
    if (caminho.isEmpty())
        return;
    arquivoAnexado = caminho;
    // The row takes the bare name, so /tmp/nota.pdf gives nota.pdf, while the full path waits for
    // the save.
    MainTable->FieldByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(QFileInfo(caminho).fileName());
    edtDescricao->setFocus();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick()
{
    edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick();
}
