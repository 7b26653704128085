#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform::db {
class Database;
}

// The save of a receipt by cheques: one cheque receipt per work row of this
// connection, each linked to every cheque taken.
namespace korva::recebimento {

// In one transaction of its own (joined to the caller's when one is open);
// the number of receipts written. A failure undoes only this work and goes on.
int GravaRecebimentoCheques(platform::db::Database& banco, const std::vector<qint64>& cheques);

// The cheques of one receipt, opened empty; new rows are written through the
// cheque gateway's statements.
QString SQLChequesRecebimento();
qint64 ProximoCheque();

// A cheque's species: the company's cheque species (korva_fin.parametros) for
// a new cheque, or the one typed, by code.
struct EspecieCheque {
    qint64 sequencial = 0;
    QString codigo, descricao;
};
std::optional<EspecieCheque> EspecieChequeDaEmpresa(const QVariant& empresa);
std::optional<EspecieCheque> EspecieChequePorCodigo(const QString& codigo);
// The species look-up: by description, the code in column 2.
QString SQLPesquisaEspecieCheque();
QString NomeBanco(const QVariant& banco);
QString NomeCliente(const QVariant& cliente);
// The cost's description (korva_ger.empenho).
QString DescricaoEmpenho(const QVariant& empenho);

}  // namespace korva::recebimento
