#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Further instalments of a stored title receivable: copies of it with their
// own key, number and due date, open and with the same value.
namespace korva::titulo_receber {

// The parts of a title number around the company's separator S, where "/"
// and "-" count as S too: "5001/01/A" gives "5001", "01", "A". Without a
// separator the whole number is the instalment and the prefix is empty.
struct PartesNumeroTitulo {
    QString prefixo;
    QString parcela;  // "1" when that part is empty
    QString sufixo;
};
PartesNumeroTitulo SeparaNumeroTitulo(const QString& numero, const QString& separador);

// The first new instalment: the current one plus 1, or 1 when the
// instalment part is no whole number.
int PrimeiraParcelaNova(const PartesNumeroTitulo& partes);

// How the due dates follow each other (the order of the dialog's choices).
enum class RegraVencimento { Fixo = 0, ProjecaoDias = 1 };

// The due date of the i-th new instalment (from 1): the original for
// "Fixo", i * dias later for "Projeção Dias".
QDate VencimentoParcela(RegraVencimento regra, const QDate& original, int i, int dias);

struct PedidoParcelasReceber {
    qint64 sequencialOrigem = 0;
    int quantidade = 0;
    RegraVencimento regra = RegraVencimento::ProjecaoDias;
    int dias = 30;
};

// Makes the instalments. Each one commits as made; a taken number refuses
// (message, then abort) and keeps the earlier ones; database errors
// propagate. ultimaChave follows the run: the last key made, 0 after a
// failed insert; numeroTitulo the number of the instalment last tried.
void GeraParcelas(const PedidoParcelasReceber& pedido, qint64& ultimaChave, QString& numeroTitulo);

}  // namespace korva::titulo_receber
