/*
 * Supplies the SQL, search columns and display rules for the list of documents issued to the
 * company that have not been entered as invoices. The list query produces texts such as Sim, Não
 * and Sim/Confirmado, and AparenciaDocumentoDestinado compares against those same texts to choose
 * a row's legend, so the two must change together. The functions run no query themselves: they
 * return text or values computed from their arguments.
 */
#include "src/invoice_entry/DocumentosDestinados.h"

namespace korva::nota_entrada {

// The supplier, client, entity, XML and manifest joins each yield at most one row per document, so
// a document is never repeated. From the manifest history only the entry with the highest key
// counts. ELIMINAR_FILTRO_DATA = 1 switches the date range off.
QString SQLDocumentosDestinados()
{
    // The pattern test guards the cast of the freight value: 1234.56 is converted, while 1.234,56
    // gives null instead of making the whole query fail. Cadastrado can be a constant because NOT
    // EXISTS already drops documents whose key is on an entered invoice. The FILTRO mark is an
    // ordinary SQL comment placed after the last condition, so text put there has to begin with
    // AND.
    return QStringLiteral(R"SQL(SELECT 0 "check",
       MDE.ID_MDECONSULTARETORNO,
       MDE.CHAVE,
       MDE.SITUACAO_NFE SITUACAO,
       MDE.SERIE,
       MDE.NNF,
       CASE WHEN MDE.TIPO_CONSULTA = 'CTE'
            THEN X.CTE_CNPJ_EMITENTE
            ELSE MDE.CNPJ_EMITENTE END CNPJ,
       CASE WHEN MDE.TIPO_CONSULTA = 'CTE'
            THEN X.CTE_NOME_EMITENTE
            ELSE COALESCE(MDE.NOME_EMITENTE, F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>') END NOMEEMITENTE,
       COALESCE(MDE.VALOR_TOTAL,
                CASE WHEN MDE.TIPO_CONSULTA = 'CTE'
                          AND X.CTE_VALOR_PRESTACAO ~ '^[0-9]{1,13}(\.[0-9]{1,2})?$'
                     THEN X.CTE_VALOR_PRESTACAO::numeric
                END) VALORTOTAL,
       MDE.DHEMI DTEMISSAO,
       MDE.HANDLE,
       MDE.ARQUIVO_XML_INVALIDO,
       NVL(MDE.CIENCIAOPERACAO_CONFIRMADA, 'N') CIENCIAOPERACAO_CONFIRMADA,
       MDE.TIPO_CONSULTA ESPECIE,
       CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END "XML",
       'Não' "Cadastrado",
       H.EVENTO,
       CASE H.EVENTO WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação'
                     WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação'
                     WHEN '3' THEN 'Desconhecimento' WHEN 'DO' THEN 'Desconhecimento'
                     WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada'
                     WHEN 'X' THEN 'Desacordo' END "MdeDescricao",
       CASE WHEN H.ID_HISTORICO_MANIFESTO IS NULL THEN 'Não'
            WHEN H.EVENTO = '1' THEN 'Sim/Confirmado'
            ELSE 'Sim' END "MDe",
       COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE, E.CODIGO_ENTIDADE) CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_MULTICTE IM WHERE IM.CTE_CHAVE_ACESSO = MDE.CHAVE)
            THEN 'Sim' ELSE 'Não' END "MultiCte",
       NVL(MDE.IGNORAR_IMPORTACAO, 0) IGNORAR_IMPORTACAO
  FROM KORVA_FIS.MDE_CONSULTARETORNO MDE
  LEFT JOIN LATERAL (SELECT XN.CTE_CNPJ_EMITENTE, XN.CTE_NOME_EMITENTE, XN.CTE_VALOR_PRESTACAO
                       FROM KORVA_FIS.MDE_XMLNFE XN
                      WHERE XN.CHAVE = MDE.CHAVE
                        AND MDE.TIPO_CONSULTA = 'CTE'
                      ORDER BY XN.ID_MDE_XMLNFE
                      LIMIT 1) X ON TRUE
  LEFT JOIN LATERAL (SELECT HM.ID_HISTORICO_MANIFESTO, HM.EVENTO
                       FROM KORVA_NFE.HISTORICO_MANIFESTO HM
                      WHERE HM.CHAVE = MDE.CHAVE
                      ORDER BY HM.ID_HISTORICO_MANIFESTO DESC
                      LIMIT 1) H ON TRUE
  -- Partners by tax number, the lowest code of each (joined whole, not row by row).
  LEFT JOIN (SELECT DISTINCT ON (FO.CGC) FO.CGC, FO.CODIGO_FORNECEDOR, FO.RAZAO_SOCIAL
               FROM KORVA_MAT.FORNECEDOR FO
              ORDER BY FO.CGC, FO.CODIGO_FORNECEDOR) F ON F.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')
  LEFT JOIN (SELECT DISTINCT ON (CL.CGC) CL.CGC, CL.CODIGO_CLIENTE
               FROM KORVA_FIN.CLIENTE CL
              ORDER BY CL.CGC, CL.CODIGO_CLIENTE) C ON C.CGC = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')
  LEFT JOIN (SELECT DISTINCT ON (EN.CPF_CNPJ) EN.CPF_CNPJ, EN.CODIGO_ENTIDADE
               FROM KORVA_VEN.ENTIDADE EN
              ORDER BY EN.CPF_CNPJ, EN.ID_ENTIDADE) E ON E.CPF_CNPJ = REPLACE(MDE.CNPJ_EMITENTE, CHR(13), '')
 WHERE MDE.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:ELIMINAR_FILTRO_DATA = 1 OR TRUNC(MDE.DHEMI) BETWEEN :DATA_INICIAL AND :DATA_FINAL)
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)
   AND NVL(MDE.IGNORAR_IMPORTACAO, 0) = :IGNORAR_IMPORTACAO
   /*FILTRO*/
 ORDER BY MDE.ID_MDECONSULTARETORNO DESC)SQL");
}

// These expressions use the aliases MDE, F and C of the list query, so renaming an alias there
// breaks the search. The values are assigned by position, and the object is built once and shared
// by reference.
const ColunasPesquisa& ColunasPesquisaDocumentosDestinados()
{
    static const ColunasPesquisa colunas{
        QStringLiteral("MDE.NNF"),
        QStringLiteral("MDE.CHAVE"),
        QStringLiteral("NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)"),
        QStringLiteral("MDE.CNPJ_EMITENTE"),
        QStringLiteral("MDE.NOME_EMITENTE"),
    };
    return colunas;
}

// Company 0 stands for the session's company, taken from PKG_KORVA.GET_EMPRESA. The state is an
// outer join, so a company whose state has no row still gets its parameters, with FUSO_HORARIO
// null.
QString SQLParametrosEDoc()
{
    return QStringLiteral(R"SQL(SELECT P.XML_USUARIO, LOWER(P.XML_HOST) XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA,
       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR,
       KORVA.SO_NUMERO(E.CGC) CNPJ, P.IDENTIFICACAO_AMBIENTE_NFE, UF.FUSO_HORARIO, E.UF
  FROM KORVA_NFE.PARAMETROS P
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.ESTADO UF ON UF.UF = E.UF
 WHERE P.CODIGO_EMPRESA = CASE WHEN :CODIGO_EMPRESA = 0 THEN PKG_KORVA.GET_EMPRESA() ELSE :CODIGO_EMPRESA END)SQL");
}

// Each event has a numeric and a two-letter code, except X. The same pairs are spelt out in the
// MdeDescricao column of the list query, so a new code belongs in both places; an unknown one
// gives an empty text.
QString DescricaoEventoManifesto(const QString& Codigo)
{
    if (Codigo == QLatin1String("1") || Codigo == QLatin1String("CO"))
        return QStringLiteral("Confirmação da Operação");
    if (Codigo == QLatin1String("2") || Codigo == QLatin1String("CC"))
        return QStringLiteral("Ciência da Operação");
    if (Codigo == QLatin1String("3") || Codigo == QLatin1String("DO"))
        return QStringLiteral("Desconhecimento");
    if (Codigo == QLatin1String("4") || Codigo == QLatin1String("OR"))
        return QStringLiteral("Operação não Realizada");
    if (Codigo == QLatin1String("X"))
        return QStringLiteral("Desacordo");
    return {};
}

AparenciaDocumento AparenciaDocumentoDestinado(const EstadoDocumentoDestinado& e)
{
    // The status is compared without regard to case. A document that is not authorised returns
    // here, so it never gets a legend, whatever its manifest or XML state.
    if (e.situacao.toUpper() != QLatin1String("AUTORIZADA"))
        return {true, LegendaDocumento::Nenhuma};
    // Compares exactly, including case and accents; the options are read as UTF-8.
    const auto eh = [](const QString& valor, std::initializer_list<const char*> opcoes) {
        for (const char* opcao : opcoes)
            if (valor == QString::fromUtf8(opcao))
                return true;
        return false;
    };
    const bool semXml = e.xml == QStringLiteral("Não");
    const bool naoCadastrado = e.cadastrado == QStringLiteral("Não");
    const bool ciente = e.ciencia == QLatin1String("S");
    const bool manifestado = eh(e.mde, {"Sim", "Sim/Confirmado"});
    LegendaDocumento legenda = LegendaDocumento::Nenhuma;
    // The first matching branch wins. A document with mde Sim, event 2, no XML and awareness S is
    // Manifestado; once its XML is downloaded the same document becomes XmlBaixado. The last
    // branch returns a manifested document to Pendente while its awareness is still N, and a
    // combination that fits no branch keeps Nenhuma.
    if (e.mde == QStringLiteral("Não") && semXml && naoCadastrado && e.ciencia == QLatin1String("N"))
        legenda = LegendaDocumento::Pendente;
    else if (e.mde == QLatin1String("Sim") && semXml && naoCadastrado && eh(e.evento, {"2", "CC"}) && ciente)
        legenda = LegendaDocumento::Manifestado;
    else if (e.mde == QLatin1String("Sim/Confirmado") && semXml && naoCadastrado && eh(e.evento, {"1", "CO"}) && ciente)
        legenda = LegendaDocumento::ManifestadoConfirmado;
    else if (e.mde == QLatin1String("Sim") && semXml && naoCadastrado && eh(e.evento, {"3", "4", "DO", "OR"}) && ciente)
        legenda = LegendaDocumento::Desconhecimento;
    else if (manifestado && e.xml == QLatin1String("Sim") && naoCadastrado && ciente)
        legenda = LegendaDocumento::XmlBaixado;
    else if (manifestado && e.ciencia == QLatin1String("N"))
        legenda = LegendaDocumento::Pendente;
    return {false, legenda};
}

// Preto leaves the switch and shares the final return with any value outside the enumeration. With
// no default label, a compiler can warn when a new colour is not handled. The green is built by
// hand because Qt::green is the brighter 0, 255, 0.
QColor CorDaMensagem(CorMensagem Cor)
{
    switch (Cor) {
    case CorMensagem::Vermelho:
        return QColor(Qt::red);
    case CorMensagem::Verde:
        return QColor(0x00, 0x80, 0x00);
    case CorMensagem::Azul:
        return QColor(Qt::blue);
    case CorMensagem::Preto:
        break;
    }
    return QColor(Qt::black);
}

}  // namespace korva::nota_entrada
