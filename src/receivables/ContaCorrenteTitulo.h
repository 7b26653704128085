#pragma once

#include "platform/db/DataSet.h"

#include <QVariant>

#include <functional>
#include <optional>

// The bank account of a title receivable: the check before a save, which
// moves a title of a correspondent-collecting bank to the correspondent's
// account, and the resolution of a typed account number.
namespace korva::titulo_receber {

struct EstadoConta {
    QVariant old_banco, old_conta;  // last validated
    QVariant new_banco, new_conta;
    bool PesquisarConta = false;     // the number was typed
    bool nUtilizaEmpresaLocal = false;
};

// Checks and completes the title's account; refuses (message, FocaConta,
// abort) an account that is not of the title's bank, of another local
// company, or, when only the key changed, an inactive one. A settled title
// is not checked.
void ValidaContaCorrente(platform::db::DataSet& T, EstadoConta& estado, const std::function<void()>& FocaConta);

// Resolves the typed account number among the accounts of the title's bank
// (and local company): one account is taken; several warn and let
// `escolhe` pick one (empty: the number and name are cleared); none clears
// the key and name.
void ResolveNumeroConta(platform::db::DataSet& T, bool empresaLocal, const std::function<QVariant()>& escolhe);

// The bank's default account (KORVA_FIN.BANCO.SEQUENCIAL_CONTA_CORRENTE),
// with `empresaLocal` only when it is of `empresa` or of a company whose
// branch list names it; nothing when the bank has none or it has no number.
struct ContaPadrao {
    QVariant sequencial;
    QString numero, nome;
};
std::optional<ContaPadrao> ContaPadraoDoBanco(const QVariant& banco, const QVariant& empresa, bool empresaLocal);

// The lookup of the accounts of the title's bank: columns Conta, Nome,
// Banco, Agência, ID.
QString SQLPesquisaContaCorrente(bool empresaLocal);

}  // namespace korva::titulo_receber
