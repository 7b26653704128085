#pragma once

#include <QDate>
#include <QString>

// Where a typed verification key goes: the manager's own NFS-e table
// ("TspdNFSe"), reached through the data source EdocNFSe. Behind this small
// interface so that the dialog does not depend on how that source is opened.
namespace korva::edoc::nfse {

class GravadorChaveNFSe {
public:
    virtual ~GravadorChaveNFSe() = default;
    // Marks the rejected RPS Numero as sent with the key's protocol; returns
    // the rows changed (0 when the row is not "REJEITADA"). Raises on failure.
    virtual int GravaChave(const QString& Chave, const QString& Numero, const QDate& Hoje) = 0;
};

}  // namespace korva::edoc::nfse
