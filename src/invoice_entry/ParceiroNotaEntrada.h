#pragma once

#include "platform/db/DataSet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// The partner of an incoming-invoice header (a supplier, or a client for a
// return): searched by code or by tax number when the user leaves either
// field, chosen among the suppliers that share one tax number, refused when
// its entity is inactive.
namespace korva::nota_entrada {

using ValoresParametros = QList<QPair<QString, QVariant>>;

// Opens a lookup on the statement with its :name values bound and returns
// the chosen row's first column, or Null when nothing was chosen.
using EscolhaFornecedor = std::function<QVariant(const QString& Sql, const ValoresParametros& Valores)>;

// The suppliers sharing the tax number :CGC, as the choice list shows them.
QString SQLFornecedoresMesmoCNPJ();

// The partner lookup: suppliers, or the clients of a return ("Razão Social",
// "Código", "CGC", "Fantasia").
QString SQLPesquisaParceiro(bool Cliente);

// The lookup of the invoice a complement completes: invoices with a category
// of :CODIGO_EMPRESA, of the partner :PARCEIRO when it is set (a supplier's
// invoice, else its client's; a client's, else its supplier's); the key in
// column 5.
QString SQLPesquisaNFOrigem(bool Cliente);

// The origin invoice chosen by its key: number, series and the partner the
// complement takes from it (its client, or its supplier else its client).
struct NFOrigemEscolhida {
    QVariant nota;
    QVariant serie;
    QVariant parceiro;
};
NFOrigemEscolhida LeNFOrigem(const QVariant& Chave, bool Cliente);

// The partner's entity has a rural property (a supplier, or a client).
bool ParceiroPossuiPropriedadeRural(const QVariant& Codigo, bool Cliente);

struct FornecedorEncontrado {
    bool encontrou = false;
    bool possuiPropriedadeRural = false;
    QString tipoEntidade;
    // The country code of the supplier's entity (KORVA_FIS.PAIS); Null when
    // the entity names no country.
    QVariant codigoPais;
};

class TParceiroNotaEntrada {
public:
    TParceiroNotaEntrada(platform::db::DataSet& Cabecalho, EscolhaFornecedor Escolhe);

    // Searches the supplier of the header when it changed since the field was
    // entered (CodigoAnterior, the code as text then) or is 0: by the typed
    // tax number when PeloCNPJ, else by the typed code. Clears the client and
    // the contract instalment first; an inactive supplier leaves the partner
    // cleared after its message and a silent abort.
    FornecedorEncontrado BuscaFornecedor(const QString& CodigoAnterior, bool PeloCNPJ);
    // The same for the client of a return; an unknown client clears it.
    void BuscaCliente(bool PeloCNPJ);
    // Lets the user pick one of the suppliers of a tax number into the header.
    void EscolheFornecedorCNPJ(const QString& CNPJ);

    // The older register keeps the tax number typed when the user picks none
    // of the suppliers sharing it (code, name and state stay empty).
    bool MantemCNPJSemEscolha = false;

private:
    void LimpaFornecedor();
    void LimpaCliente(bool ComContrato);
    void Define(const char* campo, const QVariant& valor);

    platform::db::DataSet& cabecalho_;
    EscolhaFornecedor escolhe_;
};

}  // namespace korva::nota_entrada
