#pragma once

#include "src/foundation/forms/C_PesquisaGlobalBase.h"

#include <QStringList>
#include <QVariant>

#include <optional>

class QCheckBox;
class QToolButton;

namespace platform::ui {
class GridColumn;
}

// The request of one use of the report lookup; back to these defaults after
// every use, so each caller sets what it needs before every Open.
struct TParametrosPesquisa {
    QString Sql;
    // Single selection: 1-based over all columns. Multiple selection:
    // 1-based over the columns after SEL.
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;  // "Contendo"
    // Upper-case name of the active flag column (1 active, 0 inactive);
    // empty: none, or ATIVO when the statement mentions it.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    // With a check box per row; the statement then starts with a numeric
    // column SEL holding 0.
    bool utilizaMultiplasSelecao = false;
};

// The lookup that can also return several rows: a filter on an active flag,
// inactive rows in red, and select-all, unselect-all and invert buttons.
// Created once at load and reused by every lookup.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobalCampo {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QObject* owner = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // The chosen value (single selection) or the values of the marked rows,
    // in row order (multiple selection), as texts; nothing when the user
    // cancelled or the statement failed.
    std::optional<QStringList> Open();

    QPushButton* B_Localiza = nullptr;
    QFrame* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QFrame* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void Pesquisar() override { B_LocalizaClick(); }
    void DBGrid1DblClick() override;
    void FormShow() override;

private:
    void InicializaParametrosPesquisa();
    // The base statement, not yet opened (marks made so far are dropped).
    void MontaConsultaBase();
    void AbreConsulta();
    void MontaColunas();
    void PrimeiraPesquisa();
    // Sets SEL on every row: the function gets the current value, returns the new one.
    void MarcaTodas(int (*novoValor)(int atual));
    QStringList Escolhidos();

    bool falhouAbertura_ = false;
    // The active flag column of the current use (the request is reset on close).
    QString campoAtivo_;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
