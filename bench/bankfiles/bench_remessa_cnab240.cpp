// A remittance of 10,000 title items in the generic CNAB 240 layout (payment
// 9001, credits), in the Bradesco CNAB 240 and PagFor layouts (the same
// payment from an account at bank 237) and in the Itaú SISPAG layout (payment
// 9002: credits, PIX, boletos, GPS and utility bills alike), and payment 9001
// again in the layouts of banks 033, 356, 409, 422 and 745: writing the file
// and checking it again, and the whole run of the generic and Itaú layouts
// (item checks, file, check, closing updates). Works in a scratch database
// cloned from the test template (KORVA_TEMPLATE_DB, else the newest
// korva_template_*) on the cluster named by KORVA_PGHOST, KORVA_PGPORT and
// KORVA_PGUSER.
#include "bench/support/BenchDatabase.h"
#include "platform/core/Clock.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/bankfiles/remessa/EstadoRemessa.h"
#include "src/bankfiles/remessa/ExecucaoRemessa.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradesco.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCitiBank.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoReal.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSafra.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoSantander.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoUnibanco.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoCNAB240.h"
#include "src/bankfiles/remessa/U_GeraPagamentoEletronicoItau.h"
#include "tests/bankfiles/remessa/JanelasDeTeste.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::Env;
using korva::bench::Run;
using korva::bench::ServerConnInfo;

// Items in each payment, and the basis of the record counts checked after writing.
constexpr int kItens = 10000;

const std::string& ScratchName()
{
    // The process id separates runs going on at the same time, and the static keeps the name the
    // same from creation to the drop in main.
    static const std::string name = "bench_remessa_" + std::to_string(getpid());
    return name;
}

// Loads two payments over the same titles: 9001 from account 10 through agency 1, and 9002 from
// account 30 through agency 2. Rows are tied together by these fixed numbers, so a changed id must
// be changed in each insert that uses it.
void CriaBanco(const QString& pasta)
{
    PGconn* admin = Connect("postgres");
    // Without the variable, the highest oid stands for the newest template. The underscores are
    // escaped because LIKE would otherwise take each one as any character.
    std::string modelo = Env("KORVA_TEMPLATE_DB", "");
    if (modelo.empty())
        modelo = Run(admin, "SELECT datname FROM pg_database WHERE datname LIKE 'korva\\_template\\_%'"
                            " AND datname NOT LIKE '%.tmp' ORDER BY oid DESC LIMIT 1");
    Run(admin, "CREATE DATABASE " + ScratchName() + " TEMPLATE \"" + modelo + "\"");
    // Settings made with ALTER DATABASE are not copied from a template, and they reach only
    // sessions opened afterwards. That is why both are applied here, before the first connection
    // to the scratch database.
    Run(admin, "ALTER DATABASE " + ScratchName() + " SET search_path = \"$user\", public, oracle");
    Run(admin, "ALTER DATABASE " + ScratchName() + " SET datestyle = 'ISO, DMY'");
    PQfinish(admin);

    PGconn* c = Connect(ScratchName());
    Run(c, "INSERT INTO korva.config_korva (id) VALUES (1)");
    Run(c, "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cnpj, uf, tipo_pessoa, endereco, cidade, cep)"
           " VALUES (1, 'Frigorífico Serra Azul Ltda', '11.222.333/0001-81', 'MT', 'J', 'Rodovia BR-163', 'Cuiabá',"
           " '78000-123')");
    // The layouts given here are only starting values: Reinicia rewrites the one of the bank it is
    // about to use. Bank 237 needs that, since it is measured under two layouts.
    Run(c, "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, versao_leiaute_arquivo_pagfor,"
           " densidade_gravacao_pagfor) VALUES (756, 'Banco Cooperativo do Brasil', 'CNAB 240', '089', '01600'),"
           " (237, 'Banco Bradesco', 'CNAB 240', '089', '01600'), (33, 'Banco Santander', 'CNAB 240', NULL, NULL),"
           " (356, 'Banco Real', 'CNAB 240', NULL, NULL), (409, 'Unibanco', 'CNAB 320', NULL, NULL),"
           " (422, 'Banco Safra', 'CNAB 400', NULL, NULL), (745, 'Citibank', 'CITIBANK', NULL, NULL)");
    // Agency 1 starts at bank 756, and Reinicia moves it from bank to bank. This lets the one
    // payment 9001 serve every layout except Itaú's.
    Run(c, "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)"
           " VALUES (1, 756, '3001', '5')");
    Run(c, "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
           " numero_conta, digito_conta, codigo_convenio_pagfor) VALUES (10, 1, 1, '123456', '7', '12345')");
    Run(c, "INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,"
           " sequencial_paga_eletronico) VALUES (10, '" + pasta.toStdString() + "/', 0)");
    Run(c, "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, endereco, bairro,"
           " cidade, cep, uf) SELECT g, 'Fornecedor Agropecuário ' || g, '45.997.418/0001-53', 'J', 'Avenida das Torres',"
           " 'Centro', 'Várzea Grande', '78110-000', 'MT' FROM generate_series(1, 500) g");
    Run(c, "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento,"
           " numero_pagamento, sequencial_conta_corrente, situacao, tipo) VALUES (9001, 1, DATE '2026-03-20', 1, 10,"
           " 'A', 'E')");
    const std::string n = std::to_string(kItens);
    // Title g is worth 100 + g / 100.0, so title 250 is worth 102.50 and all 10,000 add up to
    // 1,500,050.00. The decimal divisor keeps the cents.
    Run(c, "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
           " numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor_titulo)"
           " SELECT g, 1, 1 + g % 500, g::text, DATE '2026-03-01', DATE '2026-03-20', DATE '2026-03-20',"
           " 100 + g / 100.0 FROM generate_series(1, " + n + ") g");
    Run(c, "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
           " modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
           " digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento,"
           " razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido)"
           " SELECT g, g, 100 + g / 100.0, '01', '01', 756, '756', '4410', '2', (900000 + g)::text, '3', '01',"
           " 'Favorecido ' || g, 'J', '45.997.418/0001-53' FROM generate_series(1, " + n + ") g");
    // Item, title and modality share the number g here, so each title of payment 9001 is paid
    // exactly once.
    Run(c, "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,"
           " sequencial_titulo_pagar, id_titulo_pagar_modalidade) SELECT g, 9001, g, g FROM generate_series(1, " + n + ") g");
    // The same titles paid again from an account at Itaú, five modalities in turn.
    Run(c, "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, codigo_ispb)"
           " VALUES (341, 'Itaú Unibanco', 'CNAB 240', '60701190')");
    Run(c, "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (2, 341, '0912')");
    Run(c, "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
           " numero_conta, digito_conta) VALUES (30, 2, 1, '45678', '9')");
    Run(c, "INSERT INTO korva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa,"
           " sequencial_paga_eletronico) VALUES (30, '" + pasta.toStdString() + "/', 0)");
    Run(c, "INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento,"
           " numero_pagamento, sequencial_conta_corrente, situacao, tipo) VALUES (9002, 1, DATE '2026-03-20', 2, 30,"
           " 'A', 'E')");
    // Ids start above 100000 to stay clear of the first set, which holds while kItens is at most
    // 100000. SQL arrays count from 1, so 1 + g % 5 gives '01' for title 5, '45' for 6, '31' for
    // 7, '17' for 8 and '13' for 9, or 2,000 items of each. Every row fills the PIX, boleto, GPS
    // and bill columns alike, whichever its modality.
    Run(c, "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
           " modalidade_pagamento, finalidade_doc, codigo_banco, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
           " conta_corrente_fornecedor, digito_conta_fornecedor, razao_social_favorecido, tipo_pessoa_favorecido,"
           " cnpj_cpf_favorecido, tipo_chave, chave_pix, digito_codigo_barra, fator_vencimento, valor_documento,"
           " campo_livre, codigo_parametro_pag_inss, exercicio, id_contribuinte, nome_contribuinte,"
           " linha_digitavel_boleto)"
           " SELECT 100000 + g, g, 100 + g / 100.0, (ARRAY['01', '45', '31', '17', '13'])[1 + g % 5], '01', 341,"
           " '756', '4410', (900000 + g)::text, '3', 'Favorecido ' || g, 'J', '45.997.418/0001-53', '03',"
           " 'pix' || g || '@favorecido.com.br', '7', '1124', 100 + g / 100.0, '1091234567812345678901230', '2100',"
           " '032026', '11.222.333/0001-81', 'Contribuinte ' || g,"
           " '83650000001-1 87330048000-5 12345678901-2 26032026001-9' FROM generate_series(1, " + n + ") g");
    // The same offset is applied to the item and to its modality, while the title keeps its plain
    // number g. The titles are thus shared with payment 9001, but the modality rows are not.
    Run(c, "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,"
           " sequencial_titulo_pagar, id_titulo_pagar_modalidade)"
           " SELECT 100000 + g, 9002, g, 100000 + g FROM generate_series(1, " + n + ") g");
    // Gives the planner real row counts for the tables just filled, so that plans do not rest on
    // defaults or shift when autovacuum runs.
    Run(c, "ANALYZE");
    PQfinish(c);
}

// A payment written, its account's bank and that bank's layout (which the
// file check follows), and the detail records of each item.
struct Cenario {
    // Held as a double, the type also passed to the window's Abre. Reinicia puts it into SQL text
    // as well, where 9001 and 9002 print as plain digits.
    double pagamento;
    int banco;
    const char* leiaute;
    // Used only by the check after the loop in GravaEVerifica, as a multiplier of kItens.
    int registrosPorItem;
    // Records the layout counts besides the items' (Unibanco counts its
    // header and trailer, Citibank its trailer).
    int registrosAlemDosItens = 0;
};

// The last number or two set the expected count: 2 * 10,000 = 20,000 records here, 10,000 + 2 =
// 10,002 for kUnibanco and 10,000 + 1 = 10,001 for kCitiBank.
constexpr Cenario kGenerico{9001, 756, "CNAB 240", 2};
// This and the next scenario share payment and bank. Only the layout name differs, so the database
// has to be updated between them.
constexpr Cenario kBradescoCnab240{9001, 237, "CNAB 240", 2};
constexpr Cenario kBradescoPagFor{9001, 237, "CNAB 500", 1};
constexpr Cenario kItau{9002, 341, "CNAB 240", 2};
// The credits of payment 9001 from an account at each of these banks.
constexpr Cenario kSantander{9001, 33, "CNAB 240", 2};
constexpr Cenario kReal{9001, 356, "CNAB 240", 2};
constexpr Cenario kUnibanco{9001, 409, "CNAB 320", 1, 2};
constexpr Cenario kSafra{9001, 422, "CNAB 400", 1};
constexpr Cenario kCitiBank{9001, 745, "CITIBANK", 1, 1};

// One environment serves every benchmark. The scope and the window refer to members declared
// before them, so the order of declaration must be kept.
struct Ambiente {
    QTemporaryDir pasta;
    platform::db::Database banco{QStringLiteral("Data_Base")};
    platform::ui::ScriptedDialogService dialogos;
    platform::ui::DialogServiceScope escopo{dialogos};
    JanelaEnvioDeTeste janela{banco};
    SenhaDeTeste senha;

    Ambiente()
    {
        // Creates the database that Open connects to below, and stores the folder's path in it, so
        // it can run only once the folder exists.
        CriaBanco(pasta.path());
        banco.SetConnInfo(QString::fromStdString(ServerConnInfo() + " dbname='" + ScratchName() + "'"));
        banco.Open();
        // Pinned so that the result does not change with the day or hour of the run.
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 18), QTime(10, 20, 30)));
    }
    // Puts the shared environment into the state a scenario expects, whatever ran before, so
    // benchmarks can be filtered or reordered. The window is opened last, after the rows it
    // depends on have been updated.
    void Reinicia(const Cenario& cenario)
    {
        // Follows payment to account to agency, and moves only that agency: agency 1 for payment
        // 9001, agency 2 for 9002. For kItau this writes the bank 341 it already had.
        banco.Execute(QStringLiteral("UPDATE korva_fin.agencia a SET codigo_banco = %1"
                                     " FROM korva_fin.pagamento_eletronico p"
                                     " JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente"
                                     " WHERE p.sequencial_pagamento = %2 AND a.sequencial_agencia = c.sequencial_agencia")
                          .arg(cenario.banco)
                          .arg(cenario.pagamento));
        banco.Execute(QStringLiteral("UPDATE korva_fin.banco SET leiaute_pagfor = '%1' WHERE codigo_banco = %2")
                          .arg(QString::fromLatin1(cenario.leiaute))
                          .arg(cenario.banco));
        // A file left by an earlier run would stand in the way, since the run creates its file
        // only where none exists.
        for (const QString& nome : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(pasta.path() + u'/' + nome);
        // Has no WHERE on purpose of scope: both payments go back to situation 'A' with no file
        // name, undoing the closing updates of a whole run.
        banco.Execute(QStringLiteral("UPDATE korva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL"));
        dialogos.ClearShown();
        janela.Abre(cenario.pagamento);
    }
};

// Created on first use, from inside a benchmark, when the QApplication already exists. A global
// would be built before main starts.
Ambiente& Amb()
{
    static Ambiente ambiente;
    return ambiente;
}

using Gerador = void (*)(korva::host::TF_Enviar_Pagamento_Banco**, korva::host::TF_Enviar_Pagamento_Banco_Senha*);

// Times GravaArquivo alone, with resetting, opening the items and a first file left outside the
// loop. The library may call the function again with more iterations, and the reset makes each
// call start alike.
template <class Leiaute>
void GravaEVerifica(benchmark::State& state, const Cenario& cenario)
{
    auto& a = Amb();
    a.Reinicia(cenario);
    Leiaute leiaute;
    korva::remessa::ExecucaoRemessa execucao(a.janela, a.senha, EstadoRemessa());
    execucao.ReabreItens();
    const QString caminho = a.pasta.path() + QStringLiteral("/PG180300.REM");
    // A first file gives the total the check then expects.
    execucao.GravaArquivo(leiaute, caminho);
    // The files written in the loop are held to the total of the first one, so this must stand
    // between that file and the loop.
    a.senha.SetValorTotalPagamento(a.senha.ValorTotalGerado());
    for (auto _ : state) {
        // The run creates its file only where none exists.
        state.PauseTiming();
        // Discarding at the top of the loop also removes the first file written above. At the
        // bottom it would leave that one in the way of the first iteration.
        EstadoRemessa().ArquivoRemessa.Descarta();
        state.ResumeTiming();
        execucao.GravaArquivo(leiaute, caminho);
    }
    // A wrong record count fails the benchmark even when no error was raised, so a layout that
    // skipped items cannot pass for a fast one.
    if (EstadoRemessa().ErroRemessa != 0
        || EstadoRemessa().QuantidadeTitulosGerados
               != cenario.registrosPorItem * kItens + cenario.registrosAlemDosItens)
        state.SkipWithError("the file did not pass its check");
    state.counters["itens"] = kItens;
}

// Times a layout's whole run through its entry function. Since the run closes the payment, each
// iteration needs its own reset, which is kept out of the measured time.
void ExecucaoCompleta(benchmark::State& state, const Cenario& cenario, Gerador gera)
{
    auto& a = Amb();
    for (auto _ : state) {
        state.PauseTiming();
        a.Reinicia(cenario);
        state.ResumeTiming();
        // The entry function takes the address of a base-class pointer. The address of a pointer
        // to the derived test window would not convert, so a variable of the exact type is needed.
        korva::host::TF_Enviar_Pagamento_Banco* envio = &a.janela;
        gera(&envio, &a.senha);
    }
    // Reinicia clears the dialogs on every pass, so this judges the last iteration: exactly one
    // message, ending in " gerado !". The size is tested first because front() needs a non-empty
    // list.
    if (a.dialogos.Texts().size() != 1 || !a.dialogos.Texts().front().endsWith(QStringLiteral(" gerado !")))
        state.SkipWithError("the run did not send the payment");
    state.counters["itens"] = kItens;
}

// Registered functions take only the state, so wrappers like this one bind a layout to its
// scenario. The two must agree, because the layout writes the file while the scenario sets the
// bank and the expected count.
void BM_GravaEVerifica(benchmark::State& state)
{
    GravaEVerifica<korva::remessa::LeiauteCNAB240Generico>(state, kGenerico);
}

void BM_ExecucaoCompleta(benchmark::State& state) { ExecucaoCompleta(state, kGenerico, GeraPagamentoEletronicoCNAB240); }

void BM_GravaEVerificaBradescoCnab240(benchmark::State& state)
{
    GravaEVerifica<korva::remessa::LeiauteBradescoCNAB240>(state, kBradescoCnab240);
}

void BM_GravaEVerificaBradescoPagFor(benchmark::State& state)
{
    GravaEVerifica<korva::remessa::LeiauteBradescoPagFor>(state, kBradescoPagFor);
}

void BM_GravaEVerificaItau(benchmark::State& state) { GravaEVerifica<korva::remessa::LeiauteItau>(state, kItau); }

void BM_ExecucaoCompletaItau(benchmark::State& state) { ExecucaoCompleta(state, kItau, GeraPagamentoEletronicoItau); }

void BM_GravaEVerificaSantander(benchmark::State& state)
{
    GravaEVerifica<korva::remessa::LeiauteSantander>(state, kSantander);
}

void BM_GravaEVerificaReal(benchmark::State& state) { GravaEVerifica<korva::remessa::LeiauteReal>(state, kReal); }

// The scenario's extra 2 matters here: with the items alone, the check would expect 10,000 records
// instead of 10,002.
void BM_GravaEVerificaUnibanco(benchmark::State& state)
{
    GravaEVerifica<korva::remessa::LeiauteUnibanco>(state, kUnibanco);
}

void BM_GravaEVerificaSafra(benchmark::State& state) { GravaEVerifica<korva::remessa::LeiauteSafra>(state, kSafra); }

void BM_GravaEVerificaCitiBank(benchmark::State& state)
{
    GravaEVerifica<korva::remessa::LeiauteCitiBank>(state, kCitiBank);
}

BENCHMARK(BM_GravaEVerifica)->Unit(benchmark::kMillisecond);
// A fixed count of three stops the library from searching for an iteration count, which would
// repeat the costly untimed reset many times.
BENCHMARK(BM_ExecucaoCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GravaEVerificaBradescoCnab240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEVerificaBradescoPagFor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEVerificaItau)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecucaoCompletaItau)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GravaEVerificaSantander)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEVerificaReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEVerificaUnibanco)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEVerificaSafra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaEVerificaCitiBank)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform when built. The 0 keeps a value the
    // caller has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The program's own connection is closed before the drop. The drop then runs from the postgres
    // database, because a session cannot drop the one it is connected to, and FORCE ends any other
    // session left.
    Amb().banco.Close();
    PGconn* admin = Connect("postgres");
    Run(admin, "DROP DATABASE IF EXISTS " + ScratchName() + " WITH (FORCE)");
    PQfinish(admin);
    return 0;
}
