// The write-off dialog over 500 titles: leaving the account field with an
// account in another currency recomputes every title (charges of its own
// open-title row), stores the 500 rows, records their currencies and reads
// them back. Runs like bench_pagamento_titulos (see there).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DateEdit.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBEdit.h"

#include <QLabel>
#include <memory>

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>

#include <string>

namespace {

// Measures what leaving the account field costs when the account's currency changes. Sessao loads
// the seed and sets the working moment, Janela builds the payment window once with its filters,
// and the benchmark then searches, marks all titles and starts the payment before it creates the
// write-off dialog on top of that window. These steps depend on one another and run once, outside
// the loop. In the loop the account switches between the two seeded ones, and the exit handler of
// the field does the measured work.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, moeda_nacional, moeda_estrangeira1, obrigatorio_aceite_pagamento) VALUES (1, 1, 2, 0);
INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Frigorífico Serra Azul Ltda', 1);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) VALUES
    (11, 1, '3601', 'Juros e multas pagos', 1), (12, 1, '3602', 'Despesas bancárias', 1),
    (13, 1, '3603', 'Descontos obtidos', 1), (14, 1, '3604', 'Abatimentos obtidos', 1);
INSERT INTO korva_fin.parametros (codigo_empresa, pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2,
                                  pag_acrescimo1_multa, pag_acrescimo1_mora, pag_acrescimo2_outros,
                                  pag_desconto1_desconto_ate, pag_desconto2_abatimento, permite_pagamento_antecipado)
VALUES (1, 11, 12, 13, 14, 1, 1, 1, 1, 1, 1);
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'Banco', 1, 'B');
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2026-12-01', 5.0);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES
    (10, 1, 1, '12345', 'Conta Movimento', 'S', 1), (11, 1, 1, '77777', 'Conta Dólar', 'S', 2);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, situacao)
    SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0'), 'A' FROM generate_series(1, 50) g;
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'POSTGRES');
INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, multa, mora_diaria, valor_juros, despesas, taxa_boleto,
     abatimento, desconto, tipo_desconto, data_desconto, data_emissao, data_vencimento, data_vencimento_original,
     origem, situacao_aprovacao)
SELECT g, g::text, 1, 1, 1 + g % 50, 1, 1, 1000 + g, 20, 1, 2, 5, 2.5, 3, 4, 'V', DATE '2027-01-15',
       DATE '2026-11-01', DATE '2026-12-01' + (g % 60), DATE '2026-12-01' + (g % 60), 'D', 'A'
  FROM generate_series(1, 500) g;
ANALYZE;
)SQL";

// The last argument of set_config is false, so korva.agora holds for the whole database session
// and not just for the current transaction. It names the same day as the window's DateEdit3, so
// results do not depend on the day the benchmark is run.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_dialogo_baixa", std::string(kDados) + ";\n" +
                                                                     "SELECT set_config('korva.agora', '2026-12-31 10:00:00', false)");
}

TF_Pagamento_Titulo_Novo& Janela()
{
    Sessao();
    static TF_Pagamento_Titulo_Novo* janela = [] {
        auto* j = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        // The global is set before Show, so code that reaches the window through it while it is
        // being shown finds this one.
        F_Pagamento_Titulo_Novo = j;
        j->Show();
        j->ComboBox1->setCurrentIndex(korva::pagamento::CriterioPeriodo);
        // The change handler is called by hand once the index is set, and before the dates are
        // filled in for the chosen criterion.
        j->ComboBox1Change();
        j->DateEdit1->SetDate(QDate(2026, 12, 1));
        // Due dates run from 2026-12-01 to 59 days later, 2027-01-29, so this period takes in all
        // 500 titles.
        j->DateEdit2->SetDate(QDate(2027, 1, 31));
        j->DateEdit3->SetDate(QDate(2026, 12, 31));
        j->Edit2->setText(QStringLiteral("1"));
        // Setting the text from code does not move the focus, so the exit handler is called
        // directly to have the value taken up.
        j->Edit2Exit();
        // An empty hook replaces the opening of the write-off dialog, so SpeedButton3Click
        // prepares the payment and returns; the benchmark creates the dialog itself further down.
        j->AbreDialogoBaixa = [](const EntregaBaixa&) {};
        return j;
    }();
    return *janela;
}

// The account changes between the two currencies, so every pass recomputes.
void BM_TrocaConta500(benchmark::State& state)
{
    TF_Pagamento_Titulo_Novo& janela = Janela();
    // The order matters: the search fills the list, the marking works on the listed titles, and
    // the start works on the marked ones.
    janela.b_executaClick();
    janela.SpB_MarcarTodosClick();
    janela.SpeedButton3Click();
    // The start resets the rows' text after its hook; the dialog works on them open.
    if (!janela.Q_Pagamento_Titulo.Active())
        janela.Q_Pagamento_Titulo.Open();
    // The dialog is built on the window and is destroyed when this function returns, before main's
    // callback deletes the window.
    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa> dialogo(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(janela, nullptr));
    dialogo->FormShow();
    // Flipped at the top of the loop, so the four passes use 77777, 12345, 77777 and 12345. The
    // first is in currency 2 and the second in currency 1; repeating one account would leave the
    // currency as it was.
    bool dolar = false;
    for (auto _ : state) {
        dolar = !dolar;
        const QString conta = dolar ? QStringLiteral("77777") : QStringLiteral("12345");
        // The number goes into both the dataset field and the edit box before the exit handler is
        // called, so the two agree whichever one is read.
        janela.Q_TransacaoPag.FieldByName(QStringLiteral("NUMERO_CONTA"))->SetAsString(conta);
        dialogo->dbNumeroConta->setText(conta);
        dialogo->dbNumeroContaExit(nullptr);
    }
    state.counters["titulos"] = janela.Q_Pagamento_Titulo.RecordCount();
}

BENCHMARK(BM_TrocaConta500)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv)
{
    // The window is held by a plain static pointer, so it has to be deleted here. The pointer is
    // not cleared, and Janela must not be called after this.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Janela(); });
}
