#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/settlement/RegrasLiquidacaoTituloModifica.h"

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QRadioButton;
class QToolButton;
namespace Ui {
class TF_Identificacao_Credito_Valores;
}
namespace platform::ui {
class DBEdit;
}

// What the title and the cheque dialogs of a credit identification share:
// the gross or the net typed ("&Bruto", "&Líquido"), two surcharges and two
// discounts with their ledger accounts (the company's defaults taken when an
// amount has none), and the surcharge or discount the net suggests against
// the open value. The row is the detail window's current title or cheque;
// Tag 0: a new row, amounts editable; Tag 1: an existing row (its accounts
// only) or a save run without showing the dialog.
class TF_Identificacao_Credito_Valores : public TF_DetailGrid2 {
    Q_OBJECT

public:
    ~TF_Identificacao_Credito_Valores() override;

    // Binds the controls to the detail window's list.
    void Vincula(platform::db::DataSource& linhas);
    // The company whose receipt parameters and ledger accounts apply.
    qint64 v_codigo_empresa = 0;
    // The credit the link row ties the row to.
    qint64 Credito = 0;
    // Set when a save wrote the row (the caller clears it before a show).
    bool Gravou = false;

    // The value not typed from the typed one, then each pair's account.
    virtual void Atualiza_Valor();
    // The entry mode of the radio buttons, and the suggestion.
    void Verifica_Opcao();
    // A pair's account: its description (empty when no account matches).
    void ContaExit(int par);
    void PesquisaConta(int par);
    void LiquidoExit();
    // The six amount edits (gross, net, the four pairs) writable with the
    // window colour, or read-only with the button face.
    void HabilitaValores(bool editaveis);

    void B_SairClick() override;

    std::array<qint64, 4> v_contas_padrao{};  // account numbers, surcharge 1, 2, discount 1, 2
    QRadioButton* RB_Bruto = nullptr;
    QRadioButton* RB_Liquido = nullptr;
    platform::ui::DBEdit* DBEdit_Bruto = nullptr;
    platform::ui::DBEdit* DBEdit_Liquido = nullptr;
    std::array<platform::ui::DBEdit*, 4> DBEdit_Valores{};
    std::array<platform::ui::DBEdit*, 4> DBEdit_Contas{};
    std::array<platform::ui::DBEdit*, 4> DBEdit_Descricoes{};
    std::array<QToolButton*, 4> B_Contas{};  // b_ca1, b_ca2, b_cd1, b_cd2
    QLabel* Lbl_Documento = nullptr;
    QLabel* Lbl_Sugerido = nullptr;
    QLabel* Lbl_Valor_Sugerido = nullptr;
    QLabel* Lbl_Cotacao = nullptr;
    platform::ui::DBEdit* DBEdit_Numero = nullptr;
    platform::ui::DBEdit* DBEdit_Vencimento = nullptr;
    platform::ui::DBEdit* DBEdit_DataAberto = nullptr;
    platform::ui::DBEdit* DBEdit_Cotacao = nullptr;

protected:
    TF_Identificacao_Credito_Valores(QObject* owner, bool recalculaSempre);
    void FormShow() override;
    korva::liquidacao::modifica::ModoValor Modo() const;
    platform::db::Query& Linha() const { return *MainTable; }
    bool Editando() const;
    // What a save of the dialog does first: the edits left, the value not
    // typed worked out, the row in edit with its surcharge and discount
    // totals, and each amount's account checked (a missing one is told and
    // the save aborted).
    void FechaValoresDaLinha();
    // A value of the row (0 when null) and an account code (none when empty).
    static platform::Decimal ValorDe(const platform::db::Query& q, const char* campo);
    static std::optional<qint64> CodigoDe(const platform::db::Query& q, const char* campo);

private:
    void Habilita(QWidget* controle, bool ligado, bool cor = true);
    void MostraSugestao();

    bool recalculaSempre_ = false;
    std::array<bool, 4> permiteConta_{}, permiteValor_{};
    std::unique_ptr<Ui::TF_Identificacao_Credito_Valores> ui_;
};
