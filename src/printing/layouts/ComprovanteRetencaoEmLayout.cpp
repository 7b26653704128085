/*
 * Prints one withholding receipt on a stored layout: the layout gives the template, a query gives
 * the data, and the printer and page are settled just before the job starts. The class is a thin
 * way in that registers paper forms and builds the QPrinter, for paper or PDF. A form serves a
 * single job, so SetCustomForm has to come before the Imprime it is meant for.
 */
#include "src/printing/layouts/ComprovanteRetencaoEmLayout.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"

#include <QPrinter>

namespace korva::impressao {

namespace tmpl = platform::report::tmpl;

void ImprimeComprovanteEmLayout(qint64 idLayout, qint64 idComprovante, QPrinter& printer)
{
    const auto layout = LayoutPorId(idLayout);
    // Both refusals come before the waiting paper form is taken, so a job refused here leaves that
    // form for the next one.
    if (!layout)
        throw platform::Exception(QStringLiteral("O layout %1 não existe.").arg(idLayout));
    if (!layout->modelo)
        throw platform::Exception(
            QStringLiteral("O layout %1 ainda não foi desenhado. Abra-o no Gerador de Relatórios.").arg(layout->descricao));
    const tmpl::TemplateSpec modelo = LeModeloLayout(*layout->modelo);

    platform::db::Query comprovante(&korva::BancoCompartilhado());
    comprovante.SQL().SetText(SQLComprovanteRetencao());
    comprovante.ParamByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"))->SetAsInteger(idComprovante);
    comprovante.Open();
    // The report points to the source and the source reads the query; declared in this order, they
    // are destroyed in reverse and none outlives what it uses.
    platform::report::DataSetReportSource fonte(comprovante);
    tmpl::TemplateReport relatorio(modelo, {{kPipelineComprovanteRetencao, &fonte}}, &FormataCampoLayout);

    const QString impressora = ImpressoraDosLayouts();
    // A PDF job keeps its file output, and an empty name leaves the QPrinter on the printer it
    // already has.
    if (printer.outputFormat() == QPrinter::NativeFormat && !impressora.isEmpty())
        printer.setPrinterName(impressora);
    // With no form waiting for this printer the page keeps the size given by the template.
    if (const auto formulario = TomaFormularioPendente(impressora))
        relatorio.Get().Page().SetCustomSizeMm(*formulario);
    relatorio.Get().Print(printer);
}

void ComprovanteRetencaoNosLayouts::SetCustomForm(const QString& nome, int larguraCm, int alturaCm)
{
    DefineFormularioPersonalizado(nome, larguraCm, alturaCm);
}

void ComprovanteRetencaoNosLayouts::Imprime(qint64 idLayout, qint64 idComprovante)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!arquivo_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo_);
    }
    ImprimeComprovanteEmLayout(idLayout, idComprovante, printer);
}

}  // namespace korva::impressao
