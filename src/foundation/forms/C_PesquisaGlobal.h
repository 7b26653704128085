#pragma once

#include "src/foundation/forms/C_PesquisaGlobalBase.h"

#include <QVariant>
#include <QVariantList>

class QLabel;

namespace platform::ui {
class DBGrid;
class GridColumn;
}  // namespace platform::ui

// The lookup over a statement the caller puts into Query itself. With
// WordSearch the statement filters a column with `like :WordSearch` and the
// search panel fills that parameter from the typed word. Created once at
// load and reused by every lookup.
class TF_PesquisaGlobal : public TF_PesquisaGlobalGrade {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QObject* owner = nullptr);

    // 1-based column whose value Open returns.
    int ResultField = 1;
    bool WordSearch = false;
    // After an accepted choice, the values of every column of the chosen row.
    QVariantList Results;

    // Shows the dialog modally: the value of column ResultField of the chosen
    // row, or Null (an invalid QVariant) when cancelled. The query is closed
    // afterwards.
    QVariant Open();
    // Element index (1-based) of Results.
    QVariant GetResults(int index) const;

    QLabel* Label1 = nullptr;  // "Modo de Pesquisa:"
    QRadioButton* RadioButton1 = nullptr;  // Conteúdo
    QRadioButton* RadioButton2 = nullptr;  // Iniciado por
    QRadioButton* RadioButton3 = nullptr;  // Finalizado por
    QLineEdit* Word_Search = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QFrame* Panel1 = nullptr;
    QMenu* PopupMenu2 = nullptr;  // of the search box
    QAction* Pesquisar2 = nullptr;

    void B_PesquisaClick();

protected:
    void Pesquisar() override { B_PesquisaClick(); }
    void FormShow() override;

private:
    // What the window does as it opens: the panel by WordSearch, an empty
    // search box, the parameter from it, the query opened.
    void PreparaPesquisa();
    // The WordSearch parameter from the typed word and the radio choice.
    void DefineParametro();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

// Reorders the query behind a grid by a column: the first click orders
// ascending, the next one descending, and so on; a click on another column
// starts ascending. The query's parameter values survive. A statement that
// no longer opens shows "Erro no filtro!", is put back and reopened, and the
// click ends silently.
void OrdenaGrid(platform::ui::DBGrid& Grid, const platform::ui::GridColumn& Column);
