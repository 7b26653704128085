#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

// The freight letters' emission records (KORVA_FIS.CTE_CARTA_FRETE_EMISSAO)
// and the users allowed a real second copy (KORVA_FIS.PARAMETROS_USUARIO_2VIA).
namespace korva::edoc::cte_impressao {

class EmissoesCartaFrete {
public:
    explicit EmissoesCartaFrete(platform::db::Database& banco) : banco_(banco) {}

    // One emission per letter, by the database user at the server's time, all
    // in one transaction: a refused row leaves none written.
    void Registra(const QList<qint64>& cartas);
    // The first printing of letters: each is read again under its row's lock
    // and refused, nothing recorded, when another clerk printed it meanwhile
    // (the message names it by its number in Numeros, else by its key).
    void RegistraPrimeiras(const QList<qint64>& cartas, const QHash<qint64, qint64>& Numeros = {});
    // Whether the letter has an emission record.
    bool Impressa(qint64 carta);
    // Whether the connected user (trimmed) may print a real second copy.
    bool PermiteSegundaVia();

private:
    platform::db::Database& banco_;
};

}  // namespace korva::edoc::cte_impressao
