// Saving an imported NF-e of 990 items: the checks, the invoice header, the
// supplier codes, unit factors and DE-PARA pairs of every item, the item
// rows, and the document's text, in one transaction. The window is loaded and mapped
// outside the measurement; each saved invoice is removed before the next.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template.
#include "bench/support/BenchDatabase.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/ui/Form.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPointer>

#include <string>

namespace {

using korva::bench::Run;

// Tied to literals elsewhere: the 990 in each generate_series of kDados and the 9900.00 totals in
// Documento, which are 990 items of 10.00.
constexpr int kItens = 990;

// The keys line up with Documento and JanelaPronta. Item 7 carries the supplier code P-7, which
// material_fornecedor maps to material 100007; that material has a CX conversion and a stock row
// in warehouse 1. The supplier's cgc equals the document's issuer, 6102 is the CFOP on the items
// and 2102 the one they are mapped to. ON CONFLICT covers rows the template may already hold, and
// for the company it forces the state to MT, the value the window is given.
const char kDados[] = R"SQL(
INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj, nome, uf, ativa) VALUES (1, '34128745000152', 'Alimentos Ltda.', 'SP', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, cgc, uf, id_entidade) VALUES (1, '34128745000152', 'SP', 1);
INSERT INTO korva_fis.empresa (codigo_empresa, uf) VALUES (1, 'MT') ON CONFLICT (codigo_empresa) DO UPDATE SET uf = 'MT';
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (1, 'Compra de insumos');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (2102, 'COMPRA FORA', 'E', 'FE'), (6102, 'VENDA', 'S', 'FE') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao)
  SELECT 100000 + g, 'MATERIAL ' || g, 'KG', 'D' FROM generate_series(1, 990) g;
INSERT INTO korva_mat.conversao_unidade_material (codigo_material, codigo_unidade_medida, fator)
  SELECT 100000 + g, 'CX', 10 FROM generate_series(1, 990) g;
INSERT INTO korva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material)
  SELECT 1, 'P-' || g, 100000 + g FROM generate_series(1, 990) g;
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_material, codigo_almoxarifado)
  SELECT 100000 + g, 1 FROM generate_series(1, 990) g;
ANALYZE;
)SQL";

QByteArray Documento()
{
    QByteArray itens;
    // Each item is 2 units at 5, hence the fixed 10.00. Only the number and the supplier code
    // vary, so all items take the same path with different materials.
    for (int i = 1; i <= kItens; ++i)
        itens += "<det nItem=\"" + QByteArray::number(i) + "\"><prod><cProd>P-" + QByteArray::number(i)
            + "</cProd><xProd>MATERIAL</xProd><CFOP>6102</CFOP><uCom>CX</uCom><qCom>2</qCom><vUnCom>5</vUnCom>"
              "<vProd>10.00</vProd></prod><imposto/></det>";
    // The Id is constant, so every pass saves the same document. That is why the benchmark removes
    // the invoice between passes.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"4.00\"><NFe><infNFe Id=\"NFe35240100000000000000550010000000011000000010\" versao=\"4.00\">"
           "<ide><nNF>1</nNF><serie>1</serie><mod>55</mod><dhEmi>2024-02-28T10:00:00-03:00</dhEmi></ide>"
           "<emit><CNPJ>34128745000152</CNPJ></emit>"
        + itens
        + "<total><ICMSTot><vProd>9900.00</vProd><vNF>9900.00</vNF></ICMSTot></total>"
          "<transp><modFrete>9</modFrete></transp></infNFe></NFe>"
          "<protNFe versao=\"4.00\"><infProt><nProt>1</nProt></infProt></protNFe></nfeProc>";
}

// Answers without the database: no open advances and no carrier instalments, so titles add nothing
// to the window.
class SemTitulos : public korva::xml::FonteTitulosCarga {
public:
    std::vector<korva::xml::TituloAdiantamento> AdiantamentosAbertos(const QString&, qint64) override { return {}; }
    std::vector<korva::xml::ParcelaTransportadora> ParcelasTransportadora(qint64, qint64) override { return {}; }
};

// Reports the tax rules as inactive; the remaining overrides return default values to complete the
// interface.
class SemRegras : public korva::xml::RegrasImpostoEntrada {
public:
    bool Ativas() override { return false; }
    QDate Inicio() override { return {}; }
    korva::xml::RegraICMS ICMS(qint64, const QString&, const QString&, int, int, qint64, const QDate&) override { return {}; }
    korva::xml::RegraIPI IPI(qint64, qint64, qint64, const QDate&) override { return {}; }
    korva::xml::RegraPISCOFINS PISCOFINS(qint64, qint64, int, qint64, const QDate&) override { return {}; }
};

// Loaded, mapped and completed as a user leaves it before "&Importar".
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* JanelaPronta(const QByteArray& xml, SemTitulos& titulos, SemRegras& regras)
{
    // Created without an owner, so the caller has to delete the window.
    auto* janela = platform::ui::CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
    // The window keeps plain pointers to both services, so they have to outlive it. They are set
    // before the loading calls below.
    janela->Servicos().titulos = &titulos;
    janela->Servicos().regras = &regras;
    janela->Importacao().codigoEmpresa = 1;
    janela->Importacao().ufEmpresa = QStringLiteral("MT");
    janela->Importacao().codigoFornecedor = 1;
    janela->Importacao().especie = QStringLiteral("NFE");
    // The bytes and the company and supplier data go in before ExecutaWS and
    // CarregaDadosNotaFiscal, which work on what is already in the window.
    janela->Importacao().xml = xml;
    janela->ExecutaWS(QStringLiteral("NFE"));
    janela->CarregaDadosNotaFiscal();
    // Read day first, this is 1 March 2024, after the document's emission on 28 February.
    janela->Tela().edt_Data->setText(QStringLiteral("01/03/2024"));
    janela->Tela().edt_CategoriaEntrada->setText(QStringLiteral("1"));
    // Setting the text from code moves no focus, so the handler for leaving the field is called by
    // hand.
    janela->edt_CategoriaEntradaExit();
    auto& itens = janela->Tela().RxMemoryData;
    // Lowered while the rows are filled in and raised again after the loop; code that checks the
    // flag meanwhile sees an import not yet loaded.
    janela->Importacao().carregada = false;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        itens.Edit();
        itens.FieldByName("CfopPara")->SetAsString(QStringLiteral("2102"));
        itens.FieldByName("IcmsPara")->SetAsString(QStringLiteral("000"));
        itens.FieldByName("IpiPara")->SetAsString(QStringLiteral("03"));
        itens.FieldByName("CofinsPara")->SetAsString(QStringLiteral("50"));
        itens.FieldByName("CofinsDe")->SetAsString(QStringLiteral("01"));
        // Copied unchanged, so an item of 2 CX gets 2 here; the factor of 10 from kDados plays no
        // part in this step.
        itens.FieldByName("QuantidadeConvertida")->SetAsDecimal(itens.FieldByName("ProdutoQtde")->AsDecimal());
        itens.FieldByName("CodigoAlmoxarifado")->SetAsInteger(1);
        itens.Post();
    }
    janela->Importacao().carregada = true;
    return janela;
}

void BM_GravaNotaImportada(benchmark::State& state)
{
    PGconn* conexao = korva::bench::SessaoBiblioteca("bench_gravacao_importacao", std::string(kDados));
    // Built once and shared by all passes, as the text does not change.
    const QByteArray xml = Documento();
    SemTitulos titulos;
    SemRegras regras;
    for (auto _ : state) {
        state.PauseTiming();
        // QPointer turns null if the window is destroyed during the click, and the delete below
        // then does nothing instead of freeing it twice.
        QPointer<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> janela = JanelaPronta(xml, titulos, regras);
        state.ResumeTiming();
        janela->B_GravaClick();
        state.PauseTiming();
        delete janela.data();
        // Empties both tables entirely, which only suits a scratch database. The item rows go
        // before the invoice headers.
        Run(conexao, "DELETE FROM korva_mat.item_entrada");
        Run(conexao, "DELETE FROM korva_mat.nota_entrada");
        // The timer has to be running again when the pass ends, because the benchmark library
        // stops it itself after the last one.
        state.ResumeTiming();
    }
    state.counters["itens"] = kItens;
}

// The count is fixed because the library would otherwise choose it from the measured time alone,
// while each pass also spends unmeasured time loading and mapping a window.
BENCHMARK(BM_GravaNotaImportada)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    // The defaults are enough: the scripted service answers dialogs, and each pass has already
    // deleted its window.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv);
}
