#pragma once

#include <QString>

#include <optional>

// Rules of paying titles with cheques received from customers, apart from
// any window: the search modes and what a reader's packet holds.
namespace korva::pagamento::cheques_terceiro {

// The search modes of the cheque dialog, in the order of its radio buttons.
enum class ModoPesquisa { Chave = 0, NumeroCheque = 1, Cliente = 2, Periodo = 3, CodigoBarras = 4 };

// Modes whose hits the user ticks; in the others every hit comes ticked.
bool UsuarioMarca(ModoPesquisa modo);

// Drops the framing characters of a CMC-7 line ("!", ":", "<", ">", "?",
// "Ç", "ç"), keeping every other character in order.
QString RemoveCaracteresCMC7(const QString& texto);

// The fields of a CMC-7 packet (the line without its first "<" and final
// ":"), by 1-based position: bank 1-3, agency 4-7, cheque 13-18, account
// 26-31 (the last six digits of the account field). None when the packet is
// too short to hold the account.
struct CamposCmc7 {
    QString banco, agencia, cheque, conta;
};
std::optional<CamposCmc7> CortaPacoteCheque(const QString& pacote);

// A bar-code packet: every "<" and ">" removed.
QString LimpaPacoteCodigoBarras(const QString& pacote);

}  // namespace korva::pagamento::cheques_terceiro
