/*
 * Sets up the insert, update and delete handling of a cached dataset over the payment modality
 * table. One column list, kColunas, feeds the schema, the insert and the update, so a column added
 * there reaches all three. The dataset's fields must carry the same names.
 */
#include "src/records/payables/ModalidadeTituloPagar.h"

#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::pagar {

namespace {

// The columns the window writes, in the table's order.
const QStringList kColunas = Nomes({
    "codigo_rastreamento", "sequencial_titulo_pagar", "valor", "modalidade_pagamento", "finalidade_doc",
    "codigo_banco", "razao_social_favorecido", "tipo_pessoa_favorecido", "cnpj_cpf_favorecido",
    "codigo_banco_fornecedor", "codigo_agencia_fornecedor", "digito_agencia_fornecedor", "conta_corrente_fornecedor",
    "digito_conta_fornecedor", "tipo_documento", "tipo_conta", "codigo_compensacao", "comp_tipo_servico",
    "indicativo_forma_pagamento", "carteira", "nosso_numero", "valor_documento", "fator_vencimento", "campo_livre",
    "digito_codigo_barra", "codigo_indice", "linha_digitavel_boleto", "codigo_barra_boleto", "data_vencimento_boleto",
    "data_pagamento_boleto", "razao_social_pagador", "tipo_pessoa_pagador", "cnpj_cpf_pagador",
    "razao_social_sacador", "tipo_pessoa_sacador", "cnpj_cpf_sacador", "tipo_contribuinte", "id_contribuinte",
    "nome_contribuinte", "codigo_receita_tributo", "numero_referencia_tributo", "codigo_divida_ativa", "exercicio",
    "renavam", "unidade_federativa", "codigo_municipio", "placa", "numero_parcela_notificacao",
    "valor_receita_bruta_acumulada", "valor_outras_entidades", "pagamento_fgts", "id_fgts",
    "numero_lacre_conect_social", "digito_lacre_conect_social", "tipo_chave", "chave_pix", "pix_qrcode",
    "valor_honorario", "instrucao", "hora_consulta_saldo", "moeda", "reconhecimento_divida", "codigo_motivo_alegacao",
    "observacao_pagfor", "novo_renavam", "codigo_filial", "codigo_banco_modalidade", "descricao_modalidade",
    "codigo_empresa_local", "id_parametro_pagamento_inss", "inscricao_estadual", "id_tipo_codbar", "finalidade_ted",
});

}  // namespace

void PreparaAtualizacaoModalidade(platform::db::UpdateSQL& atualizacao, const QString& marcador)
{
    // Built on the first call and reused afterwards, which works because table, key and columns do
    // not vary; whatever differs between calls belongs in the profile below.
    static const EsquemaTabela modalidades =
        EsquemaTabela(QStringLiteral("korva_fin.titulo_pagar_modalidade"), QStringLiteral("id_titulo_pagar_modalidade"),
                      kColunas)
            .ComVersao();
    // A fresh profile per call, since the marker comes from the caller and must not leak into
    // another dataset's statements.
    PerfilAtualizacao perfil;
    perfil.marcador = marcador;
    perfil.insercao = kColunas;
    // The update list is the key column followed by the insert list. The insert list itself leaves
    // the key out, so the two must not be merged into one.
    perfil.alteracao = QStringList{QStringLiteral("id_titulo_pagar_modalidade")} + perfil.insercao;
    modalidades.Prepara(atualizacao, perfil);
}

}  // namespace korva::registros::pagar
