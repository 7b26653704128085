/*
 * Declares the window that lists open titles and the answers it gives to the detail window it
 * opens. The query is owned here while the data source merely points at it, so the two are always
 * changed together, by CarregaLista and FechaLista. The criterion governs the rest: changing it
 * resets filtro_, the controls and the list.
 */
#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/settlement/OrigemLiquidacao.h"
#include "src/settlement/SelecaoTitulos.h"

#include <QDate>

#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;
class TComboCriterio;
class TNumEdit;
namespace platform::ui {
class DBGrid;
class DateEdit;
}  // namespace platform::ui

// "Liquidação de Títulos": the cashier gathers open titles receivable by a
// criterion, marks some and hands them to the settlement detail; the list,
// the base date and the printer stay readable by the detail while it is open.
class TF_Liquidacao_Titulo : public TF_Single_Form, public korva::liquidacao::OrigemLiquidacao {
    Q_OBJECT

public:
    // Builds and connects the controls only; companies, dates and currency captions are read in
    // FormShow.
    explicit TF_Liquidacao_Titulo(QObject* owner = nullptr);
    ~TF_Liquidacao_Titulo() override;

    // What the detail window reads.
    qint64 EmpresaLocal() const override;
    qint64 Empresa() const override;
    QDate DataBase() const override;
    platform::Decimal TcValor() const override;
    QString ImpressoraPadrao() const override { return v_impressora_padrao; }
    // Runs the current filter again and replaces Q_Titulo_Aberto, so a reference to the old query
    // or its fields must not be kept across this call.
    void AtualizaSelecao() override { CarregaLista(); }

    // The list (values at the base date) and its source; empty until loaded.
    std::unique_ptr<platform::db::Query> Q_Titulo_Aberto;
    // Does not own the query; it has to be detached before Q_Titulo_Aberto is replaced or reset.
    platform::db::DataSource DS_Titulo_Aberto;
    // Filled in FormShow; empty until the window has been shown.
    QString v_impressora_padrao;

    // Taken from the combo's index, so it follows the order of the items.
    korva::liquidacao::Criterio CriterioAtual() const;

    // --- Handlers ---
    void ComboBox1DropDown();
    void ComboBox1Change();
    void DBLookupComboBox1CloseUp();
    void DBLookupComboBox2CloseUp();
    void b_executaClick();
    void EdtChaveExit();
    void EdtTextoExit();
    void EdtCodigoExit();
    void b_codigoClick();
    void InsereTitulosClick();
    void DataBaseExit();
    void b_baixarClick();
    void b_selecionaClick();
    void b_detalhesClick();
    void b_caixaClick();

    // --- Controls ---
    QComboBox* DBLookupComboBox1 = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    // The form calls this control DataBase, a name the override above already uses.
    platform::ui::DateEdit* dtBase = nullptr;
    TComboCriterio* ComboBox1 = nullptr;
    TNumEdit* EdtChave = nullptr;
    QLineEdit* EdtTexto = nullptr;
    TNumEdit* EdtCodigo = nullptr;
    QToolButton* b_codigo = nullptr;
    QLabel* LblNome = nullptr;
    QLabel* LblData = nullptr;
    QSpinBox* EdtMes = nullptr;
    platform::ui::DateEdit* DataInicial = nullptr;
    platform::ui::DateEdit* DataFinal = nullptr;
    QToolButton* b_executa = nullptr;
    platform::ui::DBGrid* grdTitulos = nullptr;
    QFrame* PanelTotais = nullptr;
    QLabel* LbNacional = nullptr;
    QLabel* TotalNacional = nullptr;
    QLabel* LbEstrangeira1 = nullptr;
    QLabel* TotalEstrangeira1 = nullptr;
    QLabel* LbEstrangeira2 = nullptr;
    QLabel* TotalEstrangeira2 = nullptr;
    QToolButton* b_baixar = nullptr;
    QToolButton* b_seleciona = nullptr;
    QToolButton* b_detalhes = nullptr;
    QToolButton* b_caixa = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* InsereTitulos = nullptr;

protected:
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void CarregaEmpresas(QComboBox* combo, bool todas);
    // Leaves the combo without a selection when the code is not in it.
    static void Posiciona(QComboBox* combo, qint64 codigo);
    void CarregaLista();
    void FechaLista();
    void AposAbrirLista();
    void Recusa(const korva::liquidacao::Recusa& recusa);

    // Built up in steps: ComboBox1Change resets it and sets the blocos, b_executaClick adds
    // period, month or code, and CarregaLista adds companies and base date at each load.
    korva::liquidacao::FiltroLista filtro_;
};

extern TF_Liquidacao_Titulo* F_Liquidacao_Titulo;
