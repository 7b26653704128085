// Closing an incoming invoice of 300 items ("&Fechar Nota"): the checks in
// their order, the validation against the purchase orders and the physical
// reception of every material, the items written into the titles'
// observation, the counts and the final save of the header. Runs against
// KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST, KORVA_PGPORT
// and KORVA_PGUSER, in a scratch database cloned from KORVA_TEMPLATE_DB (the
// template ./tarquel.sh test builds).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/FechamentoNotaEntrada.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using korva::bench::Connect;
using korva::bench::CreateFromTemplate;
using korva::bench::Env;
using korva::bench::Run;

// Invoice 500 (number 500, series 1) with 300 materials, each ordered and
// received; every tenth is billed above the order's price (a warning), so
// the invoice ends in 'V' with 30 divergences.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 1, 1058);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
    imprime_nota_devolucao, utiliza_permissao_usuario, atualiza_estoque_entrada) VALUES (1, 'Compra', 1, 0, 0, 0, 'N');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    especie, origem, data_emissao, data_entrada, total_produtos, valor_total, situacao, sequencial_categoria_entrada,
    importada)
    VALUES (500, 1, 100, 500, '1', 'NFE', 'M', DATE '2026-03-01', DATE '2026-03-02', 30000, 30000, 'A', 1, 0);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, tolerancia_recepcao)
SELECT g, 'Material ' || g, 'KG', 2 FROM generate_series(1, 300) g;
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
    unidade_entrada, valor_unitario_item)
SELECT g, 500, g, 10, 'KG', CASE WHEN g % 10 = 0 THEN 11 ELSE 10 END FROM generate_series(1, 300) g;
INSERT INTO korva_mat.ordem_compra (sequencial_ordem_compra, codigo_empresa, data_emissao) VALUES (50, 1, DATE '2026-02-01');
INSERT INTO korva_mat.item_ordem_compra (sequencial_item_ordem_compra, sequencial_ordem_compra, codigo_material,
    quantidade, quantidade_entregue, valor_unitario)
SELECT g, 50, g, 10, 0, 10 FROM generate_series(1, 300) g;
INSERT INTO korva_mat.ordem_compra_entregue (sequencial_ordem_compra, sequencial_nota_entrada) VALUES (50, 500);
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie, id_entidade)
    VALUES (900, 1, 500, '1', 10);
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material,
    quantidade, peso)
SELECT g, 900, g, 10, 10 FROM generate_series(1, 300) g;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, valor_titulo, origem)
    VALUES (1, 500, 15000, 'M'), (2, 500, 15000, 'M');
ANALYZE;
)SQL";

PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_fechamento_nota", std::string(kDados));
}

// The header as the detail window holds it; its save writes the situation back.
class TelaDeMedida : public korva::nota_entrada::TelaFechamento {
public:
    TelaDeMedida() : cabecalho_(&Data_Base()), grava_(&Data_Base())
    {
        cabecalho_.SQL().SetText(QStringLiteral(
            "SELECT n.*, CAST(NULL AS varchar(20)) DESCRICAO_SITUACAO FROM korva_mat.nota_entrada n "
            "WHERE n.sequencial_nota_entrada = 500"));
        cabecalho_.SetCachedUpdates(true);
        cabecalho_.Open();
        grava_.SQL().SetText(QStringLiteral(
            "UPDATE korva_mat.nota_entrada SET situacao = :SITUACAO WHERE sequencial_nota_entrada = 500"));
    }
    platform::db::Query& Cabecalho() override { return cabecalho_; }
    void GravaCabecalho() override
    {
        cabecalho_.Post();
        grava_.ParamByName(QStringLiteral("SITUACAO"))->SetValue(cabecalho_.FieldByName("SITUACAO")->Value());
        grava_.ExecSQL();
        cabecalho_.Edit();
    }
    void ExibeDivergencias(const QVariant&) override {}
    void ReabreConferencia() override {}
    void ReprocessaTributacao() override {}
    void AtualizaCustoMedio() override {}
    void ValidaRegraFinanceira() override {}

private:
    platform::db::Query cabecalho_;
    platform::db::Query grava_;
};

void BM_FechaNotaDe300Itens(benchmark::State& state)
{
    Sessao();
    TelaDeMedida tela;
    korva::nota_entrada::TWebhookReclassificacao webhook;
    korva::nota_entrada::TFechamentoNotaEntrada fechamento(tela, webhook);
    for (auto _ : state) {
        tela.Cabecalho().Edit();
        tela.Cabecalho().FieldByName("SITUACAO")->SetAsString(QStringLiteral("A"));
        fechamento.ConferirNota(true);
        if (tela.Cabecalho().FieldByName("SITUACAO")->AsString() != u"V")
            state.SkipWithError("the invoice did not end with warnings");
    }
}
BENCHMARK(BM_FechaNotaDe300Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv);
}
