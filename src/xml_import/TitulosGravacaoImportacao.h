#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "src/xml_import/CargaImportacao.h"

namespace platform::db {
class Transaction;
}

namespace korva::xml {

// A row of the import's cost split as the save writes it.
struct CustoGravacao {
    QString produtoPara;
    platform::Decimal codigoAlmoxarifado;
    QString codigoContaContabil;
    QString codigoObjetoCusto;  // empty: the row has no cost object
    platform::Decimal valor;
};

// Every row of the split, whatever filter the grid has on.
std::vector<CustoGravacao> LeCustosGravacao(platform::db::MemTable& distribuicao);

// One cost row of the invoice's items per split row; a row without a
// warehouse takes `almoxarifadoPadrao` (the items' last).
void GravaCustosItens(platform::db::Transaction& transacao, qint64 sequencialNota, const std::vector<CustoGravacao>& custos,
                      const platform::Decimal& almoxarifadoPadrao);

// Links the invoice to each listed order ("year/number") that exists. The
// delivered quantities are brought up to date unless the entry date is on or
// after the configured start of settling orders at closing.
void GravaOrdensCompra(platform::db::Transaction& transacao, qint64 sequencialNota, const QStringList& ordens,
                       const QDate& dataEntrada);

// A row of the titles grid.
struct TituloGravacao {
    qint64 fornecedor = 0;
    QDate vencimento;
    platform::Decimal valor;
    bool aprovado = false;
    bool adiantamento = false;
    qint64 sequencialTitulo = 0;  // the advance's title
};

// The grid's rows by due date (rows of one date keep their order).
std::vector<TituloGravacao> LeTitulosGravacao(platform::db::MemTable& titulos);

struct ContextoTitulos {
    VersaoImportacao versao = VersaoImportacao::V3;
    qint64 sequencialNota = 0;
    QString numeroNota;  // NumeroNota: the titles' numbers
    QString nNF;         // prefix of the refusals
    platform::Decimal totalNota;
    qint64 codigoEmpresa = 0;
    QDate dataEntrada;
};

// Raised when a title's supplier is inactive; the older window shows
// `TextoCaixa()` in a box instead.
class FornecedorTituloInativo : public platform::Exception {
public:
    explicit FornecedorTituloInativo(const QString& nNF);
    static QString TextoCaixa();
};

// New titles numbered NumeroNota-position, each with its cost rows and, when
// approved in the grid, its approval; an advance is linked to the invoice
// and checked against what the invoice has already taken. Returns the keys of
// the new titles.
std::vector<qint64> GravaTitulos(platform::db::Transaction& transacao, const std::vector<TituloGravacao>& titulos,
                                 const ContextoTitulos& contexto);

}  // namespace korva::xml
