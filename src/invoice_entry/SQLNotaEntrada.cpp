/*
 * Builds the SQL text of the incoming invoice: the list query and the insert, update and delete of
 * its table. The list takes its situation column and its situation filter from the same
 * Situacoes() table, so that words and switches follow one set of codes. Insert and update share
 * two column arrays, one for amounts stored as 0 when null and one for columns written as bound,
 * and add by hand the columns they treat differently. The functions only return text and run
 * nothing; the caller has to bind each parameter named in it.
 */
#include "src/invoice_entry/SQLNotaEntrada.h"

#include "src/invoice_entry/SituacaoNotaEntrada.h"

#include <QStringList>

namespace korva::nota_entrada {

namespace {

// DESCRICAO_SITUACAO: the words of the code; "FECHADA" once the divergences
// were written off and for a code not in the table.
QString CasoDescricaoSituacao()
{
    // CASE takes the first condition that holds, so the write-off test must stay ahead of the
    // codes. An invoice with a write-off date then shows FECHADA even if its own code has other
    // words in the table.
    QString caso = QStringLiteral("CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n");
    // One WHEN line is added for each entry of the table. The words go into an SQL literal as they
    // stand, so a description with a single quote would break the statement.
    for (const Situacao& s : Situacoes())
        caso += QStringLiteral("            WHEN N.SITUACAO = '%1' THEN '%2'\n").arg(s.codigo).arg(QString::fromUtf8(s.descricao));
    // Also reached by a null SITUACAO, which equals none of the codes.
    return caso + QStringLiteral("            ELSE 'FECHADA' END DESCRICAO_SITUACAO");
}

// Each switch set to 'S' admits its code; FECHADA also admits every invoice
// whose divergences were written off.
QString CondicaoSituacoes()
{
    // One parenthesised term is collected for each situation, and the terms are joined with OR. An
    // invoice needs just one of them to hold; if no switch is 'S', the list is empty.
    QStringList termos;
    for (const Situacao& s : Situacoes()) {
        // The name of the switch becomes a bind parameter, so a new entry in Situacoes() also adds
        // a parameter that the caller of the list query must bind.
        QString termo = QStringLiteral("(:%1 = 'S' AND ").arg(QString::fromLatin1(s.parametro));
        // The write-off date is tested for 'F' only, which matches the word the list shows. A
        // written-off invoice with another code can therefore enter through either switch: that of
        // its own code or that of 'F'.
        if (s.codigo == u'F')
            termo += QStringLiteral("(N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL))");
        else
            termo += QStringLiteral("N.SITUACAO = '%1')").arg(s.codigo);
        termos << termo;
    }
    // The outer parentheses keep the ORs together; without them, AND would bind tighter and the
    // company, origin and permission conditions would apply to only part of the terms.
    return QStringLiteral("   AND (") + termos.join(QStringLiteral("\n        OR ")) + u')';
}

}  // namespace

// Parameters carry their own ways to switch a filter off: CODIGO_EMPRESA = 0 lists the permitted
// companies, a null SEQUENCIAL_NOTA_ENTRADA lists all keys above 0, and ELIMINAR_FILTRO_DATA = 1
// ignores the dates. The permitted companies and the user's right to the category apply in each
// case. That right is tested as in the category rules but without asking whether the category is
// active, so invoices of an inactive one stay listed. The WP_ columns only return the bound values
// with each row.
QString SQLListaNotaEntrada()
{
    // Company, country, category and index are inner joins, so an invoice lacking one of them is
    // not listed; the other joins are outer and leave nulls. The lateral subquery keeps only the
    // manifest event with the highest id, so several events do not repeat the invoice. The joined
    // CLIENTE_FORNECEDOR columns switch to the client when the supplier's CGC is null, which
    // covers an invoice without supplier. The CHAVE condition near the end lies wholly inside an
    // SQL comment and does not filter as it stands, while the date condition stands between two
    // comments and does.
    return QStringLiteral(
               "SELECT N.*,\n"
               "       FU.NOME,\n"
               "       EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
               "       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
               "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
               "       F.CGC CGC_FORNECEDOR,\n"
               "       F.CGC_MATRIZ,\n"
               "       F.UF UF_FORNECEDOR,\n"
               "       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"
               "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
               "       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
               "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
               "       E.UF UF_EMPRESA,\n"
               "       P.CODIGO_PAIS,\n"
               "       NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS,\n"
               "       NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n"
               "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,\n"
               "       NVL(E.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,\n"
               "       SUBSTR(CAT.DESCRICAO, 1, 40) NOME_CATEGORIA,\n"
               "       NVL(CAT.OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,\n"
               "       CAT.FRETE EH_FRETE,\n"
               "       CAT.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA,\n"
               "       NVL(CAT.REGISTRO_88_GRF, 0) REGISTRO_88_GRF,\n"
               "       NVL(CAT.CREDITO_CIAP, 0) CREDITO_CIAP,\n"
               "       NVL(CAT.LIVRO_FISCAL, 0) LIVRO_FISCAL,\n"
               "       NVL(CAT.CONTABILIZAR, 0) CONTABILIZAR,\n"
               "       CAT.IMPORTACAO,\n"
               "       CAT.EXIGE_ORDEM_COMPRA_ANIMAIS,\n"
               "       CAT.EXIGE_OS_MNT_APLICACAO_DIRETA,\n"
               "       CAT.NOTA_COMPLEMENTO CATEGORIA_NOTA_COMPLEMENTO,\n"
               "       NVL(CAT.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,\n"
               "       CAT.DEVOLUCAO,\n"
               "       I.DESCRICAO DESCRICAO_INDICE,\n"
               "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
               "       C.CGC CGC_CLIENTE,\n"
               "       C.ORGAO_PUBLICO,\n"
               "       C.SUFRAMA,\n"
               "       C.DATA_VALIDADE_SUFRAMA,\n"
               "       PR.DESCRICAO DESC_PROPRIEDADE_RURAL,\n"
               "       CASE WHEN BO.ID_BOLETIM_OCORRENCIA_DEV IS NOT NULL\n"
               "            THEN 'Pedido: ' || BO.SEQUENCIAL_PEDIDO || ' - '\n"
               "                 || CASE WHEN BO.OPERACAO = 'I' THEN 'Integral' ELSE 'Parcial' END\n"
               "       END DESC_BOLETIM,\n"
               "       T.RAZAO_SOCIAL,\n"
               "       MT.CODIGO_MODALIDADE_TRANSPORTE,\n"
               "       MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP,\n"
               "       NVL(MT.UTILIZA_PLACA, 1) UTILIZA_PLACA,\n"
               "       NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,\n"
               "       MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"
               "       SUBSTR(CASE WHEN NF.EMITENTE = 0 THEN KORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')\n"
               "                   ELSE KORVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) DESC_SITUACAO,\n"
               "       CASE WHEN NF.EMITENTE = 0 THEN KORVA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)) END DESC_FORMA_EMISSAO,\n"
               "       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL\n"
               "            THEN NVL(NF.USUARIO_CRIACAO, '') || ' ' || NVL(TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI'), '')\n"
               "       END CRIACAO,\n"
               "       CT.NUMERO_TIMBRADO,\n"
               "       CT.DATA_VALIDADE,\n"
               "       NVL(EF.TIPO_ENTIDADE, EC.TIPO_ENTIDADE) TIPO_ENTIDADE,\n"
               "       EC.ID_ENTIDADE,\n"
               "       CASE WHEN CAT.DEVOLUCAO = 1\n"
               "            THEN CASE WHEN EC.SIMPLES_NACIONAL = 1 THEN 2 WHEN EC.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END\n"
               "            ELSE CASE WHEN EF.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END\n"
               "       END ENQUADRAMENTO,\n"
               "       TP.NUMERO_TITULO,\n"
               "       TP.VALOR_TITULO,\n"
               "       SUBSTR(TRIM(UPPER(CO.DESCRICAO)), 1, 250) DESCRICAO_CONTRATO,\n"
               "       TL.DESCRICAO DESC_TIPO_LIGACAO,\n"
               "       GT.DESCRICAO DESC_GRUPO_TENSAO,\n"
               "       CID_ORIG.DESCRICAO CID_ORIG_DESC,\n"
               "       CID_DEST.DESCRICAO CID_DEST_DESC,\n"
               "       CASE WHEN HM.EVENTO IN ('1', 'CO') THEN 'Sim/Confirmado'\n"
               "            WHEN HM.EVENTO IS NOT NULL THEN 'Sim' END MDE,\n"
               "       CASE WHEN HM.EVENTO IN ('1', 'CO') THEN 'Confirmação da Operação'\n"
               "            WHEN HM.EVENTO IN ('2', 'CC') THEN 'Ciência da Operação'\n"
               "            WHEN HM.EVENTO IN ('3', 'DO') THEN 'Desconhecimento'\n"
               "            WHEN HM.EVENTO IN ('4', 'OR') THEN 'Operação não Realizada'\n"
               "            WHEN HM.EVENTO = 'X' THEN 'Desacordo' END ULTIMO_EVENTO,\n"
               "       MDE.SITUACAO_NFE SITUACAO,\n"
               "       MDE.TIPO_CONSULTA ESPECIE,\n"
               "       MDE.ARQUIVO_XML_INVALIDO,\n"
               "       N.SITUACAO SITUACAO_NOTA,\n"
               "       ")
           + CasoDescricaoSituacao()
           + QStringLiteral(
               ",\n"
               "       NVL(CID_PR.UF, CASE WHEN F.CGC IS NULL THEN C.UF ELSE F.UF END) UF_CLIENTE_FORNECEDOR,\n"
               "       CASE WHEN F.CGC IS NULL THEN C.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,\n"
               "       CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,\n"
               "       (SELECT COUNT(*) FROM KORVA_MAT.ENTRADA_TRANSFERENCIA ET\n"
               "         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"
               "       CASE WHEN N.IMPORTADA = 1 THEN 'Sim' ELSE 'Não' END IMPORTADA_D,\n"
               "       CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_MULTICTE IM\n"
               "                          WHERE IM.CTE_CHAVE_ACESSO = N.CHAVE_ACESSO_NFE) THEN 'Sim' ELSE 'Não' END \"MultiCte\",\n"
               "       CAST(:CHAVE AS NUMERIC) WP_CHAVE,\n"
               "       CAST(:DATA_INICIAL AS DATE) WP_DATA_INICIAL,\n"
               "       CAST(:DATA_FINAL AS DATE) WP_DATA_FINAL,\n"
               "       CAST(:ELIMINAR_FILTRO_DATA AS NUMERIC) WP_ELIMINAR_FILTRO_DATA\n"
               "  FROM KORVA_MAT.NOTA_ENTRADA N\n"
               "  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
               "  JOIN KORVA_FIS.PAIS P ON P.CODIGO_PAIS = E.CODIGO_PAIS\n"
               "  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
               "  JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE\n"
               "  LEFT JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = N.CODIGO_FUNCIONARIO\n"
               "  LEFT JOIN KORVA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = N.CODIGO_EMPENHO\n"
               "  LEFT JOIN KORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO\n"
               "  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
               "  LEFT JOIN KORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
               "  LEFT JOIN KORVA_FIN.CEP CEP_PR ON CEP_PR.CEP = PR.CEP\n"
               "  LEFT JOIN KORVA_FIN.CIDADE CID_PR ON CID_PR.ID_CIDADE = CEP_PR.CODIGO_CIDADE\n"
               "  LEFT JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = N.ID_BOLETIM_OCORRENCIA_DEV\n"
               "  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
               "  LEFT JOIN KORVA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = N.ID_MODALIDADE_TRANSPORTE\n"
               "  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
               "  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
               "  LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
               "  LEFT JOIN KORVA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO\n"
               "  LEFT JOIN KORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
               "  LEFT JOIN KORVA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
               "  LEFT JOIN KORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR\n"
               "  LEFT JOIN KORVA_FIN.CONTRATO CO ON CO.ID_CONTRATO = N.ID_CONTRATO\n"
               "  LEFT JOIN KORVA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO\n"
               "  LEFT JOIN KORVA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO\n"
               "  LEFT JOIN KORVA_FIN.CIDADE CID_ORIG ON CID_ORIG.ID_CIDADE = N.ORIGEM_FRETE\n"
               "  LEFT JOIN KORVA_FIN.CIDADE CID_DEST ON CID_DEST.ID_CIDADE = N.DESTINO_FRETE\n"
               "  LEFT JOIN LATERAL (SELECT H.EVENTO FROM KORVA_NFE.HISTORICO_MANIFESTO H\n"
               "                      WHERE H.CHAVE = N.CHAVE_ACESSO_NFE\n"
               "                      ORDER BY H.ID_HISTORICO_MANIFESTO DESC LIMIT 1) HM ON TRUE\n"
               "  LEFT JOIN KORVA_FIS.MDE_CONSULTARETORNO MDE ON MDE.CHAVE = N.CHAVE_ACESSO_NFE\n"
               " WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0\n"
               "   AND (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
               "   AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS EP)\n"
               "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
               "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
               "                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n")
           + CondicaoSituacoes()
           + QStringLiteral(
               "\n"
               "   AND (NVL(CAT.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
               "        OR EXISTS (SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
               "                    WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
               "                      AND UPPER(CU.USUARIO) = KORVA.USUARIO()))\n"
               "   AND (N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA OR :SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
               "   /*FILTRO*/\n"
               "   /*CHAVE(R) AND (N.SEQUENCIAL_NOTA_ENTRADA = ::CHAVE OR ::CHAVE = 0) CHAVE(R)*/\n"
               "   /*DATA(I)*/ AND (N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL OR :ELIMINAR_FILTRO_DATA = 1) /*DATA(F)*/");
}

namespace {

// Columns both statements write, with the null and zero rules of each.
const char* const kColunasComuns[] = {
    "CODIGO_EMPRESA", "NOTA_ENTRADA", "SERIE", "ESPECIE", "DATA_EMISSAO", "DATA_ENTRADA", "NOTA_SAIDA", "ORIGEM",
    "OBSERVACOES", "SITUACAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "DOCUMENTO",
    "NUMERO_COMPLEMENTO", "CODIGO_INDICE", "ID_PROPRIEDADE_RURAL", "UF_DESTINO", "NOTA_COMPLEMENTO",
    "SERIE_COMPLEMENTO", "CODIGO_FUNCIONARIO", "ID_BOLETIM_OCORRENCIA_DEV", "PLACA_VEICULO", "UF_PLACA",
    "TIPO_FRETE", "ID_RECEPCAO_PRODUTO", "ID_MODALIDADE_TRANSPORTE", "ID_CONTA_CORRENTE_AGENTE", "PESO_BRUTO",
    "PESO_LIQUIDO", "ID_ORDEM_COMPRA_ANIMAL", "VALOR_IMPOSTO_IMPORTACAO", "ID_MODELO_DOCUMENTO_EFD",
    "ESPECIE_VOLUMES", "QUANTIDADE_VOLUMES", "ID_CONTROLE_TIMBRADO", "FORMA_PAGAMENTO", "IMPORTADA",
    "TIPO_DOCUMENTOS_RELACIONADOS", "RATEIO_MANUAL", "ID_CONTRATO", "SEQUENCIAL_TITULO_PAGAR",
    "VENCIMENTO_PARCELA", "CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO", "ID_CONTA_CORRENTE_ENTIDADE",
    "ORIGEM_FRETE", "DESTINO_FRETE", "REGRA_FINANCEIRA_DEVOLUCAO",
};

// Amounts written as 0 when null.
const char* const kValoresZeroSeNulo[] = {
    "DESPESAS_ACESSORIAS", "DESCONTOS", "TOTAL_PRODUTOS", "VALOR_IPI", "FRETE", "SUBSTITUICAO_ICMS", "VALOR_SERVICO",
};

// Builds the value expression for an amount that must not be stored as null. For FRETE it gives
// NVL(CAST(:FRETE AS NUMERIC), 0): a null parameter is stored as 0, and 12.50 stays 12.50. The
// cast gives the parameter a type even when null is bound to it.
QString ZeroSeNulo(const char* coluna)
{
    return QStringLiteral("NVL(CAST(:%1 AS NUMERIC), 0)").arg(QLatin1String(coluna));
}

// The reverse of ZeroSeNulo, used for partner codes where 0 stands for no partner: 0 is stored as
// null, 35 stays 35, and a null stays null.
QString NuloSeZero(const char* coluna)
{
    return QStringLiteral("NULLIF(CAST(:%1 AS NUMERIC), 0)").arg(QLatin1String(coluna));
}

}  // namespace

// Builds two lists in step, column names and value expressions. The database pairs them by
// position only, so whatever is added to one must be added to the other at the same place.
QString SQLInsereNotaEntrada()
{
    // Columns that need an expression of their own or that only the insert writes. SENHA, VOUCHER
    // and VOUCHER_UTILIZADO do not appear in the update, so an edit leaves them as they were
    // stored here.
    QStringList colunas{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("CODIGO_FORNECEDOR"),
                        QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("VALOR_TOTAL"), QStringLiteral("SENHA"),
                        QStringLiteral("CONFERIDA"), QStringLiteral("VOUCHER"), QStringLiteral("VOUCHER_UTILIZADO"),
                        QStringLiteral("CHAVE_ACESSO_NFE")};
    // Same order as the names above. A partner code of 0 becomes null, a null SENHA becomes 0, and
    // an invoice inserted without CONFERIDA starts as 'N'. VALOR_TOTAL is written as bound, so a
    // null total stays null here.
    QStringList valores{QStringLiteral(":SEQUENCIAL_NOTA_ENTRADA"), NuloSeZero("CODIGO_FORNECEDOR"),
                        NuloSeZero("CODIGO_CLIENTE"), QStringLiteral(":VALOR_TOTAL"), ZeroSeNulo("SENHA"),
                        QStringLiteral("NVL(CAST(:CONFERIDA AS VARCHAR), 'N')"), QStringLiteral(":VOUCHER"),
                        QStringLiteral(":VOUCHER_UTILIZADO"), QStringLiteral(":CHAVE_ACESSO_NFE")};
    // A column may stand in only one of the two arrays and not also in the lists above, since an
    // INSERT that names a column twice is rejected.
    for (const char* coluna : kValoresZeroSeNulo) {
        colunas << QLatin1String(coluna);
        valores << ZeroSeNulo(coluna);
    }
    // Written exactly as bound, nulls included: SERIE adds the column SERIE and the value :SERIE,
    // so the array entry is both column name and parameter name.
    for (const char* coluna : kColunasComuns) {
        colunas << QLatin1String(coluna);
        valores << u':' + QLatin1String(coluna);
    }
    // The lists are joined only now, when both are complete, into the column part and the VALUES
    // part of one statement.
    QString sql = QStringLiteral("INSERT INTO KORVA_MAT.NOTA_ENTRADA\n  (");
    sql += colunas.join(QStringLiteral(", ")) + QStringLiteral(")\nVALUES\n  (");
    return sql + valores.join(QStringLiteral(", ")) + u')';
}

// Writes the full set of columns on each run, whether they changed or not, so a parameter left
// null erases the stored value, except where an expression supplies a default or keeps the column.
QString SQLAlteraNotaEntrada()
{
    // Differs from the insert in several columns: the supplier code is written as bound, a null
    // total becomes 0, and the write-off fields and the carrier are written only here. In the
    // access key rule, IMPORTADA without a colon is the value stored before the update, although
    // the same statement also assigns that column: SQL evaluates the right-hand sides on the old
    // row. An invoice being marked as imported in this update can thus still receive its key.
    QStringList atribuicoes{
        QStringLiteral("CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
        QStringLiteral("CODIGO_CLIENTE = ") + NuloSeZero("CODIGO_CLIENTE"),
        QStringLiteral("VALOR_TOTAL = ") + ZeroSeNulo("VALOR_TOTAL"),
        QStringLiteral("CONFERIDA = NVL(CAST(:CONFERIDA AS VARCHAR), 'N')"),
        // The key of an invoice the company issued, or of an imported one,
        // stays as stored.
        QStringLiteral("CHAVE_ACESSO_NFE = CASE WHEN NVL(CAST(:IMPRIME_NOTA AS NUMERIC), 0) = 0 AND NVL(IMPORTADA, 0) <> 1\n"
                       "                             THEN :CHAVE_ACESSO_NFE ELSE CHAVE_ACESSO_NFE END"),
        QStringLiteral("USUARIO_BAIXA_DIVERGENCIA = :USUARIO_BAIXA_DIVERGENCIA"),
        QStringLiteral("DATA_BAIXA_DIVERGENCIA = :DATA_BAIXA_DIVERGENCIA"),
        QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN = :JUSTIFICATIVA_BAIXA_DIVERGEN"),
        QStringLiteral("SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"),
    };
    // The amounts get the same null rule as in the insert, so FRETE becomes FRETE =
    // NVL(CAST(:FRETE AS NUMERIC), 0).
    for (const char* coluna : kValoresZeroSeNulo)
        atribuicoes << QLatin1String(coluna) + QStringLiteral(" = ") + ZeroSeNulo(coluna);
    // Shared with the insert: a column added to the array is written by both statements and needs
    // its parameter bound in both. SITUACAO is among them, so an edit writes the bound situation
    // over the stored one.
    for (const char* coluna : kColunasComuns)
        atribuicoes << QLatin1String(coluna) + QStringLiteral(" = :") + QLatin1String(coluna);
    // The row is found by the key under its OLD_ parameter, and the key itself is not among the
    // assignments, so an update cannot renumber an invoice.
    return QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA\n   SET ")
           + atribuicoes.join(QStringLiteral(",\n       "))
           + QStringLiteral("\n WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
}

QString SQLExcluiNotaEntrada()
{
    // Uses the same OLD_ key parameter as the update and touches this table only; the text has no
    // step for rows of other tables that refer to the invoice.
    return QStringLiteral(
        "DELETE FROM KORVA_MAT.NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
}

}  // namespace korva::nota_entrada
