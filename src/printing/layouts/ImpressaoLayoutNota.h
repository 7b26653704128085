#pragma once

#include "platform/report/ReportTemplate.h"
#include "src/edocs/api/FormularioEDoc.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

// Pre-printed invoices laid out on the layouts users draw: the pipelines a
// layout reads ("RBpp_" + query name) and the printing of one invoice.
namespace korva::impressao {

inline const QString kPipelineNotaFiscal = QStringLiteral("RBpp_NotaFiscal");
inline const QString kPipelineItemNota = QStringLiteral("RBpp_ItemNota");
inline const QString kPipelineComprovanteRetencao = QStringLiteral("RBpp_Imprime_Comprovante_Retencao");

// The pipelines offered to the designer, in the order it lists them.
QStringList PipelinesLayout();
// SQL and parameters of a pipeline's query.
korva::edoc::ConsultaImpressaoEDoc ConsultaDoPipeline(const QString& pipeline);
// The withholding voucher printed by the payment write-off (parameter
// ID_RELACIONAMENTO_RETENCAO_IVA).
QString SQLComprovanteRetencao();

// Reads a stored template: other texts, and templates naming a pipeline that
// does not exist, are refused with the reason.
platform::report::tmpl::TemplateSpec LeModeloLayout(const QByteArray& xml);

// Brazilian texts of a field's format: "dd/mm/yyyy" and other date patterns
// for dates, Delphi number masks ("#,##0.00") for numbers.
QString FormataCampoLayout(const QVariant& valor, const QString& formato);

// An invoice laid out on a layout, ready to preview or print.
class NotaEmLayout {
public:
    NotaEmLayout(const platform::report::tmpl::TemplateSpec& modelo, qint64 idNotaFiscal);
    ~NotaEmLayout();
    platform::report::Report& Relatorio();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The layout of the invoice's category: "Layout não cadastrado na Categoria
// ...! Por favor, verifique!" when it has none.
platform::report::tmpl::TemplateSpec ModeloDaNota(qint64 idNotaFiscal);

// Prints the invoice on its layout through `printer`, on the queue named by
// the setting "LayoutNotaFiscal/Impressora" (empty: the application's
// printer); a paper form waiting for that printer is this job's page.
// `printer` may be a PDF file (then only the printer's name is read).
void ImprimeNotaEmLayout(qint64 idNotaFiscal, QPrinter& printer);
// The same on the queue `impressora` (empty: as above).
void ImprimeNotaEmLayout(qint64 idNotaFiscal, QPrinter& printer, const QString& impressora);
QString ImpressoraDosLayouts();

}  // namespace korva::impressao
