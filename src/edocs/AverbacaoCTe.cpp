/*
 * Asks the cargo insurer to register or cancel the insurance of listed CT-e and writes each reply
 * to the insurance tables. averbarListaCTe drives the work: the CT-e's stored state picks the
 * operation, EnviaAverbacaoCTe sends it, and the reply's type decides what is logged and whether
 * gravarAverbacaoCTe runs. That function opens the transaction and picks between a refusal mark,
 * GravaRegistro and GravaCancelamento, which open none of their own and rely on it. The helpers
 * reach the database through Data_Base(), so their statements fall inside that transaction.
 * CTePendentesAverbacaoSeguro sends nothing: it reads the ids of cancellations still to be sent.
 */
#include "src/edocs/AverbacaoCTe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace korva::edoc {

namespace {

const QColor kVerde(Qt::darkGreen);
const QColor kVermelho(Qt::red);

// Parameters are bound by name, so a name that stands twice in one statement, such as :id_cte in
// the trip order update, is given once in Params.
void Executa(const QString& Sql, const std::vector<std::pair<QString, QVariant>>& Params)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(Sql);
    for (const auto& [nome, valor] : Params)
        q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
}

// No row gives a null QVariant. The callers select an id or a CASE that ends in ELSE, so for them
// null means that nothing was found.
QVariant Primeiro(const QString& Sql, const std::vector<std::pair<QString, QVariant>>& Params)
{
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(Sql);
    for (const auto& [nome, valor] : Params)
        q.ParamByName(nome)->SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}

// The protocol number goes to three places: the CT-e's insurance, its trip orders' insurance and
// one MDF-e insurance. data must already have the DD/MM/YYYY HH24:MI:SS form that to_timestamp
// reads.
void GravaRegistro(const TXMLAverbacao& r, qint64 id_cte, const QString& data)
{
    const QVariant numero = r.ProtocoloAverbacao;
    Executa(QStringLiteral(R"SQL(UPDATE korva_fis.cte_seguro
   SET origem_averbacao = 'A', xml_retorno_averbacao = :xml, numero_averbacao = :numero,
       usuario_averbacao = korva.usuario(), data_averbacao = to_timestamp(:data, 'DD/MM/YYYY HH24:MI:SS'),
       situacao_averbacao = 'A'
 WHERE id_cte = :id_cte)SQL"),
            {{QStringLiteral("xml"), r.XML}, {QStringLiteral("numero"), numero}, {QStringLiteral("data"), data},
             {QStringLiteral("id_cte"), id_cte}});
    // The insurer condition limits the update to trip order rows whose insurer is also on the
    // CT-e's own insurance; rows of other insurers keep their number.
    Executa(QStringLiteral(R"SQL(UPDATE korva_fis.cte_viagem_pedido_seguro
   SET numero_averbacao = :numero
 WHERE id_cte_viagem_pedido IN (SELECT vp.id_cte_viagem_pedido
                                  FROM korva_fis.cte_viagem_pedido vp
                                  JOIN korva_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem
                                 WHERE v.id_cte = :id_cte)
   AND id_seguradora IN (SELECT cs.id_seguradora FROM korva_fis.cte_seguro cs WHERE cs.id_cte = :id_cte))SQL"),
            {{QStringLiteral("numero"), numero}, {QStringLiteral("id_cte"), id_cte}});
    // Kept: only the first MDF-e insurance still without the number gets it.
    const QVariant seguroMdfe = Primeiro(QStringLiteral(R"SQL(SELECT ms.id_mdfe_seguro
  FROM korva_fis.mdfe_seguro ms
  JOIN korva_fis.mdfe_documento md ON md.id_mdfe = ms.id_mdfe
 WHERE md.id_cte = :id_cte
   AND NOT EXISTS (SELECT 1 FROM korva_fis.mdfe_seguro_averbacao a
                    WHERE a.id_mdfe_seguro = ms.id_mdfe_seguro AND a.numero_averbacao = :numero)
 ORDER BY ms.id_mdfe_seguro
 LIMIT 1)SQL"),
                                         {{QStringLiteral("id_cte"), id_cte}, {QStringLiteral("numero"), numero}});
    // Null means that the CT-e is on no insured MDF-e or that each insurance there already holds
    // this number. With insurances 10 and 11, storing the same protocol twice gives it to 10 and
    // then to 11; a third time inserts nothing.
    if (!seguroMdfe.isNull())
        Executa(QStringLiteral(R"SQL(INSERT INTO korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
VALUES (nextval('korva_fis.sq_mdfe_seguro_averbacao'), :id_mdfe_seguro, :numero))SQL"),
                {{QStringLiteral("id_mdfe_seguro"), seguroMdfe}, {QStringLiteral("numero"), numero}});
}

// The MDF-e row is looked up by the number in the cancellation's reply, so it is found when that
// number equals the one stored at registration.
void GravaCancelamento(const TXMLAverbacao& r, qint64 id_cte, const QString& data)
{
    const QVariant numero = r.ProtocoloAverbacao;
    Executa(QStringLiteral(R"SQL(UPDATE korva_fis.cte_seguro
   SET xml_retorno_cancelamento = :xml, numero_averbacao = :numero, usuario_cancelamento = korva.usuario(),
       data_cancelamento = to_timestamp(:data, 'DD/MM/YYYY HH24:MI:SS'), situacao_averbacao = 'C'
 WHERE id_cte = :id_cte)SQL"),
            {{QStringLiteral("xml"), r.XML}, {QStringLiteral("numero"), numero}, {QStringLiteral("data"), data},
             {QStringLiteral("id_cte"), id_cte}});
    const QVariant averbacaoMdfe = Primeiro(QStringLiteral(R"SQL(SELECT a.id_mdfe_seguro_averbacao
  FROM korva_fis.mdfe_seguro_averbacao a
  JOIN korva_fis.mdfe_seguro ms ON ms.id_mdfe_seguro = a.id_mdfe_seguro
  JOIN korva_fis.mdfe_documento md ON md.id_mdfe = ms.id_mdfe
 WHERE md.id_cte = :id_cte
   AND a.numero_averbacao = :numero
 ORDER BY a.id_mdfe_seguro_averbacao
 LIMIT 1)SQL"),
                                            {{QStringLiteral("id_cte"), id_cte}, {QStringLiteral("numero"), numero}});
    // At most one row goes, the one with the lowest id, mirroring the single row that a
    // registration inserts.
    if (!averbacaoMdfe.isNull())
        Executa(QStringLiteral("DELETE FROM korva_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro_averbacao = :id"),
                {{QStringLiteral("id"), averbacaoMdfe}});
}

// "C" for a cancelled CT-e, "R" for one whose authorised XML is stored, empty
// for any other (typed or never issued: nothing for the insurer).
QString OperacaoAtual(qint64 id_cte)
{
    // The cancelled test has to come first: a cancelled CT-e can still hold its authorised XML and
    // would otherwise come out as "R". An id without a row gives a null value, whose text is empty
    // too, so it is skipped like a typed CT-e.
    return Primeiro(QStringLiteral(R"SQL(SELECT CASE WHEN situacao = 'C' THEN 'C'
            WHEN btrim(coalesce(arquivo_cte, '')) <> '' THEN 'R' ELSE '' END
  FROM korva_fis.cte WHERE id_cte = :id_cte)SQL"),
                    {{QStringLiteral("id_cte"), id_cte}})
        .toString();
}

}  // namespace

QString DataHoraAverbacao(const TXMLAverbacao& resultado)
{
    if (!resultado.DataAverbacao.trimmed().isEmpty())
        return resultado.DataAverbacao + QStringLiteral(" ") + resultado.HoraAverbacao;
    // In Qt's mask MM is the month and mm the minutes. The text must keep matching the
    // to_timestamp mask in GravaRegistro and GravaCancelamento, so the masks change together.
    return RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void gravarAverbacaoCTe(const TXMLAverbacao& resultado, bool cancelamento, qint64 id_cte)
{
    // A test reply counts as accepted and is stored in full. Any other type only turns the
    // situation to "P" and leaves the XML, number and date alone. After a refused cancellation the
    // registration's XML is therefore still there, which is what CTePendentesAverbacaoSeguro looks
    // for to offer the CT-e again.
    const bool aceita = resultado.tipoRetorno == TTipoRetorno::trAverbado
                        || resultado.tipoRetorno == TTipoRetorno::trTeste;
    platform::db::Transaction transacao(Data_Base());
    if (!aceita)
        Executa(QStringLiteral("UPDATE korva_fis.cte_seguro SET situacao_averbacao = 'P' WHERE id_cte = :id_cte"),
                {{QStringLiteral("id_cte"), id_cte}});
    else if (cancelamento)
        GravaCancelamento(resultado, id_cte, DataHoraAverbacao(resultado));
    else
        GravaRegistro(resultado, id_cte, DataHoraAverbacao(resultado));
    transacao.Commit();
}

void averbarListaCTe(platform::db::Query& Lista, const LogAverbacao& Log)
{
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        const qint64 id_cte = Lista.FieldByName("ID_CTE")->AsLargeInt();
        // The CT-e as it stands now (the list may be older than a send): a
        // cancelled one cancels, one with its XML is registered; a typed one
        // (no XML made) would go to the insurer empty.
        const QString operacao = OperacaoAtual(id_cte);
        if (operacao.isEmpty())
            continue;
        const bool cancelamento = operacao == u"C";
        const QString palavra = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        // The insurer is asked before gravarAverbacaoCTe opens its transaction, so that
        // transaction does not stay open while the reply is awaited. The first argument is 1 for a
        // cancellation and 0 for a registration.
        const TXMLAverbacao r = EnviaAverbacaoCTe(cancelamento ? 1 : 0, id_cte);
        switch (r.tipoRetorno) {
        case TTipoRetorno::trAverbado:
            Log(QString(), kVerde);
            // Storing comes before the success line, so an error here leaves the loop without the
            // log claiming success.
            gravarAverbacaoCTe(r, cancelamento, id_cte);
            Log(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + QStringLiteral(" ") + palavra
                    + QStringLiteral(" com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                kVerde);
            break;
        case TTipoRetorno::trErroAverbacao:
            Log(QString(), kVermelho);
            gravarAverbacaoCTe(r, cancelamento, id_cte);
            // The number comes from the list's row here, not from the reply as in the accepted
            // cases.
            Log(QStringLiteral("Averbação Seguro. CTe ") + Lista.FieldByName("NUMERO_DOCUMENTO")->AsString()
                    + QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro,
                kVermelho);
            break;
        case TTipoRetorno::trTeste:
            Log(QString(), kVerde);
            gravarAverbacaoCTe(r, cancelamento, id_cte);
            Log(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc
                    + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                kVerde);
            break;
        // Neither outcome is logged or stored, so the insurance rows stay as they were.
        case TTipoRetorno::trNaoUtilizaWebService:
        case TTipoRetorno::trNaoPossuiSeguradora:
            break;
        }
    }
}

QList<qint64> CTePendentesAverbacaoSeguro()
{
    platform::db::Query q(&Data_Base());
    // The min() subselect keeps one insurance row per CT-e, so an id comes out once even with two
    // pending rows, and the insurer's conditions are tested on that row's insurer. The day limit
    // is inclusive: with numero_dia_envio 7, a CT-e issued 7 days ago is listed and one issued 8
    // days ago is not. A null limit makes the comparison null and leaves the CT-e out.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT c.id_cte, cs.id_cte_seguro
  FROM korva_fis.cte c
  JOIN korva_fis.cte_seguro cs ON cs.id_cte = c.id_cte
  JOIN korva_fis.seguradora s ON s.id_seguradora = cs.id_seguradora
 WHERE c.situacao = 'C'
   AND cs.id_cte_seguro = (SELECT min(x.id_cte_seguro)
                             FROM korva_fis.cte_seguro x
                            WHERE x.id_cte = c.id_cte
                              AND x.responsavel_seguro = 4
                              AND x.situacao_averbacao = 'P'
                              AND x.xml_retorno_averbacao IS NOT NULL)
   AND s.bo_enviar_averbacao_pendente = 1
   AND korva.agora()::date - c.data_emissao <= s.numero_dia_envio
 ORDER BY c.id_cte)SQL"));
    q.Open();
    QList<qint64> ids;
    for (q.First(); !q.Eof(); q.Next())
        ids.append(q.FieldByName("id_cte")->AsLargeInt());
    return ids;
}

}  // namespace korva::edoc
