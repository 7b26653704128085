/*
 * Supplies the SQL text used to build a customer's expedition file. All statements but one are
 * fixed literals whose named parameters the caller binds. SQLDadosExpedicao instead assembles its
 * column list at run time, so the layout's fields and the names returned by the SQLColunasDaVisao
 * query must be read before it is called.
 */
#include "src/edocs/expedicao/SQLExpedicao.h"

#include "platform/core/Exceptions.h"

namespace korva::edoc::expedicao {

QString SQLClienteExpedicao()
{
    return QStringLiteral(R"SQL(SELECT C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE)SQL");
}

QString SQLVerificaLayout()
{
    // Null flags come back as 0, so a caller can read them as numbers; FORMATO may still be null,
    // and an unknown layout gives no row.
    return QStringLiteral(R"SQL(SELECT COALESCE(L.ATIVO, 0) ATIVO, COALESCE(L.EXPEDICAO, 0) EXPEDICAO, L.FORMATO
  FROM KORVA_VEN.LAYOUT_ARQUIVO_EXP_REC L
 WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT)SQL");
}

QString SQLLayoutCampos()
{
    return QStringLiteral(R"SQL(SELECT V.CAMPO, D.DESCRICAO, V.FORMATO
  FROM KORVA_VEN.V_ARQUIVO_EXPEDICAO V
  JOIN KORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = V.CAMPO
 WHERE V.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT
 ORDER BY V.ORDEM)SQL");
}

QString SQLEmailsFaturamento()
{
    // Grouping removes repeated addresses while MIN keeps them in the order of their lowest id; a
    // plain DISTINCT could not sort by a column it does not select.
    return QStringLiteral(R"SQL(SELECT EM.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.ID_ENTIDADE = :ID_ENTIDADE
   AND EM.TIPO_MAIL = 'FA'
 GROUP BY EM.EMAIL
 ORDER BY MIN(EM.ID_ENTIDADE_EMAIL))SQL");
}

QString SQLAutoTextoExpedicao()
{
    // The condition on A in the WHERE clause also drops rows whose first left join found no text,
    // so such a company gives an empty result. REMETENTE_DEFAULT can still be null.
    return QStringLiteral(R"SQL(SELECT P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL, A.MENSAGEM, A.ASSUNTO, PN.REMETENTE_DEFAULT
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN KORVA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL
  LEFT JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.ID_PROCESSO_NOTIFICACAO = 7)SQL");
}

QString SQLColunasDaVisao()
{
    return QStringLiteral(R"SQL(SELECT COLUMN_NAME
  FROM INFORMATION_SCHEMA.COLUMNS
 WHERE TABLE_SCHEMA = 'korva_ven'
   AND TABLE_NAME = 'v_dados_layout_arquivo_exp_rec')SQL");
}

namespace {

QString IdentificadorCitado(const QString& nome)
{
    // An inner quote is doubled so it cannot end the identifier early: Peso "kg" becomes "Peso
    // ""kg""".
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

QString SQLDadosExpedicao(const QList<CampoConsulta>& campos, const QStringList& colunasDaVisao)
{
    QString sql = QStringLiteral("SELECT\n");
    bool primeira = true;
    for (const CampoConsulta& c : campos) {
        QString coluna;
        // The view's own spelling is kept, not the layout's, because a quoted identifier is
        // matched with its letter case. A field " PESO " thus finds the column peso and is written
        // as "peso".
        for (const QString& existente : colunasDaVisao)
            if (existente.compare(c.campo.trimmed(), Qt::CaseInsensitive) == 0)
                coluna = existente;
        if (coluna.isEmpty())
            throw platform::Exception(
                QStringLiteral("O campo %1 do Layout não existe nos dados da Expedição.").arg(c.campo));
        sql += (primeira ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + IdentificadorCitado(coluna) +
               u' ' + IdentificadorCitado(c.descricao) + u'\n';
        primeira = false;
    }
    sql += QStringLiteral(R"SQL(  FROM (SELECT V.*
          FROM KORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V
         WHERE V.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC)) TMP
 ORDER BY TMP.ID_ITEM_PEDIDO_LOTE)SQL");
    return sql;
}

}  // namespace korva::edoc::expedicao
