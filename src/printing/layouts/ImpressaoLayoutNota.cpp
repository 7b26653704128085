/*
 * Prints an invoice on the layout its category points to, and holds the queries, template reading
 * and field formatting shared with the receipt printing and the template editing.
 * ImprimeNotaEmLayout gets the template from ModeloDaNota, gives it to NotaEmLayout, which opens
 * the invoice and item queries and binds them to the report, then settles printer and page and
 * prints. Pipeline names tie it together: bands and elements name one, and ConsultaDoPipeline
 * turns it into SQL. A new pipeline needs an entry both there and in PipelinesLayout, plus a data
 * source where it is printed.
 */
#include "src/printing/layouts/ImpressaoLayoutNota.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "src/edocs/api/ConsultasNotaPreImpressa.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"

#include <QDate>
#include <QPrinter>
#include <QSettings>

namespace korva::impressao {

namespace tmpl = platform::report::tmpl;

QStringList PipelinesLayout() { return {kPipelineNotaFiscal, kPipelineItemNota, kPipelineComprovanteRetencao}; }

// The left joins keep the receipt's row when its parameters, supplier or currency index are not
// found; their columns are then null and print as blanks. Templates refer to these columns by
// name, so renaming an alias here breaks the layouts that use it.
QString SQLComprovanteRetencao()
{
    return QStringLiteral(R"SQL(SELECT C.ID_RELACIONAMENTO_RETENCAO_IVA, C.NUMERO_COMPROVANTE_RETENCAO, C.DATA_PAGAMENTO_FATURA,
       F.RAZAO_SOCIAL, F.CGC, CAST(C.DATA_CRIACAO AS DATE) DATA_COMPROVANTE,
       PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(C.ID_RELACIONAMENTO_RETENCAO_IVA) NUMERO_TITULOS,
       C.VALOR_TRANSACAO, C.IVA_INCLUIDO, C.VALOR_TOTAL_TRANSACAO, C.VALOR_RETENCAO5, C.VALOR_RETENCAO10,
       C.VALOR_TOTAL_RETENCAO, KORVA.EXTENSO_ESPANHOL(C.VALOR_TOTAL_RETENCAO, C.CODIGO_INDICE) VALOR_TOTAL_EXTENSO,
       P.ID_LAYOUT_COMPROVANTE_RETENCAO, P.RETENCAO_ALIQUOTA_5, P.RETENCAO_ALIQUOTA_10, I.CIFRA
  FROM KORVA_FIS.COMPROVANTE_RETENCAO_IVA C
  LEFT JOIN KORVA_FIS.PARAMETRO_RETENCAO_IVA P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = C.CODIGO_INDICE
 WHERE C.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA)SQL");
}

korva::edoc::ConsultaImpressaoEDoc ConsultaDoPipeline(const QString& pipeline)
{
    if (pipeline == kPipelineNotaFiscal)
        return korva::edoc::ConsultaNotaFiscalPreImpressa();
    if (pipeline == kPipelineItemNota)
        return korva::edoc::ConsultaItemNotaPreImpressa();
    // The type travels as an int and is cast back to FieldType where the parameters are prepared.
    if (pipeline == kPipelineComprovanteRetencao)
        return {SQLComprovanteRetencao(),
                {{QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"), static_cast<int>(platform::db::FieldType::Float)}}};
    throw platform::Exception(QStringLiteral("O conjunto de dados \"%1\" não existe.").arg(pipeline));
}

// Names are checked on reading, so a misspelt pipeline fails at once with the list of valid ones,
// before any data is queried. An empty name passes: it stands for a band or element bound to no
// data set.
tmpl::TemplateSpec LeModeloLayout(const QByteArray& xml)
{
    tmpl::TemplateSpec modelo = tmpl::FromXml(xml);
    const QStringList conhecidos = PipelinesLayout();
    auto verifica = [&](const QString& pipeline) {
        if (!pipeline.isEmpty() && !conhecidos.contains(pipeline))
            throw tmpl::TemplateError(
                QStringLiteral("O modelo usa o conjunto de dados \"%1\", que não existe. Os conjuntos de dados são "
                               "\"RBpp_\" mais o nome da consulta: %2.")
                    .arg(pipeline, conhecidos.join(QStringLiteral(", "))));
    };
    for (const tmpl::BandSpec& banda : modelo.bands) {
        verifica(banda.pipeline);
        for (const tmpl::ElementSpec& elemento : banda.elements)
            verifica(elemento.pipeline);
    }
    return modelo;
}

QString FormataCampoLayout(const QVariant& valor, const QString& formato)
{
    // Handled before the numeric conversion, which could turn a null amount into a printed 0.
    if (valor.isNull() || !valor.isValid())
        return {};
    const int tipo = valor.metaType().id();
    // A plain date is formatted as midnight of that day.
    if (tipo == QMetaType::QDate || tipo == QMetaType::QDateTime)
        return korva::FormatDateTime(formato, valor.toDateTime());
    bool numero = false;
    // Text that reads as a number, such as "12.5", goes through the numeric format too; "ABC"
    // fails the conversion and is returned unchanged, whatever the format.
    const double v = valor.toDouble(&numero);
    return numero ? korva::FormatFloat(formato, v) : valor.toString();
}

// The order of the members matters: each source is built on its query, and the report holds
// pointers to the sources. Destruction runs in reverse, so the report goes first and the queries
// last.
struct NotaEmLayout::Dados {
    platform::db::Query nota{&korva::BancoCompartilhado()};
    platform::db::Query itens{&korva::BancoCompartilhado()};
    platform::report::DataSetReportSource fonteNota{nota};
    platform::report::DataSetReportSource fonteItens{itens};
    std::unique_ptr<tmpl::TemplateReport> relatorio;
};

namespace {
// Types are set before the value and the opening. The query must have a parameter id_nota_fiscal;
// any other parameter it declares gets a type and no value.
void Abre(platform::db::Query& q, const korva::edoc::ConsultaImpressaoEDoc& consulta, qint64 idNotaFiscal)
{
    q.SQL().SetText(consulta.sql);
    for (const auto& [nome, tipo] : consulta.parametros)
        q.ParamByName(nome)->SetDataType(static_cast<platform::db::FieldType>(tipo));
    q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(idNotaFiscal);
    q.Open();
}
}  // namespace

// Only the invoice and item pipelines get a source here; the receipt's is bound where receipts are
// printed. The rows are not checked, so the invoice's existence rests on ModeloDaNota having been
// called first, as ImprimeNotaEmLayout does.
NotaEmLayout::NotaEmLayout(const tmpl::TemplateSpec& modelo, qint64 idNotaFiscal) : dados_(std::make_unique<Dados>())
{
    Abre(dados_->nota, ConsultaDoPipeline(kPipelineNotaFiscal), idNotaFiscal);
    Abre(dados_->itens, ConsultaDoPipeline(kPipelineItemNota), idNotaFiscal);
    dados_->relatorio = std::make_unique<tmpl::TemplateReport>(
        modelo,
        QHash<QString, platform::report::ReportDataSource*>{{kPipelineNotaFiscal, &dados_->fonteNota},
                                                            {kPipelineItemNota, &dados_->fonteItens}},
        &FormataCampoLayout);
}

// Defined here, where Dados is complete, because unique_ptr needs the full type to delete it.
NotaEmLayout::~NotaEmLayout() = default;

// The report belongs to dados_, so the reference is good only while this object lives.
platform::report::Report& NotaEmLayout::Relatorio() { return dados_->relatorio->Get(); }

// Document type '1' takes the layout of the sales order category, and every other value, null
// included, that of the entry category. The same CASE serves the number and the join, so the
// description always belongs to the layout chosen.
tmpl::TemplateSpec ModeloDaNota(qint64 idNotaFiscal)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT NF.CATEGORIA,
       COALESCE(CASE WHEN NF.TIPO_DOCUMENTO = '1' THEN CP.ID_LAYOUT_NOTA_FISCAL ELSE CE.ID_LAYOUT_NOTA_FISCAL END, 0)
           ID_LAYOUT_NOTA_FISCAL,
       L.DESCRICAO
  FROM KORVA_NFE.NOTA_FISCAL NF
  LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = NF.CATEGORIA
  LEFT JOIN KORVA_FIS.LAYOUT_NOTA_FISCAL L ON L.ID_LAYOUT_NOTA_FISCAL =
       CASE WHEN NF.TIPO_DOCUMENTO = '1' THEN CP.ID_LAYOUT_NOTA_FISCAL ELSE CE.ID_LAYOUT_NOTA_FISCAL END
 WHERE NF.ID_NOTA_FISCAL = :ID)SQL"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(idNotaFiscal);
    q.Open();
    if (q.IsEmpty())
        throw platform::Exception(QStringLiteral("A nota fiscal %1 não existe.").arg(idNotaFiscal));
    // COALESCE has turned a missing category or a category without layout into 0, so this one test
    // covers null as well as zero.
    if (q.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->AsFloat() <= 0)
        throw platform::Exception(QStringLiteral("Layout não cadastrado na Categoria ")
                                  + q.FieldByName(QStringLiteral("CATEGORIA"))->AsString()
                                  + QStringLiteral("! Por favor, verifique!"));
    // The template is found by the layout's description, as it is stored.
    const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    const auto layout = LayoutPorDescricao(descricao);
    // A layout not found and a layout found without a template end in the same message.
    if (!layout || !layout->modelo)
        throw platform::Exception(
            QStringLiteral("O layout %1 ainda não foi desenhado. Abra-o no Gerador de Relatórios.").arg(descricao));
    return LeModeloLayout(*layout->modelo);
}

// The preference is read on each call, and a name made only of blanks counts as not set.
QString ImpressoraDosLayouts()
{
    const QString nome =
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias")).value(QStringLiteral("LayoutNotaFiscal/Impressora")).toString().trimmed();
    return nome.isEmpty() ? ImpressoraAtual() : nome;
}

// An empty printer name asks for the configured one.
void ImprimeNotaEmLayout(qint64 idNotaFiscal, QPrinter& printer) { ImprimeNotaEmLayout(idNotaFiscal, printer, QString()); }

void ImprimeNotaEmLayout(qint64 idNotaFiscal, QPrinter& printer, const QString& impressoraPedida)
{
    // Built first: if the template is refused or a query fails, the waiting paper form has not
    // been taken and stays for the next job.
    NotaEmLayout nota(ModeloDaNota(idNotaFiscal), idNotaFiscal);
    // A printer asked for by the caller wins over the configured one; a name of blanks alone is no
    // request.
    const QString impressora = impressoraPedida.trimmed().isEmpty() ? ImpressoraDosLayouts() : impressoraPedida.trimmed();
    if (printer.outputFormat() == QPrinter::NativeFormat && !impressora.isEmpty())
        printer.setPrinterName(impressora);
    // Forms are registered under ImpressoraAtual(), so one is taken only when this job's printer
    // has that same name; otherwise it goes on waiting and the template's page size is used. PDF
    // output takes the form by the same name test.
    if (const auto formulario = TomaFormularioPendente(impressora))
        nota.Relatorio().Page().SetCustomSizeMm(*formulario);
    nota.Relatorio().Print(printer);
}

}  // namespace korva::impressao
