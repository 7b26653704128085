#pragma once

#include <QString>

#include <optional>

// The statements of the customer cheque window and its add dialog.
namespace korva::pagamento::cheques {

// The window's print list of an account (:janela, :conta), in the list's order.
QString SQLListaJanela();
// Writes a listed cheque's payee (the only field the modify dialog edits).
QString SQLAlteraNominalJanela();
// Unnumbered cheques of the account (:conta) not on the window's list (:janela).
QString SQLNaoImpressos();
// Numbered cheques of the account dated in the period (:inicial, :final) not on the list.
QString SQLImpressos();

// The lookups: banks by name, branches of the bank (:banco), accounts of the
// branch (:agencia) and company (:empresa) the user may use.
QString SQLPesquisaBanco();
QString SQLPesquisaAgencia();
QString SQLPesquisaConta();

// The branch's name; empty when it has none.
QString NomeDaAgencia(qint64 sequencialAgencia);

}  // namespace korva::pagamento::cheques
