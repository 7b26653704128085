#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/db/Database.h"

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
    SituacaoIcms = 2,
    SituacaoIpi = 3,
    SituacaoPisCofins = 4,
    Almoxarifado = 5,
    Fornecedor = 6,
    UnidadeMaterial = 7,
    ContaContabil = 8,
    ObjetoCusto = 9,
    NotaRemessa = 10,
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
    // Occurrence bulletin the category asks for; its products narrow the
    // materials when it is above 0.
    bool solicitaBoletim = false;
    qint64 idBoletim = 0;
    // CT-e: the states the freight runs between; the category may carry
    // interstate freight within the recipient's state (ExcecaoInterestadual).
    QString ufOrigem, ufDestinatario;
    bool excecaoInterestadual = false;
    QString contaContabil;    // the commitment code of the current cost-split row
    qint64 codigoFornecedor = 0;
};

// The statement of a lookup kind; none for a kind this window has not.
std::optional<ConsultaPesquisa> MontaConsultaPesquisa(TipoPesquisa tipo, const EstadoPesquisa& estado);

// The category carries interstate freight and the state is one of its
// exceptions: any entry CFOP will do there.
bool ExcecaoInterestadual(platform::db::Database& banco, qint64 categoria, const QString& ufDestinatario);

}  // namespace korva::xml
