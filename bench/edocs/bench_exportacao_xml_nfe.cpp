// "Exporta XML" of the romaneio page with 50 authorised NF-e marked: the
// selection checked, the question and the folder answered, each NF-e's XML
// asked of a manager on 127.0.0.1 (answering at once, so its own time is not
// counted) and written into the folder chosen.
// Runs against KORVA_BENCH_CONNINFO, or the cluster named by KORVA_PGHOST,
// KORVA_PGPORT and KORVA_PGUSER, in a scratch database copied from the test
// template (KORVA_TEMPLATE_DB, else the newest one ./tarquel.sh test built).
#include "bench/edocs/BancadaEDoc.h"
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Field.h"
#include "src/edocs/U_eDoc.h"
#include "src/foundation/data/ClausulaIn.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>

namespace {

using korva::bench::edocs::Dialogos;
using korva::bench::edocs::Manager;

// An authorised NF-e of 30 items as the manager hands it back (about 20 KB).
std::string XmlDaNota()
{
    std::string itens;
    for (int i = 1; i <= 30; ++i)
        itens += "<det nItem=\"" + std::to_string(i) + "\"><prod><cProd>" + std::to_string(1000 + i)
                 + "</cProd><xProd>Corte bovino resfriado embalado a vacuo</xProd><NCM>02013000</NCM><CFOP>5101</CFOP>"
                   "<uCom>KG</uCom><qCom>120.5000</qCom><vUnCom>29.5000</vUnCom><vProd>3554.75</vProd></prod>"
                   "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>3554.75</vBC>"
                   "<pICMS>12.00</pICMS><vICMS>426.57</vICMS></ICMS00></ICMS></imposto></det>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe>" + itens
           + "</infNFe></NFe><protNFe><infProt><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

void Sessao()
{
    auto& m = Manager();
    korva::bench::edocs::RespondeModoNFe(m);
    m.Responde("/ManagerAPIWeb/nfe/xml", XmlDaNota());
    const std::string dados = korva::bench::edocs::EmpresaNoManager(m) + R"SQL(
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, reentrega) VALUES (800, 1, 0);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (70, 1);
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, origem, valor_total)
SELECT g, 0, 'A', 1, 1, '1', g, '1', DATE '2024-05-10',
       '352405998887770001665500100' || lpad(g::text, 8, '0') || '100000000', 'A', 100 + g
  FROM generate_series(1, 50) g;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, valor_total)
SELECT g, g, 1, g, 70, 800, 100 + g FROM generate_series(1, 50) g;
ANALYZE;
)SQL";
    korva::bench::SessaoBiblioteca("bench_exportacao_xml", dados);
}

void BM_ExportaXmlDe50NFe(benchmark::State& state)
{
    Sessao();
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 70.0);
    QTemporaryDir pasta;
    Dialogos().AnswerModal([&state, &pasta](platform::ui::Form& f) {
        auto& j = static_cast<TF_eDoc&>(f);
        platform::db::Query& q = j.Q_Romaneio;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("SEL")->SetAsInteger(1);
            q.Post();
        }
        q.First();
        for (auto _ : state) {
            Dialogos().Answer(platform::ui::mrYes);
            Dialogos().AnswerFile(pasta.path());
            j.btnExporta->click();
        }
        const int arquivos = int(QDir(pasta.path()).entryList({QStringLiteral("*.xml")}, QDir::Files).size());
        if (arquivos != 50)
            state.SkipWithError(("arquivos gravados: " + std::to_string(arquivos) + "; "
                                 + j.RichProgresso->toPlainText().toStdString())
                                    .c_str());
        return platform::ui::mrCancel;
    });
    TF_eDoc* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    janela->gerenciarRomaneio();
    delete janela;
}
BENCHMARK(BM_ExportaXmlDe50NFe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, &Dialogos());
}
