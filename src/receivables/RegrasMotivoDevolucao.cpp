/*
 * Holds the statements and dataset rules for maintaining return reasons. The list query computes
 * two display columns, DESCRICAO_QUEBRA_PESO and DESCRICAO_CONFIRMAR, which the insert and update
 * statements do not write, so the dataset has to keep them current itself: PadroesNovoMotivo fills
 * them for a new row and DescricoesMotivo derives them again from the flags. SimNao supplies the
 * words for both and has to match the CASE expressions of the query. The functions keep no state
 * and work on the dataset passed in, which needs the list's columns.
 */
#include "src/receivables/RegrasMotivoDevolucao.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::devolucao {

using platform::db::DataSetState;

QString SQLListaMotivos()
{
    // A null flag reads as 'Não' through coalesce, the word SimNao gives for 0, so a row shows the
    // same text whether just read or just edited.
    return QStringLiteral(R"SQL(SELECT m.CODIGO_MOTIVO_DEVOLUCAO_VENDA, m.DESCRICAO, m.GERA_ENTRADA_ESTOQUE,
       m.EFETUA_ABATIMENTO_TITULO, m.CODIGO_BAIXA_DEVOLUCAO, m.DEDUZIR_COTA_VENDA, m.GERA_DEBITO_COMISSAO_AGENTE,
       m.INSTRUCAO_COBRANCA_COM_ENVIO, m.INSTRUCAO_COBRANCA_SEM_ENVIO, m.QUEBRA_PESO, m.CONFIRMAR_MOTIVO,
       m.ID_SETOR_OCORRENCIA_DEVOLUCAO, m.ATIVO,
       CASE WHEN coalesce(m.QUEBRA_PESO, 0) = 0 THEN 'Não' ELSE 'Sim' END AS DESCRICAO_QUEBRA_PESO,
       CASE WHEN coalesce(m.CONFIRMAR_MOTIVO, 0) = 0 THEN 'Não' ELSE 'Sim' END AS DESCRICAO_CONFIRMAR
  FROM KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA m
 WHERE m.ATIVO = :ATIVO
 ORDER BY m.CODIGO_MOTIVO_DEVOLUCAO_VENDA)SQL");
}

QString SQLInsereMotivo()
{
    // Only six columns are written; others that the list reads, such as GERA_ENTRADA_ESTOQUE, get
    // whatever the table gives an omitted column.
    return QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA
  (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)
VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO, :ID_SETOR_OCORRENCIA_DEVOLUCAO,
        :ATIVO))SQL");
}

QString SQLModificaMotivo()
{
    // The row is found by the OLD_ parameter and the key is absent from SET, so an edit cannot
    // renumber a reason.
    return QStringLiteral(R"SQL(UPDATE KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA
   SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO, CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,
       ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA)SQL");
}

QString SQLExcluiMotivo()
{
    return QStringLiteral(
        "DELETE FROM KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = "
        ":OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA");
}

QString SQLSetoresOcorrencia()
{
    return QStringLiteral(
        "SELECT ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO FROM KORVA_VEN.SETOR_OCORRENCIA_DEVOLUCAO ORDER BY DESCRICAO");
}

QString SimNao(int valor) { return valor != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); }

void PadroesNovoMotivo(platform::db::DataSet& motivo)
{
    motivo.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
        ->SetAsInteger(korva::RetornaSequencial(QStringLiteral("Korva_Ven.Sq_Motivo_Devolucao_Venda")));
    motivo.FieldByName(QStringLiteral("QUEBRA_PESO"))->SetAsInteger(0);
    motivo.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))->SetAsInteger(1);
    motivo.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR"))->SetAsString(SimNao(1));
    motivo.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO"))->SetAsString(SimNao(0));
    motivo.FieldByName(QStringLiteral("ATIVO"))->SetAsInteger(1);
}

void DescricoesMotivo(platform::db::DataSet& motivo)
{
    motivo.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO"))
        ->SetAsString(SimNao(motivo.FieldByName(QStringLiteral("QUEBRA_PESO"))->AsInteger()));
    motivo.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR"))
        ->SetAsString(SimNao(motivo.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))->AsInteger()));
}

bool QuebraPesoTravada(const platform::db::DataSet& motivo)
{
    // A row still being inserted is exempt, so its flag can be chosen freely; in other states the
    // value 1 locks and 0 leaves the box open.
    return motivo.State() != DataSetState::Insert &&
           motivo.FieldByName(QStringLiteral("QUEBRA_PESO"))->AsInteger() == 1;
}

}  // namespace korva::devolucao
