#include "src/settlement/EntradaChequesLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/settlement/ListaRecebimentos.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

#include <exception>

// The dialog of the cheque being entered, while it is open.
TF_Liquidacao_Titulo_Detalhe_Cheque* F_Liquidacao_Titulo_Detalhe_Cheque = nullptr;

namespace korva::liquidacao {

EntradaChequesLiquidacao::EntradaChequesLiquidacao(ListaRecebimentos& lista,
                                                   std::function<std::optional<cheque::ContextoCheque>()> contexto)
    : QObject(&lista), lista_(lista), contexto_(std::move(contexto)), fonte_(&lista.Consulta())
{
    // Rows are typed into the list and written by the dialog's save.
    lista_.Consulta().SetCachedUpdates(true);
    auto* botoes = new QHBoxLayout;
    b_novo_cheque = new QPushButton(QStringLiteral("Adiciona"), &lista_);
    b_modifica_cheque = new QPushButton(QStringLiteral("Modifica"), &lista_);
    b_exclui_cheque = new QPushButton(QStringLiteral("Exclui"), &lista_);
    b_novo_cheque->setObjectName(QStringLiteral("b_novo_cheque"));
    b_modifica_cheque->setObjectName(QStringLiteral("b_modifica_cheque"));
    b_exclui_cheque->setObjectName(QStringLiteral("b_exclui_cheque"));
    b_novo_cheque->setShortcut(QKeySequence(Qt::Key_Insert));
    b_exclui_cheque->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QPushButton* b : {b_novo_cheque, b_modifica_cheque, b_exclui_cheque})
        botoes->addWidget(b);
    botoes->addStretch();
    if (auto* layout = qobject_cast<QBoxLayout*>(lista_.layout()))
        layout->insertLayout(1, botoes);
    platform::ui::On(b_novo_cheque, &QPushButton::clicked, [this] { b_novo_chequeClick(); });
    platform::ui::On(b_modifica_cheque, &QPushButton::clicked, [this] { b_modifica_chequeClick(); });
    platform::ui::On(b_exclui_cheque, &QPushButton::clicked, [this] { b_exclui_chequeClick(); });
    // A double click on the list, or Enter in it, acts as "Modifica" while it is enabled.
    platform::ui::On(lista_.Grade(), &QAbstractItemView::doubleClicked, [this] { b_modifica_chequeClick(); });
    auto* modifica = new QAction(b_modifica_cheque);
    modifica->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    modifica->setShortcutContext(Qt::WidgetShortcut);
    lista_.Grade()->addAction(modifica);
    platform::ui::On(modifica, &QAction::triggered, [this] { b_modifica_chequeClick(); });
}

void EntradaChequesLiquidacao::b_novo_chequeClick() { Executa(b_novo_cheque, Acao::Novo); }
void EntradaChequesLiquidacao::b_modifica_chequeClick() { Executa(b_modifica_cheque, Acao::Altera); }
void EntradaChequesLiquidacao::b_exclui_chequeClick() { Executa(b_exclui_cheque, Acao::Exclui); }

void EntradaChequesLiquidacao::Executa(QPushButton* botao, Acao acao)
{
    if (!botao->isEnabled())
        return;
    if (!lista_.isEnabled())
        return;
    const std::optional<cheque::ContextoCheque> contexto = contexto_ ? contexto_() : std::nullopt;
    if (!contexto || contexto->idTipoBaixa == 0)
        return;
    auto& consulta = lista_.Consulta();
    if (acao != Acao::Novo && (!consulta.Active() || consulta.IsEmpty()))
        return;
    try {
        TF_Liquidacao_Titulo_Detalhe_Cheque dialogo(nullptr);
        F_Liquidacao_Titulo_Detalhe_Cheque = &dialogo;
        struct Solta {
            ~Solta() { F_Liquidacao_Titulo_Detalhe_Cheque = nullptr; }
        } solta;
        dialogo.Vincula(fonte_, *contexto);
        switch (acao) {
        case Acao::Novo: dialogo.NovoRegistro(consulta); break;
        case Acao::Altera: dialogo.AlteraRegistro(consulta); break;
        case Acao::Exclui: dialogo.ExcluiCheque(consulta); break;
        }
    } catch (const platform::EAbort&) {
    } catch (const std::exception& e) {
        platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, {platform::ui::mbOK});
    }
    // The list and the kind's total as stored.
    lista_.Abre(contexto->idTipoBaixa, contexto->trocoCheque);
}

}  // namespace korva::liquidacao
