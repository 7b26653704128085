// The recipient documents tab over 10,000 documents of one company, 3,000 of
// them CT-e whose issuer and total are read from their stored XML by XPath:
// the tab's search through the window (query rewritten, reopened, columns
// fitted), and the bare listing query. Runs against KORVA_BENCH_CONNINFO, or
// the cluster named by KORVA_PGHOST, KORVA_PGPORT and KORVA_PGUSER, in a
// scratch database cloned from KORVA_TEMPLATE_DB.
#include "bench/support/SessaoBiblioteca.h"
#include "platform/db/Query.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/AbaDocumentosDestinados.h"
#include "src/invoice_entry/DocumentosDestinados.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTabWidget>

namespace {

// The seed text repeats these sizes as literals, so both places change together. The CT-e are the
// multiples of 3 up to 9000, which gives 9000 / 3 = 3000: document 9000 is a CT-e, while 9003 is
// an NF-e with issuer and total stored.
constexpr int kDocumentos = 10000;
constexpr int kCte = 3000;

// One company, 2,000 suppliers; 10,000 documents emitted on the last day,
// every third of the first 9,000 a CT-e without stored issuer or total.
const char kDados[] = R"SQL(
INSERT INTO korva.config_korva (id, ativa_nota_entrada_unificada, codigo_pais_empresa) VALUES (1, 1, 1058);
INSERT INTO korva_fis.pais (codigo_pais, nome) VALUES (1058, 'Brasil');
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf, cgc, codigo_pais) VALUES
    (1, 'Frigorífico Serra Azul Ltda', 'MT', '11222333000181', 1058);
INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MT', 'Mato Grosso', 51);
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj)
    SELECT g, 1, g, 'F', lpad(g::text, 14, '0') FROM generate_series(1, 2000) g;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade)
    SELECT g, 'Fornecedor ' || g || ' Agropecuária', lpad(g::text, 14, '0'), 'MT', 'A', g
      FROM generate_series(1, 2000) g;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 2);
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (1, 0);
INSERT INTO korva_fis.mde_consultaretorno
    (id_mdeconsultaretorno, chave, codigo_empresa, situacao_nfe, tipo_consulta, serie, nnf, dhemi,
     cnpj_emitente, nome_emitente, valor_total, xml_download, cienciaoperacao_confirmada)
SELECT g, '5126122233344400019055001' || lpad(g::text, 19, '0'), 1,
       CASE WHEN g % 50 = 0 THEN 'CANCELADA' ELSE 'AUTORIZADA' END,
       CASE WHEN g % 3 = 0 AND g <= 9000 THEN 'CTE' ELSE 'NFE' END, '1', g,
       TIMESTAMP '2026-12-31 08:00' + (g % 600) * INTERVAL '1 minute',
       CASE WHEN g % 3 = 0 AND g <= 9000 THEN NULL ELSE lpad((1 + g % 2000)::text, 14, '0') END,
       NULL, CASE WHEN g % 3 = 0 AND g <= 9000 THEN NULL ELSE g * 10.5 END,
       CASE WHEN g % 2 = 0 THEN 'S' ELSE 'N' END, CASE WHEN g % 4 = 0 THEN 'S' ELSE 'N' END
  FROM generate_series(1, 10000) g;
INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave, evento, data_evento, retorno)
SELECT g, '5126122233344400019055001' || lpad(g::text, 19, '0'), (ARRAY['1', '2', '3', 'CC'])[1 + g % 4],
       TIMESTAMP '2026-12-31 09:00', 'ok'
  FROM generate_series(1, 10000, 2) g;
)SQL";

// Seeds and connects once: the static's initialiser runs on the first call, and both benchmarks
// then share the connection. The XML load needs this, as it belongs to the preparation and not to
// a measured run.
PGconn* Sessao()
{
    static PGconn* conexao = [] {
        PGconn* c = korva::bench::SessaoBiblioteca(
            "bench_documentos_destinados",
            std::string(kDados) + ";\nSELECT set_config('korva.agora', '2026-12-31 10:00:00', false)");
        // Every CT-e gets the multimodal public sample (../shared/samples) as its stored XML.
        QFile amostra(QDir::cleanPath(QStringLiteral(KORVA_FIXTURES_DIR "/../../../shared/samples/cte/"
                                                     "35190602427026001207570040000522031000522035-cte-multimodal.xml")));
        amostra.open(QIODevice::ReadOnly);
        // Data_Base() can be used only now, after SessaoBiblioteca has set up the session.
        platform::db::Query q(&Data_Base());
        // One statement gives each CT-e its own copy of the XML, with the id of its document row
        // as key. The NOT EXISTS skips keys that already have XML, so running it again would add
        // nothing.
        q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO korva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml)
SELECT m.id_mdeconsultaretorno, m.chave, :XML
  FROM korva_fis.mde_consultaretorno m
 WHERE m.tipo_consulta = 'CTE'
   AND NOT EXISTS (SELECT 1 FROM korva_fis.mde_xmlnfe x WHERE x.chave = m.chave))SQL"));
        q.ParamByName(QStringLiteral("XML"))->SetAsString(QString::fromUtf8(amostra.readAll()));
        q.ExecSQL();
        // The seed text has no ANALYZE of its own. It runs here, after the XML rows are in, so
        // that the planner's statistics cover them as well as the 10,000 documents.
        Data_Base().Execute(QStringLiteral("ANALYZE"));
        return c;
    }();
    return conexao;
}

// Creates the window once and leaves it on the recipient documents tab, the state in which the
// search is measured. The callback in main deletes it, and the reference is dead from then on.
TF_Nota_Entrada_Novo& Lista()
{
    Sessao();
    static TF_Nota_Entrada_Novo* lista = [] {
        auto* janela = platform::ui::CreateForm<TF_Nota_Entrada_Novo>(nullptr);
        janela->Show();
        janela->pgPrincipal->setCurrentWidget(janela->tsImportacaoXML);
        return janela;
    }();
    return *lista;
}

// Times the search as the user triggers it, window work included; BM_ConsultaDocumentosDestinados
// gives the share of the query alone. The two counters are taken after the loop.
void BM_AbaDocumentosDestinados(benchmark::State& state)
{
    TF_Nota_Entrada_Novo& lista = Lista();
    for (auto _ : state)
        lista.btnLocalizaClick();
    // A reference to the tab's own query, so the rows counted are those the last search left on
    // screen.
    auto& q = lista.tsImportacaoXML->Q_ImportaXML;
    state.counters["linhas"] = q.RecordCount();
    int cteComEmitente = 0;
    // The seed leaves the issuer of every CT-e NULL, so a CNPJ found here was not stored with the
    // document but came out of its XML. With the whole seed listed the count is 3000; a lower one
    // means that fewer XML documents were listed or read. The walk leaves the cursor at the end,
    // which is harmless since the next search reopens the query.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("ESPECIE")->AsString() == QLatin1String("CTE") && !q.FieldByName("CNPJ")->IsNull())
            ++cteComEmitente;
    state.counters["cte_lidos"] = cteComEmitente;
}

// Runs the listing without the window. Text and parameters are set once, so a pass holds only the
// opening, the row count and the closing.
void BM_ConsultaDocumentosDestinados(benchmark::State& state)
{
    Sessao();
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(korva::nota_entrada::SQLDocumentosDestinados());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(1);
    q.ParamByName(QStringLiteral("ELIMINAR_FILTRO_DATA"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("IGNORAR_IMPORTACAO"))->SetAsInteger(0);
    // Both ends are midnight of the same day, while the seeded documents run from 08:00 to 17:59
    // of it: g % 600 adds at most 599 minutes. The counter linhas shows whether they fall within
    // the period.
    q.ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    q.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    for (auto _ : state) {
        q.Open();
        // Keeps the compiler from dropping the count as an unused result.
        benchmark::DoNotOptimize(q.RecordCount());
        // Each pass ends with the query closed, so the next one starts from the same state.
        q.Close();
    }
    // The last pass closed the query, so it is opened once more, untimed, to report the number of
    // rows.
    q.Open();
    state.counters["linhas"] = q.RecordCount();
}

// Each benchmark asks for its session itself, so either can run alone under a filter and neither
// depends on this order.
BENCHMARK(BM_AbaDocumentosDestinados)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaDocumentosDestinados)->Unit(benchmark::kMillisecond);

static_assert(kCte <= kDocumentos);

}  // namespace

int main(int argc, char** argv)
{
    // No dialog service is handed over, as neither benchmark scripts an answer. The callback goes
    // through Lista(): if only the bare query ran, the window is first built there and then
    // deleted.
    return korva::bench::RodaBenchmarksBiblioteca(argc, argv, nullptr, [] { delete &Lista(); });
}
