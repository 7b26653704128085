// "&OK" of the write-off dialog over 500 titles paid from the bank: the
// checks of every title, then header, 500 title rows and the liquidation
// (one movement, 500 payments) in one transaction. Figure in the note.
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/ConfirmacaoBaixa.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korva::pagamento;
using platform::Decimal;

// Times one confirmation of a 500-title write-off through ConfirmacaoBaixa. Before each pass, with
// the clock paused, kDesfaz puts the tables back to their starting state, Dados builds a new
// request and the scripted dialog service receives its answer; then Confirma runs alone under the
// clock. The title keys, amounts and transaction key 900 are written out separately in the SQL and
// in Dados, and have to stay equal.
constexpr int kTitulos = 500;

const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento) VALUES (1, 1, 2, 0);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'Banco', 1, 'B');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, valor, data_emissao, data_vencimento)
SELECT g, 'NF-' || g, 1, 1, 1, 1, 100 + g % 50, DATE '2024-05-01', DATE '2024-06-03' FROM generate_series(1, 500) g;
ANALYZE;
)SQL";

// Besides clearing the last pass, this script inserts transaction 900, which the seed does not
// create, so it has to run before the first confirmation as well. The insert comes after the
// delete on the same table, or the second pass would meet the row of the first.
const char kDesfaz[] = R"SQL(
DELETE FROM korva_fin.transacao_pagar_efetuada;
DELETE FROM korva_fin.pagamento_titulo;
DELETE FROM korva_fin.movimento_bancario;
DELETE FROM korva_fin.transacao_titulo_pagar;
DELETE FROM korva_fin.transacao_pagamento;
UPDATE korva_fin.titulo_pagar SET valor_pago = NULL, data_baixa = NULL, usuario_baixa = NULL;
INSERT INTO korva_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, codigo_empresa_local, data,
                                           codigo_tipo_baixa) VALUES (900, 1, 1, '2024-06-03', 1);
)SQL";

DadosConfirmacaoBaixa Dados()
{
    DadosConfirmacaoBaixa d;
    d.tipoBaixa = QStringLiteral("B");
    auto& c = d.cabecalho;
    c.idTransacaoPagamento = 900;
    c.codigoEmpresa = c.codigoEmpresaLocal = 1;
    c.sequencialContaCorrente = 7;
    c.numeroConta = QStringLiteral("700");
    c.dataBaixa = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
    c.codigoHistoricoBancario = 1;
    c.textoHistorico = QStringLiteral("PAGAMENTO");
    c.codigoEspecieMovimento = QStringLiteral("1");
    c.documento = QStringLiteral("LOTE-1");
    Decimal total;
    for (int i = 1; i <= kTitulos; ++i) {
        TituloConfirmacao t;
        t.idTransacaoTituloPagar = 10000 + i;
        t.sequencialTituloPagar = i;
        t.numeroTitulo = QString::number(i);
        t.codigoIndice = 1;
        t.codigoEmpresa = t.codigoEmpresaLocal = 1;
        t.codigoTipoBaixa = 1;
        // Same formula as the seed, so the request and the stored title agree: title 7 is 107 and
        // title 50 is 100.
        t.valorBruto = t.valorLiquido = t.valorAberto = t.valorBruto2 = Decimal(100 + i % 50);
        t.acrescimo1 = t.acrescimo2 = t.desconto1 = t.desconto2 = Decimal(0);
        total += t.valorLiquido;
        d.titulos.push_back(t);
    }
    // The two labels carry the sum of the net values as text with a decimal comma. The 500 titles
    // add up to 50,000 plus ten rounds of 0 to 49, that is 62,250.
    d.label9 = d.lblLiquidoValor = total.ToString().replace(QLatin1Char('.'), QLatin1Char(','));
    d.dataBase = QDate(2024, 6, 3);
    d.indiceContaDefault = 1;
    d.empresaQLocal = 1;
    return d;
}

void BM_Confirmacao500(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_confirmacao_baixa", kDados);
    platform::ui::ScriptedDialogService dialogos;
    // Declared after the service it refers to, so it is destroyed first and the scope never
    // outlives the service.
    platform::ui::DialogServiceScope escopo(dialogos);
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& comando : QString::fromLatin1(kDesfaz).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty())
                korva::sql::Executa(comando);
        // Confirma receives a modifiable object, so a new one per pass keeps any change made to it
        // from reaching the next.
        auto d = Dados();
        // The answer is given again for each pass, before the clock starts, so a confirmation
        // question finds a Yes without a person at the screen.
        dialogos.Answer(platform::ui::mrYes);
        state.ResumeTiming();
        const auto r = ConfirmacaoBaixa().Confirma(d);
        if (!r.sucesso)
            state.SkipWithError("a confirmação não liquidou");
    }
    // Read after the loop, with no reset in between, so it shows the payments left by the last
    // pass.
    state.counters["pagamentos"] = korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.pagamento_titulo")).toDouble();
}

BENCHMARK(BM_Confirmacao500)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv); }
