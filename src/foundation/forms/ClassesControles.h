#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

// The windows' rules name the original platform's control classes ("TEdit",
// "TDBGrid", "TcxDBMemo") and test either the exact class or the class and
// its descendants. Each Qt control stands for one of those classes: a plain
// QLineEdit is a TEdit, our DBEdit a TDBEdit, a subclass of QLineEdit a
// descendant of TEdit that is not TEdit itself, and so on. A control used in
// place of another class (our DBGrid where the grid pack's TcxGrid was, say)
// is declared with DefineClasse.
namespace korva {

// The class the control stands for; empty for a descendant of a known class
// that has no original name of its own.
QString ClasseDoControle(const QWidget* controle);
// Whether the control is of that class exactly.
bool EhDaClasse(const QWidget* controle, const QString& classe);
// Whether the control is of that class or of a descendant of it.
bool HerdaDe(const QWidget* controle, const QString& classe);
// Declares the original class a control stands for.
void DefineClasse(QWidget* controle, const QString& classe);

// The controls directly inside a control, in creation order: the children
// of containers (panels, group boxes, tab pages, the pages of a page
// control); none for editors, buttons and grids, whose Qt children are their
// own parts.
QList<QWidget*> ControlesFilhos(const QWidget* controle);

// Tag of a control (0 until set).
int TagDoControle(const QWidget* controle);
void DefineTag(QWidget* controle, int tag);

// Read-only state of an edit control, whatever kind it is.
void DefineSomenteLeitura(QWidget* controle, bool somenteLeitura);
bool SomenteLeitura(const QWidget* controle);

// TabStop: whether Tab reaches the control (a click still focuses it).
void DefineTabStop(QWidget* controle, bool tabStop);
bool TabStop(const QWidget* controle);

// Background colour of an edit control.
void DefineCor(QWidget* controle, const QColor& cor);
QColor CorDoControle(const QWidget* controle);

// The colours the windows switch edit fields between.
QColor clWhite();
QColor clMenu();

}  // namespace korva
