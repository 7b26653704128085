#include "src/edocs/mdfe/SQLEventosMDFe.h"

namespace korva::edoc::mdfe {

namespace {

// The event moment as the service reads it: 'YYYY-MM-DDTHH24:MI:SS' and the
// session's time-zone offset.
QString MomentoDoEvento()
{
    return QStringLiteral("REPLACE(TO_CHAR(korva.agora(), 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') "
                          "|| TO_CHAR(korva.agora()::timestamptz, 'TZH:TZM') DATA_HORA_EVENTO");
}

}  // namespace

QString SQLCancelamentoMDFe()
{
    return QStringLiteral(R"SQL(SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE,
       M.CHAVE_ACESSO, V.EMITENTE_CNPJ CNPJ, COALESCE(M.DATA_CANCELAMENTO, korva.agora()) DATA_CANCELAMENTO_MDFE,
       )SQL") + MomentoDoEvento() + QStringLiteral(R"SQL(
  FROM KORVA_FIS.MDFE M
  LEFT JOIN KORVA_FIS.V_MDFE V ON V.ID_MDFE = M.ID_MDFE
 WHERE M.ID_MDFE = :ID_MDFE)SQL");
}

QString SQLEncerramentoMDFe()
{
    return QStringLiteral(R"SQL(SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO,
       V.EMITENTE_CNPJ CNPJ, )SQL") + MomentoDoEvento() + QStringLiteral(R"SQL(,
       TO_CHAR(COALESCE(M.DATA_ENCERRAMENTO, korva.agora()), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,
       M.NUMERO_PROTOCOLO, V.EMITENTE_UF_CODIGO_IBGE, V.EMITENTE_MUNICIPIO_CODIGO
  FROM KORVA_FIS.MDFE M
  LEFT JOIN KORVA_FIS.V_MDFE V ON V.ID_MDFE = M.ID_MDFE
 WHERE M.ID_MDFE = :ID_MDFE)SQL");
}

QString SQLDadosCondutorMDFe()
{
    // The driver's CPF and name go to columns of 11 and 60 characters: kept
    // to what fits, so an accepted event is never lost to a long value.
    return QStringLiteral(R"SQL(SELECT F.ID_ENTIDADE, LEFT(korva.so_numero(E.CPF_CNPJ), 11) CPF_CNPJ,
       LEFT(COALESCE(F.NOME, E.NOME), 60) NOME
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.CODIGO_FUNCIONARIO = :CODIGO)SQL");
}

QString SQLPesquisaCondutorMDFe()
{
    return QStringLiteral(R"SQL(SELECT F.CODIGO_FUNCIONARIO "Código", E.CPF_CNPJ "CPF", COALESCE(F.NOME, E.NOME) "Nome"
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.CODIGO_FUNCAO IN (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM KORVA.CONFIG_KORVA C)
 ORDER BY F.CODIGO_FUNCIONARIO)SQL");
}

QString SQLGravaCancelamentoMDFe()
{
    return QStringLiteral(R"SQL(UPDATE KORVA_FIS.MDFE
   SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,
       USUARIO_CANCELAMENTO = TRIM(korva.usuario()), SITUACAO_MDFE = 'C'
 WHERE ID_MDFE = :ID_MDFE)SQL");
}

QString SQLInsereCondutorMDFe()
{
    return QStringLiteral(R"SQL(INSERT INTO KORVA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)
VALUES (NEXTVAL('korva_fis.sq_mdfe_motorista'), :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF))SQL");
}

QString SQLIniciaCancelamentoMDFe()
{
    return QStringLiteral(R"SQL(UPDATE KORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(korva.usuario())
 WHERE ID_MDFE = :ID_MDFE AND SITUACAO_MDFE = 'A')SQL");
}

QString SQLTravaSituacaoMDFe()
{
    return QStringLiteral("SELECT SITUACAO_MDFE FROM KORVA_FIS.MDFE WHERE ID_MDFE = :ID_MDFE FOR UPDATE");
}

QString SQLCondutorJaIncluidoMDFe()
{
    return QStringLiteral(R"SQL(SELECT COUNT(*) FROM KORVA_FIS.MDFE_MOTORISTA
 WHERE ID_MDFE = :ID_MDFE AND korva.so_numero(CPF) = korva.so_numero(:CPF))SQL");
}

}  // namespace korva::edoc::mdfe
