#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "src/foundation/forms/C_Consult_Form.h"

#include <QVariant>

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
namespace platform::ui {
class DBGrid;
}

// What the opener of the return details supplies: neither opener (the
// financial approval window, the order typing window's "&Devolução") lives
// in this library.
class OrigemDetalhesDevolucao {
public:
    virtual ~OrigemDetalhesDevolucao() = default;
    // The current title row of the opener.
    virtual qint64 TituloReceber() const = 0;
    // CODIGO_EMPRESA of the approval window's company dataset.
    virtual QVariant Empresa() const = 0;
    // The approval window's refresh timer.
    virtual void HabilitaTimer(bool /*habilita*/) {}
};

// "Detalhes da Devolução": what a return did to one title receivable and to
// the order behind it, read only.
//
// Opening: create it, set `origem` (and, in history mode, `titulo_historico`
// true and `pedido_historico` the order being typed), ShowModal, delete it.
// "&Pedido" calls `AbrePedidoSomenteLeitura` with the order of the title (by
// default the order typing window, read only; tests put doubles in).
class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
    Q_OBJECT

public:
    explicit TF_AprovacaoTituloPagarDetalhe(QObject* owner = nullptr);
    ~TF_AprovacaoTituloPagarDetalhe() override;

    bool titulo_historico = false;
    qint64 pedido_historico = 0;
    OrigemDetalhesDevolucao* origem = nullptr;
    std::function<void(qint64 pedido)> AbrePedidoSomenteLeitura;

    void b_detalheClick();
    void b_imprimeClick();
    // The title shown read only in the titles-receivable list.
    void AbreTituloReceber();

    std::unique_ptr<platform::db::Query> Q_Detalhes, Q_Instrucao, Q_Comissao, Q_ContaCorrente;
    platform::db::DataSource DS_Instrucao, DS_Comissao, DS_ContaCorrente;

    QTabWidget* PageControl1 = nullptr;
    QLabel* lblPedido = nullptr;
    QLabel* lblNotaFiscal = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* lblAgente = nullptr;
    QLabel* lblTotalDesconto = nullptr;
    QLabel* lblTotalValorBase = nullptr;
    QLabel* lblComissao = nullptr;
    QLabel* lblExtornoComissao = nullptr;
    platform::ui::DBGrid* grdInstrucao = nullptr;
    platform::ui::DBGrid* grdComissao = nullptr;
    platform::ui::DBGrid* grdContaCorrente = nullptr;

protected:
    void FormShow() override;

private:
    void AbreDetalhes(qint64 titulo);
    void AbreDoPedido(qint64 pedido);
};
