/*
 * Shows an instruction's observation in a read-only memo: the constructor builds the dialog with a
 * single closing button, and Mostra fills in the text.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "src/receivables/RegrasInstrucaoTitulo.h"

#include "ui_U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <QPlainTextEdit>

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(QObject* owner)
    : TFilter(owner), ui_(std::make_unique<Ui::TF_Titulo_Receber_Novo_Observacao_Instrucao>())
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    SetCaption(QStringLiteral("Observação Instrução"));
    auto* corpo = new QWidget(this);
    ui_->setupUi(corpo);
    Layout()->addWidget(corpo);
    Memo1 = ui_->Memo1;
    Memo1->setReadOnly(true);
    // The single button closes the dialog.
    B_OK->setText(QStringLiteral("&Sair"));
    B_Cancela->setVisible(false);
    resize(600, 400);
}

// Defined where the Ui class is complete, as unique_ptr needs to delete it.
TF_Titulo_Receber_Novo_Observacao_Instrucao::~TF_Titulo_Receber_Novo_Observacao_Instrucao() = default;

// Only fills the memo; opening the dialog is left to the caller.
void TF_Titulo_Receber_Novo_Observacao_Instrucao::Mostra(const QString& observacao)
{
    Memo1->setPlainText(observacao);
    // Decided again for each text, so a short one shown after a long one loses the bar.
    Memo1->setVerticalScrollBarPolicy(korva::titulo_receber::ObservacaoComRolagem(observacao) ? Qt::ScrollBarAlwaysOn
                                                                                            : Qt::ScrollBarAlwaysOff);
}
