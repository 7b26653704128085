// The settlement run of 300 marked titles by bank: the kind ban, the
// parameters, 300 work rows with their defaults and the hand-over to the bank
// dialog (a double here). Runs against KORVA_BENCH_CONNINFO, or the cluster
// named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a scratch database
// cloned from KORVA_TEMPLATE_DB.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "src/receivables/BaixaRecebimento.h"

#include <benchmark/benchmark.h>

namespace {

// One company with receipt parameters (fine and interest into surcharge 1,
// early discount into deduction 1), a bank type and 300 open titles, half late.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional) VALUES (1, 1);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Churrascaria Fogo Alto Ltda');
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES (31, 1, '3.1'), (41, 1, '4.1');
INSERT INTO korva_fin.parametros (codigo_empresa, rec_acrescimo1, rec_desconto1, rec_acrescimo1_multa,
                                  rec_acrescimo1_mora, rec_desconto1_desconto_ate)
     VALUES (1, 31, 41, 1, 1, 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'Banco', 'B', 1);
INSERT INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_cliente,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, desconto, data_desconto, data_emissao,
     data_vencimento, origem, manual)
SELECT g, 'T' || g, 1, 1, 1, 1, 1, 100 + g, 2, 0.05, 5, DATE '2026-12-31', DATE '2026-11-01',
       DATE '2026-12-31' + CASE WHEN g % 2 = 0 THEN -10 ELSE 10 END, 'F', 0
  FROM generate_series(1, 300) g;
ANALYZE;
)SQL";

struct BancoDuplo : korva::recebimento::DialogosRecebimento {
    void Banco(const korva::recebimento::AberturaBanco& a) override { total = a.total; }
    QString total;
};

void BM_BaixaBanco300(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_baixa_banco", std::string(kDados) + ";\n" +
                                   std::string("SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)"));
    korva::recebimento::PedidoBaixa pedido;
    pedido.codigoTipoBaixa = 2;
    pedido.tipo = QStringLiteral("B");
    pedido.dataBase = QDate(2026, 12, 31);
    pedido.codigoEmpresaLocal = pedido.codigoEmpresaAtual = 1;
    pedido.atual = 1;
    for (qint64 t = 1; t <= 300; ++t)
        pedido.marcados.push_back(t);
    BancoDuplo banco;
    for (auto _ : state)
        korva::recebimento::BaixaRecebimento(banco).Executa(pedido);
    state.SetLabel(banco.total.toStdString());
}

BENCHMARK(BM_BaixaBanco300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, nullptr); }
