#include "src/records/settlement/TransacaoLiquidacao.h"

#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros::liquidacao {

qint64 ProximaTransacaoLiquidacao()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_liquidacao')"), {}).toLongLong();
}

qint64 ProximoTipoBaixa()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_tipo_baixa')"), {}).toLongLong();
}

void GeraTransacaoLiquidacao(platform::db::Transaction& transacao, const AberturaTransacao& a)
{
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_liquidacao(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), CAST(:local AS numeric), CAST(:data_base AS timestamp))"))
        .Inteiro(QStringLiteral("id"), a.id)
        .Inteiro(QStringLiteral("empresa"), a.empresa)
        .Inteiro(QStringLiteral("local"), a.empresaLocal)
        .Data(QStringLiteral("data_base"), a.dataBase)
        .Executa(transacao);
}

void GeraTransacaoTipoBaixa(platform::db::Transaction& transacao, const ValorTipoBaixa& v)
{
    Comando comando(BancoCompartilhado(),
                    QStringLiteral("CALL pkg_transacao_liquidacao.gera_transacao_tipo_baixa(CAST(:id AS numeric), "
                                   "CAST(:transacao AS numeric), CAST(:tipo AS numeric), CAST(:valor AS numeric), "
                                   "CAST(:troco AS numeric), CAST(:comprovante AS varchar), "
                                   "CAST(:pagamento AS timestamp), CAST(:fatura AS varchar))"));
    comando.Inteiro(QStringLiteral("id"), v.id)
        .Inteiro(QStringLiteral("transacao"), v.transacao)
        .Inteiro(QStringLiteral("tipo"), v.tipoBaixa)
        .Numero(QStringLiteral("valor"), v.valor)
        .Numero(QStringLiteral("troco"), v.trocoCheque)
        .Texto(QStringLiteral("comprovante"), v.comprovanteRetencao)
        .Texto(QStringLiteral("fatura"), v.numeroFatura);
    comando.Data(QStringLiteral("pagamento"), v.dataPagamento.value_or(QDate()));
    comando.Executa(transacao);
}

void CancelaTransacaoLiquidacao(platform::db::Transaction& transacao, qint64 id)
{
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_liquidacao.cancela_transacao_liquidacao(CAST(:id AS numeric))"))
        .Inteiro(QStringLiteral("id"), id)
        .Executa(transacao);
}

void ExcluiTituloPagarDaCompensacao(platform::db::Transaction& transacao, qint64 tituloPagar)
{
    Comando(BancoCompartilhado(), QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 99 "
                                                 "AND numero = CAST(:titulo AS numeric)"))
        .Inteiro(QStringLiteral("titulo"), tituloPagar)
        .Executa(transacao);
}

void GravaObservacaoTipoBaixa(platform::db::Transaction& transacao, qint64 idTransacaoTipoBaixa,
                              const QString& observacao)
{
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE korva_fin.transacao_tipo_baixa SET observacao = :observacao "
                                                 "WHERE id_transacao_tipo_baixa = CAST(:id AS numeric)"))
        .Texto(QStringLiteral("observacao"), observacao)
        .Inteiro(QStringLiteral("id"), idTransacaoTipoBaixa)
        .Executa(transacao);
}

}  // namespace korva::registros::liquidacao
