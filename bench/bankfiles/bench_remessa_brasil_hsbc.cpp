// The CNAB 240 remittances of banks 001 and 399 on 10,000 items each (three
// in four credited to an account, one in four a boleto): writing the file and
// checking it again. Works in a scratch database cloned from the test
// template (KORVA_TEMPLATE_DB, else the newest korva_template_*) on the
// cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER.
#include "bench/support/BenchDatabase.h"
#include "platform/core/Clock.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBrasil.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoHSBC.h"
#include "tests/bankfiles/remessa/JanelasDeTeste.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

// Items per payment. The two payments share one numbering of titles, so 2 * kItens = 20,000 titles
// are inserted.
constexpr int kItens = 10000;

// The process id keeps runs going on at the same time in separate databases. The name is built
// once, so the database that main drops is the one CriaBanco created.
const std::string& ScratchName()
{
    static const std::string name = "bench_remessa_bb_hsbc_" + std::to_string(getpid());
    return name;
}

// Payment 9001 of bank 001 and 9002 of bank 399, kItens items each.
void CriaBanco(const QString& pasta)
{
    korva::bench::CreateFromTemplate(ScratchName());

    PGconn* c = Connect(ScratchName());
    const std::string n = std::to_string(kItens);
    Run(c, "INSERT INTO korva.config_korva (id) VALUES (1)");
    Run(c, "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cnpj, uf, tipo_pessoa, endereco, cidade, cep)"
           " VALUES (1, 'Frigorífico Serra Azul Ltda', '11.222.333/0001-81', 'MT', 'J', 'Rodovia BR-163', 'Cuiabá',"
           " '78000-123')");
    Run(c, "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (1, 'Banco do Brasil', 'CNAB 240'),"
           " (399, 'HSBC Bank Brasil', 'CNAB 240')");
    Run(c, "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)"
           " VALUES (1, 1, '3001', '5'), (2, 399, '0412', '0')");
    Run(c, "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
           " numero_conta, digito_conta, codigo_convenio_pagfor) VALUES (10, 1, 1, '123456', '7', '12345'),"
           " (20, 2, 1, '654321', '89', NULL)");
    Run(c, "INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,"
           " sequencial_paga_eletronico, identificacao_empresa) VALUES (10, '" + pasta.toStdString() + "/', 0, NULL),"
           " (20, '" + pasta.toStdString() + "/', 0, '4321')");
    // Titles choose their supplier with 1 + g % 500, so these 500 codes must cover 1 to 500: title
    // 499 gets supplier 500 and title 500 gets supplier 1.
    Run(c, "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, endereco, bairro,"
           " cidade, cep, uf) SELECT g, 'Fornecedor Agropecuário ' || g, '45.997.418/0001-53', 'J',"
           " 'Avenida das Torres', 'Centro', 'Várzea Grande', '78110-000', 'MT' FROM generate_series(1, 500) g");
    Run(c, "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento,"
           " numero_pagamento, sequencial_conta_corrente, situacao, tipo) VALUES"
           " (9001, 1, DATE '2026-03-20', 1, 10, 'A', 'E'), (9002, 1, DATE '2026-03-20', 2, 20, 'A', 'E')");
    // Dividing by 100.0 keeps the cents that integer division would drop: title 250 is worth
    // 102.50. The modality rows use the same formula, so both amounts agree.
    Run(c, "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
           " numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor_titulo)"
           " SELECT g, 1, 1 + g % 500, g::text, DATE '2026-03-01', DATE '2026-03-20', DATE '2026-03-20',"
           " 100 + g / 100.0 FROM generate_series(1, 2 * " + n + ") g");
    // Odd titles go to bank 001, even ones to bank 399; every fourth is a boleto.
    Run(c, "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
           " modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
           " digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, codigo_compensacao,"
           " campo_livre, digito_codigo_barra, fator_vencimento, valor_documento, razao_social_favorecido,"
           " tipo_pessoa_favorecido, cnpj_cpf_favorecido)"
           " SELECT g, g, 100 + g / 100.0, CASE WHEN g % 8 < 2 THEN '31' ELSE '01' END,"
           " CASE WHEN g % 8 < 2 AND g % 2 = 1 THEN '98' ELSE '20' END, CASE WHEN g % 2 = 1 THEN 1 ELSE 399 END,"
           " '237', '4410', '2', (900000 + g)::text, '3', '018', '1091234567812345678901230', '7', '1124',"
           " 100 + g / 100.0, 'Favorecido ' || g, 'J', '45.997.418/0001-53' FROM generate_series(1, 2 * " + n + ") g");
    // The expression 9001 + (1 - g % 2) sends title 7 to payment 9001 and title 8 to 9002, in step
    // with the bank chosen in the modality rows. There g % 8 < 2 picks the boletos: title 8 for
    // bank 399, title 9 for bank 001, hence one in four within each payment.
    Run(c, "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,"
           " sequencial_titulo_pagar, id_titulo_pagar_modalidade) SELECT g, 9001 + (1 - g % 2), g, g"
           " FROM generate_series(1, 2 * " + n + ") g");
    // Freshly loaded tables have no planner statistics yet. Gathering them here keeps query plans
    // from resting on default guesses, or changing when autovacuum happens to run.
    Run(c, "ANALYZE");
    PQfinish(c);
}

// Member order matters: the dialog scope and the window take references to members declared above
// them, and destruction runs in reverse.
struct Ambiente {
    QTemporaryDir pasta;
    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::ScriptedDialogService dialogos;
    platform::ui::DialogServiceScope escopo{dialogos};
    JanelaEnvioDeTeste janela{banco};
    SenhaDeTeste senha;

    Ambiente()
    {
        // The folder's path is stored in the account parameters, and the database must exist
        // before it can be opened, so this comes first.
        CriaBanco(pasta.path());
        banco.SetConnInfo(QString::fromStdString(ServerConnInfo() + " dbname='" + ScratchName() + "'"));
        banco.Open();
        // A fixed time, two days before the payment date, keeps the run from depending on the day
        // it is started.
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 18), QTime(10, 20, 30)));
    }
};

// Built on the first call, which comes from a benchmark and so after main has created the
// QApplication. A global object would be built before main. Both benchmarks share this one
// environment.
Ambiente& Amb()
{
    static Ambiente ambiente;
    return ambiente;
}

// The library may call this several times with growing iteration counts, so everything above the
// loop must be repeatable. Only GravaArquivo is timed.
template <class Leiaute>
void GravaEVerifica(benchmark::State& state, double pagamento)
{
    auto& a = Amb();
    a.dialogos.ClearShown();
    a.janela.Abre(pagamento);
    Leiaute leiaute;
    korva::remessa::ExecucaoRemessa execucao(a.janela, a.senha, EstadoRemessa());
    execucao.ReabreItens();
    // The expected total comes from the query's VALOR_TOTAL field, not from a file generated
    // beforehand, and is set before the first file is written.
    a.senha.SetValorTotalPagamento(
        a.janela.Q_Arquivo().FieldByName(QStringLiteral("VALOR_TOTAL"))->AsDecimal().ToDouble());
    const QString caminho = a.pasta.path() + QStringLiteral("/PG180300.REM");
    for (auto _ : state) {
        execucao.GravaArquivo(leiaute, caminho);
        // The run writes under a temporary name that only a sent payment publishes.
        state.PauseTiming();
        EstadoRemessa().ArquivoRemessa.Descarta();
        state.ResumeTiming();
    }
    // Clearing the dialogs before the loop keeps a message from the other benchmark from failing
    // this one. Here any text left, or a nonzero error, marks the result as failed.
    if (EstadoRemessa().ErroRemessa != 0 || !a.dialogos.Texts().isEmpty())
        state.SkipWithError("the file did not pass its check");
    state.counters["itens"] = kItens;
}

// The layout must fit the payment's account: 9001 is paid from account 10 at bank 1, and 9002 from
// account 20 at bank 399.
void BM_BancoDoBrasil(benchmark::State& state) { GravaEVerifica<korva::remessa::LeiauteBancoDoBrasil>(state, 9001); }
void BM_HSBC(benchmark::State& state) { GravaEVerifica<korva::remessa::LeiauteHSBC>(state, 9002); }

BENCHMARK(BM_BancoDoBrasil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HSBC)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the QApplication is built, so this must come before it. The final
    // 0 leaves a value already set by the caller in place.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Amb().banco.Close();
    // PostgreSQL refuses to drop the database a session is connected to, so the drop goes through
    // another one. FORCE ends sessions still open on the scratch database.
    PGconn* admin = Connect("postgres");
    Run(admin, "DROP DATABASE IF EXISTS " + ScratchName() + " WITH (FORCE)");
    PQfinish(admin);
    return 0;
}
