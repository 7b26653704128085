/*
 * Answers which class of the original platform a Qt control stands for, and gives uniform access
 * to its tag, read-only state, tab stop and colour. Identification tries a class declared on the
 * control, then a page of a tab control, then a list of C++ types, and yields an exact class and a
 * base class. Exact tests use the first; descendant tests climb from the second through the parent
 * table. Declarations, tags and the fallback read-only state are dynamic properties of the widget,
 * so they live and die with it.
 */
#include "src/foundation/forms/ClassesControles.h"

#include "platform/ui/Form.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "platform/ui/data/DBMemo.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/ToolBar.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <typeindex>

namespace korva {

namespace {

const char kClasse[] = "ClasseOriginal";
const char kTag[] = "Tag";
// Property names are case-sensitive, so this key does not clash with the "readOnly" property that
// Qt's own editors declare.
const char kSomenteLeitura[] = "ReadOnly";

// The original classes the rules name, each with its parent class.
const QHash<QString, QString>& ClassesPai()
{
    // TControl has no entry, so value() returns an empty string there and ends the climb in
    // HerdaDe. A class missing from the table matches only its own name, so a newly used name
    // needs a line here.
    static const QHash<QString, QString> pais = {
        {"TWinControl", "TControl"},         {"TGraphicControl", "TControl"},
        {"TCustomControl", "TWinControl"},
        {"TCustomEdit", "TWinControl"},      {"TEdit", "TCustomEdit"},
        {"TCustomMaskEdit", "TCustomEdit"},  {"TDBEdit", "TCustomMaskEdit"},
        {"TCustomMemo", "TCustomEdit"},      {"TMemo", "TCustomMemo"},
        {"TDBMemo", "TCustomMemo"},          {"TNumEdit", "TCustomEdit"},
        {"TCustomComboEdit", "TCustomMaskEdit"}, {"TCustomDateEdit", "TCustomComboEdit"},
        {"TDBDateEdit", "TCustomDateEdit"},
        {"TButtonControl", "TWinControl"},   {"TButton", "TButtonControl"},
        {"TCustomCheckBox", "TButtonControl"}, {"TCheckBox", "TCustomCheckBox"},
        {"TDBCheckBox", "TCustomCheckBox"},  {"TRadioButton", "TButtonControl"},
        {"TCustomGroupBox", "TCustomControl"}, {"TGroupBox", "TCustomGroupBox"},
        {"TCustomRadioGroup", "TCustomGroupBox"}, {"TRadioGroup", "TCustomRadioGroup"},
        {"TDBRadioGroup", "TCustomRadioGroup"},
        {"TCustomComboBox", "TWinControl"},  {"TComboBox", "TCustomComboBox"},
        {"TDBComboBox", "TCustomComboBox"},
        {"TDBLookupControl", "TCustomControl"}, {"TDBLookupComboBox", "TDBLookupControl"},
        {"TCustomGrid", "TCustomControl"},   {"TCustomDBGrid", "TCustomGrid"},
        {"TDBGrid", "TCustomDBGrid"},
        {"TCustomPanel", "TCustomControl"},  {"TPanel", "TCustomPanel"},
        {"TPageControl", "TWinControl"},     {"TTabSheet", "TWinControl"},
        {"TToolBar", "TWinControl"},         {"TScrollBox", "TWinControl"},
        {"TCustomForm", "TWinControl"},      {"TForm", "TCustomForm"},
        {"TSpeedButton", "TGraphicControl"}, {"TLabel", "TGraphicControl"},
        {"TBevel", "TGraphicControl"},
        {"TcxControl", "TCustomControl"},    {"TcxGrid", "TcxControl"},
        {"TcxCustomEdit", "TcxControl"},     {"TcxDateEdit", "TcxCustomEdit"},
        {"TcxDBDateEdit", "TcxCustomEdit"},  {"TcxRadioGroup", "TcxCustomEdit"},
        {"TcxDBRadioGroup", "TcxCustomEdit"}, {"TcxDBCalcEdit", "TcxCustomEdit"},
        {"TcxDBCurrencyEdit", "TcxCustomEdit"}, {"TcxDBCheckBox", "TcxCustomEdit"},
        {"TcxDBMemo", "TcxCustomEdit"},
    };
    return pais;
}

// Our controls and the class each stands for, the more derived first.
struct Mapeamento {
    const char* classe;
    // The exact C++ type, which tells the class itself from a subclass.
    std::type_index tipo;
    // True for the type and for its subclasses.
    bool (*eh)(const QWidget*);
};

template <class T>
Mapeamento Mapeia(const char* classe)
{
    // The lambda captures nothing, so it converts to the plain function pointer the struct holds.
    return {classe, std::type_index(typeid(T)), [](const QWidget* w) { return dynamic_cast<const T*>(w) != nullptr; }};
}

const std::vector<Mapeamento>& Mapeamentos()
{
    using namespace platform::ui;
    // The first match wins, so a type must stand before its base classes. QFrame is last for that
    // reason: QLabel derives from it, and with QFrame first a label would come out as a TPanel.
    static const std::vector<Mapeamento> lista = {
        Mapeia<DBGrid>("TDBGrid"),
        Mapeia<DBEdit>("TDBEdit"),
        Mapeia<DBDateEdit>("TDBDateEdit"),
        Mapeia<TNumEdit>("TNumEdit"),
        Mapeia<QLineEdit>("TEdit"),
        Mapeia<DBMemo>("TDBMemo"),
        Mapeia<QPlainTextEdit>("TMemo"),
        Mapeia<QTextEdit>("TMemo"),
        Mapeia<DBLookupComboBox>("TDBLookupComboBox"),
        Mapeia<DBComboBox>("TDBComboBox"),
        Mapeia<QComboBox>("TComboBox"),
        Mapeia<DBCheckBox>("TDBCheckBox"),
        Mapeia<QCheckBox>("TCheckBox"),
        Mapeia<QRadioButton>("TRadioButton"),
        Mapeia<QPushButton>("TButton"),
        Mapeia<QToolButton>("TSpeedButton"),
        Mapeia<QDateEdit>("TcxDateEdit"),
        Mapeia<QTabWidget>("TPageControl"),
        Mapeia<QGroupBox>("TGroupBox"),
        Mapeia<QLabel>("TLabel"),
        Mapeia<QScrollArea>("TScrollBox"),
        Mapeia<TToolBar>("TToolBar"),
        Mapeia<Form>("TForm"),
        Mapeia<QFrame>("TPanel"),
    };
    return lista;
}

bool EhPaginaDeAbas(const QWidget* controle)
{
    // QTabWidget keeps its pages in an internal QStackedWidget, so the tab widget is the page's
    // grandparent and not its parent.
    const auto* pilha = qobject_cast<const QStackedWidget*>(controle->parentWidget());
    const auto* abas = pilha ? qobject_cast<const QTabWidget*>(pilha->parentWidget()) : nullptr;
    return abas && abas->indexOf(const_cast<QWidget*>(controle)) >= 0;
}

struct Identidade {
    QString classe;  // the class itself; empty for an unnamed descendant
    QString base;    // the nearest original class: classe, or the one it descends from
};

// Gives both answers at once. A subclass of QCheckBox that is not in the list gets an empty classe
// and the base "TCheckBox": EhDaClasse then says no to "TCheckBox" and HerdaDe says yes. A null
// control gives two empty strings.
Identidade Identifica(const QWidget* controle)
{
    if (!controle)
        return {};
    // A declaration goes before all other tests and counts as the exact class.
    const QString declarada = controle->property(kClasse).toString();
    if (!declarada.isEmpty())
        return {declarada, declarada};
    // Tested before the type list, because a QFrame used as a page would otherwise be taken for a
    // TPanel.
    if (EhPaginaDeAbas(controle))
        return {QStringLiteral("TTabSheet"), QStringLiteral("TTabSheet")};
    for (const Mapeamento& m : Mapeamentos()) {
        if (!m.eh(controle))
            continue;
        const QString classe = QString::fromLatin1(m.classe);
        return {std::type_index(typeid(*controle)) == m.tipo ? classe : QString(), classe};
    }
    // A widget of no listed type, a plain QWidget for example, counts as an unnamed descendant of
    // TWinControl.
    return {{}, QStringLiteral("TWinControl")};
}

}  // namespace

QString ClasseDoControle(const QWidget* controle) { return Identifica(controle).classe; }

bool EhDaClasse(const QWidget* controle, const QString& classe)
{
    // Without the test for an empty name, an empty argument would match every unnamed descendant
    // and a null control.
    return !classe.isEmpty() && Identifica(controle).classe == classe;
}

bool HerdaDe(const QWidget* controle, const QString& classe)
{
    if (!controle)
        return false;
    // Starts at the base, so unnamed descendants climb too. A TDBMemo tested against "TCustomEdit"
    // goes through TDBMemo and TCustomMemo and matches at the third step.
    for (QString atual = Identifica(controle).base; !atual.isEmpty(); atual = ClassesPai().value(atual))
        if (atual == classe)
            return true;
    return false;
}

// An empty name cancels an earlier declaration, since Identifica skips empty ones.
void DefineClasse(QWidget* controle, const QString& classe) { controle->setProperty(kClasse, classe); }

QList<QWidget*> ControlesFilhos(const QWidget* controle)
{
    QList<QWidget*> filhos;
    // The pages come in tab order from the widget itself; its direct children are the internal
    // stack and tab bar.
    if (const auto* abas = qobject_cast<const QTabWidget*>(controle)) {
        for (int i = 0; i < abas->count(); ++i)
            filhos << abas->widget(i);
        return filhos;
    }
    // Must stay before the next test: a QScrollArea is also a QAbstractScrollArea and would be
    // reported as having no children.
    if (const auto* area = qobject_cast<const QScrollArea*>(controle)) {
        if (area->widget())
            filhos << area->widget();
        return filhos;
    }
    if (qobject_cast<const QAbstractScrollArea*>(controle) || qobject_cast<const QLineEdit*>(controle)
        || qobject_cast<const QComboBox*>(controle) || qobject_cast<const QAbstractSpinBox*>(controle)
        || qobject_cast<const QAbstractButton*>(controle))
        return filhos;
    for (QObject* filho : controle->children()) {
        auto* widget = qobject_cast<QWidget*>(filho);
        // Dialogs and menus can be Qt children of a control but are windows of their own, so they
        // are left out.
        if (widget && !widget->isWindow())
            filhos << widget;
    }
    return filhos;
}

// An unset property gives an invalid QVariant, whose toInt() is 0.
int TagDoControle(const QWidget* controle) { return controle->property(kTag).toInt(); }

void DefineTag(QWidget* controle, int tag) { controle->setProperty(kTag, tag); }

void DefineSomenteLeitura(QWidget* controle, bool somenteLeitura)
{
    using namespace platform::ui;
    // Data controls go through their own SetReadOnly, and the generic property serves only the
    // rest. SomenteLeitura tests the same types in the same order, so a type added here has to be
    // added there, or the state read back may not be the one set.
    if (auto* c = dynamic_cast<DBEdit*>(controle))
        c->SetReadOnly(somenteLeitura);
    else if (auto* c = dynamic_cast<DBMemo*>(controle))
        c->SetReadOnly(somenteLeitura);
    else if (auto* c = dynamic_cast<DBDateEdit*>(controle))
        c->SetReadOnly(somenteLeitura);
    else if (auto* c = dynamic_cast<DataComboBox*>(controle))
        c->SetReadOnly(somenteLeitura);
    else if (auto* c = dynamic_cast<DBCheckBox*>(controle))
        c->SetReadOnly(somenteLeitura);
    else if (auto* c = dynamic_cast<DBGrid*>(controle))
        c->SetReadOnly(somenteLeitura);
    else if (controle->metaObject()->indexOfProperty("readOnly") >= 0)
        controle->setProperty("readOnly", somenteLeitura);
    else
        // A control without a read-only state of its own keeps it here for its own code to read.
        controle->setProperty(kSomenteLeitura, somenteLeitura);
}

bool SomenteLeitura(const QWidget* controle)
{
    using namespace platform::ui;
    if (auto* c = dynamic_cast<const DBEdit*>(controle))
        return c->ReadOnly();
    if (auto* c = dynamic_cast<const DBMemo*>(controle))
        return c->ReadOnly();
    if (auto* c = dynamic_cast<const DBDateEdit*>(controle))
        return c->ReadOnly();
    if (auto* c = dynamic_cast<const DataComboBox*>(controle))
        return c->ReadOnly();
    if (auto* c = dynamic_cast<const DBCheckBox*>(controle))
        return c->ReadOnly();
    if (auto* c = dynamic_cast<const DBGrid*>(controle))
        return c->ReadOnly();
    // indexOfProperty finds declared properties only, not dynamic ones, so a control that just has
    // the fallback key goes on to the last line.
    if (controle->metaObject()->indexOfProperty("readOnly") >= 0)
        return controle->property("readOnly").toBool();
    return controle->property(kSomenteLeitura).toBool();
}

void DefineTabStop(QWidget* controle, bool tabStop)
{
    // The previous policy is not remembered: a control that had WheelFocus comes back with
    // StrongFocus.
    controle->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

// Tests the tab bit alone, so StrongFocus and WheelFocus both count.
bool TabStop(const QWidget* controle) { return (controle->focusPolicy() & Qt::TabFocus) != 0; }

void DefineCor(QWidget* controle, const QColor& cor)
{
    // Changes a copy and only its Base role, in all colour groups, so a disabled editor shows the
    // colour too.
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, cor);
    controle->setPalette(paleta);
}

QColor CorDoControle(const QWidget* controle) { return controle->palette().color(QPalette::Base); }

QColor clWhite() { return QColor(Qt::white); }

// The menu colour of the original platform's default scheme.
QColor clMenu() { return QColor(0xF0, 0xF0, 0xF0); }

}  // namespace korva
