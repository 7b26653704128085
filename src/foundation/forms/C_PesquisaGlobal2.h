#pragma once

#include "src/foundation/forms/C_PesquisaGlobalBase.h"

#include <QVariant>

// The lookup that wraps the caller's statement: the rows in a grid, a search
// by field, operator and word, reordering by a column title. Created once at
// load and reused by every lookup, so it keeps its last search word, case
// choice and combo selections.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobalCampo {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QObject* owner = nullptr);

    // The value of column ResultField (1-based) of the chosen row; Null
    // (an invalid QVariant) when cancelled or when the list is empty.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    // The same with values for the statement's own :name parameters.
    QVariant Open(const QString& SQL, const ValoresParametros& Parametros, int ResultField, int DefaultField,
                  int DefaultOperator, pgStyle Style);

    QPushButton* B_Pesquisa = nullptr;

    void B_PesquisaClick();
    void DBGrid1TitleClick(const QString& fieldName);

protected:
    void Pesquisar() override { B_PesquisaClick(); }
    void FormShow() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
