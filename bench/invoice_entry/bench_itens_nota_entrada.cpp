// An invoice of 300 items: saving one item (apply, header sums and total,
// rebuild of the automatic tax lines) and the recalculation of every item
// after a change of the invoice discount (shares, ICMS, cost split,
// remainder, unit costs, tax rebuild). Runs against KORVA_BENCH_CONNINFO, or
// the cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a
// scratch database cloned from KORVA_TEMPLATE_DB (the template ./tarquel.sh
// test builds).
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/frame/LibraryFrame.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/RecalculoNotaEntrada.h"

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
using platform::Decimal;

// Invoice 500 with 300 items in 3 CFOPs and 2 ICMS CSTs, PIS/COFINS and IPI,
// each with two cost-split rows of its own material.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 1, 1058);
INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais)
    VALUES (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181', 1058);
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,
    imprime_nota_devolucao, utiliza_permissao_usuario) VALUES (1, 'Compra', 1, 0, 0, 0);
INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, substituicao_tributaria)
    VALUES ('000', 1, 0), ('040', 2, 0);
INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) VALUES ('000', 1, 'E');
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, codigo_tipo_tributacao, operacao)
    VALUES ('50', 1, 'E');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza)
    VALUES (1101, 'Compra', 'E', 'DE'), (1102, 'Compra para revenda', 'E', 'DE'), (1556, 'Uso e consumo', 'E', 'DE');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, total_produtos,
    descontos, despesas_acessorias, valor_total, situacao, sequencial_categoria_entrada)
    VALUES (500, 1, 500, '1', 30150, 0, 0, 30150, 'A', 1);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms,
    valor_icms_nfe, situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis,
    situacao_tributaria_cofins, aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,
    base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, valor_mercadoria, valor_total, valor_unitario_item,
    quantidade_und, tributacao_alterada_manual)
SELECT g, 500, g, 1, (ARRAY[1101, 1102, 1556])[1 + g % 3], CASE WHEN g % 4 = 0 THEN '040' ELSE '000' END, 12,
       100 + g % 2, 12, '000', 5, 100, 5, '50', '50', 1.65, 7.6, 100, 100, 1.65, 7.6, 100 + g % 2, 100 + g % 2,
       10, 10, 0
  FROM generate_series(1, 300) g;
INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,
    codigo_material, codigo_almoxarifado, codigo_objeto_custo, valor)
SELECT 2 * g + k, 500, g, 1, k, 50 FROM generate_series(1, 300) g, generate_series(0, 1) k;
ANALYZE;
)SQL";

// The seeded header agrees with its items: values alternate between 101 and 100, so 150 x 101 +
// 150 x 100 = 30150, the total_produtos of invoice 500. Cost rows get the ids 2g and 2g + 1, which
// never collide: item 1 has 2 and 3, item 2 has 4 and 5.
PGconn* Sessao()
{
    return korva::bench::SessaoBiblioteca("bench_itens_nota", std::string(kDados));
}

// Returns the open header of invoice 500, owned by the caller. Both benchmarks pass it on as the
// detail window would, and each reads its own copy from the database, so no edit left pending in
// one reaches the other. Needs Sessao() to have run.
std::unique_ptr<platform::db::Query> Cabecalho()
{
    auto q = std::make_unique<platform::db::Query>(&Data_Base());
    q->SQL().SetText(QStringLiteral("SELECT * FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 500"));
    // Set before opening, so that edits of the header are held in the dataset and posting the row
    // does not by itself write to the table.
    q->SetCachedUpdates(true);
    q->Open();
    return q;
}

// The item form is not part of this measure.
struct SemFormulario : korva::itens_entrada::FormularioItemEntrada {
    // The form's actions do nothing and its questions get neutral answers (false, 0, empty text),
    // so the measure covers the work on the data and no window.
    void NovoRegistro(platform::db::Query&) override {}
    void AlteraRegistro(platform::db::Query&) override {}
    bool ClickAdiciona() const override { return false; }
    int ControlePatrimonial() const override { return 0; }
    QString OperacaoControlePatrimonial() const override { return {}; }
    int NotaComplemento() const override { return 0; }
    int NotaTransferenciaIcms() const override { return 0; }
    bool IntermediadorExigido() const override { return false; }
    // A default-constructed Decimal stands for the lot total, whatever the item.
    platform::Decimal TotalLote(const QVariant&) override { return {}; }
    void FocaCampo(korva::itens_entrada::CampoItem) override {}
    void ValorUnitario() override {}
    void HabilitaDescontoItem(bool) override {}
    void TravaMaterial(bool) override {}
    void MostraCodigoMaterialFornecedor(const QString&) override {}
    void VerificaSituacao(const QString&, const QString&, const QString&) override {}
    // The checks answer true from here on, so no rule of the form can stop an item halfway and
    // shorten the measured path.
    bool ValidaSomaParcelaCIAPBem() override { return true; }
    void GerarBem() override {}
    void AtualizaDadosBemPatrimonio() override {}
    void ExcluirCiapItem(const QVariant&) override {}
    void ConfigurarCampoDesconto(const QVariant&, const platform::Decimal&, const QString&) override {}
    void NaturezaOperacaoAlterada() override {}
    bool ValidaCFOPEntrada(const QVariant&) override { return true; }
    bool ValidaBaseCreditoCFOP(const QVariant&, const QVariant&) override { return true; }
    bool ValidaTipoCreditoCFOP(const QVariant&, const QVariant&) override { return true; }
    bool ValidaTributacaoICMS(const QString&, const QString&, int) override { return true; }
    bool ValidaTributacaoIPI(const QString&) override { return true; }
    bool ValidaTributacaoPISCOFINS(const QString&) override { return true; }
    bool ValidaPISCOFINSPessoaFisica(const QString&, const QVariant&) override { return true; }
};

// Saves the same item over and over, with the invoice's other 299 items in place. Header, item
// query and context are prepared once and live through all passes, as they would in an open
// window.
void BM_GravaItemEmNotaDe300Itens(benchmark::State& state)
{
    Sessao();
    auto cabecalho = Cabecalho();
    // Declared before the item query, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the query goes first and never holds a dangling pointer.
    platform::db::UpdateSQL atualizacao;
    // Only a modify statement is given, because the benchmark never inserts or deletes an item. It
    // writes the two columns changed below and finds the row by the OLD_ value of its key, the one
    // read from the database.
    atualizacao.ModifySQL.SetText(QStringLiteral(
        "UPDATE korva_mat.item_entrada SET valor_total = :VALOR_TOTAL, valor_mercadoria = :VALOR_MERCADORIA "
        "WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA"));
    platform::db::Query itens(&Data_Base());
    // SELECIONADO is no column of the table but a constant 0 added to each row; the modify
    // statement leaves it out. The ORDER BY fixes which item a record number means.
    itens.SQL().SetText(QStringLiteral("SELECT i.*, 0 SELECIONADO FROM korva_mat.item_entrada i "
                                       "WHERE i.sequencial_nota_entrada = 500 ORDER BY i.sequencial_item_entrada"));
    itens.UpdateObject = &atualizacao;
    itens.SetCachedUpdates(true);
    itens.Open();
    // Record 150 is item 150, since the ids run from 1 to 300 in order. It sits in the middle of
    // the invoice and starts with the value 100.
    itens.SetRecNo(150);
    korva::nota_entrada::ContextoItens contexto;
    // Both ids have to match the seed: invoice 500 of company 1.
    contexto.sequencialNotaEntrada = 500;
    contexto.codigoEmpresa = 1;
    SemFormulario formulario;
    korva::nota_entrada::AcoesItens acoes;
    int valor = 0;
    for (auto _ : state) {
        itens.Edit();
        // The value moves through 101 to 106 and then 100, so two passes in a row never post the
        // same one and each save has a real change to apply. The counter is raised here only; the
        // next line reuses it, so total and goods value stay equal, as in the seed.
        itens.FieldByName("VALOR_TOTAL")->SetAsInteger(100 + (++valor % 7));
        itens.FieldByName("VALOR_MERCADORIA")->SetAsInteger(100 + (valor % 7));
        itens.Post();
        // Does the measured work: applies the posted item and carries the result into the header
        // and the tax lines. A false return means the item was not applied, and the run is
        // reported as an error instead of giving a time.
        if (!korva::nota_entrada::AposGravarItem(itens, *cabecalho, contexto, formulario, acoes))
            state.SkipWithError("the item was not applied");
    }
}
BENCHMARK(BM_GravaItemEmNotaDe300Itens)->Unit(benchmark::kMillisecond);

// Changes the invoice discount on each pass and recalculates all 300 items. The recalculation
// object is kept across the passes, so every pass starts from the state the one before left.
void BM_RecalculaNotaDe300Itens(benchmark::State& state)
{
    Sessao();
    auto cabecalho = Cabecalho();
    korva::nota_entrada::RecalculoNotaEntrada recalculo;
    // Comes before the loop and before the first change, while the header still holds the values
    // read from the database.
    recalculo.Inicia(*cabecalho);
    korva::nota_entrada::AcoesRecalculo acoes;
    int vez = 0;
    for (auto _ : state) {
        // Alternates between 10.05 and 10.00: the first pass gives 1000 + 1 x 5 = 1005 cents, the
        // second 1000. A constant discount would leave nothing to recalculate from the second pass
        // on. Neither amount divides evenly over 300 items (3.35 and 3.33 cents each), so the
        // handling of the remainder gets work too.
        const Decimal desconto = Decimal::FromCents(1000 + (++vez % 2) * 5);
        // The header has to be in edit state before the field is set, and this is asked for anew
        // on each pass.
        cabecalho->Edit();
        cabecalho->FieldByName("DESCONTOS")->SetAsDecimal(desconto);
        // The new discount goes to two places, the header's field and the recalculation's new
        // values; both must hold the same amount.
        recalculo.novos.descontos = desconto;
        // A false return means no item was recalculated, so the time would be that of an empty
        // pass; the run is marked as an error.
        if (!recalculo.Recalcula(*cabecalho, acoes))
            state.SkipWithError("nothing was recalculated");
    }
}
BENCHMARK(BM_RecalculaNotaDe300Itens)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // No dialog service and no cleanup callback: the queries and helpers are locals of each
    // benchmark and are gone before the runner returns.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv);
}
