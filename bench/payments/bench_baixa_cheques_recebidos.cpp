// A write-off of kind 'T' over 500 titles paid with 50 received cheques: per
// title its posted row, its payment without movement and the title paid under
// its lock; then the cheques written off, in one transaction. Figure in the
// note.
#include "bench/support/SessaoBiblioteca.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/PagamentoChequesRecebidos.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::pagamento;
using platform::Decimal;

// Times the settlement of one in-memory payment request against seeded rows. The seed and
// Pagamento are written for the same keys, titles 1 to 500 and cheques 1 to 50, so a change on one
// side needs the same change on the other. The request is built once and reused as a constant;
// what has to be put back between passes is in the database, and kDesfaz does that with the clock
// paused, before LiquidaComChequesRecebidos runs timed.
constexpr int kTitulos = 500;
// The cheques cover the titles exactly: 50 cheques of 1000 make 50,000, as do 500 titles of 100.
// The seed repeats both counts as literals in its generate_series calls, so they change together.
constexpr int kCheques = 50;

const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento) VALUES (1, 1, 2, 0);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (4, 'Cheque de Terceiro', 1, 'T');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, valor, data_emissao, data_vencimento)
SELECT g, 'NF-' || g, 1, 1, 1, 1, 100, DATE '2024-05-01', DATE '2024-06-03' FROM generate_series(1, 500) g;
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_banco,
                                  numero_cheque, valor, data_vencimento)
SELECT g, 1, 1, 1, 1, lpad(g::text, 6, '0'), 1000, DATE '2024-06-20' FROM generate_series(1, 50) g;
ANALYZE;
)SQL";

// Runs before the first pass too, when the seed has left nothing to undo. The text is cut at
// semicolons, so no statement here may hold one inside a literal.
const char kDesfaz[] = R"SQL(
DELETE FROM korva_fin.transacao_liquidacao_cheque_pre;
DELETE FROM korva_fin.transacao_tipo_baixa_cheque;
DELETE FROM korva_fin.transacao_liquidacao_cheque;
DELETE FROM korva_fin.transacao_pagar_efetuada;
DELETE FROM korva_fin.pagamento_fatura;
DELETE FROM korva_fin.transacao_titulo_pagar;
UPDATE korva_fin.titulo_pagar SET valor_pago = NULL, data_baixa = NULL, usuario_baixa = NULL;
UPDATE korva_fin.cheque_pre SET valor_baixado = NULL, data_baixa = NULL, codigo_tipo_baixa = NULL;
)SQL";

PagamentoComCheques Pagamento()
{
    PagamentoComCheques p;
    p.idTransacaoPagamento = 900;
    p.empresa = p.empresaLocal = 1;
    p.codigoTipoBaixa = 4;
    p.dataBase = QDate(2024, 6, 3);
    p.totalValor = Decimal(kTitulos * 100);
    for (int c = 1; c <= kCheques; ++c)
        p.cheques.push_back(c);
    for (int i = 1; i <= kTitulos; ++i) {
        TituloPagoComCheques t;
        t.titulo.idTransacaoTituloPagar = 10000 + i;
        t.titulo.sequencialTituloPagar = i;
        t.titulo.numeroTitulo = QStringLiteral("NF-%1").arg(i);
        t.titulo.codigoTipoBaixa = 4;
        t.titulo.valorBruto = t.titulo.valorLiquido = t.titulo.valorAberto = t.titulo.valorBruto2 = Decimal(100);
        t.data = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
        p.titulos.push_back(t);
    }
    return p;
}

void BM_ChequesRecebidos500(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_baixa_cheques_recebidos", kDados);
    const PagamentoComCheques p = Pagamento();
    for (auto _ : state) {
        state.PauseTiming();
        // The piece after the last semicolon is a line break, which SkipEmptyParts keeps; the
        // trimmed test stops it from being sent as a statement.
        for (const QString& comando : QString::fromLatin1(kDesfaz).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty())
                korva::sql::Executa(comando);
        state.ResumeTiming();
        LiquidaComChequesRecebidos(p);
    }
    // Nothing is reset after the last pass, so this counts what that pass wrote off: 500 when
    // every title was settled.
    state.counters["titulos_baixados"] =
        korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE data_baixa IS NOT NULL")).toDouble();
}

BENCHMARK(BM_ChequesRecebidos500)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
