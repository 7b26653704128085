/*
 * Declares the fuel order report and the in-memory source that feeds it. Prepara puts a list of
 * orders into the source, the report advances it through Rewind, Eof and Next, and the band
 * callback reads the same position through Atual. Source and report live in one object because the
 * report works on the source's address.
 */
#pragma once

#include "platform/report/Report.h"
#include "platform/report/ReportDataSource.h"
#include "src/edocs/cte_impressao/ImpressaoAbastecimento.h"

#include <QImage>

#include <functional>

namespace platform::report {
class ImageElement;
class Label;
class ShapeElement;
}  // namespace platform::report

// ppRViagemAbastecimento: one half-page band per fuel-supply order, the
// company logo (ppImage1, loaded once) and the separator line (ppLinhaDivisoria)
// after every odd row.
namespace korva::edoc::cte_impressao {

// A forward cursor over its own list of orders; linha_ is the zero-based position, and a position
// equal to the list's size means the end.
class FonteOrdensAbastecimento final : public platform::report::ReportDataSource {
public:
    // Resets the position together with the list, so an index from a longer earlier list can't
    // carry over.
    void Define(const QList<OrdemAbastecimento>& ordens) { ordens_ = ordens; linha_ = 0; }
    // Valid only while Eof() is false, as QList::at requires an index inside the list; an empty
    // list has no current order. The reference lasts until the list is replaced.
    const OrdemAbastecimento& Atual() const { return ordens_.at(linha_); }
    void Rewind() override { linha_ = 0; }
    bool Eof() const override { return linha_ >= ordens_.size(); }
    void Next() override { ++linha_; }
    int FieldCount() const override { return 1; }
    QString FieldName(int) const override { return QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"); }
    QString DisplayText(int) const override { return QString::number(Atual().codigoOrdem); }
    bool IsNumeric(int) const override { return true; }

private:
    QList<OrdemAbastecimento> ordens_;
    int linha_ = 0;
};

class RelatorioAbastecimento {
public:
    using CarregaLogo = std::function<QImage()>;
    // carregaLogo: the company logo (CarregaLogotipoEmpresa unless a test gives its own).
    explicit RelatorioAbastecimento(CarregaLogo carregaLogo = {});
    // Copying is ruled out because the report's callbacks capture this object and its data source
    // is the member fonte_.
    RelatorioAbastecimento(const RelatorioAbastecimento&) = delete;
    RelatorioAbastecimento& operator=(const RelatorioAbastecimento&) = delete;

    void Prepara(const QList<OrdemAbastecimento>& ordens);
    platform::report::Report& Relatorio() { return relatorio_; }

private:
    void AntesDoRelatorio();
    void AntesDaOrdem();

    CarregaLogo carregaLogo_;
    // Declared before relatorio_, so it is destroyed after the report that points to it.
    FonteOrdensAbastecimento fonte_;
    platform::report::Report relatorio_;
    // This and the element pointers below refer to elements created through the detail band; the
    // class doesn't delete them.
    platform::report::ImageElement* ppImage1 = nullptr;
    bool logoCarregado_ = false;  // the design's tag
    platform::report::ShapeElement* ppLinhaDivisoria = nullptr;
    platform::report::Label *titulo_ = nullptr, *data_ = nullptr, *emitente_ = nullptr, *emitenteCnpj_ = nullptr,
                            *emitenteFone_ = nullptr, *emitenteEndereco_ = nullptr, *fornecedor_ = nullptr,
                            *placa_ = nullptr, *motorista_ = nullptr, *motoristaCpf_ = nullptr, *quantidade_ = nullptr,
                            *combustivel_ = nullptr, *gerente_ = nullptr, *cte_ = nullptr;
};

}  // namespace korva::edoc::cte_impressao
