/*
 * Replaces a supplier's bank account or PIX key and records the change. Both public updates follow
 * the same path: build one list of named values, open a transaction on the shared connection,
 * insert the audit row, update the supplier, commit. The list feeds both statements, so its names
 * must match the placeholders in the audit expression as well as those in the SET text. The audit
 * has to come first, because it reads the old values from the supplier row itself.
 */
#include "src/payables/AtualizacaoFornecedor.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"

#include <QVariant>

namespace korva::titulo_pagar {

namespace {

// The audit row is written from the supplier row as it stands before the
// update, so the two statements see the same supplier.
void Audita(platform::db::Database& banco, qint64 fornecedor, const QString& tipo, const QString& antes,
            const QString& depois, const QList<std::pair<QString, QVariant>>& valores)
{
    platform::db::Query q(&banco);
    // The two expressions become part of the SQL text, so they must be fixed fragments written in
    // the code; the values themselves travel only as parameters. The first one reads columns of f,
    // the second one names the placeholders that are bound from the list below.
    q.SQL().SetText(QStringLiteral(
                        "INSERT /*PRG #6018 */ INTO korva_mat.auditoria_conta_fornecedor "
                        "(codigo_fornecedor, data_hora, tipo, valores_anteriores, valores_novos) "
                        "SELECT f.codigo_fornecedor, korva.agora(), :tipo, %1, %2 "
                        "  FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = :fornecedor")
                        .arg(antes, depois));
    q.ParamByName(QStringLiteral("tipo"))->SetAsString(tipo);
    q.ParamByName(QStringLiteral("fornecedor"))->SetAsInteger(fornecedor);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
    // The INSERT takes its row from a SELECT on the supplier, so an unknown code inserts nothing
    // and raises no SQL error. Counting the rows turns that case into an exception, before the
    // update runs and before the caller commits.
    if (q.RowsAffected() != 1)
        throw platform::Exception(QStringLiteral("Fornecedor %1 não encontrado.").arg(fornecedor));
}

// Runs the UPDATE with the same value list that Audita received. It does not count rows, since
// Audita has already raised for a supplier that does not exist.
void Atualiza(platform::db::Database& banco, qint64 fornecedor, const QString& sets,
              const QList<std::pair<QString, QVariant>>& valores)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(
        QStringLiteral("UPDATE /*PRG #6018 */ korva_mat.fornecedor SET %1 WHERE codigo_fornecedor = :fornecedor")
            .arg(sets));
    q.ParamByName(QStringLiteral("fornecedor"))->SetAsInteger(fornecedor);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
}

// Trims the text and replaces a blank one: " 123 " gives "123" and "   " gives "0".
QString OuZero(const QString& texto) { return texto.trimmed().isEmpty() ? QStringLiteral("0") : texto.trimmed(); }

}  // namespace

void AtualizaContaFornecedor(qint64 codigoFornecedor, const ContaFornecedor& conta)
{
    bool numero = false;
    // Parsed before the transaction opens, so a bad bank number touches nothing. An empty text
    // becomes "0" and passes as 0, "341" gives 341, and "34a" is refused with the text as it was
    // typed.
    const qint64 banco = OuZero(conta.banco).toLongLong(&numero);
    if (!numero)
        throw platform::Exception(QStringLiteral("Banco inválido: %1").arg(conta.banco));
    // The two check digits go in as given, without the zero that replaces an empty bank, agency or
    // account.
    const QList<std::pair<QString, QVariant>> valores{
        {QStringLiteral("banco"), banco},
        {QStringLiteral("agencia"), OuZero(conta.agencia)},
        {QStringLiteral("digito_agencia"), conta.digitoAgencia},
        {QStringLiteral("conta"), OuZero(conta.conta)},
        {QStringLiteral("digito_conta"), conta.digitoConta},
    };
    platform::db::Database& db = korva::BancoCompartilhado();
    // Both statements must run on the connection this transaction was opened on; a query on
    // another one would not be undone together with them.
    platform::db::Transaction transacao(db);
    // The casts in the new values are needed because jsonb_build_object accepts arguments of any
    // type, which leaves PostgreSQL nothing to infer a bare parameter's type from. The UPDATE
    // needs none, as each parameter there is assigned to a typed column.
    Audita(db, codigoFornecedor, QStringLiteral("C"),
           QStringLiteral("jsonb_build_object('codigo_banco', f.codigo_banco, 'codigo_agencia', f.codigo_agencia, "
                          "'digito_agencia', f.digito_agencia, 'conta_corrente_fornecedor', "
                          "f.conta_corrente_fornecedor, 'digito_conta_corrente', f.digito_conta_corrente)"),
           QStringLiteral("jsonb_build_object('codigo_banco', CAST(:banco AS numeric), 'codigo_agencia', "
                          "CAST(:agencia AS text), 'digito_agencia', CAST(:digito_agencia AS text), "
                          "'conta_corrente_fornecedor', CAST(:conta AS text), 'digito_conta_corrente', "
                          "CAST(:digito_conta AS text))"),
           valores);
    Atualiza(db, codigoFornecedor,
             QStringLiteral("codigo_banco = :banco, codigo_agencia = :agencia, conta_corrente_fornecedor = :conta, "
                            "digito_agencia = :digito_agencia, digito_conta_corrente = :digito_conta"),
             valores);
    transacao.Commit();
}

void AtualizaChavePixFornecedor(qint64 codigoFornecedor, const ChavePixFornecedor& chave)
{
    const QList<std::pair<QString, QVariant>> valores{
        {QStringLiteral("tipo_chave"), chave.tipo},
        {QStringLiteral("chave_pix"), chave.chave},
    };
    platform::db::Database& db = korva::BancoCompartilhado();
    platform::db::Transaction transacao(db);
    // Same order as for the account, with "P" instead of "C" as the audit type, so the two kinds
    // of change can be told apart in the audit table.
    Audita(db, codigoFornecedor, QStringLiteral("P"),
           QStringLiteral("jsonb_build_object('tipo_chave', f.tipo_chave, 'chave_pix', f.chave_pix)"),
           QStringLiteral("jsonb_build_object('tipo_chave', CAST(:tipo_chave AS text), 'chave_pix', "
                          "CAST(:chave_pix AS text))"),
           valores);
    Atualiza(db, codigoFornecedor, QStringLiteral("tipo_chave = :tipo_chave, chave_pix = :chave_pix"), valores);
    transacao.Commit();
}

bool AtualizaChavePix(int bancoPagador, const QString& modalidade)
{
    // Both conditions must hold: bank 341 with "45" gives true, bank 341 with "01" gives false,
    // and so does bank 33 with "45".
    const bool bancoComPix = bancoPagador == 341 || bancoPagador == 237 || bancoPagador == 41 || bancoPagador == 637;
    return bancoComPix && (modalidade == u"45" || modalidade == u"47");
}

}  // namespace korva::titulo_pagar
