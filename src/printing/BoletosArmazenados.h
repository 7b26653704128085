#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::db {
class Transaction;
}

// The boletos stored for titles receivable (korva_fin.titulo_receber_boleto),
// one row per rendering, the newest by DATA_CRIACAO being the title's. The
// only writer of the table.
namespace korva::impressao {

struct BoletoArmazenado {
    qint64 sequencialTituloReceber = 0;
    QString nomeArquivo;
    QByteArray boletoImpresso;
    QString origem;
    platform::Decimal valorBoleto;
    QStringList linhasInstrucao;  // eight
    QString mensagemCompleta;
    QString justificativa;
};

// Whether the title has any stored boleto.
bool ExisteBoletoGerado(qint64 sequencialTituloReceber);

// The newest stored boleto of the title (its bytes and stored name).
struct BoletoLido {
    QString nomeArquivo;
    QByteArray boletoImpresso;
};
std::optional<BoletoLido> BoletoMaisRecente(qint64 sequencialTituloReceber);

// Holds a title's boleto to one run at a time, from "no stored boleto" to
// the store of a new one: a second run over the title waits here, and then
// finds the boleto the first one stored. The lock is the session's (the
// numbering in between commits the connection) and ends with the guard,
// whatever happened meanwhile.
class TravaBoletoTitulo {
public:
    explicit TravaBoletoTitulo(qint64 sequencialTituloReceber);
    ~TravaBoletoTitulo();
    TravaBoletoTitulo(const TravaBoletoTitulo&) = delete;
    TravaBoletoTitulo& operator=(const TravaBoletoTitulo&) = delete;

private:
    qint64 titulo_;
};

// Inserts one row: key from the table's sequence, the session's user and the
// server's clock. Raises when the guard has ended.
qint64 GravaBoletoArmazenado(platform::db::Transaction& transacao, const BoletoArmazenado& boleto);

}  // namespace korva::impressao
