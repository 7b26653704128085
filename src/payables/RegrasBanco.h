#pragma once

#include <QString>

#include <optional>

namespace platform::db {
class DataSet;
}

// The rules of the bank registry that need no window: a new bank's values,
// the first remittance number, the lock of homologated banks and the bank
// histories of the statement mapping.
namespace korva::titulo_pagar {

// The values of a bank row just inserted.
void PadroesNovoBanco(platform::db::DataSet& banco);

// The first remittance number as it is stored: empty, zero or negative
// become "1"; anything else is kept.
QString NumeroInicialRemessa(const QString& digitado);

// Whether an account of the bank has a boleto homologation, or is the
// correspondent account of an account that has one: then the bank's code,
// name and correspondent flag are locked.
bool PossuiHomologacaoBoleto(qint64 banco);

// A bank history for the statement mapping: its description, or the
// message that refuses it. `tipo` is 'C' (credit) or 'D' (debit).
struct HistoricoExtrato {
    QString descricao;
    std::optional<QString> recusa;
};
HistoricoExtrato LeHistoricoExtrato(qint64 codigo, QChar tipo);

// The lookup of the histories of one kind, by a word of their description.
QString SQLPesquisaHistorico(QChar tipo);

}  // namespace korva::titulo_pagar
