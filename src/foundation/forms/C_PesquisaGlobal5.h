#pragma once

#include "src/foundation/forms/C_PesquisaGlobalBase.h"

#include <QVariant>

// The lookup of the newer windows: as TF_PesquisaGlobal2, with an initial
// order, and a search that leaves exactly one row returns it at once.
// Created once at load and reused by every lookup.
class TF_PesquisaGlobal5 : public TF_PesquisaGlobalCampo {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QObject* owner = nullptr);

    // The value of column ResultField (1-based) of the chosen row; Null
    // (an invalid QVariant) when cancelled or when the list is empty.
    // OrderField: a column to order the first list by (empty: none).
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);
    // The same with values for the statement's own :name parameters.
    QVariant Open(const QString& SQL, const ValoresParametros& Parametros, int ResultField, int DefaultField,
                  int DefaultOperator, pgStyle Style, const QString& OrderField);

    // The same, where several rows may be chosen at once (Ctrl, Shift): the
    // values of column ResultField of every chosen row, in list order (the
    // current row when none is marked); empty when cancelled.
    QVariantList OpenVarios(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                            const QString& OrderField);

    QPushButton* B_Localiza = nullptr;

    void B_LocalizaClick();
    void DBGrid1TitleClick(const QString& fieldName);

protected:
    void Pesquisar() override { B_LocalizaClick(); }
    void FormShow() override;

private:
    // Opens the list and shows the dialog; true when a row was chosen (the
    // query stays open on it for the caller to read and close).
    bool Mostra(const QString& SQL, const ValoresParametros& Parametros, int DefaultField, int DefaultOperator,
                pgStyle Style, const QString& OrderField);
    void EscondeRowId();
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
