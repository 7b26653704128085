#pragma once

#include <QKeyCombination>
#include <QString>

class QAction;
class QMenu;
class QToolButton;
class QWidget;
class TToolBar;

namespace korva {

// The commands a base window offers on its toolbar and menu. Each base
// window implements the ones it has; the rest do nothing.
class ComandosJanela {
public:
    virtual ~ComandosJanela() = default;

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick() {}
    virtual void B_FiltroClick() {}
    virtual void B_PrintClick() {}
    virtual void B_GravaClick() {}
    virtual void B_SairClick() {}
    virtual void Sair1Click() {}
};

// The kinds of base window; a row of the table names the ones that carry it.
enum Moldura : unsigned {
    Single = 1u << 0,
    Single5 = 1u << 1,
    Lista2 = 1u << 2,
    Lista5 = 1u << 3,
    Detalhe2 = 1u << 4,
    Detalhe5 = 1u << 5,
};

// One row of a window's commands. A row without a caption is a divider:
// `botao` names the toolbar divider and `item` the menu separator (either
// may be absent).
struct AcaoJanela {
    unsigned molduras;      // the windows that carry it (Moldura bits)
    const char* botao;      // the toolbar button; nullptr: none
    const char* item;       // the menu item; nullptr: none
    const char* texto;      // the caption of both
    const char* dica;       // the button's hint
    QKeyCombination atalho; // the item's shortcut
    void (ComandosJanela::*acao)(); // run by the button; the item clicks the button
    bool esc = false;       // Esc anywhere in the window clicks the button too
    bool oculto = false;    // the button starts hidden
    const char* icone = nullptr; // resource of the button's icon
};

// The base windows' commands, in toolbar and menu order.
extern const AcaoJanela kAcoesBase[];
extern const int kTotalAcoesBase;

// Puts on `barra` and in `menu` (either may be nullptr) the rows of `acoes`
// that `moldura` carries, bound to `comandos`; `janela` answers the shortcuts.
void MontaAcoes(QWidget& janela, ComandosJanela& comandos, unsigned moldura, TToolBar* barra, QMenu* menu,
                const AcaoJanela* acoes = kAcoesBase, int total = kTotalAcoesBase);

// The button or item a table row made, by its name.
QToolButton* BotaoDaBarra(const TToolBar& barra, const char* nome);
QAction* ItemDoMenu(const QMenu& menu, const char* nome);

}  // namespace korva
