/*
 * Fits the shared receipt-value dialog to one title held in memory. The constructor binds the
 * title's columns and puts its own exit handlers over the base's; each handler first does the
 * base's recalculation or lookup, then adds a check or empties the suggestion. A failed check
 * shows its message, returns the focus and aborts. Confirming repeats the gross check, posts the
 * row and only then gives its values to AoConfirmar.
 */
#include "src/settlement/U_Identificacao_Credito_Por_Titulo_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/settlement/ValoresPorTituloDoDialogo.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace portitulo = korva::liquidacao::credito::portitulo;

TF_Identificacao_Credito_Por_Titulo_Detalhe::TF_Identificacao_Credito_Por_Titulo_Detalhe(QObject* owner)
    : TF_Identificacao_Credito_Valores(owner, false)
{
    SetName(QStringLiteral("F_Identificacao_Credito_Por_Titulo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Título"));
    Lbl_Documento->setText(QStringLiteral("Título"));
    DBEdit_Numero->SetDataField(QStringLiteral("NUMERO_TITULO"));
    DBEdit_Vencimento->SetDataField(QStringLiteral("DATA_VENCIMENTO"));
    DBEdit_DataAberto->SetDataField(QStringLiteral("DATA_BASE"));
    Lbl_Cotacao->setVisible(false);
    DBEdit_Cotacao->setVisible(false);
    DBEdit_Cotacao->SetDataField(QString());
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
    // The base constructor has already set OnExit on these edits and the assignments here replace
    // it, so the new handlers must call Atualiza_Valor or ContaExit themselves.
    DBEdit_Bruto->OnExit = [this] { BrutoExit(); };
    DBEdit_Liquido->OnExit = [this] {
        Atualiza_Valor();
        LimpaSugestao();
    };
    for (int i = 0; i < 4; ++i)
        DBEdit_Contas[i]->OnExit = [this, i] { ContaTituloExit(i); };
    // Kept as it always was: the title's suggestion row stays empty.
    for (QRadioButton* r : {RB_Bruto, RB_Liquido})
        platform::ui::On(r, &QRadioButton::clicked, [this] { LimpaSugestao(); });
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::LimpaSugestao()
{
    Lbl_Sugerido->setText(QString());
    Lbl_Valor_Sugerido->setText(QString());
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::FormShow()
{
    TF_Identificacao_Credito_Valores::FormShow();
    // The base's show may have filled both labels through Verifica_Opcao, so they are emptied
    // after it.
    LimpaSugestao();
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::BrutoExit()
{
    Atualiza_Valor();
    if (!Editando())
        return;
    // Equality passes: with 100.00 open, a gross of 100.00 is accepted and 100.01 refused. In net
    // mode the gross compared is the one just derived from the net.
    if (ValorDe(Linha(), "VALOR_BRUTO") > ValorDe(Linha(), "VALOR_ABERTO_DIA")) {
        platform::ui::MessageDlg(QStringLiteral("O valor bruto não pode ser maior que o valor em aberto do título."),
                                 platform::ui::mtError, {platform::ui::mbOK});
        DBEdit_Bruto->setFocus();
        platform::Abort();
    }
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::ContaTituloExit(int par)
{
    ContaExit(par);
    if (const auto recusa = portitulo::ContaNaoEncontrada(Linha(), par)) {
        platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
        DBEdit_Contas[par]->setFocus();
        platform::Abort();
    }
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::B_GravaClick()
{
    ExecutaOnExit();
    BrutoExit();
    auto& linha = Linha();
    // An untouched row is opened for editing too, so the post and its checks run for it as well.
    if (!Editando())
        linha.Edit();
    // The window's account checks run in the post; a refusal keeps the
    // dialog open and hands nothing over.
    linha.Post();
    if (AoConfirmar)
        AoConfirmar(portitulo::ValoresDaLinha(linha));
    Close();
}
