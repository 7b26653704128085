/*
 * Derives the column lists for the occurrences' cached dataset and prepares its statements, the
 * insert list being the update list plus one column.
 */
#include "src/records/payables/OcorrenciaTituloPagar.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::pagar {

void PreparaAtualizacaoOcorrencia(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    PerfilAtualizacao perfil;
    perfil.marcador = marcador;
    perfil.alteracao =
        Nomes({"codigo_ocorrencia", "sequencial_titulo_pagar", "data", "usuario", "complemento", "observacao"});
    perfil.insercao = perfil.alteracao + Nomes({"data_criacao"});
    // The profile must be filled before this line: the schema takes its columns from the insert
    // list, once, on the first call.
    static const EsquemaTabela ocorrencias =
        EsquemaTabela(QStringLiteral("korva_fin.historico_ocorrencia"), QStringLiteral("id_historico_ocorrencia"),
                      perfil.insercao)
            .ComVersao();
    ocorrencias.Prepara(atualizacao, perfil);
}

}  // namespace korva::registros::pagar
