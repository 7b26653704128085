#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The pipe-separated NF-e TXT text of one invoice, for the outside emitter.
// Every value arrives from the kind's queries already in its final text form
// (column name = field name, looked up without regard to case); the writer
// only joins, picks groups and cleans characters.
namespace korva::edoc::nfetxt {

// The value of column Nome of a query row, the name looked up without regard
// to case (an exact match first); invalid when the row has no such column.
QVariant ValorColuna(const QVariantMap& Linha, const QString& Nome);
inline QVariant ValorColuna(const QVariantMap& Linha, const char* Nome)
{
    return ValorColuna(Linha, QString::fromLatin1(Nome));
}
// The same value as text: empty when the column is missing or null.
QString TextoColuna(const QVariantMap& Linha, const QString& Nome);
inline QString TextoColuna(const QVariantMap& Linha, const char* Nome)
{
    return TextoColuna(Linha, QString::fromLatin1(Nome));
}

struct NotaTXT {
    QString tipo;                   // "F", "A", "DE", "DS", "FE", "ES", "EC"
    QVariantMap cabecalho;          // one row of the header query
    qint64 numero = 0;              // the number the generator chose
    QList<QVariantMap> itens;       // item query rows, in their order
    QList<QVariantMap> referenciadas;  // "DE", "DS" and "A" only
    QList<QVariantMap> titulos;     // "F" and "A" only
    QString informacaoExtra;        // appended to infCpl in Z
};

struct TextoNotaTXT {
    QString texto;   // accents removed, lines ended by CR
    QString sufixo;  // "(Romaneio_N)" for kind "F", else empty
};

TextoNotaTXT EscreveNotaTXT(const NotaTXT& Nota);

// "NOTA FISCAL|1|" + CR + the invoice text, as kept in the database.
QString TextoArmazenado(const QString& TextoNota);

}  // namespace korva::edoc::nfetxt
