/*
 * Supplies the SQL a cached-update list uses to show and edit layout rows, and reads or writes a
 * single layout directly on the shared database. The two lookups set up their own query and leave
 * opening and row mapping to one helper. List edits touch only key and description; the template
 * column is written by GravaModeloLayout alone, in its own transaction.
 */
#include "src/printing/layouts/LayoutsNotaFiscal.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportTemplate.h"
#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::impressao {

namespace {

// Expects the SQL and parameters already set. An empty result becomes nullopt, and only the first
// row is read.
std::optional<LayoutNotaFiscal> Le(platform::db::Query& q)
{
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    LayoutNotaFiscal layout;
    layout.id = q.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->AsLargeInt();
    layout.descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    // A NULL template leaves modelo without a value, which stays distinct from a stored but empty
    // one.
    if (!q.FieldByName(QStringLiteral("LAYOUT"))->IsNull())
        layout.modelo = q.FieldByName(QStringLiteral("LAYOUT"))->AsBytes();
    return layout;
}

}  // namespace

QString SQLListaLayouts()
{
    return QStringLiteral(R"SQL(SELECT l.id_layout_nota_fiscal, l.descricao
  FROM korva_fis.layout_nota_fiscal l
 ORDER BY l.id_layout_nota_fiscal)SQL");
}

QString SQLInsereLayout()
{
    // LAYOUT is left out, so a new row has no template until GravaModeloLayout runs.
    return QStringLiteral(R"SQL(INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao)
VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO))SQL");
}

QString SQLAtualizaDescricaoLayout()
{
    // Leaves LAYOUT alone, so renaming keeps the saved template.
    return QStringLiteral(R"SQL(UPDATE korva_fis.layout_nota_fiscal
   SET descricao = :DESCRICAO
 WHERE id_layout_nota_fiscal = :OLD_ID_LAYOUT_NOTA_FISCAL)SQL");
}

QString SQLExcluiLayout()
{
    return QStringLiteral(R"SQL(DELETE FROM korva_fis.layout_nota_fiscal
 WHERE id_layout_nota_fiscal = :OLD_ID_LAYOUT_NOTA_FISCAL)SQL");
}

std::optional<LayoutNotaFiscal> LayoutPorDescricao(const QString& descricao)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT id_layout_nota_fiscal, descricao, layout
  FROM korva_fis.layout_nota_fiscal
 WHERE descricao = :NOME
 ORDER BY id_layout_nota_fiscal
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("NOME"))->SetAsString(descricao);
    return Le(q);
}

std::optional<LayoutNotaFiscal> LayoutPorId(qint64 id)
{
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT id_layout_nota_fiscal, descricao, layout
  FROM korva_fis.layout_nota_fiscal
 WHERE id_layout_nota_fiscal = :ID)SQL"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    return Le(q);
}

void GravaModeloLayout(qint64 idLayout, const QByteArray& modelo)
{
    // Parsed only for its exception, before the transaction starts; the bytes stored are the
    // caller's, not a rewritten form.
    platform::report::tmpl::FromXml(modelo);  // refuses any other text
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE korva_fis.layout_nota_fiscal
   SET layout = :LAYOUT
 WHERE id_layout_nota_fiscal = :ID)SQL"));
    q.ParamByName(QStringLiteral("LAYOUT"))->SetAsBytes(modelo);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(idLayout);
    q.ExecSQL();
    // Zero rows means the layout was deleted meanwhile; throwing here skips the Commit.
    if (q.RowsAffected() != 1)
        throw platform::Exception(
            QStringLiteral("O layout %1 não existe mais; o modelo não foi gravado.").arg(idLayout));
    transacao.Commit();
}

}  // namespace korva::impressao
