#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "platform/core/Decimal.h"
#include "src/xml_import/PesquisasImportacao.h"

// What the import window's category groups pick: occurrence bulletins of the
// issuer's customer, cattle purchase orders, and a contract with its parcel.
namespace korva::xml {

struct ClienteBoletim {
    qint64 codigo = 0;
    QString cnpj;
};
// The customer behind the document's entity.
std::optional<ClienteBoletim> ClienteDaEntidade(qint64 idEntidade);

// Bulletins of the customer or its head-office group not yet taken by an
// incoming invoice and not of operation 'R'.
ConsultaPesquisa ConsultaBoletinsCliente(const ClienteBoletim& cliente, qint64 codigoEmpresa);

struct LinhaBoletim {
    qint64 id = 0;
    QDateTime data;
    std::optional<qint64> sequencialPedido;
    QString recepcaoFisica;  // "Sim" / "Não"
    std::optional<qint64> notaFiscal;
    QString tipoDevolucao;  // "Integral" / "Parcial"
};
// The bulletin's first item row; none when it has no item.
std::optional<LinhaBoletim> PrimeiroItemBoletim(qint64 idBoletim);

ConsultaPesquisa ConsultaOrdensCompraGado();
struct OrdemCompraGado {
    qint64 id = 0;
    QString pecuarista;
    QString propriedade;
    platform::Decimal valorTotal;
};
std::optional<OrdemCompraGado> LeOrdemCompraGado(qint64 id);

// The supplier's contracts that still have a pending value.
ConsultaPesquisa ConsultaContratosFornecedor(qint64 codigoFornecedor);
// The description of a contract with a pending value, of any supplier.
std::optional<QString> DescricaoContratoPendente(qint64 idContrato);

// The contract's open titles, latest due date first.
ConsultaPesquisa ConsultaParcelasContrato(qint64 idContrato);
QString NumeroTituloParcela(qint64 sequencialTituloPagar);
struct ParcelaContrato {
    QString numeroTitulo;
    QDate vencimento;
    platform::Decimal valor;
};
// The contract's open title of that number (earliest due date first).
std::optional<ParcelaContrato> LeParcelaContrato(qint64 idContrato, const QString& numeroTitulo);

// An empty due date counts as earlier than any entry date given.
bool VencimentoAntesDaEntrada(const QDate& vencimento, const QDate& entrada);

}  // namespace korva::xml
