#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace platform::ui {
class DBGrid;
}

// Styles of the lookups that take their statement as an argument.
enum pgStyle { pgSingle, pgWordSearch };

// Operator lists of the search panels, in combo order.
QStringList OperadoresPesquisaGlobal2();
QStringList OperadoresPesquisaGlobal5();

// What the lookup dialogs share: a read-only grid over `Query`, OK and
// Cancel, and the keys (Enter picks, Esc cancels, double click picks).
class TF_PesquisaGlobalGrade : public platform::ui::Form {
    Q_OBJECT
public:
    platform::db::Query Query;
    platform::db::DataSource DataSource1;
    platform::ui::DBGrid* DBGrid1 = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
    QMenu* PopupMenu1 = nullptr;  // of the grid
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QAction* Pesquisar1 = nullptr;

    void B_OKClick();
    void B_CancelaClick();

protected:
    TF_PesquisaGlobalGrade(QObject* owner, const QString& name, const QString& pesquisar);

    // The toolbar (OK, Cancel, then the search button of the descendant)
    // and the body under it, where the search panel and the grid go.
    QFrame* BarraFerramentas = nullptr;
    QVBoxLayout* Corpo = nullptr;
    void AdicionaNaBarra(QWidget* widget);

    // The search button's click (F3, Enter in the search box).
    virtual void Pesquisar() = 0;
    // Double click on the grid: picks the row.
    virtual void DBGrid1DblClick();
    // Enter in the search box: the search, then the focus goes to the grid.
    void PesquisaEFocaGrade();

    // F3 anywhere in the window clicks the search button when it is offered.
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    // Enter in the grid picks the row, Esc cancels; true when the key was used.
    bool DBGrid1KeyDown(int key, Qt::KeyboardModifiers shift);

    // The database the lookups run on, set on every use (the dialogs are
    // created before the library's data module).
    void UsaBancoCompartilhado();
};

// The lookups whose search panel compares a chosen field with an operator
// and a word (TF_PesquisaGlobal2, TF_PesquisaGlobal5 and the report lookup).
class TF_PesquisaGlobalCampo : public TF_PesquisaGlobalGrade {
    Q_OBJECT
public:
    QFrame* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // field
    QComboBox* ComboBox2 = nullptr;  // operator
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QMenu* PopupMenu2 = nullptr;  // of the search box
    QAction* Localizar1 = nullptr;

    // The comparison of the search clause for an operator entry and a word:
    // the SQL operator with the dialog's bound parameter, and its value.
    korva::Predicado Predicado(const QString& operador, const QString& valor) const;

    // Values of the caller's own :name parameters, bound at every opening
    // of the list (set by the caller's Open, emptied by the next one).
    using ValoresParametros = QList<QPair<QString, QVariant>>;
    ValoresParametros ParametrosChamador;

protected:
    // The row of the case choices under the search box (descendants add to it).
    QHBoxLayout* LinhaOpcoes = nullptr;

    TF_PesquisaGlobalCampo(QObject* owner, const QString& name, const QStringList& operadores,
                           const QString& pesquisar);

    // The dialog's statement around the caller's one: "SELECT * FROM (", the
    // statement, ") T" and the WHERE and ORDER BY markers; the search
    // parameter gets a name the caller's statement does not use.
    void MontaConsulta(const QString& sqlChamador);
    void VinculaParametrosChamador();
    // Title click: whatever follows the ORDER BY marker becomes an ascending
    // order by the clicked column; the search clause stays.
    void OrdenaPelaColuna(const QString& fieldName);
    // The value of a 1-based column of the current row; Null on an empty list.
    QVariant ValorDaColuna(int coluna) const;
    // Search panel, search button and F3 with pgWordSearch; none with pgSingle.
    void AplicaEstilo(pgStyle Style, QPushButton* botaoPesquisa, int DefaultField, int DefaultOperator);
    // The search clause of the panel: "WHERE" + the column expression (by
    // the case choice) + the comparison, and the value to bind. Read while
    // the query is open, so the column's type is known.
    struct ClausulaPesquisa {
        QString linha;
        QString valor;
    };
    ClausulaPesquisa MontaClausulaPesquisa();
    // Replaces the search clause that follows the WHERE marker, lets
    // `complemento` add lines at the end, binds the value and opens the query.
    void AplicaClausulaPesquisa(const ClausulaPesquisa& clausula,
                                const std::function<void(platform::db::SqlLines&)>& complemento = {});
    void AplicaClausulaPesquisa() { AplicaClausulaPesquisa(MontaClausulaPesquisa()); }
    // Chooses a name for the search parameter that the caller's statement does not use.
    void DefineNomeParametro(const QString& sqlChamador);
    // Fills the field combo with the query's field names.
    void PreencheCampos();
    // Selects a 1-based entry of a combo (none when out of range).
    static void SelecionaEntrada(QComboBox* combo, int entrada);

private:
    QString parametro_ = QStringLiteral("PESQUISA_VALOR");
};
