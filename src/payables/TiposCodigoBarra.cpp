/*
 * Runs the SQL behind the bar-code layouts and the fields that belong to them. Reads go through
 * the korva::sql helpers with named binds, while writes build their statements on the Database the
 * caller passes in. Transaction duty differs between the two writers: deleting opens and commits
 * its own, but copying commits nothing and leaves that to the caller. The modality column checks
 * read the database catalogue, so a column added to that table appears without a change here.
 */
#include "src/payables/TiposCodigoBarra.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QVariant>

namespace korva::titulo_pagar {

namespace {

// The catalogue stands in for the original's column dictionary; names are
// compared in upper case, as that dictionary lists them.
const char kColunasModalidade[] =
    "SELECT /*PRG# 3496*/ upper(column_name) AS \"Nome do Campo\" FROM information_schema.columns "
    " WHERE table_schema = 'korva_fin' AND table_name = 'titulo_pagar_modalidade'";

}  // namespace

bool ExisteTipoCodBarPadrao(qint64 banco, qint64 tipo)
{
    // The type being edited is left out, so saving the current default again does not count itself
    // as a rival.
    return korva::sql::Existe(QStringLiteral("SELECT CODIGO_BARRA_PADRAO FROM KORVA_FIN.TIPO_CODBAR "
                                             "WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :banco "
                                             "AND ID_TIPO_CODBAR <> :tipo"),
                              {{"banco", banco}, {"tipo", tipo}});
}

int QuantidadeCamposTipo(qint64 tipo)
{
    // Counts fields of every kind, whereas ProximaOrdemCampo looks at kind 0 alone.
    return korva::sql::Valor(QStringLiteral("SELECT COUNT(1) FROM KORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :tipo"),
                             {{"tipo", tipo}})
        .toInt();
}

void ExcluiTipoComCampos(platform::db::Database& banco, qint64 tipo)
{
    platform::db::Transaction transacao(banco);
    // Fields go first, while the type row they refer to still exists.
    for (const char* sql : {"DELETE FROM KORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR --PRG# 3467",
                            "DELETE FROM KORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR --PRG# 3467"}) {
        platform::db::Query q(&banco);
        q.SQL().SetText(QLatin1String(sql));
        q.ParamByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsInteger(tipo);
        q.ExecSQL();
    }
    transacao.Commit();
}

int ProximaOrdemCampo(qint64 tipo)
{
    // Gaps are not refilled: orders 1, 2 and 5 give 6. The bind tipo is the field's kind, not the
    // layout id the parameter of that name carries.
    return korva::sql::Valor(QStringLiteral("Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem "
                                            "  from KORVA_FIN.CONFIG_BOLETO "
                                            " where id_tipo_codbar = :id_tipo_codbar and tipo = :tipo"),
                             {{"id_tipo_codbar", tipo}, {"tipo", 0}})
        .toInt();
}

QStringList CamposDaModalidade()
{
    QStringList nomes;
    const auto q = korva::sql::Abre(QLatin1String(kColunasModalidade) + QStringLiteral(" ORDER BY 1"));
    for (q->First(); !q->Eof(); q->Next())
        nomes << q->Fields(0)->AsString();
    return nomes;
}

bool CampoDaModalidade(const QString& nome)
{
    // The catalogue side is upper-cased but nome is bound as given, so a lower-case name finds
    // nothing.
    return korva::sql::Existe(QLatin1String(kColunasModalidade) + QStringLiteral(" AND upper(column_name) = :nome"),
                              {{"nome", nome}});
}

qint64 CopiaTipoCodBar(platform::db::Database& banco, qint64 tipoOrigem, qint64 bancoDestino)
{
    platform::db::Query tipo(&banco);
    // Opened as a query because RETURNING hands back the new id. The literal 0 keeps the copy from
    // becoming a second default in the target bank.
    tipo.SQL().SetText(QStringLiteral(
        "INSERT /*PRG #3564*/ INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "SELECT nextval('korva_fin.sq_tipo_codbar'), :Codigo_Banco_Destino, t.descricao, 0 "
        "  FROM korva_fin.tipo_codbar t WHERE t.id_tipo_codbar = :id_tipo_codbar_origem "
        "RETURNING id_tipo_codbar"));
    tipo.ParamByName(QStringLiteral("Codigo_Banco_Destino"))->SetAsInteger(bancoDestino);
    tipo.ParamByName(QStringLiteral("id_tipo_codbar_origem"))->SetAsInteger(tipoOrigem);
    tipo.Open();
    // A missing source makes the SELECT insert no row, so it stops before any field is copied.
    if (tipo.IsEmpty())
        return 0;
    const qint64 novo = tipo.Fields(0)->AsLargeInt();
    platform::db::Query campos(&banco);
    // Field rows carry the bank code too, so it is bound to the target bank instead of copied from
    // the source.
    campos.SQL().SetText(QStringLiteral(
        "INSERT /*PRG #3564*/ INTO korva_fin.config_boleto "
        "  (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) "
        "SELECT nextval('korva_fin.sq_config_boleto'), :novo, :Codigo_Banco_Destino, c.ordem, c.descricao, "
        "       c.nome_campo, c.posicao, c.tamanho, c.tipo "
        "  FROM korva_fin.config_boleto c WHERE c.id_tipo_codbar = :id_tipo_codbar_origem "
        " ORDER BY c.tipo, c.ordem, c.sequencial_config_boleto"));
    campos.ParamByName(QStringLiteral("novo"))->SetAsInteger(novo);
    campos.ParamByName(QStringLiteral("Codigo_Banco_Destino"))->SetAsInteger(bancoDestino);
    campos.ParamByName(QStringLiteral("id_tipo_codbar_origem"))->SetAsInteger(tipoOrigem);
    campos.ExecSQL();
    return novo;
}

}  // namespace korva::titulo_pagar
