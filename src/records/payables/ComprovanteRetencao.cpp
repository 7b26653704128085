#include "src/records/payables/ComprovanteRetencao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::pagar {

void PreparaAtualizacaoComprovante(platform::db::UpdateSQL& atualizacao)
{
    static const EsquemaTabela comprovante(
        QStringLiteral("korva_fis.comprovante_retencao_iva"), QStringLiteral("id_relacionamento_retencao_iva"),
        Nomes({"numero_comprovante_retencao", "id_transacao_pagamento", "data_criacao", "usuario_criacao", "situacao",
               "valor_transacao", "iva_incluido", "valor_total_transacao", "codigo_fornecedor"}));
    PerfilAtualizacao perfil;
    perfil.insercao = Nomes({"numero_comprovante_retencao", "id_transacao_pagamento", "data_criacao", "usuario_criacao",
                             "situacao", "valor_transacao", "iva_incluido", "valor_total_transacao", "codigo_fornecedor"});
    perfil.alteracao = Nomes({"numero_comprovante_retencao", "id_transacao_pagamento", "situacao", "valor_transacao",
                              "iva_incluido", "valor_total_transacao"});
    perfil.expressoes = {
        {QStringLiteral("data_criacao"), QStringLiteral("korva.agora()")},
        {QStringLiteral("usuario_criacao"), QStringLiteral("korva.usuario()")},
    };
    comprovante.Prepara(atualizacao, perfil);
}

void MarcaComprovanteImpresso(qint64 comprovante)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    sql::Executa(QStringLiteral("UPDATE korva_fis.comprovante_retencao_iva SET situacao = :situacao, data_impresso = korva.agora() "
                                "WHERE id_relacionamento_retencao_iva = CAST(:id AS numeric)"),
                 {{"situacao", QStringLiteral("I")}, {"id", comprovante}});
    transacao.Commit();
}

}  // namespace korva::registros::pagar
