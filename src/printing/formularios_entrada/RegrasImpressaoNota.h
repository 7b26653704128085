#pragma once

#include <QString>
#include <QVariant>

// The rules of the print dialog of the incoming-invoice lists ("Impressão"):
// which rows the installation's billing method shows, the lookups and the
// names shown beside the codes.
namespace korva::formularios_entrada::impressao_nota {

// KORVA.CONFIG_KORVA.CALCULO_FATURAMENTO, compared as text.
enum class MetodoFaturamento {
    A,       // client, carrier and the cooperative's rural property (named by its address)
    C,       // carrier and the cattle farmers' rural property (named by its description); no client
    Outro,   // client and carrier
};
MetodoFaturamento MetodoDoTexto(const QString& calculoFaturamento);
MetodoFaturamento MetodoConfigurado();

bool MostraCliente(MetodoFaturamento metodo);
bool MostraPropriedade(MetodoFaturamento metodo);

// The lookups (result column 2, the code); the property lookup of method A
// lists the client's properties only when the invoice has a client, bound
// as :CODIGO_CLIENTE.
QString SqlPesquisaCliente();
QString SqlPesquisaTransportadora();
QString SqlPesquisaPropriedade(MetodoFaturamento metodo, bool doCliente);

// The names shown beside the codes; empty for a code without row.
QString NomeCliente(const QVariant& codigoCliente);
QString NomeTransportadora(const QVariant& sequencialTransportadora);
QString NomePropriedade(MetodoFaturamento metodo, const QVariant& idPropriedade);

// Whether a client has that code (an empty code counts as 0).
bool ClienteCadastrado(const QVariant& codigoCliente);
// The CGC of the first client whose CGC is the supplier's tax number; empty when none.
QString CgcDoClienteFornecedor(const QString& cgcFornecedor);

QString MensagemClienteNaoCadastrado();

}  // namespace korva::formularios_entrada::impressao_nota
