#pragma once

#include <QString>

// SQL of the template documents: the visible models, their parameters and
// their queries.
namespace korva::impressao::sqlmodelo {

// DESCRICAO of model :ID when the connected user belongs to its group.
QString DescricaoVisivel();
// The visible models for the lookup (Código, Descrição).
QString ModelosVisiveis();
// The model row (:ID).
QString Modelo();
// TIPO_MODELO and the parameters of model :ID shown to the user, by ORDEM.
QString ParametrosVisiveis();
// Every parameter of model :ID (also the internal ones), by ORDEM.
QString TodosParametros();
// The queries of model :ID that are no search lists, masters first.
QString QueriesDoModelo();
// The master queries of model :ID (no master, no search list).
QString QueriesMestre();
// COMANDO_SQL of the search query of parameter :NOME of model :ID.
QString SQLPesquisa();

}  // namespace korva::impressao::sqlmodelo
