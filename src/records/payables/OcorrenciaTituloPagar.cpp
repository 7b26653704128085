#include "src/records/payables/OcorrenciaTituloPagar.h"

namespace korva::registros::pagar {

const std::vector<Coluna>& ColunasOcorrencia()
{
    static const std::vector<Coluna> colunas{
        {QStringLiteral("id_historico_ocorrencia"), SoNaInclusao},
        {QStringLiteral("codigo_ocorrencia")},
        {QStringLiteral("sequencial_titulo_pagar")},
        {QStringLiteral("data")},
        {QStringLiteral("usuario")},
        {QStringLiteral("complemento")},
        {QStringLiteral("observacao")},
        {QStringLiteral("data_criacao"), SoNaInclusao},
    };
    return colunas;
}

void PreparaAtualizacaoOcorrencia(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    PreparaAtualizacao(atualizacao, QStringLiteral("korva_fin.historico_ocorrencia"), marcador, ColunasOcorrencia(),
                       QStringLiteral("id_historico_ocorrencia"));
}

}  // namespace korva::registros::pagar
