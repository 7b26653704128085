#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// What the payment modality window looks up when a bank code is typed or
// chosen: the names of banks, the paying bank with its layout and the payee
// bank proposed for a row.
namespace korva::titulo_pagar {

// The NOME of the bank; empty when no bank has the code.
QString NomeDoBanco(const QVariant& codigo);

// A paying bank: only a bank with electronic payment counts.
struct BancoPagadorLido {
    QVariant nome;  // Null when no such bank
    QString leiaute;
};
BancoPagadorLido LeBancoPagador(const QVariant& codigo);

// The payee bank proposed for a modality row: the one stored for the row,
// else the title's supplier's, else that of the supplier's first active
// entity account; nullopt when the title has no supplier, empty text when
// none of them has a bank.
std::optional<QString> PropostaBancoFornecedor(const QVariant& idModalidade, const QVariant& sequencialTitulo);

// How an account-credit page fills the payee bank's name.
enum class NomeBancoCredito {
    SoComCodigo,          // a code: its name; no code: nothing
    LimpaSemCodigo,       // a code: its name; no code: cleared
    ExigeBanco,           // as LimpaSemCodigo; a name not found is refused
    RecusaDesconhecido,   // a code no bank has is refused and cleared
    Sempre,               // the name, empty for no code; failures ignored
};

// What the exit does: the name to write (nullopt: leave it), and the
// message of a refusal with whether the handler stops after it.
struct SaidaBancoCredito {
    std::optional<QString> nome;
    QString recusa;
    bool para = false;
};
SaidaBancoCredito SaidaBancoDeCredito(NomeBancoCredito forma, const QString& codigo);

}  // namespace korva::titulo_pagar
