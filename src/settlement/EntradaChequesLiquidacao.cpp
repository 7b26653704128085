/*
 * Gives the list of cheques its add, change and delete commands and runs the cheque dialog for
 * them. Buttons, menu items, shortcuts and double click all lead to Executa, which checks that the
 * command is allowed, asks the window for its context and opens the dialog on the list's dataset.
 * Afterwards the list is opened again, so what it shows comes from the database and not from the
 * edited rows.
 */
#include "src/settlement/EntradaChequesLiquidacao.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/settlement/ListaRecebimentos.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPushButton>

#include <exception>
#include <tuple>

// The dialog of the cheque being entered, while it is open.
TF_Liquidacao_Titulo_Detalhe_Cheque* F_Liquidacao_Titulo_Detalhe_Cheque = nullptr;

namespace korva::liquidacao {

// The list is the Qt parent, so this object is destroyed with it and the references it holds do
// not outlive the list.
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
    for (QPushButton* b : {b_novo_cheque, b_modifica_cheque, b_exclui_cheque})
        botoes->addWidget(b);
    botoes->addStretch();
    if (auto* layout = qobject_cast<QBoxLayout*>(lista_.layout()))
        layout->insertLayout(1, botoes);
    platform::ui::On(b_novo_cheque, &QPushButton::clicked, [this] { b_novo_chequeClick(); });
    platform::ui::On(b_modifica_cheque, &QPushButton::clicked, [this] { b_modifica_chequeClick(); });
    platform::ui::On(b_exclui_cheque, &QPushButton::clicked, [this] { b_exclui_chequeClick(); });
    // A double click on the list acts as "Modifica" while it is enabled; the
    // list's pop-up menu holds the three, with Insert, Enter and Ctrl+Del.
    auto* grade = lista_.Grade();
    platform::ui::On(grade, &QAbstractItemView::doubleClicked, [this] { b_modifica_chequeClick(); });
    auto* menu = new QMenu(grade);
    menu->setObjectName(QStringLiteral("PopupCheques"));
    // The main Enter key and the one on the numeric keypad are separate keys in Qt, so changing a
    // cheque lists both.
    const std::tuple<QPushButton*, QList<QKeySequence>> itens[] = {
        {b_novo_cheque, {QKeySequence(Qt::Key_Insert)}},
        {b_modifica_cheque, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {b_exclui_cheque, {QKeySequence(Qt::CTRL | Qt::Key_Delete)}}};
    for (const auto& [botao, atalhos] : itens) {
        auto* item = menu->addAction(botao->text());
        item->setShortcuts(atalhos);
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Also added to the grid so that the shortcuts work while the menu is closed, and only
        // while the grid or a child has the focus.
        grade->addAction(item);
        // Goes through the button because click() does nothing on a disabled one, so the menu
        // follows the same lock. The copy b is needed since C++17 lambdas cannot capture a
        // structured binding.
        platform::ui::On(item, &QAction::triggered, [b = botao] { b->click(); });
    }
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grade, &QWidget::customContextMenuRequested, menu,
                     [menu, grade](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
}

void EntradaChequesLiquidacao::b_novo_chequeClick() { Executa(b_novo_cheque, Acao::Novo); }
void EntradaChequesLiquidacao::b_modifica_chequeClick() { Executa(b_modifica_cheque, Acao::Altera); }
void EntradaChequesLiquidacao::b_exclui_chequeClick() { Executa(b_exclui_cheque, Acao::Exclui); }

void EntradaChequesLiquidacao::Executa(QPushButton* botao, Acao acao)
{
    // A double click arrives here without passing through the button, so its state is tested
    // again.
    if (!botao->isEnabled())
        return;
    if (!lista_.isEnabled())
        return;
    // Without a context, or with a receipt kind whose id is still 0, a cheque would have nothing
    // to belong to, and the command ends without a message.
    const std::optional<cheque::ContextoCheque> contexto = contexto_ ? contexto_() : std::nullopt;
    if (!contexto || contexto->idTipoBaixa == 0)
        return;
    auto& consulta = lista_.Consulta();
    // Changing and deleting need a current row; adding is also allowed on an empty list.
    if (acao != Acao::Novo && (!consulta.Active() || consulta.IsEmpty()))
        return;
    // An EAbort ends the dialog quietly, and other standard exceptions are shown as an error. Both
    // continue to the reopening below, so the list is also refreshed after a failure.
    try {
        TF_Liquidacao_Titulo_Detalhe_Cheque dialogo(nullptr);
        F_Liquidacao_Titulo_Detalhe_Cheque = &dialogo;
        // Clears the global pointer on every way out, exceptions included. Being declared after
        // the dialog it is destroyed first, so the pointer is null before the dialog goes.
        struct Solta {
            ~Solta() { F_Liquidacao_Titulo_Detalhe_Cheque = nullptr; }
        } solta;
        // The dialog gets its data source and context before one of its record methods runs.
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
