/*
 * Runs the small reads and writes around importing a planner route: it looks for a load list that
 * already carries the route id, reads the default freight, stores an import header with its order
 * rows, and moves an integration pointer. Every statement goes through the one shared connection.
 * The header insert has to come first, because the id it returns is the parent id both item
 * inserts need. The writing functions take a transaction they don't use in their bodies; they
 * neither commit nor roll back, so the caller decides when the rows become final.
 */
#include "src/integrations/trips/SQLRetornoRotas.h"

#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace korva::integracoes::viagens {

using platform::db::Query;

bool RotaJaImportada(const QString& idRota)
{
    Query q(&BancoCompartilhado());
    // Only the presence of a row matters, so it selects a constant and stops at the first match.
    // There is no company filter: a match in any company counts.
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KORVA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = :ROTA LIMIT 1"));
    q.ParamByName("ROTA")->SetAsString(idRota);
    q.Open();
    return !q.IsEmpty();
}

QString FretePadraoEmpresa(double codigoEmpresa)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT FRETE_PADRAO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.Open();
    const QString frete = q.IsEmpty() ? QString() : q.FieldByName("FRETE_PADRAO")->AsString().trimmed();
    // An absent row and a value of blanks both end as "0", since the trim comes before this test.
    return frete.isEmpty() ? QStringLiteral("0") : frete;
}

qint64 InsereRetornoRoteirizador(platform::db::Transaction&, double codigoEmpresa)
{
    // The id is drawn before the insert so that it can be returned without reading the row back.
    const qint64 id = RetornaSequencial(QStringLiteral("KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR
    (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)
VALUES (:ID, :EMPRESA, korva.agora(), 'Retorno Integração RAVEX', 'F'))SQL"));
    q.ParamByName("ID")->SetValue(QVariant(id));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.ExecSQL();
    return id;
}

void InsereItemRetornoRoteirizador(platform::db::Transaction&, qint64 idRetorno, double codigoEmpresa,
                                   const QString& placa, qint64 ordemCarregamento, qint64 sequencialPedido)
{
    // The id from the sequence inside the insert: one round trip per order.
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
    (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)
VALUES (nextval('korva_ven.sq_retorno_roteirizador_pedido'), :RETORNO, :EMPRESA, :PLACA, :ORDEM, :PEDIDO))SQL"));
    q.ParamByName("RETORNO")->SetValue(QVariant(idRetorno));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.ParamByName("PLACA")->SetAsString(placa);
    q.ParamByName("ORDEM")->SetValue(QVariant(ordemCarregamento));
    q.ParamByName("PEDIDO")->SetValue(QVariant(sequencialPedido));
    q.ExecSQL();
}

void InsereItensRetornoRoteirizador(platform::db::Transaction&, qint64 idRetorno, double codigoEmpresa,
                                    const QString& placa, const std::vector<std::pair<qint64, qint64>>& itens)
{
    // With no orders there is no row to insert, so no statement is sent.
    if (itens.empty())
        return;
    // Pairs [ordem, pedido] travel as one JSON value; ids in the pairs' order.
    QJsonArray pares;
    // Both numbers go in as text and the SQL casts them back. (1, 500) and (2, 501) travel as
    // [["1","500"],["2","501"]].
    for (const auto& [ordem, pedido] : itens)
        pares.append(QJsonArray{QString::number(ordem), QString::number(pedido)});
    Query q(&BancoCompartilhado());
    // WITH ORDINALITY numbers the array elements, and the sorted subquery feeds nextval in that
    // order. The statement text stays the same however many orders there are.
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
    (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)
SELECT nextval('korva_ven.sq_retorno_roteirizador_pedido'), :RETORNO, :EMPRESA, :PLACA,
       CAST(I.V->>0 AS NUMERIC), CAST(I.V->>1 AS NUMERIC)
  FROM (SELECT V, N FROM json_array_elements(CAST(:ITENS AS JSON)) WITH ORDINALITY AS E(V, N) ORDER BY N) I)SQL"));
    q.ParamByName("RETORNO")->SetValue(QVariant(idRetorno));
    q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
    q.ParamByName("PLACA")->SetAsString(placa);
    q.ParamByName("ITENS")->SetAsString(QString::fromUtf8(QJsonDocument(pares).toJson(QJsonDocument::Compact)));
    q.ExecSQL();
}

QString RotaDoRomaneio(double sequencialRomaneio)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(
        QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    q.ParamByName("ROMANEIO")->SetAsFloat(sequencialRomaneio);
    q.Open();
    // Empty stands both for an unknown load list and for one with a blank route id.
    return q.IsEmpty() ? QString() : q.FieldByName("ID_INTEGRACAO_RAVEX")->AsString().trimmed();
}

void GravaPonteiroRecurso(platform::db::Transaction&, double idRecurso, const QString& momento)
{
    Query q(&BancoCompartilhado());
    // An id that matches no row updates nothing, and the call still returns normally.
    q.SQL().SetText(QStringLiteral(
        "UPDATE KORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :MOMENTO WHERE ID_INTEGRACAO_RECURSO = :RECURSO"));
    q.ParamByName("MOMENTO")->SetAsString(momento);
    q.ParamByName("RECURSO")->SetAsFloat(idRecurso);
    q.ExecSQL();
}

}  // namespace korva::integracoes::viagens
