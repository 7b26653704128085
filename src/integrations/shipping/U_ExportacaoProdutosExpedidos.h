/*
 * Declares the form that moves boxes between an origin and a destination order, with each side
 * keeping its own edits, box list, item key and database link. Callers set the public flags before
 * starting, because the handlers read them to decide which orders are accepted and whether
 * questions are asked. Controls and handlers are public so that other code can fill the edits and
 * run the same steps as a user.
 */
#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Single_Form.h"
#include "src/integrations/shipping/RegrasExportacaoProdutosExpedidos.h"

#include <memory>

class QGroupBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TNumEdit;

namespace platform::ui {
class DBGrid;
}

namespace Ui {
class TF_ExportacaoProdutosExpedidos;
}

// "Exportação de Produtos Expedidos": moves shipped boxes from one sales
// order to another and back, here or in the central database. The
// e-document cancellation calls SetarPedidoOrigemDestino (shown modally) and
// DesfazerTransferenciaPedidoOrigemDestino (not shown); the goods-return
// wizard sets executandoDevolucao and drives the order edits and ">>".
class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_ExportacaoProdutosExpedidos(QObject* owner = nullptr);
    ~TF_ExportacaoProdutosExpedidos() override;

    // Set or read by the callers.
    bool vDesfazerTransferenciaPedido = false;
    // Lets boxes leave an invoiced order; the transfer confirmations are still asked.
    bool executandoDevolucao = false;
    // Also admits an invoiced origin order, and drops the confirmation of the two transfer-all
    // buttons.
    bool executandoCancelamentoNFe = false;
    // Result for the caller, set by FormClose: true only in cancellation mode and when no box is
    // left in the origin order.
    bool vFinalizadaTransferencia = false;

    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    TNumEdit* nedtPedOrigem = nullptr;
    TNumEdit* nedtPedDestino = nullptr;
    TNumEdit* Edt_ItemOrigem = nullptr;
    TNumEdit* Edt_ItemDestino = nullptr;
    QLabel* lblClienteOrigem = nullptr;
    QLabel* lblClienteDestino = nullptr;
    QLabel* lblItemOrigem = nullptr;
    QLabel* lblItemDestino = nullptr;
    QToolButton* btnPesqPedOrigem = nullptr;
    QToolButton* btnPesqPedDestino = nullptr;
    QToolButton* btnPesqItemOrigem = nullptr;
    QToolButton* btnPesqItemDestino = nullptr;
    platform::ui::DBGrid* grdOrigem = nullptr;
    platform::ui::DBGrid* grdDestino = nullptr;
    QPushButton* btnOrigemDestino = nullptr;
    QPushButton* btnOrigemDestinoTodos = nullptr;
    QPushButton* btnDestinoOrigem = nullptr;
    QPushButton* btnDestinoOrigemTodos = nullptr;
    QGroupBox* pnlOrigem = nullptr;
    QGroupBox* pnlDestino = nullptr;
    QFrame* pnlEditOrigem = nullptr;
    QFrame* pnlEditDestino = nullptr;
    QFrame* pnlBotoes = nullptr;

    platform::db::Query Q_Origem;
    platform::db::Query Q_Destino;
    // Declared after the queries, so the data sources are destroyed before the queries they point
    // to.
    platform::db::DataSource DS_Origem;
    platform::db::DataSource DS_Destino;

    void nedtPedOrigemExit();
    void nedtPedDestinoExit();
    void Edt_ItemOrigemExit();
    void Edt_ItemDestinoExit();
    void btnPesqPedOrigemClick();
    void btnPesqPedDestinoClick();
    void btnPesqItemOrigemClick();
    void btnPesqItemDestinoClick();
    void btnOrigemDestinoClick();
    void btnOrigemDestinoTodosClick();
    void btnDestinoOrigemClick();
    void btnDestinoOrigemTodosClick();
    void AtualizaBotoes();

    // "LOCAL", "REMOTO" or empty while the side's order is not accepted.
    const QString& link_PedidoOrigem() const { return link_PedidoOrigem_; }
    const QString& link_PedidoDestino() const { return link_PedidoDestino_; }
    int nTodos() const { return nTodos_; }

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(platform::ui::CloseAction& action) override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    // Selects the side in the shared handlers, so each rule is written once for both orders.
    enum class Lado { Origem, Destino };

    void PedidoExit(Lado lado);
    void ItemExit(Lado lado);
    void AbreLista(Lado lado, const korva::registros::BancoPedidos& banco, const QString& codigo);
    void PesquisaPedido(Lado lado);
    void PesquisaItem(Lado lado);
    bool Pergunta(const QString& texto);
    // Marked noreturn because it ends in Abort; code after a call relies on the check having
    // passed.
    [[noreturn]] void Recusa(const QString& texto, QWidget* foco = nullptr);
    void TransfereEtiquetas(platform::ui::DBGrid& grade, platform::db::Query& fonte, double pedidoFonte,
                            double pedidoAlvo, double itemDestino, const QString& linkFonte,
                            const QString& linkAlvo, bool todos);
    void ReabreListas();
    static QString Codigo(const TNumEdit& edit);

    // Last accepted number of each side, 0 at first. An equal number on exit skips the lookup.
    double pedidoOrigemAntigo_ = 0;
    double pedidoDestinoAntigo_ = 0;
    // Key of the item chosen on each side, 0 for all. The transfer uses the one of the receiving
    // side.
    double nSeqItemPedidoOrigem_ = 0;
    double nSeqItemPedidoDestino_ = 0;
    int nTodos_ = 0;
    QString link_PedidoOrigem_;
    QString link_PedidoDestino_;
    // True when boxes must be moved product by product, false when the whole order can go at once.
    bool vSimilarComposicao_ = true;
    // The Ui class is only forward declared here, so the destructor has to be defined in the
    // source file, where the type is complete.
    std::unique_ptr<Ui::TF_ExportacaoProdutosExpedidos> ui_;
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;
