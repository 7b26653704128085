/*
 * Builds the tool bar and the pop-up menu of a window from a table of actions. MontaAcoes walks
 * the table in order, keeps the rows whose flags include the window's kind, and makes a button, a
 * menu item or both from each, or a separator. Clicks end in a method of the ComandosJanela passed
 * in, so one table serves many windows. The two search functions find the finished controls again
 * by the names in the table.
 */
#include "src/foundation/forms/AcoesJanela.h"

#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/MenuPopup.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/ToolBar.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace korva {

namespace {

// Rows with this mask serve both kinds of list window; an action whose text or hint differs
// between them has one row for each.
constexpr unsigned kListas = Lista2 | Lista5;
constexpr QKeyCombination kSemAtalho{};

}  // namespace

// Row order is the order on the bar and in the menu. A null button or item name leaves the action
// out of that place, and a null text makes the row a separator. A window kind must not match two
// rows with the same name, or it would get both controls.
const AcaoJanela kAcoesBase[] = {
    // Older and newer single windows: the exit button and, in the pop-up menu, Esc.
    {Single, "B_Sair", nullptr, "&Sair", "Cerra la pantalla", kSemAtalho, &ComandosJanela::B_SairClick},
    {Single, nullptr, "Sair1", "&Salir", nullptr, Qt::Key_Escape, &ComandosJanela::Sair1Click},
    {Single5, "B_Sair", nullptr, "&Sair", "Fechar a tela", kSemAtalho, &ComandosJanela::B_SairClick},
    {Single5, nullptr, "Sair1", "&Sair", nullptr, Qt::Key_Escape, &ComandosJanela::Sair1Click},

    // List windows.
    {kListas, "B_Novo", "Novo1", "&Novo", "Cria um novo registro", Qt::Key_Insert, &ComandosJanela::B_NovoClick},
    {kListas, "B_Altera", "Altera1", "&Altera", "Altera o registro corrente", Qt::ALT | Qt::Key_Return,
     &ComandosJanela::B_AlteraClick},
    {kListas, "B_Exclui", "Exclui1", "&Exclui", "Exclui o registro corrente", Qt::CTRL | Qt::Key_Delete,
     &ComandosJanela::B_ExcluiClick},
    {Lista2, "ToolButton5", "N1", nullptr, nullptr, kSemAtalho, nullptr},
    {Lista5, "B_Localiza", nullptr, "&Localiza", "Localiza um registro", kSemAtalho, &ComandosJanela::B_LocalizaClick},
    {kListas, "B_Filtro", "Filtro1", "&Filtro", "Filtra os dados", Qt::CTRL | Qt::Key_F, &ComandosJanela::B_FiltroClick},
    {kListas, "B_Print", "Imprime1", "&Imprime", "Imprime relatório de conferência", Qt::CTRL | Qt::Key_P,
     &ComandosJanela::B_PrintClick},
    {Lista2, "ToolButton6", "N2", nullptr, nullptr, kSemAtalho, nullptr},
    {Lista2, "B_Sair", "Sair1", "&Sair", "Fechar a tela", Qt::ALT | Qt::Key_F4, &ComandosJanela::B_SairClick, true},
    {Lista5, "B_Sair", "Sair1", "&Sair", "Fechar a janela", Qt::ALT | Qt::Key_F4, &ComandosJanela::B_SairClick, true},
    {Lista5, "B_Pesquisa_Principal", nullptr, "&Pesquisa", nullptr, kSemAtalho, nullptr, false, true},

    // Detail windows.
    {Detalhe2, "B_Novo", "Novo1", "&Novo", "Grava e insere um novo registro", Qt::Key_Insert, &ComandosJanela::B_NovoClick},
    {Detalhe5, "B_Novo", "Novo1", "&Novo", "Gravar e inserir um registro", Qt::Key_Insert, &ComandosJanela::B_NovoClick},
    {Detalhe2, "B_Grava", "Grava1", "&Grava", "Grava e fecha a tela", Qt::CTRL | Qt::Key_S, &ComandosJanela::B_GravaClick},
    {Detalhe5, "B_Grava", "Grava1", "&Grava", "Gravar e fechar a tela", Qt::CTRL | Qt::Key_S, &ComandosJanela::B_GravaClick},
    {Detalhe2 | Detalhe5, nullptr, "N1", nullptr, nullptr, kSemAtalho, nullptr},
    {Detalhe2, "B_Sair", "Sair1", "&Sair", "Fechar a tela", Qt::Key_Escape, &ComandosJanela::B_SairClick},
    {Detalhe5, "B_Sair", "Sair1", "&Sair", "Fechar a janela", Qt::Key_Escape, &ComandosJanela::B_SairClick},
};
// Taken from the array itself, so it follows when a row is added or removed.
const int kTotalAcoesBase = int(std::size(kAcoesBase));

namespace {

void Divisor(TToolBar& barra, const char* nome)
{
    // The bar is the frame's parent and deletes it with itself, so no pointer is kept.
    auto* divisor = new QFrame(&barra);
    divisor->setObjectName(QLatin1String(nome));
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    divisor->resize(8, barra.ButtonHeight());
    barra.AddControl(divisor);
}

QToolButton* Botao(TToolBar& barra, ComandosJanela& comandos, const AcaoJanela& acao)
{
    // Needs a row with both a button name and a text; MontaAcoes checks the two before calling.
    QToolButton* botao = CriaBotaoToolBar(barra, QLatin1String(acao.botao), QString::fromUtf8(acao.texto),
                                          acao.dica ? QString::fromUtf8(acao.dica) : QString());
    if (acao.icone)
        botao->setIcon(QIcon(QString::fromUtf8(acao.icone)));
    // A hidden action still gets its button, so its handler and a menu item can be attached in the
    // usual way.
    if (acao.oculto)
        botao->setVisible(false);
    // The method pointer is copied but comandos is held by reference, so that object must outlive
    // the button's clicks. A row without a method gets a button that runs nothing from here.
    if (acao.acao)
        platform::ui::On(botao, &QToolButton::clicked, [&comandos, metodo = acao.acao] { (comandos.*metodo)(); });
    return botao;
}

void Item(QMenu& menu, ComandosJanela& comandos, const AcaoJanela& acao, QToolButton* botao)
{
    const QKeySequence atalho = acao.atalho.key() == Qt::Key(0) ? QKeySequence() : QKeySequence(acao.atalho);
    QAction* item = ItemMenu(&menu, QLatin1String(acao.item), QString::fromUtf8(acao.texto), atalho, botao);
    // The item calls the command directly only when it has no button, as with "Sair1" in the
    // single windows. Otherwise the button was handed to ItemMenu above, and connecting here too
    // would give the item a second path to the command.
    if (!botao && acao.acao)
        platform::ui::On(item, &QAction::triggered, [&comandos, metodo = acao.acao] { (comandos.*metodo)(); });
}

}  // namespace

void MontaAcoes(QWidget& janela, ComandosJanela& comandos, unsigned moldura, TToolBar* barra, QMenu* menu,
                const AcaoJanela* acoes, int total)
{
    for (int i = 0; i < total; ++i) {
        const AcaoJanela& acao = acoes[i];
        // A bit test, so one row can serve several kinds: a Lista5 window takes the rows marked
        // kListas or Lista5 and passes over those marked Lista2 alone.
        if (!(acao.molduras & moldura))
            continue;
        // Bar and menu are tested apart: the detail windows' "N1" has no button name, so it
        // divides the menu and not the bar.
        if (!acao.texto) {
            if (barra && acao.botao)
                Divisor(*barra, acao.botao);
            if (menu && acao.item)
                Separador(menu, QLatin1String(acao.item));
            continue;
        }
        // The button is made first because the menu item needs its pointer. Without a bar it stays
        // null, and the item then calls the command itself.
        QToolButton* botao = barra && acao.botao ? Botao(*barra, comandos, acao) : nullptr;
        if (menu && acao.item)
            Item(*menu, comandos, acao, botao);
        // Esc works by clicking the button, so the flag has no effect in a window built without a
        // bar.
        if (botao && acao.esc)
            EscClica(janela, botao);
    }
}

QToolButton* BotaoDaBarra(const TToolBar& barra, const char* nome)
{
    // Null when no direct child has that name and type; a divider such as "ToolButton5" is a
    // QFrame and is not found here.
    return barra.findChild<QToolButton*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

QAction* ItemDoMenu(const QMenu& menu, const char* nome)
{
    // Looks only at the menu's own actions, not those inside submenus, and gives null when the
    // name is absent.
    return menu.findChild<QAction*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

}  // namespace korva
