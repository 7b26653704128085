/*
 * Builds and runs the SQL that prepares and posts payments of titles payable. On the direct path
 * the caller draws a key, has the server procedure make the header, and inserts work rows through
 * InsereLinhaTitulo, which also serves the posted table. The PreparaAtualizacao functions run
 * nothing: they fill UpdateSQL objects for cached datasets, with the same account and currency
 * rules as the direct insert. Write-offs by cancellation are either filed as pending or posted,
 * both bound by LigaBaixa. The inserts and the procedure call run in the caller's transaction,
 * which is neither committed nor rolled back here.
 */
#include "src/records/payables/TransacaoPagamento.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros::pagar {

namespace {

// The statements bind moments as text in this form and cast them back to timestamp on the server.
// Milliseconds are lost: 10:15:30.900 is stored as 10:15:30.
QString Momento(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

// The key is drawn before the header exists, so that the header call and the title rows can carry
// the same one. A sequence does not go back on rollback, so an abandoned payment leaves a gap in
// the keys.
qint64 ProximaTransacaoPagamento()
{
    return sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_pagamento')"), {}).toLongLong();
}

void GeraTransacaoPagamento(platform::db::Transaction& transacao, const CabecalhoTransacaoPagamento& c)
{
    // The casts fix each argument's type, so the server finds the procedure whatever type a
    // parameter is bound as. The type travels as text: " 12 " is trimmed to "12" and becomes
    // numeric on the server.
    Comando(BancoCompartilhado(),
            QStringLiteral("CALL pkg_transacao_pagamento.gera_transacao_pagamento(CAST(:id AS numeric), "
                           "CAST(:empresa AS numeric), CAST(:local AS numeric), CAST(:data_base AS timestamp), "
                           "CAST(:tipo AS numeric))"))
        .Inteiro(QStringLiteral("id"), c.id)
        .Inteiro(QStringLiteral("empresa"), c.empresa)
        .Inteiro(QStringLiteral("local"), c.empresaLocal)
        .Texto(QStringLiteral("data_base"), Momento(c.dataBase))
        .Texto(QStringLiteral("tipo"), c.tipoBaixa.trimmed())
        .Executa(transacao);
}

qint64 InsereLinhaTrabalho(platform::db::Transaction& transacao, const LinhaTransacaoTitulo& l)
{
    // Zero asks for a new key; any other value is kept. With id 0 and 81 next in the sequence, the
    // row is stored under 81 and 81 is returned; with id 57 the sequence is not touched.
    const qint64 id = l.id != 0
                          ? l.id
                          : sql::Valor(QStringLiteral("SELECT nextval('korva_fin.sq_transacao_titulo_pagar')"), {}).toLongLong();
    InsereLinhaTitulo(transacao, TabelaLinhaTitulo::Trabalho, id, l);
    return id;
}

// The row's key is the id argument; l.id is not read here, so a caller that relies on the 0 rule
// has to come through InsereLinhaTrabalho.
void InsereLinhaTitulo(platform::db::Transaction& transacao, TabelaLinhaTitulo tabela, qint64 id,
                       const LinhaTransacaoTitulo& l)
{
    // A table name cannot be a bound parameter, so it is put into the text through %1. It comes
    // from these two literals alone; every value of the row is bound.
    const QString nome = tabela == TabelaLinhaTitulo::Trabalho ? QStringLiteral("temp_transacao_titulo_pagar")
                                                               : QStringLiteral("transacao_titulo_pagar");
    // The account is kept only beside an amount: desconto1 of 0 with account 310 stores NULL,
    // 15.00 with account 310 stores 310. An amount without an account goes through with a null
    // account. The contaSe expressions below apply the same rule in SQL, so a change to one
    // belongs in the other.
    auto conta = [](const platform::Decimal& valor, const std::optional<qint64>& c) {
        return valor.IsZero() ? std::nullopt : c;
    };
    // The two coalesce calls turn a missing currency or rate into 1, while an explicit value, even
    // 0, is stored as given. The column list, the VALUES list and the bindings below have to
    // change together.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_fin.%1 (
       id_transacao_titulo_pagar, id_transacao_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2,
       conta_desconto1, conta_desconto2, data, moeda_pagamento, valor_cotacao, valor_aberto, valor_bruto2,
       numero_recibo, observacao)
VALUES (:id, :transacao, :titulo, :tipo, :bruto, :liquido, :acrescimo1, :acrescimo2, :desconto1, :desconto2,
        :conta_acrescimo1, :conta_acrescimo2, :conta_desconto1, :conta_desconto2, CAST(:data AS timestamp),
        coalesce(CAST(:moeda AS numeric), 1), coalesce(CAST(:cotacao AS numeric), 1), :aberto, :bruto2, :recibo,
        :observacao))SQL").arg(nome))
        .Inteiro(QStringLiteral("id"), id)
        .Inteiro(QStringLiteral("transacao"), l.transacao)
        .Inteiro(QStringLiteral("titulo"), l.titulo)
        .Inteiro(QStringLiteral("tipo"), l.tipoBaixa)
        .Numero(QStringLiteral("bruto"), l.valorBruto)
        .Numero(QStringLiteral("liquido"), l.valorLiquido)
        .Numero(QStringLiteral("acrescimo1"), l.acrescimo1)
        .Numero(QStringLiteral("acrescimo2"), l.acrescimo2)
        .Numero(QStringLiteral("desconto1"), l.desconto1)
        .Numero(QStringLiteral("desconto2"), l.desconto2)
        .Inteiro(QStringLiteral("conta_acrescimo1"), conta(l.acrescimo1, l.contaAcrescimo1))
        .Inteiro(QStringLiteral("conta_acrescimo2"), conta(l.acrescimo2, l.contaAcrescimo2))
        .Inteiro(QStringLiteral("conta_desconto1"), conta(l.desconto1, l.contaDesconto1))
        .Inteiro(QStringLiteral("conta_desconto2"), conta(l.desconto2, l.contaDesconto2))
        .Texto(QStringLiteral("data"), l.data.isValid() ? Momento(l.data) : QString())
        .Inteiro(QStringLiteral("moeda"), l.moedaPagamento)
        .Numero(QStringLiteral("cotacao"), l.valorCotacao)
        .Numero(QStringLiteral("aberto"), l.valorAberto)
        .Numero(QStringLiteral("bruto2"), l.valorBruto2)
        .Inteiro(QStringLiteral("recibo"), l.numeroRecibo)
        .Texto(QStringLiteral("observacao"), l.observacao)
        .Executa(transacao);
}

namespace {

// Both row schemas and their update profile are built from this list, so a column added here
// reaches the cached statements of both tables. The INSERT in InsereLinhaTitulo names its columns
// itself and needs the same addition. The key is left out because the schemas take it as an
// argument of its own.
const QStringList& ColunasLinha()
{
    static const QStringList colunas =
        Nomes({"id_transacao_pagamento", "sequencial_titulo_pagar", "codigo_tipo_baixa", "valor_bruto", "valor_liquido",
               "acrescimo1", "acrescimo2", "desconto1", "desconto2", "conta_acrescimo1", "conta_acrescimo2",
               "conta_desconto1", "conta_desconto2", "data", "moeda_pagamento", "valor_cotacao", "valor_aberto",
               "valor_bruto2", "numero_recibo", "observacao"});
    return colunas;
}

// Built on the first call and kept for the life of the program. Calling ColunasLinha() rather than
// reading a global guarantees that the list exists by then.
const EsquemaTabela& LinhasTrabalho()
{
    static const EsquemaTabela linhas(QStringLiteral("korva_fin.temp_transacao_titulo_pagar"),
                                      QStringLiteral("id_transacao_titulo_pagar"), ColunasLinha());
    return linhas;
}

const EsquemaTabela& LinhasEfetuadas()
{
    static const EsquemaTabela linhas(QStringLiteral("korva_fin.transacao_titulo_pagar"),
                                      QStringLiteral("id_transacao_titulo_pagar"), ColunasLinha());
    return linhas;
}

// The work rows and the posted rows share their columns and storing rules.
void PreparaAtualizacaoLinhas(platform::db::UpdateSQL& atualizacao, const EsquemaTabela& (*linhas)())
{
    PerfilAtualizacao perfil;
    // Updates and inserts write the same columns, the link to the payment transaction and to the
    // title included.
    perfil.alteracao = ColunasLinha();
    perfil.insercao = perfil.alteracao;
    // Gives the SQL form of the account rule, from the names of the amount and account parameters.
    // For ACRESCIMO1 it tests :ACRESCIMO1 and yields :CONTA_ACRESCIMO1 or NULL. The inner coalesce
    // makes a null amount count as 0, a case that cannot arise in the direct insert, where amounts
    // are plain Decimals.
    auto contaSe = [](const char* valor, const char* conta) {
        return QStringLiteral("CASE WHEN coalesce(CAST(:%1 AS numeric), 0) = 0 THEN NULL ELSE CAST(:%2 AS numeric) END")
            .arg(QLatin1String(valor), QLatin1String(conta));
    };
    // These expressions take the place of the plain parameter for their columns. The currency and
    // rate defaults repeat those of InsereLinhaTitulo, so a row comes out the same whether a
    // dataset or the direct insert writes it.
    perfil.expressoes = {
        {QStringLiteral("conta_acrescimo1"), contaSe("ACRESCIMO1", "CONTA_ACRESCIMO1")},
        {QStringLiteral("conta_acrescimo2"), contaSe("ACRESCIMO2", "CONTA_ACRESCIMO2")},
        {QStringLiteral("conta_desconto1"), contaSe("DESCONTO1", "CONTA_DESCONTO1")},
        {QStringLiteral("conta_desconto2"), contaSe("DESCONTO2", "CONTA_DESCONTO2")},
        {QStringLiteral("moeda_pagamento"), QStringLiteral("coalesce(CAST(:MOEDA_PAGAMENTO AS numeric), 1)")},
        {QStringLiteral("valor_cotacao"), QStringLiteral("coalesce(CAST(:VALOR_COTACAO AS numeric), 1)")},
        {QStringLiteral("data"), QStringLiteral("CAST(:DATA AS timestamp)")},
    };
    // The schema arrives as a function, so only the table asked for is built, and the choice of
    // table is the sole difference between work and posted rows.
    linhas().Prepara(atualizacao, perfil);
}

}  // namespace

void PreparaAtualizacaoCabecalho(platform::db::UpdateSQL& atualizacao)
{
    // The schema is made once and shared by later calls, while the profile is rebuilt on each. A
    // new header column has to enter both lists, here and in the profile.
    static const EsquemaTabela cabecalho(
        QStringLiteral("korva_fin.transacao_pagamento"), QStringLiteral("id_transacao_pagamento"),
        Nomes({"codigo_empresa", "codigo_empresa_local", "usuario", "data", "sequencial_conta_corrente", "data_baixa",
               "codigo_historico_bancario", "codigo_especie_movimento", "documento", "nominal", "valor_limite_cobranca",
               "data_vencimento", "numero_recibo", "tc_valor"}));
    PerfilAtualizacao perfil;
    perfil.alteracao = Nomes({"codigo_empresa", "codigo_empresa_local", "usuario", "data", "sequencial_conta_corrente",
                              "data_baixa", "codigo_historico_bancario", "codigo_especie_movimento", "documento", "nominal",
                              "valor_limite_cobranca", "data_vencimento", "numero_recibo", "tc_valor"});
    perfil.insercao = perfil.alteracao;
    // The first two keep their time of day; the due date is cast to date, so a time in that field
    // is dropped.
    perfil.expressoes = {
        {QStringLiteral("data"), QStringLiteral("CAST(:DATA AS timestamp)")},
        {QStringLiteral("data_baixa"), QStringLiteral("CAST(:DATA_BAIXA AS timestamp)")},
        {QStringLiteral("data_vencimento"), QStringLiteral("CAST(:DATA_VENCIMENTO AS date)")},
    };
    cabecalho.Prepara(atualizacao, perfil);
}

void PreparaAtualizacaoLinhaTrabalho(platform::db::UpdateSQL& atualizacao)
{
    PreparaAtualizacaoLinhas(atualizacao, &LinhasTrabalho);
}

void PreparaAtualizacaoLinhaEfetuada(platform::db::UpdateSQL& atualizacao)
{
    PreparaAtualizacaoLinhas(atualizacao, &LinhasEfetuadas);
}

namespace {

// Binds what both write-off inserts have in common, so each of them must contain all these
// parameter names. What differs (id, data_base, relatorio, cotacao) is bound by the callers.
// Accounts go as given, even beside a zero amount, because the values are expected as the work row
// already holds them.
void LigaBaixa(Comando& c, const BaixaCancelamento& b)
{
    c.Inteiro(QStringLiteral("titulo"), b.titulo)
        .Inteiro(QStringLiteral("tipo"), b.tipoBaixa)
        .Numero(QStringLiteral("bruto"), b.valorBruto)
        .Numero(QStringLiteral("liquido"), b.valorLiquido)
        .Numero(QStringLiteral("acrescimo1"), b.acrescimo1)
        .Numero(QStringLiteral("acrescimo2"), b.acrescimo2)
        .Numero(QStringLiteral("desconto1"), b.desconto1)
        .Numero(QStringLiteral("desconto2"), b.desconto2)
        .Inteiro(QStringLiteral("ca1"), b.contaAcrescimo1)
        .Inteiro(QStringLiteral("ca2"), b.contaAcrescimo2)
        .Inteiro(QStringLiteral("cd1"), b.contaDesconto1)
        .Inteiro(QStringLiteral("cd2"), b.contaDesconto2)
        .Texto(QStringLiteral("data"), b.data.isValid() ? Momento(b.data) : QString())
        .Inteiro(QStringLiteral("recibo"), b.numeroRecibo)
        .Texto(QStringLiteral("observacao"), b.observacao);
}

// The name is inserted into the text, so it must be a literal of the program, schema included.
// Drawing the key separately lets the caller return it or use it in a second insert.
qint64 Proximo(const char* sequencia)
{
    return sql::Valor(QStringLiteral("SELECT nextval('%1')").arg(QLatin1String(sequencia)), {}).toLongLong();
}

}  // namespace

// The order matters: lock the title, check it, then insert. The lock lasts until the caller's
// transaction ends, so a second request for the same title waits at the first statement and makes
// its checks afterwards. FOR NO KEY UPDATE still lets other sessions insert rows that merely refer
// to the title.
qint64 InsereBaixaPendente(platform::db::Transaction& transacao, const BaixaCancelamento& baixa,
                           const QDateTime& dataBase, const QByteArray& relatorio)
{
    // Another clerk's request filed or posting made meanwhile is seen under the title's lock.
    ExecutaPorChaves(BancoCompartilhado(), transacao,
                     QStringLiteral("SELECT 1 FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = "
                                    "CAST(:titulo AS numeric) FOR NO KEY UPDATE"),
                     {{"titulo", baixa.titulo}});
    const auto titulo = sql::Abre(QStringLiteral("SELECT t.numero_titulo, t.data_baixa FROM korva_fin.titulo_pagar t "
                                                 "WHERE t.sequencial_titulo_pagar = CAST(:titulo AS numeric)"),
                                  {{"titulo", baixa.titulo}});
    // A title that is gone and one already settled are refused alike. With no row there is no
    // number to show, so the message falls back to the key.
    if (titulo->IsEmpty() || !titulo->FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull())
        throw platform::Exception(QStringLiteral("O Título %1 já foi baixado por outro usuário.")
                                      .arg(titulo->IsEmpty() ? QString::number(baixa.titulo)
                                                             : titulo->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString()));
    // The count of rows tells whether a request is waiting. Only situation 'P' blocks, so a title
    // whose earlier request has left that state can be filed again.
    if (ExecutaPorChaves(BancoCompartilhado(), transacao,
                         QStringLiteral("SELECT 1 FROM korva_ger.pagamento_fatura_wf w WHERE w.situacao = 'P' "
                                        "AND w.sequencial_titulo_pagar = CAST(:titulo AS numeric)"),
                         {{"titulo", baixa.titulo}}) > 0)
        throw platform::Exception(QStringLiteral("Atenção! Operação não permitida! Este título possui uma baixa por "
                                                 "cancelamento pendente de aprovação."));
    // Drawn after both checks, so a refused request uses up no key.
    const qint64 id = Proximo("korva_ger.sq_pagamento_fatura_wf");
    Comando c(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_ger.pagamento_fatura_wf (
       id_pagamento_fatura_wf, sequencial_titulo_pagar, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,
       acrescimo1, acrescimo2, desconto1, desconto2, data, data_base, conta_acrescimo2, conta_desconto1,
       conta_desconto2, numero_recibo, observacao, situacao, usuario_criacao, data_criacao, relatorio_liquidacao)
VALUES (:id, :titulo, :ca1, :tipo, :bruto, :liquido, :acrescimo1, :acrescimo2, :desconto1, :desconto2,
        CAST(:data AS timestamp), CAST(:data_base AS timestamp), :ca2, :cd1, :cd2, :recibo, :observacao, 'P',
        korva.usuario(), korva.agora(), :relatorio))SQL"));
    LigaBaixa(c, baixa);
    // The base date is bound without a validity check, unlike the write-off's own date, so the
    // caller must supply a valid one.
    c.Inteiro(QStringLiteral("id"), id).Texto(QStringLiteral("data_base"), Momento(dataBase));
    // The report is binary and is set as bytes on the underlying query's parameter, which has to
    // happen before Executa sends the statement.
    c.Consulta().ParamByName(QStringLiteral("relatorio"))->SetAsBytes(relatorio);
    c.Executa(transacao);
    return id;
}

// Both inserts belong to the caller's transaction and stand or fall with it. The final FROM baixa
// in the first one is essential: PostgreSQL does not run a SELECT in a WITH clause that nothing
// reads, so without it the title would not be paid. An error raised by the function stops the
// payment row as well.
qint64 InsereBaixaEfetuada(platform::db::Transaction& transacao, const BaixaCancelamento& baixa,
                           qint64 idTransacaoPagamento, qint64 idTransacaoTituloPagar)
{
    // Drawn beforehand because two rows need it: the settlement as its key and the tie row as its
    // reference.
    const qint64 fatura = Proximo("korva_fin.sq_pagamento_titulo");
    // The title is paid first, in the same statement: no payment row without it.
    Comando c(BancoCompartilhado(), QStringLiteral(R"SQL(WITH baixa AS (
    SELECT pkg_titulo_pagar.baixa_pagamento_fatura(CAST(:titulo AS numeric), CAST(:bruto AS numeric),
                                                   CAST(:cotacao AS numeric), CAST(CAST(:data AS timestamp) AS date),
                                                   CAST(:tipo AS numeric)))
INSERT INTO korva_fin.pagamento_fatura (
       id_pagamento_fatura, sequencial_titulo_pagar, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,
       acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1, conta_desconto2,
       numero_recibo, observacao, valor_acrescimo, valor_desconto, valor_pago, cotacao, usuario, data_criacao)
SELECT :id, :titulo, :ca1, :tipo, :bruto, :liquido, :acrescimo1, :acrescimo2, :desconto1, :desconto2,
       CAST(:data AS timestamp), :ca2, :cd1, :cd2, :recibo, :observacao,
       CAST(:acrescimo1 AS numeric) + CAST(:acrescimo2 AS numeric), CAST(:desconto1 AS numeric) + CAST(:desconto2 AS numeric),
       :liquido, :cotacao, korva.usuario(), korva.agora()
  FROM baixa)SQL"));
    // The totals are derived in the statement from these values: acrescimo1 of 10.00 and
    // acrescimo2 of 2.50 store valor_acrescimo 12.50, the discounts are added likewise, and
    // valor_pago repeats the net value.
    LigaBaixa(c, baixa);
    // The rate is used twice, by the paying function and in the stored row; it is 1 unless the
    // caller set another.
    c.Inteiro(QStringLiteral("id"), fatura).Numero(QStringLiteral("cotacao"), baixa.cotacao);
    c.Executa(transacao);
    // Comes second because it refers to the settlement just written. Its own key is drawn inside
    // the statement, since nobody needs it afterwards.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_fin.transacao_pagar_efetuada (
       id_transacao_pagar_efetuada, id_transacao_pagamento, sequencial_movimento_bancario, sequencial_titulo_pagar,
       id_transacao_titulo_pagar, id_pagamento_fatura)
VALUES (nextval('korva_fin.sq_transacao_pagar_efetuada'), :transacao, NULL, :titulo, :linha, :fatura))SQL"))
        .Inteiro(QStringLiteral("transacao"), idTransacaoPagamento)
        .Inteiro(QStringLiteral("titulo"), baixa.titulo)
        .Inteiro(QStringLiteral("linha"), idTransacaoTituloPagar)
        .Inteiro(QStringLiteral("fatura"), fatura)
        .Executa(transacao);
    return fatura;
}

}  // namespace korva::registros::pagar
