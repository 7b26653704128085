#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Database;
}

namespace korva::edoc::nfse {

struct NotaNFSe;

// What the batch knows of the invoice's company when its RPS is built.
struct ContextoRpsNFSe {
    QString cidade;  // the company's city: picks the one-city or the standard layout
    qint64 idEmpresa = 0;
    // The entry chosen in the window's printer list (0: the first, -1: none):
    // with the user's preference it decides the printer line.
    int indiceImpressora = -1;
};

// The RPS text of one service invoice, in the layout of the company's city,
// read from the database and stored with the invoice's text; the lines go
// into the batch being sent.
QStringList GeraRpsNFSe(platform::db::Database& Banco, const NotaNFSe& Nota, const ContextoRpsNFSe& Contexto);

}  // namespace korva::edoc::nfse
