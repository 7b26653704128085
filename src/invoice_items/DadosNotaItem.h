#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// What the item rules read of the invoice an item belongs to: the header's
// own columns and those of its company, partner and category, as stored
// (the detail saves the header before an item is opened).
namespace korva::itens_entrada {

struct DadosNotaItem {
    QVariant SequencialNotaEntrada;
    QVariant CodigoEmpresa;
    QVariant CodigoFornecedor;
    QVariant CodigoCliente;
    QVariant Categoria;
    QDate DataEntrada;
    QString Situacao;
    int Transferencia = 0;
    // The company's state (destination) and the partner's (origin).
    QString UfEmpresa;
    QString UfClienteFornecedor;
    int NaturezaEstabelecimento = 0;
    int Enquadramento = 0;
    // The supplier's entity, or the customer's without a supplier; 0 without either.
    qint64 IdEntidade = 0;
    QString Suframa;
    QVariant DataValidadeSuframa;
    int OrgaoPublico = 0;
    // The category is of returns (its partner is the customer).
    int Devolucao = 0;
    int EhFrete = 0;
    int SolicitarBoletimOcorrencia = 0;
};

// The invoice with this key; an empty record when there is none.
DadosNotaItem LeDadosNotaItem(const QVariant& SequencialNotaEntrada);

// Situations in which the invoice's items are not recalculated.
inline bool NotaSemRecalculo(const QString& situacao)
{
    const QString s = situacao.left(1);
    return s == u"C" || s == u"F" || s == u"O" || s == u"R";
}

}  // namespace korva::itens_entrada
