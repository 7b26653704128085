/*
 * Prepares the statements that save an invoice's tax lines, in one variant for manual lines and
 * one for the other taxes. Each function picks the columns its insert and update write, adds its
 * value rules and hands the profile to the one table description they share. Nothing runs here:
 * the caller's UpdateSQL receives the result.
 */
#include "src/records/invoice/RegistroTributacaoEntrada.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

// Names the columns of both variants, so a column new to either profile belongs in this list too.
const EsquemaTabela& Tributacoes()
{
    static const EsquemaTabela esquema = EsquemaTabela(
        QStringLiteral("korva_mat.tributacao_entrada"), QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"),
        Nomes({"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_NATUREZA_OPERACAO",
               "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_CREDITADO", "IMPOSTO_CALCULADO", "OBSERVACOES", "REDUCAO_BASE_ICMS",
               "ID_TRIBUTACAO_BASE", "ALIQUOTA_ICMS_CORRESP", "DESTACADO", "ID_TIPO_RETENCAO_IRRF",
               "LIBERADO_IMPOSTO_CREDITADO", "ORIGEM"}))
        .ComVersao();
    return esquema;
}

}  // namespace

void PreparaAtualizacaoTributacaoManual(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    const QStringList comuns = Nomes({"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_TRIBUTACAO",
                                      "CODIGO_NATUREZA_OPERACAO", "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_CREDITADO",
                                      "OBSERVACOES", "REDUCAO_BASE_ICMS", "ID_TRIBUTACAO_BASE",
                                      "ALIQUOTA_ICMS_CORRESP"});
    // ORIGEM is written on insert only, so editing a line does not change where it came from.
    perfil.insercao = comuns + Nomes({"ORIGEM"});
    perfil.alteracao = comuns + Nomes({"IMPOSTO_CALCULADO"});
    Tributacoes().Prepara(atualizacao, perfil);
}

void PreparaAtualizacaoOutraTributacao(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    const QStringList comuns = Nomes({"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_TIPO_IMPOSTO", "BASE_CALCULO", "ALIQUOTA",
                                      "IMPOSTO_CREDITADO", "DESTACADO", "ID_TIPO_RETENCAO_IRRF",
                                      "LIBERADO_IMPOSTO_CREDITADO"});
    perfil.insercao = comuns + Nomes({"CODIGO_TIPO_TRIBUTACAO", "CODIGO_NATUREZA_OPERACAO", "ORIGEM"});
    perfil.alteracao = comuns;
    // Applies to both statements: an empty credited tax is stored as 0.
    perfil.expressoes = {{QStringLiteral("IMPOSTO_CREDITADO"), ZeroSeVazio(QStringLiteral("IMPOSTO_CREDITADO"))}};
    // Fixed values in the SQL text, so a new line gets taxation type 1 and origin 'M' whatever its
    // row holds.
    perfil.expressoesInsercao = {{QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), QStringLiteral("1")},
                                 {QStringLiteral("ORIGEM"), QStringLiteral("'M'")}};
    // Only the update fills these with 0; the insert writes base and rate as they come.
    perfil.expressoesAlteracao = {{QStringLiteral("BASE_CALCULO"), ZeroSeVazio(QStringLiteral("BASE_CALCULO"))},
                                  {QStringLiteral("ALIQUOTA"), ZeroSeVazio(QStringLiteral("ALIQUOTA"))}};
    Tributacoes().Prepara(atualizacao, perfil);
}

}  // namespace korva::registros
