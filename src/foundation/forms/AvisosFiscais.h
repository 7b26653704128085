#pragma once

#include <QString>

// Fiscal and banking checks that warn the user when they refuse; the checks
// themselves are the data layer's (VerificacoesFiscais).
namespace korva {

// Whether boleto printing is homologated for the account and collection kind;
// when not and MostraMensagem, warns the user.
bool VerificaHomologacaoBoleto(const QString& Conta, bool MostraMensagem, double SequencialContaCorrente,
                               double IdEspecieCobranca);

// Returns when the database user may manifest a CT-e; otherwise warns and
// ends the caller's action with the silent abort.
void VerificaPermissaoManifestoCTe();

}  // namespace korva
