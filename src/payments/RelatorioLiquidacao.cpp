/*
 * Builds the report of payables settled by cancellation and returns it as PDF bytes, all within
 * one call. Rows are grouped by SEQUENCIAL_TITULO_PAGAR: the group header shows the title and the
 * detail band shows each of its write-offs. Nearly all fields are placed through one helper that
 * pairs a caption with a dataset field.
 */
#include "src/payments/RelatorioLiquidacao.h"

#include "platform/db/DataSet.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::pagamento {

namespace {

using namespace platform::report;

// A caption and its field on one line of a band.
void Par(Band& banda, const char* rotulo, const char* campo, double esquerda, double topo, bool valor = false)
{
    // The caption takes 28 mm and the field starts 29 mm from the left edge with 60 mm of width. A
    // pair at 5 therefore ends at 94, clear of the second column at 100, whose pairs end at 189.
    banda.Add<Label>(QString::fromUtf8(rotulo), esquerda, topo, 28, 5);
    auto& dado = banda.Add<DataText>(QString::fromLatin1(campo), esquerda + 29, topo, 60, 5);
    // Only money fields get a formatter; a null amount prints blank instead of zero.
    if (valor)
        dado.SetFormatter([](const QVariant& v) {
            return v.isNull() ? QString() : korva::FormatFloat(QStringLiteral("#,###,###,##0.00"), v.toDouble());
        });
}

}  // namespace

QByteArray RelatorioLiquidacaoPdf(platform::db::DataSet& linhas)
{
    // Declared before the report, which keeps a pointer to it, so it is destroyed after the
    // report.
    DataSetReportSource fonte(linhas);
    Report r;
    r.SetDataSource(&fonte);
    r.SetFontSize(9);
    r.Title().SetHeightMm(12);
    r.Title().Add<Label>(QStringLiteral("Liquidação por Cancelamento - Pagar"), 60, 2, 100, 8);

    // A title's data prints once in this header, however many write-offs follow it.
    Group& grupo = r.AddGroup(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    Band& cabecalho = grupo.Header();
    cabecalho.SetHeightMm(42);
    Par(cabecalho, "Empresa:", "DESCRICAO_EMPRESA", 5, 2);
    Par(cabecalho, "Local::", "DESCRICAO_EMPRESA_LOCAL", 100, 2);
    Par(cabecalho, "Fornecedor:", "DESCRICAO_FORNECEDOR", 5, 8);
    Par(cabecalho, "Emissão:", "DATA_EMISSAO", 5, 14);
    Par(cabecalho, "Vencimento:", "DATA_VENCIMENTO", 100, 14);
    Par(cabecalho, "Moeda:", "DESCRICAO_INDICE", 5, 20);
    Par(cabecalho, "Chave::", "SEQUENCIAL_TITULO_PAGAR", 100, 20);
    Par(cabecalho, "Número:", "NUMERO_TITULO", 5, 26);
    Par(cabecalho, "Valor Original:", "VALOR", 100, 26, true);
    Par(cabecalho, "Atualizado:", "F_VALOR_ATUALIZADO", 5, 32, true);
    Par(cabecalho, "Liquidado:", "F_VALOR_LIQUIDADO", 100, 32, true);
    Par(cabecalho, "Em Aberto:", "F_VALOR_ABERTO", 5, 38, true);

    // DESCRICAO_INDICE appears in both bands and reads the same dataset field, so both show one
    // currency.
    Band& baixa = r.Detail();
    baixa.SetHeightMm(46);
    baixa.Add<Label>(QStringLiteral(" Dados da Baixa "), 5, 1, 60, 5);
    Par(baixa, "Data:", "DATA", 5, 7);
    Par(baixa, "Tipo de Baixa:", "DESCRICAO_TIPO_BAIXA", 100, 7);
    Par(baixa, "Moeda:", "DESCRICAO_INDICE", 5, 13);
    Par(baixa, "Documento:", "NUMERO_RECIBO", 100, 13);
    Par(baixa, "Usuário:", "USUARIO", 5, 19);
    Par(baixa, "Data:", "DATA_BAIXA", 100, 19);
    Par(baixa, "Valor Bruto:", "VALOR_BRUTO", 5, 25, true);
    Par(baixa, "Acréscimos:", "ACRESCIMOS", 100, 25, true);
    Par(baixa, "Descontos:", "DESCONTOS", 5, 31, true);
    Par(baixa, "Valor Líquido:", "VALOR_LIQUIDO", 100, 31, true);
    Par(baixa, "Observações:", "OBSERVACAO", 5, 37);

    Band& rodape = r.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<Label>(QStringLiteral("Emissão"), 5, 1, 15, 5);
    rodape.Add<SystemData>(SystemData::Kind::DateTime, 21, 1, 40, 5);
    rodape.Add<SystemData>(SystemData::Kind::PageOfCount, 90, 1, 30, 5);
    rodape.Add<Label>(QStringLiteral("Usuário"), 140, 1, 15, 5);
    rodape.Add<DataText>(QStringLiteral("USUARIO"), 156, 1, 40, 5);

    // The export moves through the caller's dataset, so its current row is remembered before and
    // restored after.
    const auto marca = linhas.GetBookmark();
    QByteArray pdf = r.ExportPdf();
    linhas.GotoBookmark(marca);
    return pdf;
}

}  // namespace korva::pagamento
