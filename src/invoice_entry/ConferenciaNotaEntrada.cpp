#include "src/invoice_entry/ConferenciaNotaEntrada.h"

#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/ConsultaBanco.h"

#include <cmath>

namespace korva::nota_entrada {

namespace {

// The focused row of the conference grids.
const QColor kFundoFocado(0x0A, 0x24, 0x6A);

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
    Q_DivergenciaRecepcaoFisica.SQL().SetText(QStringLiteral(R"SQL(SELECT P.*, SUBSTR(P.CODIGO_MATERIAL || ' - ' || P.DESCRICAO_MATERIAL, 1, 255) PRODUTO,
       LPAD(REPLACE(TO_CHAR(NVL(P.TOLERANCIA, 0), 'FM999999990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC
  FROM PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:CHAVE) P
 ORDER BY P.CODIGO_MATERIAL)SQL"));
    // Per product and source; a source row belongs to the composed product of
    // the invoice that holds it (the largest code), else to the product itself.
    Q_DivergenciaRecepcaoFisicaDet.SQL().SetText(QStringLiteral(R"SQL(WITH NOTA AS (
    SELECT * FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
), ITENS AS (
    SELECT DISTINCT CODIGO_MATERIAL FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
), FONTES AS (
    SELECT 'Recepção ' || R.ID_RECEPCAO_PRODUTO ORIGEM, IR.CODIGO_MATERIAL,
           NVL(IR.PESO, 0) PESO_RECEPCAO, NVL(IR.QUANTIDADE, 0) QTDE_RECEPCAO,
           0 PESO_NF_COMPLEMENTO, 0 QTDE_NF_COMPLEMENTO, 0 PESO_NF_DEVOLUCAO, 0 QTDE_NF_DEVOLUCAO,
           0 AJUSTE_ENTRADA_PC, 0 AJUSTE_SAIDA_PC
      FROM NOTA N
      JOIN KORVA_VEN.RECEPCAO_PRODUTO R ON R.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA AND R.SERIE = N.SERIE
                                       AND R.CODIGO_EMPRESA = N.CODIGO_EMPRESA
      JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
    UNION ALL
    SELECT 'Lote Devolução ' || L.ID_LOTE_DEVOLUCAO, IL.CODIGO_MATERIAL, NVL(IL.PESO, 0), NVL(IL.QUANTIDADE, 0),
           0, 0, 0, 0, 0, 0
      FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
      JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
      JOIN KORVA_VEN.LOTE_DEVOLUCAO L ON L.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                                     AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
      JOIN KORVA_VEN.ITEM_LOTE_DEVOLUCAO IL ON IL.ID_LOTE_DEVOLUCAO = L.ID_LOTE_DEVOLUCAO
     WHERE B.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
    UNION ALL
    SELECT 'NF Compl. ' || C.NOTA_ENTRADA, I.CODIGO_MATERIAL, 0, 0, NVL(I.QUANTIDADE, 0),
           NVL(I.QUANTIDADE_UND, I.QUANTIDADE), 0, 0, 0, 0
      FROM NOTA N
      JOIN KORVA_MAT.NOTA_ENTRADA C ON C.NOTA_COMPLEMENTO = N.NOTA_ENTRADA AND C.SERIE_COMPLEMENTO = N.SERIE
                                   AND C.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND C.SITUACAO = 'F'
                                   AND C.SEQUENCIAL_NOTA_ENTRADA <> N.SEQUENCIAL_NOTA_ENTRADA
      JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
    UNION ALL
    SELECT 'NF Dev. ' || ND.NUMERO_NOTA, ID.CODIGO_MATERIAL, 0, 0, 0, 0, NVL(ID.PESO, 0), NVL(ID.QUANTIDADE, 0), 0, 0
      FROM KORVA_MAT.ITEM_NOTA_DEVOLUCAO ID
      JOIN KORVA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = ID.SEQUENCIAL_NOTA_DEVOLUCAO
      JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'
     WHERE ID.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
    UNION ALL
    SELECT 'Ajuste de estoque', A.CODIGO_MATERIAL, 0, 0, 0, 0, 0, 0,
           CASE WHEN A.OPERACAO = 'E' THEN A.QUANTIDADE ELSE 0 END,
           CASE WHEN A.OPERACAO = 'S' THEN A.QUANTIDADE ELSE 0 END
      FROM KORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A
     WHERE A.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
), COM_PAI AS (
    SELECT F.*, M.NOME DESCRICAO_MATERIAL, UPPER(NVL(M.CODIGO_UNIDADE_MEDIDA, ' ')) UNIDADE,
           COALESCE((SELECT MAX(I.CODIGO_MATERIAL)
                       FROM ITENS I
                       JOIN KORVA_VEN.PRODUTO PP ON PP.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                       JOIN KORVA_VEN.COMPOSICAO CO ON CO.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO
                       JOIN KORVA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = CO.SEQUENCIAL_PRODUTO_COMPOE
                      WHERE PC.CODIGO_MATERIAL = F.CODIGO_MATERIAL),
                    (SELECT I.CODIGO_MATERIAL FROM ITENS I WHERE I.CODIGO_MATERIAL = F.CODIGO_MATERIAL))
               CODIGO_MATERIAL_PAI
      FROM FONTES F
      LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = F.CODIGO_MATERIAL
)
SELECT CODIGO_MATERIAL_PAI, CODIGO_MATERIAL, DESCRICAO_MATERIAL, ORIGEM,
       SUM(CASE WHEN UNIDADE = 'KG' THEN PESO_RECEPCAO ELSE 0 END) PESO_RECEPCAO, SUM(QTDE_RECEPCAO) QTDE_RECEPCAO,
       SUM(CASE WHEN UNIDADE = 'KG' THEN PESO_NF_COMPLEMENTO ELSE 0 END) PESO_NF_COMPLEMENTO,
       SUM(QTDE_NF_COMPLEMENTO) QTDE_NF_COMPLEMENTO,
       SUM(CASE WHEN UNIDADE = 'KG' THEN PESO_NF_DEVOLUCAO ELSE 0 END) PESO_NF_DEVOLUCAO,
       SUM(QTDE_NF_DEVOLUCAO) QTDE_NF_DEVOLUCAO, SUM(AJUSTE_ENTRADA_PC) AJUSTE_ENTRADA_PC,
       SUM(AJUSTE_SAIDA_PC) AJUSTE_SAIDA_PC
  FROM COM_PAI
 WHERE CODIGO_MATERIAL_PAI IS NOT NULL
 GROUP BY CODIGO_MATERIAL_PAI, CODIGO_MATERIAL, DESCRICAO_MATERIAL, ORIGEM
 ORDER BY CODIGO_MATERIAL_PAI, CODIGO_MATERIAL, ORIGEM)SQL"));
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
    Q_DivergenciaRecepcaoFisica.AfterScroll = [this](platform::db::DataSet&) { FiltraFontes(); };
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

int TConferenciaNotaEntrada::UtilizaConsole(const QVariant& CodigoEmpresa)
{
    return ValorConsulta(QStringLiteral("SELECT NVL(UTILIZA_CONSOLE_DIVERGENCIA, 0) FROM "
                                        "KORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                         {{"EMPRESA", CodigoEmpresa}})
        .toInt();
}

void TConferenciaNotaEntrada::Abre(const QVariant& SequencialNota, int Console)
{
    chave_ = SequencialNota;
    console_ = Console;
    Q_Compra.Close();
    Q_Compra.ParamByName(QStringLiteral("CONSOLE"))->SetValue(console_);
    Reabre(Q_Compra, "CHAVE", chave_);
    Reabre(Q_DivergenciaRecepcaoFisicaDet, "CHAVE", chave_);
    Reabre(Q_DivergenciaRecepcaoFisica, "CHAVE", chave_);
    FiltraFontes();
    Reabre(qryWorkflow, "CHAVE", chave_);
}

QString TConferenciaNotaEntrada::AbreWorkflow(const QVariant& SequencialNota)
{
    Reabre(qryWorkflow, "CHAVE", SequencialNota);
    return qryWorkflow.IsEmpty() ? QString() : qryWorkflow.FieldByName("SITUACAO")->AsString();
}

void TConferenciaNotaEntrada::MudaSubAba(SubAba Aba)
{
    Q_Compra.SetFiltered(false);
    Q_Compra.SetFilter({});
    if (console_ != 1)
        return;
    switch (Aba) {
    case DivergenciasNota:
        Reabre(Q_Compra, "CHAVE", chave_);
        break;
    case DivergenciasCompra:
        Reabre(Q_DivergenciaCompra, "CHAVE", chave_);
        Q_Compra.SetFilter(QStringLiteral("SITUACAO = 'P'"));
        Q_Compra.SetFiltered(true);
        break;
    case DivergenciasResolvidas:
        Reabre(Q_ItensOcorencias, "CHAVE", chave_);
        break;
    }
}

void TConferenciaNotaEntrada::FiltraFontes()
{
    if (!Q_DivergenciaRecepcaoFisicaDet.Active())
        return;
    const bool comProduto = Q_DivergenciaRecepcaoFisica.Active() && !Q_DivergenciaRecepcaoFisica.IsEmpty();
    const QString produto =
        comProduto ? Q_DivergenciaRecepcaoFisica.FieldByName("CODIGO_MATERIAL")->AsString() : QStringLiteral("-1");
    Q_DivergenciaRecepcaoFisicaDet.SetFilter(QStringLiteral("CODIGO_MATERIAL_PAI = %1").arg(produto));
    Q_DivergenciaRecepcaoFisicaDet.SetFiltered(true);
}

namespace {

struct ColunaRecepcao {
    const char* campo;
    const char* banda;
    const char* titulo;
};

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

const ColunaRecepcao kFontes[] = {
    {"CODIGO_MATERIAL", "Produto", "Código"},     {"DESCRICAO_MATERIAL", "Produto", "Produto"},
    {"ORIGEM", "Produto", "Origem"},              {"QTDE_RECEPCAO", "Recepção", "Pç"},
    {"PESO_RECEPCAO", "Recepção", "Kg"},          {"QTDE_NF_COMPLEMENTO", "NF Compl.", "Pç"},
    {"PESO_NF_COMPLEMENTO", "NF Compl.", "Kg"},   {"QTDE_NF_DEVOLUCAO", "NF Dev.", "Pç"},
    {"PESO_NF_DEVOLUCAO", "NF Dev.", "Kg"},       {"AJUSTE_ENTRADA_PC", "Ajus.Entrada(-)", "Pç"},
    {"AJUSTE_SAIDA_PC", "Ajus.Saída(+)", "Pç"},
};

template <size_t N>
void Colunas(platform::ui::DBGrid& grade, const ColunaRecepcao (&colunas)[N])
{
    grade.Columns().Clear();
    for (const ColunaRecepcao& c : colunas) {
        auto* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        // The band's name over the column's own caption.
        coluna->Title().SetCaption(QString::fromUtf8(c.banda) + u'\n' + QString::fromUtf8(c.titulo));
    }
    grade.SetReadOnly(true);
}

}  // namespace

void TConferenciaNotaEntrada::MontaColunasRecepcao(platform::ui::DBGrid& Comparacao, platform::ui::DBGrid& Fontes)
{
    Colunas(Comparacao, kComparacao);
    Colunas(Fontes, kFontes);
}

void TConferenciaNotaEntrada::CorDaDivergencia(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo)
{
    if (Celula.Selected) {
        Estilo.Background = kFundoFocado;
        Estilo.Foreground = Qt::white;
        return;
    }
    Estilo.Foreground = Celula.FieldValue(QStringLiteral("TIPO")).toString() == u"O" ? QColor(Qt::red) : QColor(Qt::black);
}

void TConferenciaNotaEntrada::CorDaDiferenca(const platform::ui::GridCell& Celula, platform::ui::CellStyle& Estilo)
{
    if (Celula.Selected) {
        Estilo.Background = kFundoFocado;
        Estilo.Foreground = Qt::white;
        Estilo.Font.setBold(false);
        return;
    }
    if (Celula.Column == nullptr || Celula.Column->FieldName() != u"DIFERENCA_PESO")
        return;
    // Read as a whole number: a fraction of a kilo short is not shown.
    const bool negativa = std::trunc(Celula.FieldValue(QStringLiteral("DIFERENCA_PESO")).toString().toDouble()) < 0;
    Estilo.Foreground = negativa ? QColor(Qt::red) : QColor(Qt::black);
    Estilo.Font.setBold(negativa);
}

}  // namespace korva::nota_entrada
