#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

namespace korva::xml {

// "NFe" for the model 55, "CTe" for the 57, "NF" for any other.
QString EspecieNotaImportada(const QString& especie);
// The access key as the invoice keeps it: the 44 digits, without "NFe".
QString ChaveAcessoNotaImportada(const QString& chave);
// 'C' for a CT-e and for an NF-e whose freight is the issuer's (modFrete 0).
QString TipoFreteNotaImportada(bool documentoNFe, const QString& modFrete);

// The header row of an imported invoice, as the save writes it.
using CabecalhoNotaImportada = registros::LinhaNotaImportada;

struct ValoresCabecalhoImportacao {
    bool documentoNFe = true;
    bool categoriaServico = false;
    bool devolucao = false;
    QString modFrete;
};

// What the category and the document kind decide of the header: the species
// of the totals, the freight kind and which partner column is written.
void AjustaCabecalhoPorCategoria(CabecalhoNotaImportada& cabecalho, const ValoresCabecalhoImportacao& valores,
                                 const platform::Decimal& valorServicoCTe, qint64 codigoParceiro);

// The occurrence bulletin now belongs to the invoice; for a category that does
// not print the return note, it is also marked as taken by an incoming invoice.
// A bulletin of operation 'R' is left as it is.
void VinculaBoletimNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idBoletim,
                                 bool marcaNotaEntrada);
void DesvinculaBoletimNotaImportada(platform::db::Database& banco, qint64 idBoletim);

// The box quantities that depend on the invoice (production side).
void AtualizaQuantidadeCaixasNota(platform::db::Database& banco, qint64 sequencialNotaEntrada);

}  // namespace korva::xml
