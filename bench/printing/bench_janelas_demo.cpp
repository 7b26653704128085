// The windows of the document printing and the integrations as korva-host
// opens them on the demo rows (every db/demo file loaded into the scratch
// database, as `korva-db --demo` loads them): each one is created, reads its
// rows, is shown and closed at once. Goal: under 1 s each.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/integrations/notificacoes/NotificacaoBoleto.h"
#include "src/integrations/trips/U_IntegracaoMonitoramentoViagens.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/U_Rel_DivergenciaHomologacao.h"
#include "src/printing/U_eDocImpressaoDocumentos.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/U_LayoutNotaFiscal.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

using platform::ui::CreateForm;
using platform::ui::Form;
using platform::ui::mrCancel;
using platform::ui::mrOk;
using platform::ui::mrYes;

platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService dialogos;
    return dialogos;
}

// Every demo file in name order, as one text.
std::string DadosDemo()
{
    QDir pasta(QStringLiteral(KORVA_DEMO_DIR));
    std::string texto;
    for (const QString& nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(pasta.filePath(nome));
        arquivo.open(QIODevice::ReadOnly);
        texto += arquivo.readAll().toStdString() + "\n;\n";
    }
    // The benchmark's user sees the supervisor's document models.
    return texto + "INSERT INTO korva.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, current_user) "
                   "ON CONFLICT DO NOTHING;\nANALYZE;";
}

void Sessao() { korva::bench::SessaoBiblioteca("bench_janelas_demo", DadosDemo()); }

// A modal window shown and closed at once.
void FechaJanela() { Dialogos().AnswerModal([](Form&) { return mrCancel; }); }

// "Duplicatas das notas de saída (e-Doc)", invoice 5121 (six titles): the duplicate report in the preview.
void BM_DuplicatasNotaSaida(benchmark::State& state)
{
    Sessao();
    korva::LimpaClausulaIn(korva::impressao::kListaNotasDuplicata);
    korva::InsereClausulaIn(korva::impressao::kListaNotasDuplicata, 95121);
    bool mostrou = false;
    for (auto _ : state) {
        FechaJanela();
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        mostrou = f->VisualizaDuplicatas();
    }
    if (!mostrou)
        state.SkipWithError("no duplicate was shown");
}
BENCHMARK(BM_DuplicatasNotaSaida)->Unit(benchmark::kMillisecond);

// "Boleto de título a receber por e-mail", title 7001: its e-mail notification recorded with the stored boleto.
void BM_BoletoTituloPorEmail(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        if (!f->GerarNotificacaoEnvioBoleto(7001, true))
            state.SkipWithError("the notification was not recorded");
    }
}
BENCHMARK(BM_BoletoTituloPorEmail)->Unit(benchmark::kMillisecond);

// "Notificação (título a receber)", title 7001: the window for its customer with the boleto attached.
void BM_NotificacaoTitulo(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        Dialogos().Answer(mrYes);
        FechaJanela();
        korva::integracoes::notificacao::NotificaBoletoTitulo(7001);
    }
}
BENCHMARK(BM_NotificacaoTitulo)->Unit(benchmark::kMillisecond);

// "Impressão de Documentos" of the e-document window's CT-e page, CT-e 739001:
// contract, declaration, freight letter and fuel supply listed.
void BM_ImpressaoDocumentosViagem(benchmark::State& state)
{
    Sessao();
    korva::LimpaClausulaIn(16);
    korva::InsereClausulaIn(16, 739001);
    int tipos = 0;
    for (auto _ : state) {
        FechaJanela();
        std::unique_ptr<TF_eDocImpressaoDocumentos> f(CreateForm<TF_eDocImpressaoDocumentos>(nullptr));
        f->ShowModal();
        tipos = 0;
        for (const QCheckBox* caixa : {f->chkContrato, f->chkDeclaracao, f->chkCartaFrete, f->chkAbastecimento})
            tipos += caixa->isEnabled() ? 1 : 0;
    }
    state.counters["tipos"] = tipos;
}
BENCHMARK(BM_ImpressaoDocumentosViagem)->Unit(benchmark::kMillisecond);

// "Layouts de Nota Fiscal (Gerador de Relatórios)": the layout list.
void BM_LayoutsNotaFiscal(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        FechaJanela();
        std::unique_ptr<TF_LayoutNotaFiscal> f(CreateForm<TF_LayoutNotaFiscal>(nullptr));
        f->ShowModal();
    }
}
BENCHMARK(BM_LayoutsNotaFiscal)->Unit(benchmark::kMillisecond);

// "Nota Fiscal em formulário pré-impresso", invoice 8805 (number 310): the
// number confirmed, the invoice laid out on its category's layout and printed to a file.
void BM_NotaPreImpressa(benchmark::State& state)
{
    Sessao();
    QTemporaryDir pasta;
    for (auto _ : state) {
        Dialogos().AnswerModal([](Form&) { return mrOk; });
        TF_eDocValidaNumeroNota confirma;
        confirma.v_numero_nota = 310;
        if (confirma.ShowModal() != mrOk)
            state.SkipWithError("not confirmed");
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("nota.pdf")));
        korva::impressao::ImprimeNotaEmLayout(8805, impressora);
    }
}
BENCHMARK(BM_NotaPreImpressa)->Unit(benchmark::kMillisecond);

// "Boleto do título a receber", title 116015 of the homologated account whose
// configuration changed: the refusal, then the divergence report in the preview.
void BM_DivergenciaHomologacao(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        korva::LimpaClausulaIn(korva::impressao::kListaTitulosBoleto);
        korva::InsereClausulaIn(korva::impressao::kListaTitulosBoleto, 116015);
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        f->Imprimir = 0;
        try {
            f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), false, false,
                           false);
        } catch (const std::exception&) {
        }
        if (!f->VDivergenciaHomologacao)
            state.SkipWithError("the account did not diverge");
        FechaJanela();
        std::unique_ptr<TF_Rel_DivergenciaHomologacao> relatorio(CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
        relatorio->Pr_ImprimeDivergenciaHomologacao();
    }
}
BENCHMARK(BM_DivergenciaHomologacao)->Unit(benchmark::kMillisecond);

// The trip-monitoring window of the e-document window's romaneio 7351 (route planner).
void BM_MonitoramentoViagem(benchmark::State& state)
{
    Sessao();
    for (auto _ : state) {
        FechaJanela();
        auto janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        janela->vCodigoEmpresa = 7351;
        janela->vSequencialRomaneio = 7351;
        janela->ShowModal();
    }
}
BENCHMARK(BM_MonitoramentoViagem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos()); }
