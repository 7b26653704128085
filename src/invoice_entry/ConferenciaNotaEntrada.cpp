/*
 * Feeds the conference view of an incoming invoice: divergences against the purchase, their
 * occurrences, the comparison with the physical reception and the approval history. The
 * constructor only prepares statements, display formats and data sources; Abre stores the invoice
 * key and console mode and opens the first queries, and MudaSubAba later opens or filters the ones
 * a sub-tab needs. The grid functions build columns whose field names must match the aliases in
 * those statements. DisposicaoRecepcao adapts the comparison grid after its columns exist, and the
 * two colour functions style single cells while they are drawn.
 */
#include "src/invoice_entry/ConferenciaNotaEntrada.h"

#include "platform/core/Decimal.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridDetailLevel.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/data/ConsultaSql.h"

#include <cstring>
#include <iterator>

namespace korva::nota_entrada {

namespace {

// The focused row of the conference grids.
const QColor kFundoFocado(0x0A, 0x24, 0x6A);

// Closing first makes Open run the statement again with the new key. It sets one parameter only,
// so others, such as CONSOLE in Q_Compra, must already have their value.
void Reabre(platform::db::Query& q, const char* parametro, const QVariant& valor)
{
    q.Close();
    q.ParamByName(QLatin1String(parametro))->SetValue(valor);
    q.Open();
}

}  // namespace

TConferenciaNotaEntrada::TConferenciaNotaEntrada()
    : Q_Compra(&Data_Base()),
      Q_DivergenciaCompra(&Data_Base()),
      Q_ItensOcorencias(&Data_Base()),
      Q_DivergenciaRecepcaoFisica(&Data_Base()),
      Q_DivergenciaRecepcaoFisicaDet(&Data_Base()),
      qryWorkflow(&Data_Base())
{
    // SITUACAO is reduced to 'R' or 'P', the value MudaSubAba filters on; an invoice in 'F', 'C'
    // or 'R' turns its divergences into 'R'. With CONSOLE 1 the list keeps only divergences that
    // have no occurrence item yet, since those with one appear in Q_DivergenciaCompra or
    // Q_ItensOcorencias.
    Q_Compra.SQL().SetText(QStringLiteral(R"SQL(SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,
       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R'
            WHEN :CONSOLE = 1 AND OI.SITUACAO = 'A' THEN 'R'
            ELSE 'P' END SITUACAO,
       N.SITUACAO SITUACAO_NOTA
  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI ON OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND (:CONSOLE = 0 OR OI.ID_NOTA_ENTRADA_OCORR_ITEM IS NULL)
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)SQL"));
    // Divergences attached to an occurrence that is not resolved. NVL is needed because a null
    // SITUACAO compared with 'R' is not true in SQL, and such an occurrence, shown as 'Pendente',
    // would drop out of the list.
    Q_DivergenciaCompra.SQL().SetText(QStringLiteral(R"SQL(SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,
       O.ID_NOTA_ENTRADA_OCORRENCIA,
       CASE O.SITUACAO WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida' ELSE 'Pendente' END
           SITUACAO_OCORRENCIA
  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI ON OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
  JOIN KORVA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND NVL(O.SITUACAO, ' ') <> 'R'
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)SQL"));
    // The counterpart of the previous statement: items whose occurrence is 'R'. OCORRENCIA means
    // something else here: it is the text from OCORRENCIAS_COMPRAS, while the divergence's own
    // text is called DIVERGENCIA. The left join keeps items without such a text.
    Q_ItensOcorencias.SQL().SetText(QStringLiteral(R"SQL(SELECT D.DESCRICAO DIVERGENCIA,
       CASE OI.TIPO_DIVERGENCIA WHEN 'NO' THEN 'Nota Entrada x Ordem Compra'
                                WHEN 'NF' THEN 'Nota Entrada x Físico' END TIPO_DIVERGENCIA,
       CASE OI.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação'
                        WHEN 'A' THEN 'Aprovada' WHEN 'R' THEN 'Reprovada' END SITUACAO,
       C.DESCRICAO OCORRENCIA, OI.JUSTIFICATIVA, OI.NECESSITA_DEVOLUCAO_INTEGRAL, OI.NECESSITA_AJUSTES,
       OI.NECESSITA_COMPLEMENTO, OI.NECESSITA_DEVOLUCAO_PARCIAL, OI.ACEITA_ENTREGA_PARCIAL,
       OI.USUARIO_CRIACAO, OI.DATA_CRIACAO, OI.USUARIO_APROVACAO, OI.DATA_APROVACAO
  FROM KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI
  JOIN KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D ON D.ID_NOTA_ENTRADA_DIVERGENCIA = OI.ID_NOTA_ENTRADA_DIVERGENCIA
  JOIN KORVA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
  LEFT JOIN KORVA_MAT.OCORRENCIAS_COMPRAS C ON C.ID_OCORRENCIAS_COMPRAS = OI.ID_OCORRENCIAS_COMPRAS
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND O.SITUACAO = 'R'
 ORDER BY OI.ID_NOTA_ENTRADA_OCORR_ITEM)SQL"));
    // TOLERANCIA_DESC is display text: 2.5 becomes '2.50', then '2,50%', padded on the left to
    // nine characters; a null tolerance shows as '0,00%'. PRODUTO joins code and name, cut at 255
    // characters.
    Q_DivergenciaRecepcaoFisica.SQL().SetText(QStringLiteral(R"SQL(SELECT P.*, SUBSTR(P.CODIGO_MATERIAL || ' - ' || P.DESCRICAO_MATERIAL, 1, 255) PRODUTO,
       LPAD(REPLACE(TO_CHAR(NVL(P.TOLERANCIA, 0), 'FM999999990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC
  FROM PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:CHAVE) P
 ORDER BY P.CODIGO_MATERIAL)SQL"));
    // Per product and source, under the product of the invoice it counts for.
    Q_DivergenciaRecepcaoFisicaDet.SQL().SetText(QStringLiteral(R"SQL(WITH COM_PAI AS (
    SELECT F.*, M.NOME DESCRICAO_MATERIAL
      FROM PKG_NOTA_ENTRADA.FONTES_RECEPCAO_NOTA(:CHAVE) F
      LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = F.CODIGO_MATERIAL
     WHERE F.TIPO_FONTE NOT IN ('N', 'S')
)
SELECT CODIGO_MATERIAL_PAI, CODIGO_MATERIAL, DESCRICAO_MATERIAL, ORIGEM,
       SUM(QTDE_RECEPCAO) QTDE_RECEPCAO, SUM(PESO_RECEPCAO) PESO_RECEPCAO,
       SUM(QTDE_REFATURAMENTO) QTDE_REFATURAMENTO, SUM(PESO_REFATURAMENTO) PESO_REFATURAMENTO,
       SUM(QTDE_NF_COMPLEMENTO) QTDE_NF_COMPLEMENTO, SUM(PESO_NF_COMPLEMENTO) PESO_NF_COMPLEMENTO,
       SUM(QTDE_NF_DEVOLUCAO) QTDE_NF_DEVOLUCAO, SUM(PESO_NF_DEVOLUCAO) PESO_NF_DEVOLUCAO,
       SUM(AJUSTE_ENTRADA_PC) AJUSTE_ENTRADA_PC, SUM(AJUSTE_SAIDA_PC) AJUSTE_SAIDA_PC
  FROM COM_PAI
 WHERE CODIGO_MATERIAL_PAI IS NOT NULL
 GROUP BY CODIGO_MATERIAL_PAI, CODIGO_MATERIAL, DESCRICAO_MATERIAL, ORIGEM
 ORDER BY CODIGO_MATERIAL_PAI, CODIGO_MATERIAL, ORIGEM)SQL"));
    // Formats are set after opening because P.* takes its columns from the package function, so
    // they are matched by name. The order of the tests matters: PESO_SAIDA gets three decimals and
    // must come before the PESO prefix, which gives four. AJUSTE_ENTRADA is compared whole, so
    // AJUSTE_ENTRADA_PC passes on to the "_PC" test and gets two.
    Q_DivergenciaRecepcaoFisica.AfterOpen = [](platform::db::DataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i) {
            platform::db::Field* f = d.Fields(i);
            const QString nome = f->FieldName().toUpper();
            if (nome == u"PESO_SAIDA")
                f->DisplayFormat = QStringLiteral("#,###,###,##0.000");
            else if (nome.startsWith(u"PESO") || nome == u"AJUSTE_ENTRADA" || nome == u"AJUSTE_SAIDA"
                     || nome == u"DIFERENCA_PESO")
                f->DisplayFormat = QStringLiteral("#,###,###,##0.0000");
            else if (nome.startsWith(u"QTDE") || nome.startsWith(u"QUANTIDADE") || nome.endsWith(u"_PC")
                     || nome == u"DIFERENCA_QTDE")
                f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
        }
    };
    // The sources use their own precision: weights have three decimals, not four.
    // QTDE_REFATURAMENTO is shown without decimals and has to be tested before the QTDE prefix,
    // which would give it two.
    Q_DivergenciaRecepcaoFisicaDet.AfterOpen = [](platform::db::DataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i) {
            platform::db::Field* f = d.Fields(i);
            const QString nome = f->FieldName().toUpper();
            if (nome.startsWith(u"PESO"))
                f->DisplayFormat = QStringLiteral("#,###,###,##0.000");
            else if (nome == u"QTDE_REFATURAMENTO")
                f->DisplayFormat = QStringLiteral("#,###,###,##0");
            else if (nome.startsWith(u"QTDE") || nome.endsWith(u"_PC"))
                f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
        }
    };
    // Newest step first: AbreWorkflow reads the first row as the current state, so the descending
    // order must stay.
    qryWorkflow.SQL().SetText(QStringLiteral(R"SQL(SELECT W.DATA, W.USUARIO,
       CASE W.SITUACAO WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado' WHEN 'V' THEN 'Vistado'
                       ELSE 'Pendente' END SITUACAO,
       W.JUSTIFICATIVA
  FROM KORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W
 WHERE W.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
 ORDER BY W.ID_APROVACAO_DIVERG_WORKFLOW DESC)SQL"));
    DS_Compra.SetDataSet(&Q_Compra);
    DS_DivergenciaCompra.SetDataSet(&Q_DivergenciaCompra);
    DS_ItensOcorencias.SetDataSet(&Q_ItensOcorencias);
    DS_DivergenciaRecepcaoFisica.SetDataSet(&Q_DivergenciaRecepcaoFisica);
    DS_DivergenciaRecepcaoFisicaDet.SetDataSet(&Q_DivergenciaRecepcaoFisicaDet);
    DS_Workflow.SetDataSet(&qryWorkflow);
}

// A company without a parameter row gives an invalid value, which toInt() turns into 0, the same
// result as a null setting.
int TConferenciaNotaEntrada::UtilizaConsole(const QVariant& CodigoEmpresa)
{
    return korva::sql::Valor(QStringLiteral("SELECT NVL(UTILIZA_CONSOLE_DIVERGENCIA, 0) FROM "
                                        "KORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                         {{"EMPRESA", CodigoEmpresa}})
        .toInt();
}

void TConferenciaNotaEntrada::Abre(const QVariant& SequencialNota, int Console)
{
    // Kept for MudaSubAba, which reopens queries without being given the invoice again; Abre must
    // therefore run before it.
    chave_ = SequencialNota;
    console_ = Console;
    // Q_Compra has two parameters and Reabre sets only the key, so CONSOLE is set here, with the
    // query closed, before it opens. Q_DivergenciaCompra and Q_ItensOcorencias are not opened
    // here; they wait for their sub-tab.
    Q_Compra.Close();
    Q_Compra.ParamByName(QStringLiteral("CONSOLE"))->SetValue(console_);
    Reabre(Q_Compra, "CHAVE", chave_);
    Reabre(Q_DivergenciaRecepcaoFisicaDet, "CHAVE", chave_);
    Reabre(Q_DivergenciaRecepcaoFisica, "CHAVE", chave_);
    Reabre(qryWorkflow, "CHAVE", chave_);
}

// Returns the translated state of the latest step, such as 'Aprovado', or an empty string when
// there is no history, which differs from 'Pendente'. The stored key is left alone, so the
// sub-tabs go on with the invoice last given to Abre.
QString TConferenciaNotaEntrada::AbreWorkflow(const QVariant& SequencialNota)
{
    Reabre(qryWorkflow, "CHAVE", SequencialNota);
    return qryWorkflow.IsEmpty() ? QString() : qryWorkflow.FieldByName("SITUACAO")->AsString();
}

void TConferenciaNotaEntrada::MudaSubAba(SubAba Aba)
{
    // The filter belongs to one sub-tab only. It is removed first on every change, also without
    // the console, so it cannot hide rows on the next one.
    Q_Compra.SetFiltered(false);
    Q_Compra.SetFilter({});
    // Without the console the rows opened by Abre are enough, and the occurrence queries stay
    // unopened.
    if (console_ != 1)
        return;
    switch (Aba) {
    case DivergenciasNota:
        Reabre(Q_Compra, "CHAVE", chave_);
        break;
    case DivergenciasCompra:
        Reabre(Q_DivergenciaCompra, "CHAVE", chave_);
        // Q_Compra is not read again here: the filter narrows the rows already loaded to the
        // pending ones, beside the occurrences just reopened.
        Q_Compra.SetFilter(QStringLiteral("SITUACAO = 'P'"));
        Q_Compra.SetFiltered(true);
        break;
    case DivergenciasResolvidas:
        Reabre(Q_ItensOcorencias, "CHAVE", chave_);
        break;
    }
}

namespace {

// One grid column: the dataset field, the band above it and its caption. The texts are UTF-8
// literals, and columns share a band only when they are neighbours with the same band text.
struct ColunaRecepcao {
    const char* campo;
    const char* banda;
    const char* titulo;
};

// Gives 22 columns under ten bands, the first over four columns and the others over two.
// DisposicaoRecepcao finds bands by caption and columns by field name, so renaming one here means
// changing it there too.
const ColunaRecepcao kComparacao[] = {
    {"CODIGO_MATERIAL", "Produto", "Código"},       {"DESCRICAO_MATERIAL", "Produto", "Produto"},
    {"TOLERANCIA_DESC", "Produto", "Tolerância"},   {"UNIDADE_ENTRADA", "Produto", "Und"},
    {"QTDE_NOTA", "Nota Fiscal", "Pç"},             {"PESO_NOTA", "Nota Fiscal", "Kg"},
    {"QTDE_RECEPCAO", "Recepção", "Pç"},            {"PESO_RECEPCAO", "Recepção", "Kg"},
    {"QTDE_REFATURAMENTO", "Refaturamento", "Pç"},  {"PESO_REFATURAMENTO", "Refaturamento", "Kg"},
    {"AJUSTE_ENTRADA_PC", "Ajus.Entrada(-)", "Pç"}, {"AJUSTE_ENTRADA", "Ajus.Entrada(-)", "Kg"},
    {"AJUSTE_SAIDA_PC", "Ajus.Saída(+)", "Pç"},     {"AJUSTE_SAIDA", "Ajus.Saída(+)", "Kg"},
    {"QUANTIDADE_SAIDA", "NF Saída", "Pç"},         {"PESO_SAIDA", "NF Saída", "Kg"},
    {"QTDE_NF_COMPLEMENTO", "NF Compl.", "Pç"},     {"PESO_NF_COMPLEMENTO", "NF Compl.", "Kg"},
    {"QTDE_NF_DEVOLUCAO", "NF Dev.", "Pç"},         {"PESO_NF_DEVOLUCAO", "NF Dev.", "Kg"},
    {"DIFERENCA_QTDE", "Diferença", "Pç"},          {"DIFERENCA_PESO", "Diferença", "Kg"},
};

// The sources under a product: one title each, the band's name in it.
const ColunaRecepcao kFontes[] = {
    {"CODIGO_MATERIAL", "", "Código"},               {"DESCRICAO_MATERIAL", "", "Produto"},
    {"ORIGEM", "", "Origem"},                        {"QTDE_RECEPCAO", "Recepção", "Pç"},
    {"PESO_RECEPCAO", "Recepção", "Kg"},             {"QTDE_REFATURAMENTO", "Refaturamento", "Pç"},
    {"PESO_REFATURAMENTO", "Refaturamento", "Kg"},   {"QTDE_NF_COMPLEMENTO", "NF Compl.", "Pç"},
    {"PESO_NF_COMPLEMENTO", "NF Compl.", "Kg"},      {"QTDE_NF_DEVOLUCAO", "NF Dev.", "Pç"},
    {"PESO_NF_DEVOLUCAO", "NF Dev.", "Kg"},          {"AJUSTE_ENTRADA_PC", "Ajus.Entrada(-)", "Pç"},
    {"AJUSTE_SAIDA_PC", "Ajus.Saída(+)", "Pç"},
};

// The fields are aliases of Q_ItensOcorencias. Keep the entries of a band together, or it would be
// split into two bands with the same caption.
const ColunaRecepcao kResolvidas[] = {
    {"DIVERGENCIA", "Divergência", "Descrição"},
    {"TIPO_DIVERGENCIA", "Divergência", "Tipo"},
    {"SITUACAO", "Divergência", "Situação"},
    {"OCORRENCIA", "Ocorrência de Resolução", "Ocorrência"},
    {"JUSTIFICATIVA", "Ocorrência de Resolução", "Justificativa"},
    {"NECESSITA_DEVOLUCAO_INTEGRAL", "Ocorrência de Resolução", "Devolução Integral"},
    {"NECESSITA_AJUSTES", "Ocorrência de Resolução", "Ajustes"},
    {"NECESSITA_COMPLEMENTO", "Ocorrência de Resolução", "Complemento"},
    {"NECESSITA_DEVOLUCAO_PARCIAL", "Ocorrência de Resolução", "Devolução Parcial"},
    {"ACEITA_ENTREGA_PARCIAL", "Ocorrência de Resolução", "Aceita Entrega Parcial"},
    {"USUARIO_CRIACAO", "Criação", "Usuário"},
    {"DATA_CRIACAO", "Criação", "Data"},
    {"USUARIO_APROVACAO", "Aprovação", "Usuário"},
    {"DATA_APROVACAO", "Aprovação", "Data"},
};

// The columns of a table, one band over each run of columns of the same band name.
template <std::size_t N>
void MontaColunasEmBandas(platform::ui::DBGrid& Grade, const ColunaRecepcao (&Colunas)[N])
{
    // Both lists are emptied first, so building the same grid again does not double its columns.
    Grade.Columns().Clear();
    Grade.Bands().Clear();
    for (const ColunaRecepcao& c : Colunas) {
        auto* coluna = Grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
    }
    int inicio = 0;
    // Runs one step past the last column so that the final band is closed too; the test for N
    // comes first and keeps Colunas[N] from being read. With kResolvidas, the change at i = 3 adds
    // "Divergência" from column 0 over 3 columns, the one at 10 adds the next band from 3 over 7,
    // and i = 14 closes "Aprovação" from 12 over 2.
    for (int i = 1; i <= int(N); ++i)
        if (i == int(N) || std::strcmp(Colunas[i].banda, Colunas[inicio].banda) != 0) {
            Grade.Bands().Add(QString::fromUtf8(Colunas[inicio].banda), inicio, i - inicio);
            inicio = i;
        }
    Grade.BandsChanged();
    Grade.SetReadOnly(true);
}

}  // namespace

void TConferenciaNotaEntrada::MontaColunasResolvidas(platform::ui::DBGrid& Resolvidas)
{
    MontaColunasEmBandas(Resolvidas, kResolvidas);
}

void TConferenciaNotaEntrada::MontaColunasRecepcao(platform::ui::DBGrid& Comparacao)
{
    MontaColunasEmBandas(Comparacao, kComparacao);

    // The sources form a second level inside the comparison grid, shown under the product row they
    // belong to.
    auto& fontes = Comparacao.DetailLevel();
    fontes.Columns().Clear();
    for (const ColunaRecepcao& c : kFontes) {
        auto* coluna = fontes.Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        // This level gets no bands, so the band text goes in front of the caption: "Recepção" and
        // "Kg" give "Recepção Kg", while an empty band leaves plain "Código".
        coluna->Title().SetCaption(*c.banda ? QString::fromUtf8(c.banda) + u' ' + QString::fromUtf8(c.titulo)
                                            : QString::fromUtf8(c.titulo));
    }
    // Joined on the parent code, not the source's own: a source received under another material
    // still appears below the invoice product it counts for.
    fontes.SetLink(QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL_PAI"));
}

// Needs the columns and bands of MontaColunasRecepcao, since the columns found by name are used
// without a null check. It sets both outcomes of each switch, so it can be called again when the
// invoice shown changes.
void TConferenciaNotaEntrada::DisposicaoRecepcao(platform::ui::DBGrid& Comparacao, bool DevolucaoBoletim,
                                                 bool RecepcaoMaterial, int LarguraProduto)
{
    auto& colunas = Comparacao.Columns();
    auto coluna = [&](const char* campo) { return colunas.ColumnByFieldName(QLatin1String(campo)); };
    auto banda = [&](const char* nome) {
        for (int i = 0; i < Comparacao.Bands().Count(); ++i)
            if (Comparacao.Bands().Caption(i) == QString::fromUtf8(nome))
                return i;
        // Marks a caption that no band has; the captions asked for below all exist in kComparacao.
        return -1;
    };
    auto* tolerancia = coluna("TOLERANCIA_DESC");
    // Band visibility is settled first because the quantity loop below reads it: a quantity column
    // is shown again only if its band is visible.
    Comparacao.Bands().SetVisible(banda("NF Saída"), DevolucaoBoletim);
    Comparacao.Bands().SetVisible(banda("NF Compl."), !DevolucaoBoletim);
    Comparacao.Bands().SetVisible(banda("NF Dev."), !DevolucaoBoletim);
    tolerancia->SetVisible(!DevolucaoBoletim);
    // The product column takes over the room of the hidden tolerance: with a tolerance width of 80
    // and LarguraProduto 300 it becomes 380. Pass the base width, not the column's current one, or
    // it would grow with each call.
    coluna("DESCRICAO_MATERIAL")->SetWidth(DevolucaoBoletim ? tolerancia->Width() + LarguraProduto : LarguraProduto);
    // Quantities by material are kept in the weight columns.
    for (const char* campo : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
        if (RecepcaoMaterial)
            coluna(campo)->SetVisible(false);
        else if (Comparacao.Bands().Visible(Comparacao.Bands().BandOfColumn(coluna(campo)->Index())))
            coluna(campo)->SetVisible(true);
    // The caption is written in both cases, so "Kg" comes back after an invoice received by
    // material.
    for (const char* campo : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
        coluna(campo)->Title().SetCaption(RecepcaoMaterial ? QStringLiteral("Quantidade") : QStringLiteral("Kg"));
}

void TConferenciaNotaEntrada::CorDaDivergencia(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo)
{
    // Selection wins over the divergence colour, since red text would be hard to read on the dark
    // background.
    if (Celula.Selected) {
        Estilo.Background = kFundoFocado;
        Estilo.Foreground = Qt::white;
        return;
    }
    // An empty TIPO is not "O" and so stays black.
    Estilo.Foreground = Celula.FieldValue(QStringLiteral("TIPO")).toString() == u"O" ? QColor(Qt::red) : QColor(Qt::black);
}

void TConferenciaNotaEntrada::CorDaDiferenca(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo)
{
    if (Celula.Selected) {
        Estilo.Background = kFundoFocado;
        Estilo.Foreground = Qt::white;
        // The bold type of a negative difference is taken off while the row is selected.
        Estilo.Font.setBold(false);
        return;
    }
    // Other columns keep the style they came with; only the weight difference is judged.
    if (Celula.Column == nullptr || Celula.Column->FieldName() != u"DIFERENCA_PESO")
        return;
    // Read as a whole number: a fraction of a kilo short is not shown.
    const auto diferenca = platform::Decimal::TryParse(Celula.FieldValue(QStringLiteral("DIFERENCA_PESO")).toString());
    // Truncation goes toward zero: -0.8 becomes 0 and stays black, -1.2 becomes -1 and turns red
    // and bold. An empty or unreadable value does not parse and counts as not negative.
    const bool negativa = diferenca && diferenca->Round(0, platform::Rounding::Truncate) < 0;
    Estilo.Foreground = negativa ? QColor(Qt::red) : QColor(Qt::black);
    Estilo.Font.setBold(negativa);
}

}  // namespace korva::nota_entrada
