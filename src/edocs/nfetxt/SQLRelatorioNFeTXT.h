#pragma once

#include <QString>

// The conference print of the NF-e text file.
namespace korva::edoc::nfetxt::sql {

// Q_Relatorio: one row per NF-e of KORVA.CLAUSULA_IN key 2 and block of
// :itens_por_bloco items, with the columns of the conference copy's header
// query and the text file's own (cnpj_emitente, nota_saida,
// endereco_municipio, descricao_faturamento).
QString Relatorio();

}  // namespace korva::edoc::nfetxt::sql
