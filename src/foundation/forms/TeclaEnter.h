#pragma once

#include <QChar>

class QWidget;

namespace platform::ui {
class DBGrid;
class Form;
}  // namespace platform::ui

// What Enter does in the base windows, whose key preview sees every key
// before the focused control.
//   A: outside a grid the key is swallowed and the focus moves to the next
//      control; in a grid (TDBGrid or a descendant) the selected column
//      moves one to the right, from the last back to the first, and the
//      grid then receives the key.
//   B: as A, but a memo keeps the Enter (a new line).
//   C: as A when a control has the focus, errors of the move ignored; memos
//      are not treated apart.
namespace korva {

enum class RegraEnter { A, B, C };

// Applies the rule to a key typed in Janela; other keys pass unchanged.
void TrataTeclaEnter(RegraEnter Regra, platform::ui::Form& Janela, QChar& Key);

// The grid a focused control belongs to (the grid itself or its cell
// editor), when it stands for a TDBGrid.
platform::ui::DBGrid* GradeDoControle(QWidget* Controle);

}  // namespace korva
