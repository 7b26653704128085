#pragma once

#include "platform/db/DataSource.h"
#include "src/edocs/RegrasEDocCancelamento.h"
#include "src/foundation/forms/C_Single_Form5.h"

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::db {
class DataSet;
class Field;
}
namespace platform::ui {
class DBGrid;
}
namespace Ui {
class TF_eDocCancelamento;
}

// The dialog in which the user confirms the cancellation of the documents
// selected in the e-document window: the justification always, and, for the
// NF-e of a load with reader-shipped items, the motive with the closed
// reception or the destination order (whose shipped boxes it moves through
// the shipped-goods transfer window). It cancels nothing: it hands its
// values to `dadosCancelamento`.
class TF_eDocCancelamento : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_eDocCancelamento(QObject* owner = nullptr);
    ~TF_eDocCancelamento() override;

    // What the e-document window is handed (its dadosCancelamento).
    struct DadosCancelamento {
        QString justificativa;
        QString motivo;
        int reimprime = 0;
        qint64 id_recepcao_produto = 0;
        qint64 sequencial_pedido_destino = 0;
        bool cancelamento_nota = false;
    };

    // Before showing: the selected documents (cached; the dialog fills their
    // id_recepcao_produto, sequencial_pedido_destino and
    // finalizada_tranferencia_pedido), whether the window shows its load tab,
    // and utiliza_nfe of its sales parameters.
    void Prepara(platform::db::DataSet& selecionadas, bool notaFaturamento, bool utilizaNfe);
    std::function<void(const DadosCancelamento&)> dadosCancelamento;
    // The last values handed over.
    const DadosCancelamento& Entregues() const { return dados_; }

    // Reprint request the caller may set before showing.
    int imprime = 0;
    bool vConfirma = false;
    // The per-document grid is in use (the manager reads it from the open
    // dialog); it follows the grid shown for the motive.
    bool vVariosDocumentosComLeitor = false;

    // The manager calls it before showing; it has no effect.
    void validaReimpressao(const QString& tipo);
    bool validaJustificativa(const QString& justificativa);

    QPlainTextEdit* MemoJustificativaCancelamento = nullptr;
    QRadioButton *rdbDesistenciaVenda = nullptr, *rdbNovoFaturamento = nullptr;
    QLineEdit *edtRecepcaoFisica = nullptr, *edtPedidoDestino = nullptr;
    QToolButton *btnPesquisaRecepcao = nullptr, *btnPesquisaPedidoDestino = nullptr, *btnOK = nullptr;
    QPushButton *btnTranferenciaExpedicao = nullptr, *btnTransferenciaLinha = nullptr;
    QCheckBox* ckbRealizaTransferencia = nullptr;
    QGroupBox *pnlJustificativa = nullptr, *pnlMotivo = nullptr, *pnlRecepcaoFisica = nullptr,
              *pnlPedidoDestino = nullptr, *pnlDocumentosLeitor = nullptr;
    QFrame* pnlRealizaTransferencia = nullptr;
    platform::ui::DBGrid* cxGrid2 = nullptr;

    void btnOKClick();
    void B_SairClick() override;
    void rdbDesistenciaVendaClick();
    void rdbNovoFaturamentoClick();
    void edtRecepcaoFisicaExit();
    void edtPedidoDestinoExit();
    void btnTranferenciaExpedicaoClick();
    // The grid's transfer of its current row.
    void btnTransferenciaLinhaClick();
    bool desfazerTransferencias();
    // Enter in the grid's column of the motive: the destination check (the
    // earlier destination's transfer undone first), then the next row.
    // False when the grid does not take the key.
    bool GradeEnter();
    // A grid column's lookup button.
    void GradePesquisa(int coluna);

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose(platform::ui::CloseAction& action) override;

private:
    korva::edoc::cancelamento::Motivo MotivoAtual() const;
    korva::edoc::cancelamento::Situacao SituacaoAtual() const;
    void MostraPaineis(const korva::edoc::cancelamento::Paineis& paineis);
    void configurarMotivo();
    bool GradeEmUso() const;
    qint64 Campo(const char* nome) const;
    bool ValidarRecepcaoFisica();
    bool ValidaPedidoDestino();
    bool desfazerTransferenciaPedido(qint64 destino, qint64 origem);
    void GradeAlterada(platform::db::Field& campo);
    void GradeRolou();
    // The current row's destination changed, or Enter in its column.
    bool DestinoDaLinhaAlterado();
    int LinhaAtual() const;
    bool Transfere(qint64 origem, qint64 destino);
    void LimpaDestino();
    // The lookup's chosen first column; 0 when nothing was chosen.
    qint64 Pesquisa(const QString& sql, const QString& coluna);
    void Entrega(bool cancela, int reimprime);

    std::unique_ptr<Ui::TF_eDocCancelamento> ui_;
    platform::db::DataSet* selecionadas_ = nullptr;
    platform::db::DataSource DS_Selecionadas;
    bool notaFaturamento_ = false;
    bool utilizaNfe_ = false;
    bool exigeRecepcao_ = false;
    bool recepcaoAutomatica_ = false;
    int qtdComLeitor_ = 0;
    bool ajustando_ = false;
    qint64 oldPedido_ = 0, newPedido_ = 0;
    // Each grid row's destination before its latest change, by row: the
    // cached dataset keeps the fetched 0 as every field's old value.
    std::map<int, qint64> destinoAnterior_;
    int linhaVista_ = -1;
    int destinosTratados_ = 0;
    bool destinoValido_ = true;  // the latest destination check's answer
    korva::edoc::cancelamento::Paineis paineis_;
    DadosCancelamento dados_;
};
