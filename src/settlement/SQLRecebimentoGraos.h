#pragma once

#include <QString>

#include <optional>

namespace korva::liquidacao::graos::sql {

// The warehouse of a receipt kind's row with its supplier's name (:ID_TRANSACAO_TIPO_BAIXA).
QString TextoRecebimentoGraos();
// Lookups: suppliers owning a warehouse (word search on the name), and the
// warehouses of :FORNECEDOR (word search on the name).
QString TextoPesquisaFornecedores();
QString TextoPesquisaArmazens();

// The supplier's name when it exists and owns a warehouse.
std::optional<QString> FornecedorComArmazem(qint64 fornecedor);
bool ArmazemDoFornecedor(qint64 armazem, qint64 fornecedor);
// Whether the warehouse stored on the receipt kind's row belongs to the supplier.
bool ArmazemDoTipoDoFornecedor(qint64 idTransacaoTipoBaixa, qint64 fornecedor);

}  // namespace korva::liquidacao::graos::sql
