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

private:
    void LimpaFornecedor();
    void LimpaCliente(bool ComContrato);
    void Define(const char* campo, const QVariant& valor);

    platform::db::DataSet& cabecalho_;
    EscolhaFornecedor escolhe_;
};

}  // namespace korva::nota_entrada
