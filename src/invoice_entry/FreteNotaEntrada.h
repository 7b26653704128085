#pragma once

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

// Freight links of a freight invoice (the invoices whose freight it pays),
// and the freight and transport modality lists of the header.
namespace korva::nota_entrada {

// The freight invoice's links with the covered invoice and its supplier, by
// :SEQUENCIAL_NOTA_ENTRADA (the freight invoice).
QString SQLFretesDaNota();

// Freight modalities the NF-e layout allows (0-4 and 9 up to layout 3.x,
// all from layout 4): CODIGO is what TIPO_FRETE stores ('C' for 0, 'F' for 1).
QString SQLModalidadesFrete();
// The layout of the company's NF-e ("3.10" when none is set).
QString VersaoXmlNfe(const QVariant& empresa);

// The invoices of a supplier and company with a number, newest emission first.
struct NotasComNumero {
    int quantidade = 0;
    QVariant chave;  // when there is exactly one
};
NotasComNumero NotasDoFornecedor(int numero, const QVariant& fornecedor, const QVariant& empresa);
// The choice list of invoices sharing a number (key in column 6).
QString SQLEscolhaNotaDoFornecedor();

// The link dataset of a freight invoice: keys new rows, refuses a row without
// a covered invoice, asks before linking an invoice entered on another day,
// and stores each row the moment it is posted or deleted.
class FretesNota {
public:
    // The freight invoice's key and entry date.
    using LeNota = std::function<std::pair<QVariant, QVariant>()>;
    // The freight invoice's date the question about another entry date shows
    // (the older register shows its emission date); empty: the entry date.
    using LeData = std::function<QVariant()>;

    FretesNota(platform::db::Query& Q_Frete_Nota, LeNota nota, LeData dataNaPergunta = {});
    ~FretesNota();
    FretesNota(const FretesNota&) = delete;
    FretesNota& operator=(const FretesNota&) = delete;

    void Abre();
    // Fills the link's covered invoice from the number typed (an integer):
    // one invoice is taken, several open the choice, none leaves it empty.
    void ObtemSequencialNota(const QString& numeroDigitado, const QVariant& empresa) const;

private:
    void AntesDeGravar(platform::db::DataSet& link) const;

    platform::db::Query& link_;
    LeNota nota_;
    LeData dataNaPergunta_;
    platform::db::UpdateSQL upd_;
};

}  // namespace korva::nota_entrada
