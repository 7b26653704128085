// Executing settlements of 1,000 titles each with the cash register in use
// and no authentication: the server's check and settlement of the titles,
// the header row and 1,000 numbered title rows, committed. Five postings
// follow one another on one open cash register, so each finds the day's
// earlier rows (receipts, movements, cash rows) already there; each settles
// a fresh transaction over titles made for it. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/settlement/CaixaEfetivacaoLiquidacao.h"
#include "src/settlement/EfetivacaoLiquidacao.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kTitulos = 1000;

const char kDados[] = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 20) g;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, numero_conta) VALUES (7, 1, 'CAIXA01');
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Dinheiro', 'D', 1);
INSERT INTO korva_fin.caixa_financeira (id_caixa_financeira, sequencial_conta_corrente, valor, tipo, linha_impressa, sequencial)
     VALUES (nextval('korva_fin.sq_caixa_financeira'), 7, 0, 'A', 'abertura', 0);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_indice, valor, data_emissao, data_vencimento)
SELECT g, 'T' || g, 1, 1, 1 + g % 20, 1, 100 + g % 50, DATE '2024-05-01', DATE '2024-06-01'
  FROM generate_series(1, 200000) g;
ANALYZE;
)SQL";

// A transaction over the next 1,000 titles, all received in cash.
qint64 PreparaTransacao(qint64 rodada)
{
    const qint64 id = 1000 + rodada;
    const QStringList comandos = QStringLiteral(
        "INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa, "
        "codigo_empresa_local, data_baixa, codigo_indice, tc_valor) VALUES (%1, 'CAIXA01', now(), 1, 1, "
        "DATE '2024-05-10', 1, 1);"
        "INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao, "
        "sequencial_titulo_receber, valor_bruto, valor_liquido) SELECT nextval('korva_fin.sq_transacao_titulo_receber'), "
        "%1, r.sequencial_titulo_receber, r.valor, r.valor FROM korva_fin.titulo_receber r "
        "WHERE r.sequencial_titulo_receber BETWEEN %2 AND %3;"
        "INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor) "
        "SELECT nextval('korva_fin.sq_transacao_tipo_baixa'), %1, 1, sum(valor_liquido) "
        "FROM korva_fin.transacao_titulo_receber WHERE id_transacao_liquidacao = %1")
                                     .arg(id)
                                     .arg(rodada * kTitulos + 1)
                                     .arg(rodada * kTitulos + kTitulos)
                                     .split(QLatin1Char(';'));
    for (const QString& comando : comandos)
        korva::BancoCompartilhado().Execute(comando);
    return id;
}

// Times the server's settlement of the titles (between the cash register's
// two steps) apart from the cash register's rows.
class CaixaCronometrado : public korva::liquidacao::CaixaDaEfetivacao {
public:
    explicit CaixaCronometrado(korva::liquidacao::CaixaDaEfetivacao& caixa) : caixa_(caixa) {}
    void AntesDeLiquidar(platform::db::Transaction& t, qint64 id) override
    {
        caixa_.AntesDeLiquidar(t, id);
        relogio_.start();
    }
    void DepoisDeLiquidar(platform::db::Transaction& t, qint64 id) override
    {
        liquidacaoMs = double(relogio_.nsecsElapsed()) / 1e6;
        relogio_.start();
        caixa_.DepoisDeLiquidar(t, id);
        caixaMs = double(relogio_.nsecsElapsed()) / 1e6;
    }
    double liquidacaoMs = 0, caixaMs = 0;

private:
    korva::liquidacao::CaixaDaEfetivacao& caixa_;
    QElapsedTimer relogio_;
};

void BM_Efetiva1000TitulosComCaixa(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_efetivacao", kDados);
    qint64 rodada = 0;
    for (auto _ : state) {
        state.PauseTiming();
        korva::liquidacao::PedidoEfetivacao pedido;
        pedido.cabecalho.id = PreparaTransacao(rodada++);
        pedido.cabecalho.conta = 7;
        pedido.cabecalho.dataBaixa = QDate(2024, 5, 10);
        pedido.cabecalho.indice = 1;
        pedido.cabecalho.tcValor = platform::Decimal::Parse(u"1");
        pedido.empresa = 1;
        pedido.tipoAtual = QStringLiteral("D");
        korva::liquidacao::CaixaEfetivacaoLiquidacao caixa(7, false, 1, 1);
        CaixaCronometrado cronometrado(caixa);
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        korva::liquidacao::Efetiva(pedido, &cronometrado);
        // The first and the last posting of the day: later ones must not slow down.
        const std::string vez = rodada == 1 ? "primeira" : "ultima";
        state.counters[vez + "_ms"] = double(relogio.nsecsElapsed()) / 1e6;
        state.counters[vez + "_liquidacao_ms"] = cronometrado.liquidacaoMs;
        state.counters[vez + "_caixa_ms"] = cronometrado.caixaMs;
    }
}

BENCHMARK(BM_Efetiva1000TitulosComCaixa)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
