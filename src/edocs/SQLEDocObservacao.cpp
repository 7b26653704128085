/*
 * Reads and writes the remarks of four document kinds, whose text sits in a differently named
 * column in each table. SQLObservacoes gives the single SELECT over them; GravaObservacoes writes
 * one text into a list of documents within a transaction, taking its UPDATE from SQLAtualizacao
 * except for incoming invoices.
 */
#include "src/edocs/SQLEDocObservacao.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

namespace korva::edoc::observacao {

QString SQLObservacoes()
{
    // UNION ALL takes its column names from the first SELECT, so id_nota_fiscal holds the CT-e id
    // in a 'ct' row and the MDF-e id in an 'mdf' row.
    return QStringLiteral(R"SQL(SELECT 'ne' AS tipo, e.observacoes_adicionais AS observacoes, e.id_nota_fiscal
  FROM korva_mat.nota_entrada e
 WHERE e.id_nota_fiscal = :ID_NOTA_FISCAL
UNION ALL
SELECT 'ns', s.observacoes_corpo, s.id_nota_fiscal
  FROM korva_mat.nota_saida s
 WHERE s.id_nota_fiscal = :ID_NOTA_FISCAL
UNION ALL
SELECT 'ct', c.observacoes_gerais, c.id_cte
  FROM korva_fis.cte c
 WHERE c.id_cte = :ID_CTE
UNION ALL
SELECT 'mdf', m.informacao_complementar, m.id_mdfe
  FROM korva_fis.mdfe m
 WHERE m.id_mdfe = :ID_MDFE)SQL");
}

namespace {

QString SQLAtualizacao(Documento Doc)
{
    switch (Doc) {
    case Documento::NotaSaida:
        return QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = :observacoes "
                              "WHERE id_nota_fiscal = :id");
    case Documento::CTe:
        return QStringLiteral("UPDATE korva_fis.cte SET observacoes_gerais = :observacoes WHERE id_cte = :id");
    case Documento::MDFe:
        return QStringLiteral("UPDATE korva_fis.mdfe SET informacao_complementar = :observacoes "
                              "WHERE id_mdfe = :id");
    // GravaObservacoes handles this kind before asking for a statement, so the empty text is never
    // executed.
    case Documento::NotaEntrada:
        break;
    }
    return {};
}

}  // namespace

void GravaObservacoes(platform::db::Database& Banco, Documento Doc, const QList<qint64>& Ids, const QString& Texto)
{
    platform::db::Transaction transacao(Banco);
    for (const qint64 id : Ids) {
        if (Doc == Documento::NotaEntrada) {
            korva::registros::GravaObservacoesAdicionaisNFe(transacao, id, Texto);
            continue;
        }
        platform::db::Query q(&Banco);
        q.SQL().SetText(SQLAtualizacao(Doc));
        q.ParamByName(QStringLiteral("observacoes"))->SetAsString(Texto);
        q.ParamByName(QStringLiteral("id"))->SetAsInteger(id);
        q.ExecSQL();
    }
    // Reached only after the whole loop ran without an exception.
    transacao.Commit();
}

}  // namespace korva::edoc::observacao
