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
    Reabre(Q_DivergenciaRecepcaoFisica, "CHAVE", chave_);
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
