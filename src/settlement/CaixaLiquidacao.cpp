/*
 * Turns settlement data into cash register rows and passes them to the cash gateway. Title rows
 * carry a number that comes either from ProximoNumero, as in AutenticaTitulo, or from a caller
 * that counted it under the same lock, as in RegistraTitulo and RegistraTitulos. The methods
 * neither open nor commit a transaction, so rows and lock last as long as the caller's. The fiscal
 * period check at the end is a separate server call that shares the same transaction.
 */
#include "src/settlement/CaixaLiquidacao.h"

#include "src/foundation/data/BancoCompartilhado.h"
#include "platform/db/Query.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::liquidacao {

bool AutenticaDocumento(bool autenticaConfigurado, const QString& ramoAtividade, const QString& impressoraPadrao)
{
    if (!autenticaConfigurado)
        return false;
    // The comparison is case-sensitive: "ESCO" with "bematech" authenticates, "ESCO" with
    // "Bematech" does not, and any other activity does whatever the printer.
    return ramoAtividade != QLatin1String("ESCO") || impressoraPadrao == QLatin1String("bematech");
}

qint64 CaixaLiquidacao::ProximoNumero(platform::db::Transaction& transacao, qint64 sequencialContaCorrente)
{
    // Adds one to the last number but writes nothing: after 41 it gives 42, and the caller must
    // store the row with 42 in this same transaction, while the lock still keeps others from
    // counting from 41.
    return caixa_.TravaEstado(transacao, sequencialContaCorrente).ultimoSequencial + 1;
}

qint64 CaixaLiquidacao::RegistraCabecalho(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                                          const QString& numeroConta, const QDateTime& momento)
{
    // The amount and sequence are left at the record's defaults, so a header uses up no
    // authentication number.
    registros::LinhaCaixaFinanceira linha;
    linha.sequencialContaCorrente = sequencialContaCorrente;
    linha.tipo = QStringLiteral("C");
    linha.linhaImpressa = LinhaCabecalhoCaixa(numeroConta, momento);
    return caixa_.Registra(transacao, linha);
}

Autenticacao CaixaLiquidacao::RegistraTitulo(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                                             const CamposAutenticacao& campos, bool repetida)
{
    Autenticacao a;
    a.numero = campos.numero;
    a.linha = LinhaAutenticacao(campos);
    // A repeat keeps its original number and amount; the kind alone changes to '*'. The line with
    // the original '+' or '-' is returned beside the stored one because Impressao needs both
    // texts.
    a.linhaGravada = repetida ? LinhaRepetida(campos) : a.linha;
    registros::LinhaCaixaFinanceira linha;
    linha.sequencialContaCorrente = sequencialContaCorrente;
    linha.valor = campos.valor;
    linha.tipo = repetida ? QStringLiteral("*") : campos.tipo;
    linha.linhaImpressa = a.linhaGravada;
    linha.sequencial = campos.numero;
    caixa_.Registra(transacao, linha);
    return a;
}

Autenticacao CaixaLiquidacao::AutenticaTitulo(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                                              CamposAutenticacao campos)
{
    // Overwrites whatever number came in. As campos is a copy, the caller learns the number from
    // the returned Autenticacao, not from its own argument.
    campos.numero = ProximoNumero(transacao, sequencialContaCorrente);
    return RegistraTitulo(transacao, sequencialContaCorrente, campos);
}

// Builds the rows first and hands them over together. Numbers are stored as given, with no check
// for gaps or duplicates, so correct counting rests on the caller.
void CaixaLiquidacao::RegistraTitulos(platform::db::Transaction& transacao, qint64 sequencialContaCorrente,
                                      const std::vector<CamposAutenticacao>& titulos)
{
    std::vector<registros::LinhaCaixaFinanceira> linhas;
    linhas.reserve(titulos.size());
    for (const CamposAutenticacao& campos : titulos) {
        registros::LinhaCaixaFinanceira linha;
        linha.sequencialContaCorrente = sequencialContaCorrente;
        linha.valor = campos.valor;
        linha.tipo = campos.tipo;
        linha.linhaImpressa = LinhaAutenticacao(campos);
        linha.sequencial = campos.numero;
        linhas.push_back(std::move(linha));
    }
    caixa_.RegistraVarias(transacao, linhas);
}

// There is no result to test: the procedure signals a closed period by raising, and the exception
// passes through to stop the caller before its later steps.
void ConfereFechamentoFiscal(platform::db::Transaction& transacao, qint64 empresa, const QDateTime& data,
                             qint64 idTransacaoLiquidacao)
{
    registros::Comando comando(BancoCompartilhado(),
                               QStringLiteral("CALL pkg_fechamento.fechado(CAST(:empresa AS numeric), CAST(:data AS "
                                              "timestamp), 'TRANSACAO_LIQUIDACAO', CAST(:id AS numeric), 'F')"));
    comando.Inteiro(QStringLiteral("empresa"), empresa).Inteiro(QStringLiteral("id"), idTransacaoLiquidacao);
    comando.Consulta().ParamByName(QStringLiteral("data"))->SetAsDateTime(data);
    comando.Executa(transacao);
}

}  // namespace korva::liquidacao
