/*
 * Reports a product reclassification to the webhook API as one JSON message. The document type
 * picks a pair of queries: one yields the document's header if it reclassifies anything, the other
 * its lines of origin product, destination product and warehouse. Post_Reclassificacao runs both
 * on the shared connection, builds the message from them and hands it to TConexao, which sends and
 * logs it. Where there is nothing to report it answers "OK", and failures while building or
 * sending come back as text.
 */
#include "src/integrations/Reclassificacao.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/integrations/ConexaoWebhook.h"

#include <stdexcept>

namespace korva::integracoes {

using platform::db::Query;

namespace {

// The document's header rows, when it really reclassifies, ordered by date
// and document: the first one goes into the message.
QString SQLCabecalho(const QString& tipo)
{
    // Needs a production order whose product has an item type, and at least one entry lot of the
    // table's items. These are EXISTS tests rather than joins, so many orders or lots still give a
    // single header row. ORDER BY 2, 3 means date, then document; table 512 gives the document
    // "OP512".
    if (tipo == u"OP")
        return QStringLiteral(R"SQL(SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'OP' || T.ID_TABELA_PCP DOCUMENTO
  FROM KORVA_PCP.TABELA_PCP T
 WHERE T.ID_TABELA_PCP = :ID_RECLASSIFICACAO AND T.OPERACAO = 'C'
   AND EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO OP
                 JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
                 JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
                 JOIN KORVA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
                WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP)
   AND EXISTS (SELECT 1 FROM KORVA_PCP.ITEM_TABELA_PCP IT
                 JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP
                                               AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
                WHERE IT.ID_TABELA_PCP = T.ID_TABELA_PCP)
 ORDER BY 2, 3)SQL");
    // The invoice is tied to its goods reception by number, series and the supplier's entity. It
    // qualifies when a received material takes part in a composition, as parent or component,
    // whose parent is an item of the same invoice.
    if (tipo == u"NF")
        return QStringLiteral(R"SQL(SELECT NE.CODIGO_EMPRESA, NE.DATA_ENTRADA DATA, 'NE' || NE.SEQUENCIAL_NOTA_ENTRADA DOCUMENTO
  FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM KORVA_VEN.RECEPCAO_PRODUTO RP
                 JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
                 JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = IRP.CODIGO_MATERIAL
                 JOIN KORVA_VEN.COMPOSICAO C ON PR.SEQUENCIAL_PRODUTO IN (C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_COMPOE)
                 JOIN KORVA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                 JOIN KORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                                               AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL
                WHERE RP.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA AND RP.SERIE = NE.SERIE
                  AND RP.ID_ENTIDADE = F.ID_ENTIDADE)
 ORDER BY 2, 3)SQL");
    // Returns a row for each order of the shipment, so there may be several. With orders issued on
    // 3 and 5 March, the one of 3 March comes first and supplies the company and date of the
    // message.
    if (tipo == u"FAT")
        return QStringLiteral(R"SQL(SELECT P.CODIGO_EMPRESA, P.DATA_EMISSAO DATA, 'ROM' || P.SEQUENCIAL_ROMANEIO DOCUMENTO
  FROM KORVA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO PE
                 JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
                 JOIN KORVA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA
                 JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
                 JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
                 JOIN KORVA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
                WHERE PE.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
                  AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                               WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))
 ORDER BY 2, 3)SQL");
    // Uses the same table as "OP" but asks for something else: an order with boning weighings
    // whose product has a composition with a component.
    if (tipo == u"EP")
        return QStringLiteral(R"SQL(SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'EP' || T.ID_TABELA_PCP DOCUMENTO
  FROM KORVA_PCP.TABELA_PCP T
 WHERE T.ID_TABELA_PCP = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM KORVA_PCP.ORDEM_PRODUCAO OP
                 JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
                 JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
                WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP AND C.SEQUENCIAL_PRODUTO_COMPOE IS NOT NULL)
 ORDER BY 2, 3)SQL");
    // An empty text marks an unknown type, which Post_Reclassificacao takes as nothing to report.
    return {};
}

// One row per origin, destination and warehouse; a product onto itself is
// no reclassification.
QString SQLItens(const QString& tipo)
{
    // Each branch must return the columns ORIGEM, DESTINO, ALMOXARIFADO, QUANTIDADE and PESO, as
    // the wrapper below and the message builder read them by name. The direction differs: "OP"
    // goes from the order's product to the lot's product, "NF" from the invoiced parent to the
    // received material, "FAT" from the lot's product to that of the order item's stock entry, and
    // "EP" from the composition's component to the order's product.
    QString linhas;
    // QUANTIDADE counts rows in "OP", "FAT" and "EP": two lots of 10 and 12 kg in one group give
    // quantity 2 and weight 22. "NF" sums a figure per reception item instead: the composition's
    // total when ROMANEIO_COMPOSICAO is 1, else 1 when APURACAO_QUANTIDADE_EXPEDIDA is 0 or null,
    // else the received quantity, with 0 or null taken as 1. "NF" also drops items for which no
    // invoiced parent was found.
    if (tipo == u"OP")
        linhas = QStringLiteral(R"SQL(SELECT PO.CODIGO_PRODUTO ORIGEM, PD.CODIGO_PRODUTO DESTINO, LE.CODIGO_ALMOXARIFADO ALMOXARIFADO,
       COUNT(*) QUANTIDADE, SUM(COALESCE(LE.PESO, 0)) PESO
  FROM KORVA_PCP.ORDEM_PRODUCAO OP
  JOIN KORVA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
  JOIN KORVA_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = OP.ID_TABELA_PCP
  JOIN KORVA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP
                                AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
 WHERE OP.ID_TABELA_PCP = :ID_RECLASSIFICACAO
 GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, LE.CODIGO_ALMOXARIFADO)SQL");
    else if (tipo == u"NF")
        // Per reception item: the highest composition parent that is an item of the invoice.
        linhas = QStringLiteral(R"SQL(SELECT CAST(R.ORIGEM AS VARCHAR) ORIGEM, CAST(R.DESTINO AS VARCHAR) DESTINO, R.ALMOXARIFADO,
       SUM(R.QUANTIDADE) QUANTIDADE, SUM(R.PESO) PESO
  FROM (SELECT IRP.CODIGO_MATERIAL DESTINO, IRP.CODIGO_ALMOXARIFADO ALMOXARIFADO, COALESCE(IRP.PESO, 0) PESO,
               (SELECT MAX(PP.CODIGO_MATERIAL)
                  FROM KORVA_VEN.PRODUTO PR
                  JOIN KORVA_VEN.COMPOSICAO C ON PR.SEQUENCIAL_PRODUTO IN (C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_COMPOE)
                  JOIN KORVA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                 WHERE PR.CODIGO_MATERIAL = IRP.CODIGO_MATERIAL
                   AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA IE
                                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                                  AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL)) ORIGEM,
               (SELECT CASE WHEN PR.ROMANEIO_COMPOSICAO = 1
                            THEN (SELECT COALESCE(SUM(C.QUANTIDADE), 0) FROM KORVA_VEN.COMPOSICAO C
                                   WHERE C.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)
                            WHEN COALESCE(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1
                            ELSE COALESCE(NULLIF(IRP.QUANTIDADE, 0), 1) END
                  FROM KORVA_VEN.PRODUTO PR
                 WHERE PR.CODIGO_MATERIAL = IRP.CODIGO_MATERIAL
                 ORDER BY PR.SEQUENCIAL_PRODUTO LIMIT 1) QUANTIDADE
          FROM KORVA_MAT.NOTA_ENTRADA NE
          JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
          JOIN KORVA_VEN.RECEPCAO_PRODUTO RP ON RP.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA AND RP.SERIE = NE.SERIE
                                           AND RP.ID_ENTIDADE = F.ID_ENTIDADE
          JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO) R
 WHERE R.ORIGEM IS NOT NULL
 GROUP BY R.ORIGEM, R.DESTINO, R.ALMOXARIFADO)SQL");
    else if (tipo == u"FAT")
        linhas = QStringLiteral(R"SQL(SELECT PL.CODIGO_PRODUTO ORIGEM, PE.CODIGO_PRODUTO DESTINO, L.CODIGO_ALMOXARIFADO ALMOXARIFADO,
       COUNT(*) QUANTIDADE, SUM(COALESCE(L.PESO, 0)) PESO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA
  JOIN KORVA_VEN.PRODUTO PE ON PE.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
  JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO
 GROUP BY PL.CODIGO_PRODUTO, PE.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO)SQL");
    else if (tipo == u"EP")
        linhas = QStringLiteral(R"SQL(SELECT CAST(PF.CODIGO_MATERIAL AS VARCHAR) ORIGEM, PO.CODIGO_PRODUTO DESTINO,
       OP.CODIGO_ALMOXARIFADO ALMOXARIFADO, COUNT(*) QUANTIDADE, SUM(COALESCE(PD.PESO, 0)) PESO
  FROM KORVA_PCP.ORDEM_PRODUCAO OP
  JOIN KORVA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO
  JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
  JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO AND C.SEQUENCIAL_PRODUTO_COMPOE IS NOT NULL
  JOIN KORVA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_COMPOE
 WHERE OP.ID_TABELA_PCP = :ID_RECLASSIFICACAO
   AND EXISTS (SELECT 1 FROM KORVA_VEN.CONTA_CORRENTE_PRODUTO CC
                 JOIN KORVA_MAT.TIPO_MOVIMENTACAO TM ON TM.ID_TIPO_MOVIMENTACAO = CC.ID_TIPO_MOVIMENTACAO
                WHERE CC.DOCUMENTO = OP.ID_TABELA_PCP AND CC.OPERACAO = 'S'
                  AND CC.QUANTIDADE > 0 AND CC.QUANTIDADE2 > 0
                  AND CC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_COMPOE
                  AND CC.ID_PESAGEM_DESOSSA = PD.ID_PESAGEM_DESOSSA
                  AND TM.CLASSIFICACAO = 'R')
 GROUP BY PF.CODIGO_MATERIAL, PO.CODIGO_PRODUTO, OP.CODIGO_ALMOXARIFADO, C.CODIGO_ALMOXARIFADO)SQL");
    else
        return {};
    // IS DISTINCT FROM treats null as a value, so a row with just one side null is kept, where a
    // plain <> would drop it.
    return QStringLiteral("SELECT * FROM (%1) I\n WHERE I.ORIGEM IS DISTINCT FROM I.DESTINO\n ORDER BY I.ORIGEM, I.DESTINO")
        .arg(linhas);
}

// Turns a field into a JSON number by parsing its text, so that the message carries 12.5 and not
// "12.5". A null field, or text that is not a JSON number, becomes JSON null instead of raising.
JsonOrdenado Numero(const platform::db::Field* campo)
{
    if (campo->IsNull())
        return JsonOrdenado();
    const JsonOrdenado n = JsonOrdenado::parse(campo->AsString().toStdString(), nullptr, false);
    return n.is_number() ? n : JsonOrdenado();
}

}  // namespace

// Answers "OK" when the resource is not enabled, the type is unknown or the document reclassifies
// nothing; otherwise the result of RequestJson or the text of the failure. A caller therefore has
// to compare the text, as failures inside the try do not raise.
QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& AJsonRetorno, const QString& ATipoReclassificacao)
{
    const QString api = QString::fromLatin1(kApiWebhooks);
    const QString recurso = QString::fromLatin1(kRecursoReclassificacao);
    TConexao conexao;
    // The connection has a limit of its own, replaced here by this object's.
    conexao.TempoLimiteMs = TempoLimiteMs;
    // Checked outside the try: an error in this lookup raises, unlike those that follow.
    if (!conexao.RecursoHabilitado(api, recurso))
        return QStringLiteral("OK");
    try {
        const QString sqlCabecalho = SQLCabecalho(ATipoReclassificacao);
        if (sqlCabecalho.isEmpty())
            return QStringLiteral("OK");
        bool numero = false;
        // An id that is not a whole number does not raise here; both queries then run with 0.
        const qint64 chave = AId_Reclassificacao.trimmed().toLongLong(&numero);
        Query cabecalho(&BancoCompartilhado());
        cabecalho.SQL().SetText(sqlCabecalho);
        cabecalho.ParamByName(QStringLiteral("ID_RECLASSIFICACAO"))->SetAsInteger(numero ? chave : 0);
        cabecalho.Open();
        // No header means the document reclassifies nothing, which is a normal outcome and sends
        // and logs nothing.
        if (cabecalho.IsEmpty())
            return QStringLiteral("OK");
        Query itens(&BancoCompartilhado());
        itens.SQL().SetText(SQLItens(ATipoReclassificacao));
        itens.ParamByName(QStringLiteral("ID_RECLASSIFICACAO"))->SetAsInteger(numero ? chave : 0);
        itens.Open();
        // A header without lines is an error, not a silent "OK". It can happen because the header
        // queries do not compare the products: an "OP" order for product 10 whose lots are all
        // product 10 has a header, but its only line goes from 10 to 10 and is filtered out. The
        // exception is caught below and returned as text, with no log row, since no exchange took
        // place.
        if (itens.IsEmpty())
            throw std::runtime_error(
                (QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao)
                    .toStdString());

        JsonOrdenado dados;
        // Read from the first header row only; further rows are not visited. Keys are written in
        // the order they are assigned, as JsonOrdenado keeps insertion order.
        dados["codigo_empresa"] = Numero(cabecalho.FieldByName("CODIGO_EMPRESA"));
        const QDateTime data = cabecalho.FieldByName("DATA")->AsDateTime();
        // A missing date is sent as null rather than as an empty text.
        dados["data"] = data.isValid() ? JsonOrdenado(data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString())
                                       : JsonOrdenado();
        dados["documento"] = cabecalho.FieldByName("DOCUMENTO")->AsString().toStdString();
        JsonOrdenado lista = JsonOrdenado::array();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            JsonOrdenado item;
            // Read once and used on both sides: the product changes, the warehouse does not.
            const JsonOrdenado almoxarifado = Numero(itens.FieldByName("ALMOXARIFADO"));
            item["codigo_produto_origem"] = itens.FieldByName("ORIGEM")->AsString().toStdString();
            item["codigo_almoxarifado_origem"] = almoxarifado;
            // A single space, not null or an empty text; no address is read from the database for
            // either side.
            item["id_endereco_origem"] = " ";
            item["codigo_produto_destino"] = itens.FieldByName("DESTINO")->AsString().toStdString();
            item["codigo_almoxarifado_destino"] = almoxarifado;
            item["id_endereco_destino"] = " ";
            // Taken from the grouped query, so it is the total for the group, not for one lot.
            item["quantidade"] = Numero(itens.FieldByName("QUANTIDADE"));
            item["peso"] = Numero(itens.FieldByName("PESO"));
            lista.push_back(std::move(item));
        }
        dados["itens"] = std::move(lista);

        // The id goes in as a number, so a non-numeric AId_Reclassificacao appears as 0 in the
        // head, though the log key keeps the original text.
        JsonOrdenado mensagem =
            RetornaHeadJson(QStringLiteral("Reclassificacao"), RetornaOperacao(AOperacao), AId_Reclassificacao);
        mensagem["dados"] = std::move(dados);
        // Filled by the exchange but not passed on; the caller sees only the text.
        int status = 0;
        // The request is a POST whatever AOperacao says, as the operation travels inside the body.
        // With "D" the message says "delete" and the log row is filed as "EXCLUSÃO", but the HTTP
        // method still comes from the fixed "I".
        return conexao.RequestJson(api, QStringLiteral("I"), conexao.RetornaNomeServico(api, recurso),
                                   AId_Reclassificacao, mensagem, status, AOperacao, AJsonRetorno);
    } catch (const std::exception& erro) {
        // Also receives what RequestJson rethrows after logging, so a refusal by the API arrives
        // here as its own message text.
        return QString::fromUtf8(erro.what());
    }
}

}  // namespace korva::integracoes
