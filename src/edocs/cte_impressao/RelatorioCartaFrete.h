#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportDataSource.h"
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"

#include <array>

namespace platform::report {
class Label;
}

// ppCartaFrete: one band per letter holding its three copies, each with the
// emitter's header, the title, the CIOT-dependent notice and the "Sem Valor"
// mark of a marked reprint.
namespace korva::edoc::cte_impressao {

class FonteCartasFrete final : public platform::report::ReportDataSource {
public:
    void Define(const QList<CartaFrete>& cartas) { cartas_ = cartas; linha_ = 0; }
    const CartaFrete& Atual() const { return cartas_.at(linha_); }
    void Rewind() override { linha_ = 0; }
    bool Eof() const override { return linha_ >= cartas_.size(); }
    void Next() override { ++linha_; }
    int FieldCount() const override { return 3; }
    QString FieldName(int field) const override;
    QString DisplayText(int field) const override;
    bool IsNumeric(int field) const override { return field < 2; }

private:
    QList<CartaFrete> cartas_;
    int linha_ = 0;
};

class RelatorioCartaFrete {
public:
    // retiraCabecalho: the selected CT-e's emitter prints its letters without
    // the header unless a CIOT is registered.
    RelatorioCartaFrete();
    RelatorioCartaFrete(const RelatorioCartaFrete&) = delete;
    RelatorioCartaFrete& operator=(const RelatorioCartaFrete&) = delete;

    void Prepara(const QList<CartaFrete>& cartas, bool semValor, bool retiraCabecalho, const QString& emitente);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    struct Via {
        platform::report::Label *titulo = nullptr, *rotulo278 = nullptr, *memo = nullptr, *semValor = nullptr,
                                *numero = nullptr, *ciot = nullptr;
        std::array<platform::report::Label*, 3> cabecalho{};
    };
    void AntesDaCarta();

    FonteCartasFrete fonte_;
    platform::report::Report relatorio_;
    std::array<Via, 3> vias_;
    bool semValor_ = false, retiraCabecalho_ = false;
};

}  // namespace korva::edoc::cte_impressao
