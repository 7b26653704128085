#pragma once

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "src/settlement/ReciboLiquidacao.h"

#include <QDate>
#include <QImage>

#include <functional>
#include <memory>

namespace platform::report {
class Label;
class ImageElement;
}

// The two receipts of a settlement of titles receivable, read from the
// receipts of its titles dated on the settlement.
namespace korva::liquidacao::recibo {

class RelatorioReciboLiquidacao {
public:
    // The payer is asked of the caller each time a receipt prints (the
    // recipient dialog's controls, read while the preview lasts).
    using LePagador = std::function<Pagador()>;

    RelatorioReciboLiquidacao(LayoutRecibo layout, qint64 idTransacao, const QDate& dataLiquidacao, LePagador pagador);
    ~RelatorioReciboLiquidacao();
    RelatorioReciboLiquidacao(const RelatorioReciboLiquidacao&) = delete;
    RelatorioReciboLiquidacao& operator=(const RelatorioReciboLiquidacao&) = delete;

    platform::report::Report& Relatorio() { return relatorio_; }
    // Q_IMPRESSAO_RECIBO_A or Q_IMPRESSAO_RECIBO_B.
    platform::db::Query& Linhas() { return linhas_; }
    // Layout A's cheques (Q_Cheques).
    platform::db::Query& Cheques() { return cheques_; }
    // Layout B: the first non-empty observation of the rows, printed on every receipt.
    const QString& Observacoes() const { return observacoes_; }

private:
    void MontaLayoutA();
    void MontaLayoutB();
    // Report A's labels of the client the dataset is on.
    void PreencheCabecalhoA();
    // Report B's labels of the row the dataset is on.
    void PreencheDetalheB();

    LayoutRecibo layout_;
    QDate data_;
    LePagador pagador_;
    platform::db::Query linhas_;
    platform::db::Query cheques_;
    platform::report::Report relatorio_;
    platform::report::DataSetReportSource fonte_;
    QString observacoes_;

    struct RotulosA {
        platform::report::Label* valor = nullptr;
        platform::report::Label* extenso = nullptr;
        platform::report::Label* pagador = nullptr;
        platform::report::Label* localData = nullptr;
    } a_;
    struct ViaB {
        platform::report::Label* extenso = nullptr;
        platform::report::Label* empresa = nullptr;
        platform::report::Label* pagador = nullptr;
        platform::report::Label* observacao = nullptr;
        platform::report::ImageElement* logotipo = nullptr;
        bool logotipoCarregado = false;
    };
    ViaB vias_[2];
};

}  // namespace korva::liquidacao::recibo
