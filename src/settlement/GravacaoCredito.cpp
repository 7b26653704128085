/*
 * Checks an edited credit and writes it, telling the caller either a refusal text or nothing. The
 * refusal rules run on a small summary of the credit before a transaction is opened. Inside the
 * transaction the order is fixed: clear the package's movement data, generate the return movement
 * if the rules ask for one, set the movement data, then insert or update the row. The caller's
 * struct changes only after Commit, so after a failure it still describes an unsaved credit.
 */
#include "src/settlement/GravacaoCredito.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/settlement/RegrasIdentificacaoCredito.h"
#include "src/settlement/SQLIdentificacaoCredito.h"

#include <exception>

namespace korva::liquidacao::credito {

namespace ks = korva::sql;

namespace {

// These overloads turn a missing number, an empty text or an invalid date into an empty QVariant,
// so that "not filled in" stays distinct from 0 or a blank text.
QVariant Nulo(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant Nulo(const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); }
QVariant Nulo(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }

}  // namespace

std::optional<QString> GravaCredito(CreditoEditado& c)
{
    // Positional initialization: the order must follow the members of CreditoAGravar. The last two
    // start empty and are looked up only for a new credit, so the rules see no history or species
    // type when an existing one is saved.
    CreditoAGravar conferir{c.novo, c.tipo, c.tipoCriacao, c.dataAlteracaoTipo.isValid(), {}, std::nullopt};
    if (c.novo) {
        conferir.historico = sql::LeHistorico(c.codigoHistorico);
        conferir.tipoEspecie = sql::TipoEspecie(c.codigoEspecieMovimento);
    }
    if (auto recusa = RecusaAoGravar(conferir))
        return recusa;

    platform::db::Transaction transacao(korva::BancoCompartilhado());
    ks::Executa(QStringLiteral("CALL pkg_credito_indefinido.clear_movimento_bancario()"));
    // Worked on as a copy, so that a rollback leaves the key in c as it was.
    std::optional<qint64> devolucao = c.movimentoDevolucao;
    // A key kept from an earlier save is reported to the rule here, which is what stops a second
    // return movement for the same credit.
    if (PrecisaMovimentoDevolucao(c.tipo, devolucao.has_value())) {
        try {
            devolucao = sql::GeraMovimentoDevolucao(
                transacao, {c.contaCorrente, c.empresa, c.dataDevolucao.date(), c.historicoDevolucao,
                            c.especieDevolucao, c.documentoDevolucao, c.valor});
        } catch (const std::exception&) {
            // Rolled back by hand because this path returns a message instead of letting the
            // exception through. Failures of the other statements are not turned into messages
            // here.
            transacao.Rollback();
            return kFalhaMovimentoDevolucao;
        }
    }
    // Has to precede the INSERT or UPDATE below, since the database takes the movement of the
    // credit from these values.
    ks::Executa(QStringLiteral("CALL pkg_credito_indefinido.set_movimento_bancario(:conta, :data, :historico,"
                               " :especie, :documento, :empresa)"),
                {{"conta", c.contaCorrente},
                 {"data", c.data},
                 {"historico", Nulo(c.codigoHistorico)},
                 {"especie", Nulo(c.codigoEspecieMovimento)},
                 {"documento", Nulo(c.documento)},
                 {"empresa", c.empresa}});
    // One set of values serves both statements. The amount travels as text and is cast to numeric
    // in the SQL, so it never passes through a floating-point type.
    const ks::Valores valores = {{"id", c.id},
                                 {"tipo_baixa", Nulo(c.codigoTipoBaixa)},
                                 {"valor", c.valor.ToString()},
                                 {"origem", c.origem},
                                 {"tipo", c.tipo},
                                 {"cliente", Nulo(c.codigoCliente)},
                                 {"historico_dev", Nulo(c.historicoDevolucao)},
                                 {"especie_dev", Nulo(c.especieDevolucao)},
                                 {"documento_dev", Nulo(c.documentoDevolucao)},
                                 {"data_dev", Nulo(c.dataDevolucao)},
                                 {"movimento_dev", Nulo(devolucao)},
                                 {"data_alteracao", Nulo(c.dataAlteracaoTipo)},
                                 {"primeira", Nulo(c.clientePrimeiraIdentificacao)}};
    // The INSERT binds :tipo twice, so the creation kind starts equal to the kind; the UPDATE
    // leaves tipo_criacao alone. A credit created as 'I' and later changed to 'V' therefore keeps
    // tipo_criacao 'I'. The key must already be in c.id in both cases.
    if (c.novo)
        ks::Executa(QStringLiteral(R"SQL(/*PRG # 6358*/
INSERT INTO korva_fin.credito_indefinido
       (sequencial_credito_indefinido, codigo_tipo_baixa, valor, origem, tipo, tipo_criacao, codigo_cliente,
        historico_bancario_devolucao, especie_movimento_devolucao, documento_devolucao, data_devolucao,
        sequencial_movimento_devolucao, data_alteracao_tipo, cliente_primeira_identificacao)
VALUES (:id, :tipo_baixa, :valor::numeric, :origem, :tipo, :tipo, :cliente, :historico_dev, :especie_dev,
        :documento_dev, :data_dev, :movimento_dev, :data_alteracao, :primeira))SQL"),
                    valores);
    else
        ks::Executa(QStringLiteral(R"SQL(/*PRG # 6358*/
UPDATE korva_fin.credito_indefinido
   SET codigo_tipo_baixa = :tipo_baixa, valor = :valor::numeric, origem = :origem, tipo = :tipo,
       codigo_cliente = :cliente, historico_bancario_devolucao = :historico_dev,
       especie_movimento_devolucao = :especie_dev, documento_devolucao = :documento_dev, data_devolucao = :data_dev,
       sequencial_movimento_devolucao = :movimento_dev, data_alteracao_tipo = :data_alteracao,
       cliente_primeira_identificacao = :primeira
 WHERE sequencial_credito_indefinido = :id)SQL"),
                    valores);
    transacao.Commit();
    // With the key stored and novo cleared, saving the same object again takes the UPDATE branch.
    c.movimentoDevolucao = devolucao;
    c.novo = false;
    return std::nullopt;
}

}  // namespace korva::liquidacao::credito
