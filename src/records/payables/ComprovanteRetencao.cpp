/*
 * Writes, links, looks up, prints and deletes IVA withholding receipts. GravaComprovanteRetencao
 * returns the receipt's key, which LigaComprovanteTransacao then ties to a payment transaction;
 * TransacaoDoComprovante follows that link back from the receipt's number. Most writers run in the
 * caller's transaction and leave the commit to it, while MarcaComprovanteImpresso opens and
 * commits its own. PreparaAtualizacaoComprovante serves a dataset that writes the same table
 * through generated statements.
 */
#include "src/records/payables/ComprovanteRetencao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::pagar {

// One statement serves both new and existing receipts, decided by the key. On a conflict the SET
// list leaves out data_criacao, usuario_criacao and situacao, so rewriting a receipt keeps its
// creation stamp and does not turn a printed 'I' back into 'D'.
qint64 GravaComprovanteRetencao(platform::db::Transaction& transacao, const ComprovanteRetencao& c)
{
    // With id 0 a key is drawn from the sequence; with id 57 the sequence is left alone and row 57
    // is updated, or inserted if it does not exist. A drawn number is not given back on rollback,
    // so gaps in the keys are normal.
    const qint64 id = c.id != 0 ? c.id
                                : sql::Valor(QStringLiteral("SELECT nextval('korva_fis.sq_comprovante_retencao_iva')"))
                                      .toLongLong();
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_fis.comprovante_retencao_iva (
       id_relacionamento_retencao_iva, numero_comprovante_retencao, codigo_empresa, codigo_fornecedor, codigo_indice,
       data_pagamento_fatura, data_criacao, valor_transacao, situacao, usuario_criacao)
VALUES (:id, :numero, :empresa, :fornecedor, :indice, :data, korva.agora(), :valor, 'D', korva.usuario())
ON CONFLICT (id_relacionamento_retencao_iva) DO UPDATE
   SET numero_comprovante_retencao = EXCLUDED.numero_comprovante_retencao, codigo_empresa = EXCLUDED.codigo_empresa,
       codigo_fornecedor = EXCLUDED.codigo_fornecedor, codigo_indice = EXCLUDED.codigo_indice,
       data_pagamento_fatura = EXCLUDED.data_pagamento_fatura, valor_transacao = EXCLUDED.valor_transacao)SQL"))
        .Inteiro(QStringLiteral("id"), id)
        .Texto(QStringLiteral("numero"), c.numero.trimmed())
        .Inteiro(QStringLiteral("empresa"), c.empresa)
        .Inteiro(QStringLiteral("fornecedor"), c.fornecedor)
        .Inteiro(QStringLiteral("indice"), c.indice)
        .Data(QStringLiteral("data"), c.dataPagamentoFatura.value_or(QDate()))
        .Numero(QStringLiteral("valor"), c.valorTransacao)
        .Executa(transacao);
    return id;
}

// A plain insert with no conflict clause: calling it twice for the same pair asks for a second
// link row.
void LigaComprovanteTransacao(platform::db::Transaction& transacao, qint64 comprovante, qint64 idTransacaoPagamento)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("INSERT INTO korva_fis.relacionamento_comprovante (id_comprovante_retencao, "
                                    "id_transacao_pagamento) VALUES (:comprovante, :transacao)"),
                     {{"comprovante", comprovante}, {"transacao", idTransacaoPagamento}});
}

// The number is trimmed here as it is when GravaComprovanteRetencao stores it, so surrounding
// blanks do not spoil the match.
std::optional<qint64> TransacaoDoComprovante(const QString& numero)
{
    // The left join keeps receipts that have no link, and NULLS LAST puts them behind linked ones.
    // If one number has rows linked to 812 and 640 and one unlinked, the answer is 640; if the
    // only row is unlinked, the null becomes nullopt.
    const QVariant v = sql::Valor(QStringLiteral(R"SQL(SELECT r.id_transacao_pagamento
  FROM korva_fis.comprovante_retencao_iva i
  LEFT JOIN korva_fis.relacionamento_comprovante r ON i.id_relacionamento_retencao_iva = r.id_comprovante_retencao
 WHERE i.numero_comprovante_retencao = :numero
 ORDER BY r.id_transacao_pagamento NULLS LAST
 LIMIT 1)SQL"),
                                  {{"numero", numero.trimmed()}});
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// The casts fix each argument's type for the procedure call, which matters most for the
// transaction id, since it may be absent.
void GeraComprovanteRetencao(platform::db::Transaction& transacao, std::optional<qint64> idTransacaoPagamento,
                             qint64 fornecedor, const QDate& dataBase)
{
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_comprovante_retencao_iva.gerar_comprovante_retencao_iva("
                           "CAST(:p_id_transacao_pagamento AS numeric), CAST(:p_codigo_fornecedor AS numeric), "
                           "CAST(:p_data_base AS date))"))
        .Inteiro(QStringLiteral("p_id_transacao_pagamento"), idTransacaoPagamento)
        .Inteiro(QStringLiteral("p_codigo_fornecedor"), fornecedor)
        .Data(QStringLiteral("p_data_base"), dataBase)
        .Executa(transacao);
}

// Finds receipts by their own id_transacao_pagamento column, the one PreparaAtualizacaoComprovante
// writes, and not through relacionamento_comprovante.
void ApagaComprovantesTransacao(platform::db::Transaction& transacao, qint64 idTransacaoPagamento)
{
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("DELETE FROM korva_fis.comprovante_retencao_iva WHERE id_transacao_pagamento = :id"),
                     {{"id", idTransacaoPagamento}});
}

void PreparaAtualizacaoComprovante(platform::db::UpdateSQL& atualizacao)
{
    static const EsquemaTabela comprovante(
        QStringLiteral("korva_fis.comprovante_retencao_iva"), QStringLiteral("id_relacionamento_retencao_iva"),
        Nomes({"numero_comprovante_retencao", "id_transacao_pagamento", "data_criacao", "usuario_criacao", "situacao",
               "valor_transacao", "iva_incluido", "valor_total_transacao", "codigo_fornecedor"}));
    PerfilAtualizacao perfil;
    perfil.insercao = Nomes({"numero_comprovante_retencao", "id_transacao_pagamento", "data_criacao", "usuario_criacao",
                             "situacao", "valor_transacao", "iva_incluido", "valor_total_transacao", "codigo_fornecedor"});
    // Shorter than the insert list: supplier, creation time and creating user are set once and an
    // edit leaves them as stored.
    perfil.alteracao = Nomes({"numero_comprovante_retencao", "id_transacao_pagamento", "situacao", "valor_transacao",
                              "iva_incluido", "valor_total_transacao"});
    // These two come from the server's clock and session, whatever the dataset's fields hold.
    perfil.expressoes = {
        {QStringLiteral("data_criacao"), QStringLiteral("korva.agora()")},
        {QStringLiteral("usuario_criacao"), QStringLiteral("korva.usuario()")},
    };
    comprovante.Prepara(atualizacao, perfil);
}

// Printing again overwrites data_impresso, so it holds the latest printing.
void MarcaComprovanteImpresso(qint64 comprovante)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    sql::Executa(QStringLiteral("UPDATE korva_fis.comprovante_retencao_iva SET situacao = :situacao, data_impresso = korva.agora() "
                                "WHERE id_relacionamento_retencao_iva = CAST(:id AS numeric)"),
                 {{"situacao", QStringLiteral("I")}, {"id", comprovante}});
    transacao.Commit();
}

}  // namespace korva::registros::pagar
