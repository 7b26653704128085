/*
 * Turns a model's XML text and a set of named datasets into a report that is previewed, printed or
 * exported as PDF. All three routes build the same local binding object, which parses the model,
 * checks its pipeline names, opens the datasets and then creates the report. The binding lives
 * until the output call returns.
 */
#include "src/printing/layouts/RelatorioModeloDocumento.h"

#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportTemplate.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>
#include <vector>

namespace korva::impressao {

namespace tmpl = platform::report::tmpl;

namespace {

// The model bound to its datasets; the datasets stay the caller's.
class ModeloLigado {
public:
    // Throws before any dataset is opened if the model is malformed or names an unknown pipeline.
    ModeloLigado(const QString& modelo, const DadosRelatorio& dados)
    {
        const tmpl::TemplateSpec spec = tmpl::FromXml(modelo.toUtf8());
        // An empty pipeline name passes, on a band as on an element.
        auto verifica = [&](const QString& pipeline) {
            if (!pipeline.isEmpty() && !dados.contains(pipeline))
                throw tmpl::TemplateError(
                    QStringLiteral("O modelo usa o conjunto de dados \"%1\", que não existe. Os conjuntos de dados são "
                                   "\"RBpp_\" mais o nome da consulta: %2.")
                        .arg(pipeline, QStringList(dados.keys()).join(QStringLiteral(", "))));
        };
        for (const tmpl::BandSpec& banda : spec.bands) {
            verifica(banda.pipeline);
            for (const tmpl::ElementSpec& e : banda.elements)
                verifica(e.pipeline);
        }
        QHash<QString, platform::report::ReportDataSource*> fontes;
        for (auto it = dados.begin(); it != dados.end(); ++it) {
            // A null dataset satisfies the name check above but gets no source.
            if (!it.value())
                continue;
            if (!it.value()->Active())
                it.value()->Open();
            // Held by pointer so the addresses handed to the report stay valid when the vector
            // grows.
            fontes_.push_back(std::make_unique<platform::report::DataSetReportSource>(*it.value()));
            fontes.insert(it.key(), fontes_.back().get());
        }
        relatorio_ = std::make_unique<tmpl::TemplateReport>(spec, fontes, &FormataCampoLayout);
    }
    platform::report::Report& Relatorio() { return relatorio_->Get(); }

private:
    // Declared before relatorio_, so destroyed after it: the report never outlives the sources it
    // points to.
    std::vector<std::unique_ptr<platform::report::DataSetReportSource>> fontes_;
    std::unique_ptr<tmpl::TemplateReport> relatorio_;
};

}  // namespace

void RelatorioModeloDocumento::Visualiza(const QString& modelo, const DadosRelatorio& dados)
{
    ModeloLigado ligado(modelo, dados);
    platform::report::PreviewWindow previa(ligado.Relatorio());
    previa.Execute();
}

void RelatorioModeloDocumento::Imprime(const QString& modelo, const DadosRelatorio& dados)
{
    // Bound before the dialog, so a bad model is refused before the user picks a printer.
    ModeloLigado ligado(modelo, dados);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialogo(&printer);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    ligado.Relatorio().Print(printer);
}

QByteArray RelatorioModeloEmPdf(const QString& modelo, const DadosRelatorio& dados)
{
    ModeloLigado ligado(modelo, dados);
    return ligado.Relatorio().ExportPdf();
}

}  // namespace korva::impressao
