/*
 * Builds the settlement history of one title and uses it twice: as a total of gross amounts and as
 * a printed report. The SQL text and the code that opens it are separate, so a caller may pass its
 * own text, provided it keeps the two parameters, the filter marker and the column names read
 * here. The total runs on a private query, while the report works on the caller's query and moves
 * its cursor. The report's constructor only lays out the bands; the open and settled amounts are
 * read when the summary prints.
 */
#include "src/payables/HistoricoPagamentoTitulo.h"

#include "platform/report/ReportElements.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/LogotipoRelatorio.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::titulo_pagar {

using platform::Decimal;
using platform::db::Query;
using namespace platform::report;

namespace {

// The marker is itself an SQL comment, so the text stays valid when no filter replaces it.
const QString kMarcadorFiltro = QStringLiteral("/*FILTRO*/");
const QString kMascaraDinheiro = QStringLiteral("#,0.00;-#,0.00");

QString Dinheiro(const QVariant& valor)
{
    // A null amount gives an empty cell, which keeps "no value" distinct from a printed zero.
    return valor.isNull() ? QString() : FormatFloat(kMascaraDinheiro, Decimal::Parse(valor.toString()));
}

}  // namespace

QString SQLHistoricoPagamento()
{
    // The payments' branch comes first and names the columns for the others, which must keep the
    // same order and number of columns. UNION ALL matters: two equal payments on one day must both
    // remain. A reversal yields two rows through the VALUES pair: estorno 0 with the reversed
    // movement, estorno 1 with the generated one. The settled sum runs over the whole result and
    // repeats on each row: a reversed 100 gives +100 and -100, so 0. Rows awaiting approval fall
    // out of the CASE as null and add nothing. The open amount is converted at the day's rate when
    // the title's index is not the national currency.
    return QStringLiteral(R"SQL(SELECT /*PRG #4044*/ h.*,
       CASE WHEN t.codigo_indice IS DISTINCT FROM c.moeda_nacional
            THEN round(t.valor - pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, CAST(:HOJE AS date),
                                                                  t.codigo_indice), 2)
                 * korva_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS date))
            ELSE pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, CAST(:HOJE AS date)) END AS valor_aberto,
       sum(CASE WHEN h.situacao = 'Aprovado' THEN CASE WHEN h.estorno = 1 THEN -h.valor_liquido ELSE h.valor_liquido END
           END) OVER () AS valor_liquidado
  FROM (SELECT CASE WHEN mb.situacao = 'C' THEN '*' END AS conc, pagamento_titulo.data_pagamento AS data,
               tb.descricao AS tipo, i.cifra AS moeda, pagamento_titulo.valor_bruto,
               pagamento_titulo.valor_acrescimo AS acrescimos, pagamento_titulo.valor_desconto AS descontos,
               pagamento_titulo.valor_pago AS valor_liquido, pagamento_titulo.cotacao, ag.codigo_banco AS banco,
               ag.codigo_agencia AS agencia, cc.numero_conta AS conta, 'Aprovado' AS situacao,
               '(' || mb.especie || ') ' || mb.documento AS documento, pagamento_titulo.observacao,
               pagamento_titulo.usuario, pagamento_titulo.data_criacao, 0 AS estorno
          FROM korva_fin.pagamento_titulo
          LEFT JOIN korva_fin.movimento_bancario mb
                 ON mb.sequencial_movimento_bancario = pagamento_titulo.sequencial_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = pagamento_titulo.codigo_tipo_baixa
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = pagamento_titulo.moeda_pagamento
         WHERE pagamento_titulo.sequencial_titulo_pagar = :sequencial /*FILTRO*/
        UNION ALL
        SELECT NULL, f.data, tb.descricao, i.cifra, f.valor_bruto, f.valor_acrescimo, f.valor_desconto, f.valor_pago,
               f.cotacao, NULL, NULL, NULL, 'Aprovado',
               coalesce('(DEV-NF: ' || nd.numero_nota || ')', '(' || e.codigo_especie || ') ' || t.numero_titulo),
               f.observacao, f.usuario, f.data_criacao, 0
          FROM korva_fin.pagamento_fatura f
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
          LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
          LEFT JOIN korva_mat.nota_devolucao_abatimento na ON na.id_pagamento_fatura = f.id_pagamento_fatura
          LEFT JOIN korva_mat.nota_devolucao nd ON nd.sequencial_nota_devolucao = na.sequencial_nota_devolucao
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
          LEFT JOIN korva.config_korva ck ON true
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = CASE WHEN t.codigo_indice = ck.moeda_estrangeira1
                                                                 THEN ck.moeda_estrangeira1 ELSE ck.moeda_nacional END
         WHERE f.sequencial_titulo_pagar = :sequencial
        UNION ALL
        SELECT NULL, w.data, tb.descricao, i.cifra, w.valor_bruto, w.valor_acrescimo, w.valor_desconto, w.valor_pago,
               w.cotacao, NULL, NULL, NULL, 'Aguardando Aprovação', '(' || e.codigo_especie || ') ' || t.numero_titulo,
               w.observacao, w.usuario, w.data_criacao, 0
          FROM korva_ger.pagamento_fatura_wf w
          JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = w.sequencial_titulo_pagar
          LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = w.codigo_tipo_baixa
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
         WHERE w.sequencial_titulo_pagar = :sequencial AND w.situacao = 'P'
        UNION ALL
        SELECT CASE WHEN mb.situacao = 'C' THEN '*' END, mb.data, tb.descricao, i.cifra, et.valor_bruto,
               et.valor_acrescimo, et.valor_desconto, et.valor_pago, et.cotacao, ag.codigo_banco, ag.codigo_agencia,
               cc.numero_conta, 'Aprovado', '(' || mb.especie || ') ' || mb.documento, et.observacao, ep.usuario,
               ep.data_criacao, m.estorno
          FROM korva_fin.estorno_pagamento_titulo et
          JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = et.id_estorno_pagamento
          CROSS JOIN (VALUES (0), (1)) AS m (estorno)
          LEFT JOIN korva_fin.movimento_bancario mb
                 ON mb.sequencial_movimento_bancario = CASE m.estorno WHEN 0 THEN ep.sequencial_movimento_estornado
                                                                      ELSE ep.sequencial_movimento_gerado END
          LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = et.codigo_tipo_baixa
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = et.moeda_pagamento
         WHERE et.sequencial_titulo_pagar = :sequencial) h
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = :sequencial
  LEFT JOIN korva.config_korva c ON true
 ORDER BY h.data, h.data_criacao, h.estorno)SQL");
}

// The filter is inserted as SQL text, not bound as a value, so it must be a whole condition
// starting with AND. It reaches the payments' branch alone; invoice offsets, pending offsets and
// reversals are read unfiltered. VALOR_LIQUIDADO is summed after the filter, so a filtered read
// also changes that column.
void AbreHistoricoPagamento(Query& baixa, const QString& sqlBaixa, const QVariant& chave, const QDate& hoje,
                            const QString& filtro)
{
    baixa.Close();
    baixa.SQL().SetText(sqlBaixa);
    if (!filtro.isEmpty())
        SubstituiTextoSQL(baixa, kMarcadorFiltro, filtro);
    // Set once by name, although the text uses the parameter in each branch and in the outer join.
    baixa.ParamByName(QStringLiteral("sequencial"))->SetValue(chave);
    // A null QTime beside a valid date becomes midnight; the query casts the value to a date
    // anyway.
    baixa.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(hoje, QTime()));
    baixa.Open();
}

Decimal TotalBaixasSemModalidade(const QString& sqlBaixa, const QVariant& chave, const QDate& hoje)
{
    // A query of its own, so the caller's open history keeps its rows and its position.
    Query baixa(&Data_Base());
    AbreHistoricoPagamento(baixa, sqlBaixa, chave, hoje,
                           QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
    Decimal total;
    for (; !baixa.Eof(); baixa.Next()) {
        // The status is not tested here, so offsets awaiting approval count too, unlike in
        // VALOR_LIQUIDADO. A payment of 100 without modality, a pending offset of 50 and a
        // reversal pair of 30 give 100 + 50 + 30 - 30 = 150.
        const Decimal bruto = baixa.FieldByName("VALOR_BRUTO")->AsDecimal();
        total = baixa.FieldByName("ESTORNO")->AsInteger() != 0 ? total - bruto : total + bruto;
    }
    return total;
}

// The summary's callback keeps a reference to the query, so the query must outlive this object and
// still be open when the report prints. The title's data is read only during construction; later
// changes to it do not reach the report.
RelatorioHistoricoPagamento::RelatorioHistoricoPagamento(Query& baixa, const TituloDoHistorico& titulo)
    : fonte_(baixa)
{
    relatorio_.SetDataSource(&fonte_);
    relatorio_.SetFontSize(7);
    const double largura = relatorio_.Page().BandWidthMm();

    auto& cabecalho = relatorio_.PageHeader();
    cabecalho.SetHeightMm(36);
    korva::LogotipoEmpresaNoCabecalho(cabecalho);
    auto& titulo_ = cabecalho.Add<Label>(QStringLiteral("Histórico Pagamento"), 0, 4);
    titulo_.SetAlignment(Alignment::Centre);
    titulo_.SetAlignToBand(true);
    titulo_.SetFontSize(12);
    titulo_.SetBold(true);
    const std::pair<const char*, QString> dados[] = {
        {"Empresa:", titulo.empresa},
        {"N° Título:", titulo.numero},
        {"Fornecedor:", titulo.fornecedor},
        {"Vencimento:", titulo.vencimento.toString(QStringLiteral("dd/MM/yyyy"))},
        {"Valor:", FormatFloat(kMascaraDinheiro, titulo.valor)}};
    // Five lines of 4 mm starting at 16 end at 36, exactly the band's height. A sixth line needs a
    // higher band.
    double topo = 16;
    for (const auto& [rotulo, valor] : dados) {
        cabecalho.Add<Label>(QString::fromUtf8(rotulo), 0, topo).SetBold(true);
        cabecalho.Add<Label>(valor, 22, topo);
        topo += 4;
    }

    struct Coluna {
        const char* titulo;
        const char* campo;
        double esquerda;
        double largura;
        bool dinheiro;
    };
    // Positions are in millimetres and each column starts where the one before ends: Bruto at 56
    // with 16 takes it to 72, where Acréscimos begins. Widening one means moving all those to its
    // right; the last ends at 190. The field names must match the aliases of the history query.
    static const Coluna kColunas[] = {
        {"Conc.", "CONC", 0, 7, false},          {"Data", "DATA", 7, 16, false},
        {"Tipo", "TIPO", 23, 24, false},         {"Moeda", "MOEDA", 47, 9, false},
        {"Bruto", "VALOR_BRUTO", 56, 16, true},  {"Acréscimos", "ACRESCIMOS", 72, 15, true},
        {"Descontos", "DESCONTOS", 87, 15, true}, {"Líquido", "VALOR_LIQUIDO", 102, 16, true},
        {"Banco", "BANCO", 118, 9, false},       {"Agência", "AGENCIA", 127, 11, false},
        {"Conta", "CONTA", 138, 13, false},      {"Documento", "DOCUMENTO", 151, 26, false},
        {"Usuário", "USUARIO", 177, 13, false}};
    auto& colunas = relatorio_.ColumnHeader();
    colunas.SetHeightMm(6);
    auto& detalhe = relatorio_.Detail();
    detalhe.SetHeightMm(4);
    // Heading and value are created from the same entry, so they share left edge and width and
    // cannot drift apart.
    for (const Coluna& c : kColunas) {
        auto& rotulo = colunas.Add<Label>(QString::fromUtf8(c.titulo), c.esquerda, 0, c.largura, 4);
        rotulo.SetBold(true);
        auto& texto = detalhe.Add<DataText>(QLatin1String(c.campo), c.esquerda, 0, c.largura, 4);
        // The fixed width holds a long text inside its column and gives the right-aligned amounts
        // a common edge.
        texto.SetAutoSize(false);
        if (c.dinheiro) {
            rotulo.SetAlignment(Alignment::Right);
            texto.SetAlignment(Alignment::Right);
            texto.SetFormatter(Dinheiro);
        } else if (QLatin1String(c.campo) == QLatin1String("DATA")) {
            // A null date converts to an invalid QDate, whose text is empty, so the cell stays
            // blank.
            texto.SetFormatter([](const QVariant& v) { return v.toDate().toString(QStringLiteral("dd/MM/yyyy")); });
        }
    }
    colunas.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 5, largura, 1);

    // The summary: what the title was worth, what it is worth now, what was
    // settled and what is still open (read from the history itself).
    auto& resumo = relatorio_.Summary();
    resumo.SetHeightMm(22);
    resumo.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    // Created empty because their amounts come from the query at print time. Their tops, 10 and
    // 14, must match the Liquidado and Em Aberto captions placed below.
    auto& liquidado = resumo.Add<Label>(QString(), 130, 10, 30, 4);
    auto& aberto = resumo.Add<Label>(QString(), 130, 14, 30, 4);
    for (auto [rotulo, topoResumo] : {std::pair{"Original", 2.0}, {"Atualizado", 6.0}, {"Liquidado", 10.0},
                                      {"Em Aberto", 14.0}})
        resumo.Add<Label>(QString::fromUtf8(rotulo), 100, topoResumo).SetBold(true);
    // The original and updated amounts come from the caller and are fixed now; this class does not
    // calculate them.
    resumo.Add<Label>(FormatFloat(kMascaraDinheiro, titulo.valor), 130, 2, 30, 4).SetAlignment(Alignment::Right);
    resumo.Add<Label>(FormatFloat(kMascaraDinheiro, titulo.atualizado), 130, 6, 30, 4)
        .SetAlignment(Alignment::Right);
    liquidado.SetAlignment(Alignment::Right);
    aberto.SetAlignment(Alignment::Right);
    // Printing the detail lines moves the query forward, so it goes back to the first row before
    // reading. Any row would do, since both totals repeat on each one. If every event is still
    // awaiting approval, the settled sum is null and its caption stays blank. The captured
    // references denote the labels themselves, so they remain usable after the constructor's local
    // names are gone.
    resumo.SetBeforePrint([&baixa, &liquidado, &aberto](bool&) {
        baixa.First();
        liquidado.SetCaption(Dinheiro(baixa.FieldByName("VALOR_LIQUIDADO")->Value()));
        aberto.SetCaption(Dinheiro(baixa.FieldByName("VALOR_ABERTO")->Value()));
    });

    auto& rodape = relatorio_.PageFooter();
    rodape.SetHeightMm(8);
    rodape.Add<ShapeElement>(ShapeKind::HorizontalLine, 0, 0, largura, 1);
    auto& emissao = rodape.Add<SystemData>(SystemData::Kind::DateTime, 0, 2);
    emissao.SetPattern(QStringLiteral("Emissão : %1"));
    emissao.SetDateTimeFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // Starting at 150 with a width of 40, the box ends at 190, in line with the last column's
    // right edge.
    auto& pagina = rodape.Add<SystemData>(SystemData::Kind::PageNumber, 150, 2, 40, 4);
    pagina.SetPattern(QStringLiteral("Página: %1"));
    pagina.SetAutoSize(false);
    pagina.SetAlignment(Alignment::Right);
}

}  // namespace korva::titulo_pagar
