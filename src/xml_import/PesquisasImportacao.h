#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace korva::xml {

// What a lookup of the import grids lists: its statement, the values of the
// statement's parameters and the column searched first.
struct ConsultaPesquisa {
    QString sql;
    QList<QPair<QString, QVariant>> parametros;
    int colunaPadrao = 2;
};

enum class TipoPesquisa {
    Material = 0,
    NaturezaOperacao = 1,
    Almoxarifado = 5,
    Fornecedor = 6,
    UnidadeMaterial = 7,
};

// The import window's state a lookup reads.
struct EstadoPesquisa {
    bool versaoNova = true;   // the NF-e 4.00 / CT-e 3.00 window
    QStringList ordensCompra; // "year/number", one per listed order
    bool documentoNFe = true;
    QString cfopDe;           // of the current row
    QString cnpjEmitente;
    qint64 codigoEmpresa = 0;
    QString codigoMaterial;   // of the current row
};

// The statement of a lookup kind; none for a kind this window has not.
std::optional<ConsultaPesquisa> MontaConsultaPesquisa(TipoPesquisa tipo, const EstadoPesquisa& estado);

}  // namespace korva::xml
