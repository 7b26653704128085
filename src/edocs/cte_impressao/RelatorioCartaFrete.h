#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportDataSource.h"
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"

#include <QImage>

#include <array>
#include <functional>
#include <vector>

namespace platform::report {
class Element;
class ImageElement;
class Label;
}  // namespace platform::report

// ppCartaFrete: one band per letter holding its three copies, each with the
// emitter's header (logo, name, CNPJ, state registration, address, postcode,
// the copy's label), the title, the taker, driver, vehicles and values, the
// CIOT-dependent notice and the "Sem Valor" mark of a marked reprint.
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
    using CarregaLogo = std::function<QImage()>;
    // carregaLogo: the company logo (CarregaLogotipoEmpresa unless a test gives its own).
    explicit RelatorioCartaFrete(CarregaLogo carregaLogo = {});
    RelatorioCartaFrete(const RelatorioCartaFrete&) = delete;
    RelatorioCartaFrete& operator=(const RelatorioCartaFrete&) = delete;

    // retiraCabecalho: the selected CT-e's emitter prints its letters without
    // the header unless a CIOT is registered.
    void Prepara(const QList<CartaFrete>& cartas, bool semValor, bool retiraCabecalho);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    struct Via {
        platform::report::Label *titulo = nullptr, *rotulo278 = nullptr, *memo = nullptr, *semValor = nullptr,
                                *numero = nullptr, *ciot = nullptr;
        platform::report::ImageElement* logo = nullptr;  // ppLogoEmpresa, 1, 2
        platform::report::Label *emitente = nullptr, *cnpj = nullptr, *ie = nullptr, *endereco = nullptr,
                                *cep = nullptr;
        platform::report::Label *tomador = nullptr, *motorista = nullptr, *veiculos = nullptr, *valorFrete = nullptr,
                                *valorCte = nullptr;
        // Every item the header rule shows or hides.
        std::vector<platform::report::Element*> cabecalho;
    };
    void AntesDoRelatorio();
    void AntesDaCarta();

    CarregaLogo carregaLogo_;
    bool logoCarregado_ = false;
    FonteCartasFrete fonte_;
    platform::report::Report relatorio_;
    std::array<Via, 3> vias_;
    bool semValor_ = false, retiraCabecalho_ = false;
};

}  // namespace korva::edoc::cte_impressao
