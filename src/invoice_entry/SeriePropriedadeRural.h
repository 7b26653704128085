#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>

#include <optional>

// Header fields completed when the user leaves them: the series, written in
// the layout of the document model; the rural property, which brings its
// description and state; and the letterhead number of invoices of country
// 5860, which brings its control and validity.
namespace korva::nota_entrada {

// The default species and series of a document model (:CODIGO), the default
// series in the model's layout and the layout itself (Q_EspecieSerie).
QString SQLEspecieSerie();

// The header's SERIE formatted by the database with FormatoSerie, the layout
// of the header's model (CODIGO_MODELO_DOCUMENTO), leading blanks removed.
// Nothing when the layout or the series is empty, or when the header is not
// being inserted or edited. A series that is no number raises the database's
// error and SERIE keeps the typed text.
void FormataSerie(platform::db::DataSet& Cabecalho, const QString& FormatoSerie);

// While the header is being inserted or edited: an empty ID_PROPRIEDADE_RURAL
// clears DESC_PROPRIEDADE_RURAL; a known property gives its description and
// the state of its postal code's city (UF_CLIENTE_FORNECEDOR, empty when the
// postal code or city is unknown); an unknown one changes nothing.
void VerificaPropriedadeRural(platform::db::DataSet& Cabecalho);

// The older register's property lookup: the properties of the partner
// :PARCEIRO's entity (a client, or a supplier), "Código", "Inscrição",
// "Nome" and "Endereço".
QString SQLPesquisaPropriedadeRural(bool Cliente);

// The letterhead number's control row of the supplier, or of a supplier that
// shares its entity with the client: the one of earliest validity. The
// header's save checks the number with the same statement.
struct Timbrado {
    QVariant id;
    QVariant validade;
};
std::optional<Timbrado> TimbradoDoParceiro(const QString& Numero, const QVariant& Fornecedor, const QVariant& Cliente);

// Leaving the letterhead number, while the header is inserted or edited: an
// empty number clears its control and validity; a party of a foreign entity
// (TIPO_ENTIDADE 'E') types it free; otherwise an unknown number is refused
// ("Número Timbrado inválido ou não cadastrado! Por favor, verifique!", a
// silent abort) and a known one brings its control and validity.
void SaiDoTimbrado(platform::db::DataSet& Cabecalho);

}  // namespace korva::nota_entrada
