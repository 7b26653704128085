/*
 * Stores a PDF report for each cancellation write-off of a settlement when the company's
 * parameters ask for approval. Control runs from the parameter check to one query over the
 * workflow rows, and from there through a loop that renders the current row and passes the bytes
 * on with the caller's transaction. The cursor of that query is the shared state: the loop alone
 * moves it, and rendering only reads the row it stands on. Field names in the layout and in the
 * loop must match the column aliases of the SQL text.
 */
#include "src/settlement/RelatoriosBaixaCancelamento.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/report/DataSetReportSource.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/settlement/TransacaoLiquidacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace korva::liquidacao {

namespace {

using namespace platform::report;

// Places a caption and its data field on one line of the band. The caption is 28 mm wide and the
// field starts 29 mm from the left edge given, 60 mm wide: a pair at 5 ends at 94, clear of the
// second column at 100, whose fields end at 189.
void Par(Band& banda, const char* rotulo, const char* campo, double esquerda, double topo, bool valor = false)
{
    banda.Add<Label>(QString::fromUtf8(rotulo), esquerda, topo, 28, 5);
    auto& dado = banda.Add<DataText>(QString::fromLatin1(campo), esquerda + 29, topo, 60, 5);
    if (valor)
        dado.SetFormatter([](const QVariant& v) {
            // A null amount prints blank, so it can be told from a real zero, which prints with
            // two decimals.
            return v.isNull() ? QString() : korva::FormatFloat(QStringLiteral("#,###,###,##0.00"), v.toDouble());
        });
}

// One row of the dataset as its own report: the report walks its source
// from the first row, so it gets a source that holds the current row only.
class LinhaAtual : public ReportDataSource {
public:
    // The wrapped source serves only field access. Rewind, Eof and Next are answered from a flag
    // and not forwarded, because moving the dataset here would disturb the loop that is walking
    // it.
    explicit LinhaAtual(platform::db::DataSet& linhas) : linhas_(linhas), fonte_(linhas) {}
    // Only the flag is reset, so a report that goes over its data more than once finds the same
    // row again.
    void Rewind() override { fim_ = false; }
    bool Eof() const override { return fim_; }
    // Ends the walk after one row without advancing the dataset.
    void Next() override { fim_ = true; }
    int FieldCount() const override { return fonte_.FieldCount(); }
    QString FieldName(int campo) const override { return fonte_.FieldName(campo); }
    QString DisplayText(int campo) const override { return fonte_.DisplayText(campo); }
    QVariant Value(int campo) const override { return fonte_.Value(campo); }
    bool IsNumeric(int campo) const override { return fonte_.IsNumeric(campo); }

private:
    platform::db::DataSet& linhas_;
    DataSetReportSource fonte_;
    // False while the single row is still to be delivered, true once the report has stepped past
    // it.
    bool fim_ = false;
};

}  // namespace

// Only the value 1 turns the reports on; a null converts to 0 and counts as not asked for.
bool AprovaBaixaCancelamentoReceber(qint64 empresa)
{
    return sql::Valor(QStringLiteral("SELECT aprovacao_liq_cancel_receber FROM korva_fin.parametros "
                                     "WHERE codigo_empresa = CAST(:E AS numeric)"),
                      {{"E", empresa}})
               .toInt()
        == 1;
}

// The workflow and write-off kind joins are inner, so a title without a workflow row of kind 'N'
// yields nothing and one with two such rows yields two reports. The descriptive tables are left
// joined so that a missing client or bank does not drop the row. The coalesce calls matter because
// a null operand makes a whole concatenation or sum null: company 3 without a name still gives
// '(03) ', and a surcharge of 10 plus a null gives 10.
QString TextoTitulosWF()
{
    return QStringLiteral(R"SQL(SELECT W.id_recebimento_fatura_wf sequencial_recebimento_fat_wf, X.id_transacao_titulo_receber,
       T.sequencial_conta_corrente, T.data::date data, R.data_emissao, R.data_vencimento, R.sequencial_titulo_receber,
       R.numero_titulo, R.codigo_cliente, R.valor, W.usuario, to_char(T.data_baixa, 'DD/MM/YYYY HH24:MI:SS') data_baixa,
       coalesce(W.acrescimo1, 0) + coalesce(W.acrescimo2, 0) acrescimos,
       coalesce(W.desconto1, 0) + coalesce(W.desconto2, 0) descontos,
       W.numero_fatura, W.numero_comprovante_retencao, W.valor_bruto, W.valor_liquido, W.codigo_tipo_baixa, W.observacao,
       '(' || to_char(R.codigo_empresa_local, 'FM00') || ') ' || coalesce(EL.razao_social, '') descricao_empresa_local,
       '(' || to_char(R.codigo_empresa, 'FM00') || ') ' || coalesce(E.razao_social, '') descricao_empresa,
       R.codigo_cliente || ' - ' || coalesce(C.razao_social, '') descricao_cliente,
       I.descricao descricao_indice, K.descricao descricao_tipo_baixa, EC.descricao descricao_especie_cobranca,
       CASE WHEN R.codigo_banco IS NULL THEN NULL ELSE R.codigo_banco || ' - ' || coalesce(B.nome, '') END descricao_banco,
       CASE WHEN CC.numero_conta IS NULL THEN NULL ELSE CC.numero_conta || '-' || coalesce(CC.digito_conta, '') END descricao_conta,
       pkg_titulo_receber.valor_aberto(R.sequencial_titulo_receber) f_valor_aberto,
       pkg_titulo_receber.valor_atualizado(R.sequencial_titulo_receber, T.data_baixa::timestamp) f_valor_atualizado,
       coalesce(R.valor_recebido, 0) f_valor_recebido
  FROM korva_fin.transacao_titulo_receber X
  JOIN korva_fin.transacao_liquidacao T ON T.id_transacao_liquidacao = X.id_transacao_liquidacao
  JOIN korva_fin.titulo_receber R ON R.sequencial_titulo_receber = X.sequencial_titulo_receber
  JOIN korva_ger.recebimento_fatura_wf W ON W.sequencial_titulo_receber = X.sequencial_titulo_receber
  JOIN korva_fin.tipo_baixa K ON K.codigo_tipo_baixa = W.codigo_tipo_baixa AND K.tipo = 'N'
  LEFT JOIN korva_fis.empresa EL ON EL.codigo_empresa = R.codigo_empresa_local
  LEFT JOIN korva_fis.empresa E ON E.codigo_empresa = R.codigo_empresa
  LEFT JOIN korva_fin.cliente C ON C.codigo_cliente = R.codigo_cliente
  LEFT JOIN korva_fin.indice I ON I.codigo_indice = R.codigo_indice
  LEFT JOIN korva_fin.especie_cobranca EC ON EC.id_especie_cobranca = R.id_especie_cobranca
  LEFT JOIN korva_fin.banco B ON B.codigo_banco = R.codigo_banco
  LEFT JOIN korva_fin.conta_corrente CC ON CC.sequencial_conta_corrente = T.sequencial_conta_corrente
 WHERE X.id_transacao_liquidacao = CAST(:ID_TRANSACAO_LIQUIDACAO AS numeric)
 ORDER BY X.id_transacao_titulo_receber, W.id_recebimento_fatura_wf)SQL");
}

// The dataset must already stand on a row; it is left on that row when this returns.
QByteArray RelatorioBaixaCancelamentoPdf(platform::db::DataSet& linhas)
{
    // Declared before the report, which receives only its address, so that it is destroyed after
    // the report.
    LinhaAtual fonte(linhas);
    Report r;
    r.SetDataSource(&fonte);
    r.SetFontSize(9);
    r.Title().SetHeightMm(12);
    r.Title().Add<Label>(QStringLiteral("Liquidação por Cancelamento - Receber"), 60, 2, 100, 8);

    // One row: the title and its write-off in the detail band.
    Band& banda = r.Detail();
    // The last pair starts at 94 and is 5 high, ending at 99; another line needs a taller band.
    banda.SetHeightMm(100);
    Par(banda, "Empresa:", "DESCRICAO_EMPRESA", 5, 2);
    Par(banda, "Local:", "DESCRICAO_EMPRESA_LOCAL", 100, 2);
    Par(banda, "Cliente:", "DESCRICAO_CLIENTE", 5, 8);
    Par(banda, "Emissão:", "DATA_EMISSAO", 5, 14);
    Par(banda, "Vencimento:", "DATA_VENCIMENTO", 100, 14);
    Par(banda, "Moeda:", "DESCRICAO_INDICE", 5, 20);
    Par(banda, "Chave:", "SEQUENCIAL_TITULO_RECEBER", 100, 20);
    Par(banda, "Número:", "NUMERO_TITULO", 5, 26);
    Par(banda, "Valor Original:", "VALOR", 100, 26, true);
    Par(banda, "Atualizado:", "F_VALOR_ATUALIZADO", 5, 32, true);
    Par(banda, "Recebido:", "F_VALOR_RECEBIDO", 100, 32, true);
    Par(banda, "Em Aberto:", "F_VALOR_ABERTO", 5, 38, true);

    banda.Add<Label>(QStringLiteral(" Dados da Baixa "), 5, 46, 60, 5);
    Par(banda, "Data:", "DATA", 5, 52);
    Par(banda, "Tipo de Baixa:", "DESCRICAO_TIPO_BAIXA", 100, 52);
    Par(banda, "Espécie:", "DESCRICAO_ESPECIE_COBRANCA", 5, 58);
    Par(banda, "Banco:", "DESCRICAO_BANCO", 100, 58);
    Par(banda, "Conta:", "DESCRICAO_CONTA", 5, 64);
    Par(banda, "Fatura:", "NUMERO_FATURA", 100, 64);
    Par(banda, "Usuário:", "USUARIO", 5, 70);
    Par(banda, "Data Baixa:", "DATA_BAIXA", 100, 70);
    Par(banda, "Valor Bruto:", "VALOR_BRUTO", 5, 76, true);
    Par(banda, "Acréscimos:", "ACRESCIMOS", 100, 76, true);
    Par(banda, "Descontos:", "DESCONTOS", 5, 82, true);
    Par(banda, "Valor Líquido:", "VALOR_LIQUIDO", 100, 82, true);
    Par(banda, "Comprovante:", "NUMERO_COMPROVANTE_RETENCAO", 5, 88);
    Par(banda, "Observações:", "OBSERVACAO", 5, 94);

    Band& rodape = r.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<Label>(QStringLiteral("Emissão"), 5, 1, 15, 5);
    rodape.Add<SystemData>(SystemData::Kind::DateTime, 21, 1, 40, 5);
    rodape.Add<SystemData>(SystemData::Kind::PageOfCount, 90, 1, 30, 5);

    // A file of this user only, under a name nobody can choose; removed when
    // it goes out of scope, whatever happened.
    QTemporaryFile arquivo(QDir(QDir::tempPath()).filePath(QStringLiteral("RELATORIO_LIQUIDACAO_XXXXXX.PDF")));
    // Opening is what creates the file and replaces the X's with a unique name, so the name is
    // usable only from here on.
    if (!arquivo.open())
        throw platform::Exception(QStringLiteral("Não foi possível criar o arquivo temporário do relatório: %1")
                                      .arg(arquivo.errorString()));
    // Closing keeps both the file and its name; it releases this handle so that the export can
    // write to the path itself.
    arquivo.close();
    // A result of zero is treated as failure, so that an empty document is not stored as a report.
    if (r.ExportPdf(arquivo.fileName()) == 0)
        throw platform::Exception(QStringLiteral("O relatório da liquidação saiu sem páginas."));
    // A separate handle reads what the export wrote. Being declared later, it closes before the
    // temporary file is removed, which matters on Windows, where an open file may refuse deletion.
    QFile pdf(arquivo.fileName());
    if (!pdf.open(QIODevice::ReadOnly))
        throw platform::Exception(QStringLiteral("Não foi possível ler o relatório da liquidação: %1").arg(pdf.errorString()));
    return pdf.readAll();
}

// Without the approval parameter it returns before any query is opened. With it, a settlement
// without cancellation rows opens the query and stores nothing.
void GravaRelatoriosBaixaCancelamento(platform::db::Transaction& transacao, qint64 idTransacao, qint64 empresa)
{
    if (!AprovaBaixaCancelamentoReceber(empresa))
        return;
    platform::db::Query linhas;
    // The rows are read over the shared connection, while the storing call below receives the
    // caller's transaction.
    linhas.SetDatabase(&BancoCompartilhado());
    linhas.SQL().SetText(TextoTitulosWF());
    linhas.ParamByName(QStringLiteral("ID_TRANSACAO_LIQUIDACAO"))->SetValue(idTransacao);
    linhas.Open();
    // Rendering inside the walk works because the one-row source never moves this cursor. An
    // exception from rendering or storing ends the loop, so later rows are not handled, and it
    // reaches the caller, who owns the transaction.
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        registros::liquidacao::GravaRelatorioBaixaCancelamento(
            transacao, linhas.FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FAT_WF"))->AsLargeInt(),
            RelatorioBaixaCancelamentoPdf(linhas));
}

}  // namespace korva::liquidacao
