#pragma once

#include "platform/db/DataSet.h"

#include <QString>

// Header fields of the detail window that bring their names along when the
// user leaves them: the company (refused when the user may not use it), the
// currency and the requester.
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

// NOME of the typed CODIGO_FUNCIONARIO (Null when unknown), in any state; a
// requester whose entity is inactive: "Atenção! Esse Solicitante
// encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! " and
// a silent abort.
void AplicaSolicitante(platform::db::DataSet& Cabecalho);
// The requester lookup: employees by name (:WordSearch), the code in column 2.
QString SQLPesquisaSolicitante();

}  // namespace korva::nota_entrada
