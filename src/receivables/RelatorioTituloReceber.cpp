/*
 * Prints one title receivable as a page of label and value pairs, either shown in the preview or
 * turned into PDF bytes and stored with the title. GeraRelatorio opens the query for one title and
 * hands it to the RelatorioTituloReceber constructor, which lays out the bands and ties each value
 * to a column by name. The SQL already composes the "code - name" texts, so the page itself
 * formats just dates and money. The query must be open and on its row before the report is built,
 * and it has to outlive the report that reads from it.
 */
#include "src/receivables/RelatorioTituloReceber.h"

#include "platform/core/Decimal.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportElements.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/LogotipoRelatorio.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/records/receivables/AnexoTituloReceber.h"

#include <memory>

namespace korva::titulo_receber {

using platform::Decimal;
using namespace platform::report;

namespace {

// Null gives empty text, so a title without a fine prints a blank while a fine of zero prints its
// zeros. The value goes through text into Decimal, not through a double, which keeps the cents
// exact. The second half of the pattern serves negative amounts and keeps their minus sign.
QString Dinheiro(const QVariant& valor)
{
    return valor.isNull() ? QString() : FormatFloat(QStringLiteral("#,0.00;-#,0.00"), Decimal::Parse(valor.toString()));
}

// Drops the time of day and writes the day first: 2024-03-05 prints as 05/03/2024. Null gives
// empty text.
QString Data(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Selects the formatter of a value in the constructor's loop. Texto sets none, so the column
// prints as the data source delivers it.
enum class Formato { Texto, Data, Dinheiro };

}  // namespace

// The outer joins keep the title's row when it has no bank, agent, account or currency, and
// because || with a null yields null, such a line prints blank instead of a lone " - ". The
// configuration is joined on true, so the result stays at one row only while that table holds a
// single row. A title in a foreign index is valued as its open amount, rounded to two places,
// times the day's rate: 100 less 40 settled at a rate of 5.10 gives 60 x 5.10 = 306.00.
QString SQLRelatorioTituloReceber()
{
    // The aliases are the names that the constructor's table and GeraRelatorio ask for, so
    // renaming one means changing it there too. The last column builds the file name from key and
    // database time: title 123 at 14:07:09 on 05/03/2024 gives TR123_05032024_140709.
    return QStringLiteral(R"SQL(SELECT /*PRG #4103*/ tr.sequencial_titulo_receber AS chave, tr.numero_titulo,
       '(' || to_char(loc.codigo_empresa, 'FM00') || ') ' || loc.razao_social AS razao_social_empresa_origem,
       '(' || to_char(empr.codigo_empresa, 'FM00') || ') ' || empr.razao_social AS razao_social_empresa,
       et.codigo_especie || ' - ' || et.descricao AS descricao_especie_titulo,
       cli.codigo_cliente || ' - ' || cli.razao_social AS razao_social_cliente,
       emi.codigo_cliente || ' - ' || emi.razao_social AS razao_social_emitente,
       rep.codigo_representante || ' - ' || rep.razao_social AS razao_social_representante,
       emp.codigo_empenho || ' - ' || emp.descricao AS descricao_empenho,
       b.codigo_banco || ' - ' || b.nome AS nome_banco,
       cc.numero_conta || ' - ' || cc.nome AS nome_conta_corrente,
       tr.data_emissao, tr.data_vencimento_original, tr.data_vencimento, ind.descricao AS descricao_indice,
       tr.valor, tr.multa, tr.mora_diaria, tr.desconto, tr.data_desconto,
       (SELECT i.cifra FROM korva_fin.indice i WHERE i.codigo_indice = cfg.moeda_nacional) AS cifra_moeda_nacional,
       tr.abatimento,
       CASE WHEN tr.codigo_indice IS NOT NULL AND tr.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
            THEN round(tr.valor - pkg_titulo_receber.valor_liquidado(tr.sequencial_titulo_receber,
                                                                    CAST(:HOJE AS date), tr.codigo_indice), 2)
                 * korva_fin.valor_indice(tr.codigo_indice, CAST(:HOJE AS date))
            ELSE pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber) END AS valor_atualizado,
       tr.usuario_criacao || ' ' || to_char(tr.data_criacao, 'DD/MM/YYYY HH24:MI:SS') AS criacao,
       tr.observacao,
       'TR' || tr.sequencial_titulo_receber || '_' || to_char(korva.agora(), 'DDMMYYYY_HH24MISS') AS arquivo
  FROM korva_fin.titulo_receber tr
  LEFT JOIN korva_fis.empresa empr ON empr.codigo_empresa = tr.codigo_empresa
  LEFT JOIN korva_fis.empresa loc ON loc.codigo_empresa = tr.codigo_empresa_local
  LEFT JOIN korva_ger.empenho emp ON emp.codigo_empenho = tr.codigo_empenho
  LEFT JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = tr.sequencial_especie_titulo
  LEFT JOIN korva.config_korva cfg ON true
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = tr.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = tr.sequencial_conta_corrente
  LEFT JOIN korva_fin.representante rep ON rep.codigo_representante = tr.codigo_representante
  LEFT JOIN korva_fin.cliente cli ON cli.codigo_cliente = tr.codigo_cliente
  LEFT JOIN korva_fin.cliente emi ON emi.codigo_cliente = tr.codigo_cliente_emitente
  LEFT JOIN korva_fin.indice ind ON ind.codigo_indice = tr.codigo_indice
 WHERE tr.sequencial_titulo_receber = :CHAVE)SQL");
}

// Lays out the whole report once, in millimetres; values are fetched later, when it is rendered.
// The report is given the address of the member fonte_, so an object of this class should stay
// where it was built and not be copied or moved.
RelatorioTituloReceber::RelatorioTituloReceber(platform::db::Query& titulo) : fonte_(titulo)
{
    relatorio_.Page().SetPaper(Paper::Letter);
    relatorio_.Page().SetMarginsMm(6.35);
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetFontSize(9);
    // Read after paper and margins are set, because it depends on both: Letter is 215.9 mm wide,
    // and two margins of 6.35 mm leave 203.2 mm.
    const double largura = relatorio_.Page().BandWidthMm();

    auto& cabecalho = relatorio_.PageHeader();
    cabecalho.SetHeightMm(20);
    korva::LogotipoEmpresaNoCabecalho(cabecalho);
    auto& nome = cabecalho.Add<Label>(QStringLiteral("Título a Receber Manual"), 0, 5);
    nome.SetAlignment(Alignment::Centre);
    nome.SetAlignToBand(true);
    nome.SetFontSize(13);
    nome.SetBold(true);
    cabecalho.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 18, largura, 1);

    struct Par {
        const char* rotulo;
        const char* campo;
        Formato formato;
    };
    // The order here is the order on the page. A new entry needs nothing more than its column in
    // the SQL: the loop places it and the band height follows the size of the table.
    static const Par kPares[] = {
        {"Chave", "CHAVE", Formato::Texto},
        {"Número", "NUMERO_TITULO", Formato::Texto},
        {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM", Formato::Texto},
        {"Empresa", "RAZAO_SOCIAL_EMPRESA", Formato::Texto},
        {"Espécie", "DESCRICAO_ESPECIE_TITULO", Formato::Texto},
        {"Cliente", "RAZAO_SOCIAL_CLIENTE", Formato::Texto},
        {"Emitente", "RAZAO_SOCIAL_EMITENTE", Formato::Texto},
        {"Agente", "RAZAO_SOCIAL_REPRESENTANTE", Formato::Texto},
        {"Conta Contábil", "DESCRICAO_EMPENHO", Formato::Texto},
        {"Banco", "NOME_BANCO", Formato::Texto},
        {"Conta Corrente", "NOME_CONTA_CORRENTE", Formato::Texto},
        {"Movimento", "DATA_EMISSAO", Formato::Data},
        {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", Formato::Data},
        {"Vencimento", "DATA_VENCIMENTO", Formato::Data},
        {"Moeda", "DESCRICAO_INDICE", Formato::Texto},
        {"Valor", "VALOR", Formato::Dinheiro},
        {"Multa", "MULTA", Formato::Dinheiro},
        {"Mora Diária", "MORA_DIARIA", Formato::Dinheiro},
        {"Desconto", "DESCONTO", Formato::Dinheiro},
        {"Abatimento", "ABATIMENTO", Formato::Dinheiro},
        {"Valor Atualizado", "VALOR_ATUALIZADO", Formato::Dinheiro},
        {"Criação", "CRIACAO", Formato::Texto},
    };
    auto& detalhe = relatorio_.Detail();
    const double linha = 5;
    // One line per pair, one spare line and 30 mm for the note: with 22 pairs, 5 x 23 + 30 = 145
    // mm. The note starts at 110 mm and ends at 140 mm, so it fits inside the band.
    detalhe.SetHeightMm(linha * (std::size(kPares) + 1) + 30);
    double topo = 0;
    for (const Par& p : kPares) {
        // The labels carry accents and are decoded as UTF-8; the column names are plain ASCII, for
        // which Latin-1 is enough.
        detalhe.Add<Label>(QString::fromUtf8(p.rotulo), 0, topo).SetBold(true);
        auto& valor = detalhe.Add<DataText>(QLatin1String(p.campo), 40, topo, 120, 4);
        // Keeps the box at 120 x 4 mm whatever the length of the text, so a long company name does
        // not spread over its neighbours.
        valor.SetAutoSize(false);
        if (p.formato == Formato::Data)
            valor.SetFormatter(Data);
        else if (p.formato == Formato::Dinheiro)
            valor.SetFormatter(Dinheiro);
        // The discount shares its line with its deadline. Its box shrinks from 120 to 30 mm and so
        // ends at 70 mm, which leaves room for the label at 72 mm and the date at 95 mm.
        if (QLatin1String(p.campo) == QLatin1String("DESCONTO")) {
            valor.SetWidthMm(30);
            detalhe.Add<Label>(QStringLiteral("%        Até"), 72, topo);
            detalhe.Add<DataText>(QStringLiteral("DATA_DESCONTO"), 95, topo, 30, 4).SetFormatter(Data);
        }
        topo += linha;
    }
    detalhe.Add<Label>(QStringLiteral("Observação"), 0, topo).SetBold(true);
    auto& observacao = detalhe.Add<DataText>(QStringLiteral("OBSERVACAO"), 40, topo, largura - 40, 30);
    observacao.SetAutoSize(false);
    // The note is free text, so it wraps within its fixed 30 mm height instead of running off the
    // right edge.
    observacao.SetWordWrap(true);

    auto& rodape = relatorio_.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::DateTime, 0, 2);
    emissao.SetPattern(QStringLiteral("Emissão: %1"));
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageNumber, 80, 2);
    pagina.SetPattern(QStringLiteral("Página: %1"));
    auto& usuario = rodape.Add<Label>(QString(), 130, 2, largura - 130, 4);
    usuario.SetAutoSize(false);
    usuario.SetAlignment(Alignment::Right);
    // The user name is looked up when printing starts, not when the layout is built. The lambda
    // holds a reference to a label that lives in the footer, so that label must not be removed
    // from the report. The bool argument is left as it arrives.
    relatorio_.SetBeforePrint([&usuario](bool&) { usuario.SetCaption(QStringLiteral("Usuário: ") + RetornaUsuario()); });
}

void GeraRelatorio(QObject* dono, qint64 chave, const QDate& data, int geraArquivo)
{
    // Declared before the report so that it is destroyed after it; swapping the two would leave
    // the report with a dead data source.
    platform::db::Query titulo(&BancoCompartilhado());
    titulo.SQL().SetText(SQLRelatorioTituloReceber());
    titulo.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
    // An invalid QTime beside a valid date makes Qt use midnight, and the SQL casts the value back
    // to a date.
    titulo.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(data, QTime()));
    titulo.Open();
    // Leaves before a report exists, so a missing title never yields a blank page or a stored PDF.
    if (titulo.IsEmpty()) {
        if (geraArquivo == 0)
            platform::ui::MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), platform::ui::mtInformation,
                                     {platform::ui::mbOK});
        return;
    }
    RelatorioTituloReceber relatorio(titulo);
    if (geraArquivo == 1) {
        // Rendered in memory: no file is left behind, whatever fails.
        const QByteArray pdf = relatorio.Relatorio().ExportPdf();
        // Taken from the same row as the page, so the query must still be open at this point.
        const QString nome = titulo.FieldByName("ARQUIVO")->AsString() + QStringLiteral(".PDF");
        // Opened after rendering, so the transaction spans just the write. Commit is reached only
        // if the write returns without an exception.
        platform::db::Transaction transacao(BancoCompartilhado());
        registros::GravaRelatorioAprovacao(BancoCompartilhado(), transacao, chave, nome, pdf);
        transacao.Commit();
        return;
    }
    // The unique_ptr destroys the form on leaving, even though `dono` was given as its owner.
    // Report and query are locals too, so Execute must be done with them when it returns.
    const std::unique_ptr<TF_Preview> preview(platform::ui::CreateForm<TF_Preview>(dono));
    preview->Execute(relatorio.Relatorio());
}

}  // namespace korva::titulo_receber
