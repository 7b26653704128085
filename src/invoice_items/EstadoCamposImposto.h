#pragma once

#include <QColor>

class QWidget;

namespace platform::db {
class DataSet;
class Field;
}
namespace platform::ui {
class DBCheckBox;
class DBEdit;
}

// The looks the item's tax fields switch between, the same in every window
// that edits an item. A field is its bound column and, in a window, its edit;
// a check without a window passes the column alone.
namespace korva::itens_entrada {

struct CampoImposto {
    CampoImposto(platform::db::Field* campo, QWidget* controle = nullptr) : Campo(campo), Controle(controle) {}
    CampoImposto(platform::ui::DBEdit* edit);

    platform::db::Field* Campo;
    QWidget* Controle;

    bool MaiorQueZero() const;
    void Zera() const;
};

// The colours of the original windows.
QColor clWindow();
QColor clBtnFace();
QColor clInactiveBorder();
QColor CorLiberado();   // light yellow of a value the user types

// Released: editable, light yellow, black text; not released: read-only,
// button face, grey text.
void DefineLiberado(const CampoImposto& valor, bool liberado);
// Rate enabled (window colour) or disabled (menu colour, rate and value 0).
void HabilitaAliquota(const CampoImposto& aliquota, const CampoImposto& valor, bool habilita);
// Enabled (window colour) or disabled in the given colour; the column stays.
void HabilitaControle(QWidget* controle, bool habilita, const QColor& corDesabilitado);

// A release box: ticked, enabled, unticked (its column 0).
bool Marcada(const platform::ui::DBCheckBox* caixa);

// The item row is being edited or inserted.
bool EmEdicao(const platform::db::DataSet* item);
void HabilitaCaixa(platform::ui::DBCheckBox* caixa, bool habilita);

}  // namespace korva::itens_entrada
