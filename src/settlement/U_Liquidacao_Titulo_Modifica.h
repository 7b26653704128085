#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_DetailGrid2.h"
#include "src/settlement/RegrasLiquidacaoTituloModifica.h"

#include <QDate>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class TF_Liquidacao_Titulo_Detalhe;
namespace korva::liquidacao {
class CancelamentoEmCurso;
}
class QRadioButton;
class QToolButton;
namespace Ui {
class TF_Liquidacao_Titulo_Modifica;
}
namespace platform::ui {
class DBEdit;
}

// "Detalhes Liquidação Título": the values one title of the settlement
// detail window's list is settled with (gross or net typed, two surcharges
// and two discounts with their ledger accounts), saved through the records
// gateway in the save's transaction; also removes a title.
class TF_Liquidacao_Titulo_Modifica : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // The transaction's currency, to show the day's rate of a title in
    // another currency.
    struct MoedaTransacao {
        qint64 indice = 0;
        QDate dataBaixa;
        QString cifra;
        bool nacional = true;  // the rate is shown as plain text, else ",0.0000"
    };

    explicit TF_Liquidacao_Titulo_Modifica(QObject* owner = nullptr);
    ~TF_Liquidacao_Titulo_Modifica() override;

    // Binds the controls to the detail window's title list.
    void Vincula(platform::db::DataSource& titulos, platform::db::Query& linha, const MoedaTransacao& moeda);
    void set_codigo_empresa_local(qint64 codigo) { v_codigo_empresa_local = codigo; }

    // Removes the current title (after "Deseja excluir registro?").
    void ExcluiTitulo(platform::db::Query& titulos);

    // The value not typed, and each surcharge's and discount's account.
    void Atualiza_Valor();
    // Whether the dialog edits that list's rows.
    bool EditaALinha(const platform::db::Query& linha) const { return linha_ == &linha; }
    // The radio buttons.
    void Verifica_Opcao();
    // Leaving the net value: the recomputation and the suggestion.
    void LiquidoExit();
    // An account field's exit: its description, then the leaf (and, for
    // the first surcharge and discount, financial-module) check; a refusal
    // is an error box and an abort with the focus back on the field.
    void ContaExit(int slot);
    void PesquisaConta(int slot);

    // Adding a title: the detail window whose transaction takes it.
    void VinculaDetalhe(TF_Liquidacao_Titulo_Detalhe& detalhe) { detalhe_ = &detalhe; }
    // Cancellation: the window whose mirror takes the added title.
    void VinculaCancelamento(korva::liquidacao::CancelamentoEmCurso& cancelamento) { cancelamento_ = &cancelamento; }
    // Leaving the criterion: the title found by key or number joins the
    // transaction, which is made again with it; the dialog then edits it.
    void Edt_CriterioExit();
    // With "Chave" only digits and backspace pass (Key becomes null otherwise).
    void Edt_CriterioKeyPress(QChar& Key);

    void B_GravaClick() override;
    void B_SairClick() override;

    qint64 v_codigo_empresa_local = 0;
    std::array<qint64, 4> v_contas_padrao{};  // surcharge 1, 2, discount 1, 2
    bool vCancelamento = false;
    // Set by "Adiciona": the criterion panel shows.
    bool vAlterar = false;
    // Cancellation: the settled transaction being cancelled, whose row of
    // the title gives the value already taken.
    qint64 v_id_transacao_liquidacao_cancela = 0;

    QRadioButton* RB_Bruto = nullptr;
    QRadioButton* RB_Liquido = nullptr;
    platform::ui::DBEdit* DBEdit_Bruto = nullptr;
    platform::ui::DBEdit* DBEdit_Liquido = nullptr;
    platform::ui::DBEdit* DBEdit_Aberto = nullptr;
    std::array<platform::ui::DBEdit*, 4> DBEdit_Valores{};
    std::array<platform::ui::DBEdit*, 4> DBEdit_Contas{};
    std::array<QToolButton*, 4> B_Contas{};
    std::array<QLabel*, 4> Lbl_Descricoes{};
    QLabel* Lbl_Aberto_Cancelamento = nullptr;
    QLabel* Lbl_Sugerido = nullptr;
    QLabel* Lbl_Valor_Sugerido = nullptr;
    QLabel* Lbl_Cotacao = nullptr;
    QLabel* Lbl_Valor_Cotacao = nullptr;
    QWidget* Pn_Criterio = nullptr;
    QComboBox* CBox_Criterio = nullptr;
    QLineEdit* Edt_Criterio = nullptr;

protected:
    void FormShow() override;

private:
    platform::db::Query& Linha();
    korva::liquidacao::modifica::ModoValor Modo() const;
    void EditaLinha();
    void MostraCotacao();
    // The row as the gateway stores it (the account codes the row's check set).
    void GravaLinha();

    std::unique_ptr<Ui::TF_Liquidacao_Titulo_Modifica> ui_;
    platform::db::Query* linha_ = nullptr;
    MoedaTransacao moeda_;
    qint64 idExcluido_ = 0;
    TF_Liquidacao_Titulo_Detalhe* detalhe_ = nullptr;
    korva::liquidacao::CancelamentoEmCurso* cancelamento_ = nullptr;
    void AdicionaNoCancelamento(const QString& texto);
    // Puts the title list on the title and in edit state.
    void EditaTitulo(qint64 titulo);
};

extern TF_Liquidacao_Titulo_Modifica* F_Liquidacao_Titulo_Modifica;
