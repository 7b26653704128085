#pragma once

#include "platform/db/DataSet.h"

#include <QString>

// Header fields of the detail window that bring their names along when the
// user leaves them: the company (refused when the user may not use it) and
// the currency.
namespace korva::nota_entrada {

// In insert or edit state: the company's name, state and country, or
// "Empresa não permitida ou não cadastrada!", the code cleared and a silent
// abort when the company is unknown or not permitted to the user.
void AplicaEmpresa(platform::db::DataSet& Cabecalho);

// DESCRICAO_INDICE of the typed CODIGO_INDICE (empty when unknown).
void AplicaMoeda(platform::db::DataSet& Cabecalho);

// VALOR_TOTAL := TOTAL_PRODUTOS - DESCONTOS + FRETE + DESPESAS_ACESSORIAS
// + VALOR_IPI + SUBSTITUICAO_ICMS + VALOR_SERVICO, exact and not rounded
// (an empty amount counts as 0).
void Valor_Total(platform::db::DataSet& Cabecalho);

// The statement of the category lookup: active categories open to the user.
QString SQLPesquisaCategoria();

}  // namespace korva::nota_entrada
