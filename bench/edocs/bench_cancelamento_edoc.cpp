// The cancellation dialog opened on 50 selected NF-e of a load, all with
// reader-shipped items (the per-document grid in use): created, shown (the
// rows cleared and counted, the company's reception settings read, the
// panels set) and left at once.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/edocs/U_eDocCancelamento.h"

#include <benchmark/benchmark.h>

namespace {

platform::ui::ScriptedDialogService& Dialogos()
{
    static platform::ui::ScriptedDialogService dialogos;
    return dialogos;
}

void BM_AbreCancelamento50Notas(benchmark::State& state)
{
    korva::bench::SessaoBiblioteca("bench_cancelamento_edoc", R"SQL(
INSERT INTO korva.config_korva (id, codigo_pais_empresa) VALUES (1, 1058);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, exige_recepcao_cancelamento) VALUES (1, 1, 1);
)SQL");
    platform::db::MemTable notas;
    for (const char* campo : {"NUMERO_DOCUMENTO", "QTD_ITENS_LEITOR", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_NOTA",
                              "CODIGO_EMPRESA", "ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO",
                              "FINALIZADA_TRANFERENCIA_PEDIDO", "BOTAO_TRANFERENCIA_PEDIDO"})
        notas.AddField(QString::fromUtf8(campo), platform::db::FieldType::LargeInt);
    notas.CreateDataSet();
    for (int i = 1; i <= 50; ++i) {
        notas.Append();
        notas.FieldByName("NUMERO_DOCUMENTO")->SetValue(1000 + i);
        notas.FieldByName("QTD_ITENS_LEITOR")->SetValue(1);
        notas.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(2000 + i);
        notas.FieldByName("SEQUENCIAL_NOTA")->SetValue(3000 + i);
        notas.FieldByName("CODIGO_EMPRESA")->SetValue(1);
        for (const char* zero : {"ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO", "FINALIZADA_TRANFERENCIA_PEDIDO",
                                 "BOTAO_TRANFERENCIA_PEDIDO"})
            notas.FieldByName(zero)->SetValue(0);
        notas.Post();
    }
    for (auto _ : state) {
        Dialogos().AnswerModal([](platform::ui::Form&) { return platform::ui::mrCancel; });
        auto* janela = platform::ui::CreateForm<TF_eDocCancelamento>(nullptr);
        janela->Prepara(notas, true, true);
        benchmark::DoNotOptimize(janela->ShowModal());
        delete janela;
    }
}
BENCHMARK(BM_AbreCancelamento50Notas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
