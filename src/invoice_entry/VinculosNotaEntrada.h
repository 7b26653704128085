#pragma once

#include <QVariant>

class QToolButton;

namespace platform::ui {
class DBGrid;
}

// Link rows an incoming invoice keeps apart from its header (cattle orders,
// freight links, export invoices): their grids. Each row reaches its table
// the moment it is posted or deleted (src/records/tabela/GravaAoPostar.h).
namespace korva::nota_entrada {

// The grid's pop-up items "Adiciona" (Ins), "Modifica" (hidden when there is
// no button) and "Exclui" (Ctrl+Del), each clicking its button.
void MenuDaGrade(platform::ui::DBGrid* grade, QToolButton* adiciona, QToolButton* modifica, QToolButton* exclui,
                 bool comModifica = true);

// True when the value is Null or empty text.
inline bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

// A button that writes a link is off while its work runs, and afterwards as
// it was, however the work ends.
class BotaoDesligado {
public:
    explicit BotaoDesligado(QToolButton* botao);
    ~BotaoDesligado();
    BotaoDesligado(const BotaoDesligado&) = delete;
    BotaoDesligado& operator=(const BotaoDesligado&) = delete;

private:
    QToolButton* botao_;
    bool antes_;
};

}  // namespace korva::nota_entrada
