// Loading and mapping 1,000 NF-e (the four sample documents in turn): binding,
// header, titles, and every item mapped with the category memory answered in
// memory, so the figure is the import's own work without the database.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <pugixml.hpp>
#include <vector>

#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/MapeamentoItens.h"

namespace {

using namespace korva::xml;

// Implements both source interfaces, so one object can be passed for both parameters of
// CarregaDocumento.
class FonteFixa : public FonteDadosCarga, public FonteTitulosCarga {
public:
    std::optional<FornecedorImportacao> Fornecedor(qint64, const QString&) override
    {
        // The same supplier whatever the issuer. The values are positional and follow the field
        // order of FornecedorImportacao.
        return FornecedorImportacao{55, 900, QStringLiteral("FORNECEDOR"), QStringLiteral("SP"), 2, 0, 0};
    }
    QString UfEmpresa(qint64) override { return QStringLiteral("MT"); }
    // Neither key lookup finds anything, so a sample is never taken as already recorded, however
    // often the loop repeats it.
    std::optional<DocumentoEncontrado> NotaEntradaPorChave(const QString&, qint64) override { return std::nullopt; }
    std::optional<DocumentoEncontrado> NotaFiscalPorChave(const QString&, qint64) override { return std::nullopt; }
    std::vector<TituloAdiantamento> AdiantamentosAbertos(const QString&, qint64) override { return {}; }
    std::vector<ParcelaTransportadora> ParcelasTransportadora(qint64, qint64) override { return {}; }
};

// Declines to add advances and chooses none, so loading never waits for an answer.
class SemPerguntas : public EscolhaAdiantamentos {
public:
    bool AdicionaAdiantamento() override { return false; }
    std::vector<TituloAdiantamento> Escolhe(const std::vector<TituloAdiantamento>&, const platform::Decimal&) override
    {
        return {};
    }
};

// Gives one fixed answer per question whatever the arguments, which keeps lookup cost close to
// nil. Material, operation and tax situations are found; the freight parameter and the last IPI
// situation come back empty, so those cases take the path for nothing remembered.
class MemoriaFixa : public MemoriaMapeamento {
public:
    std::optional<MaterialFornecedor> Material(const QString&, const QString&) override
    {
        return MaterialFornecedor{QStringLiteral("4711"), 3};
    }
    std::optional<QString> NaturezaOperacao(const QString&, qint64) override { return QStringLiteral("2102"); }
    std::optional<QString> SituacaoIcms(const QString&, qint64) override { return QStringLiteral("090"); }
    std::optional<QString> SituacaoIpi(const QString&, qint64) override { return QStringLiteral("049"); }
    std::optional<PisCofinsMemoria> SituacaoPisCofins(const QString&, qint64, qint64) override
    {
        return PisCofinsMemoria{QStringLiteral("50"), {}, {}};
    }
    std::optional<ParametroCTe> ParametroFrete(qint64, const QString&) override { return std::nullopt; }
    std::optional<QString> UltimaSituacaoIpi(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

// Ativas is false, and the other overrides only return defaults.
class RegrasDesligadas : public RegrasImpostoEntrada {
public:
    bool Ativas() override { return false; }
    QDate Inicio() override { return {}; }
    RegraICMS ICMS(qint64, const QString&, const QString&, int, int, qint64, const QDate&) override { return {}; }
    RegraIPI IPI(qint64, qint64, qint64, const QDate&) override { return {}; }
    RegraPISCOFINS PISCOFINS(qint64, qint64, int, qint64, const QDate&) override { return {}; }
};

// Fills in what a material lookup would supply. Stock and material share the unit KG, so the two
// never differ.
class MaterialFixo : public ResolucaoMaterial {
public:
    void Completa(LinhaImportacao& linha) override
    {
        linha.descricaoProdutoPara = QStringLiteral("MATERIAL");
        linha.unidadeMaterial = linha.unidadeEstoque = QStringLiteral("KG");
    }
};

std::vector<QByteArray> Amostras()
{
    std::vector<QByteArray> amostras;
    // The public samples beside the tree (../shared/samples of its root).
    const QDir pasta(QDir::cleanPath(QStringLiteral(KORVA_FIXTURES_DIR "/../../../shared/samples/nfe")));
    // Sorted by name, so the documents come in the same order on every run. A missing folder gives
    // an empty list, and a file that cannot be opened is left out.
    for (const QString& nome : pasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        QFile arquivo(pasta.filePath(nome));
        if (arquivo.open(QIODevice::ReadOnly))
            amostras.push_back(arquivo.readAll());
    }
    return amostras;
}

void BM_CarregaEMapeia1000NFe(benchmark::State& state)
{
    // The files are read into memory before the loop, so disk access stays out of the figure.
    const std::vector<QByteArray> amostras = Amostras();
    // Has to come before the loop, where the index is taken modulo the number of samples and zero
    // would be a division by zero.
    if (amostras.empty()) {
        state.SkipWithError("no sample NF-e in ../shared/samples/nfe");
        return;
    }
    FonteFixa fonte;
    SemPerguntas escolha;
    MemoriaFixa memoria;
    RegrasDesligadas regras;
    MaterialFixo material;
    // One context serves all documents. The fields set here stay constant, while the issuer and
    // supplier are replaced for each document inside the loop.
    ContextoMapeamento contexto;
    contexto.categoria = {7, QStringLiteral("COMPRA"), false};
    contexto.dataEntrada = QDate(2024, 3, 1);
    contexto.codigoEmpresa = 1;
    contexto.ufEmpresa = QStringLiteral("MT");
    std::size_t linhas = 0;
    for (auto _ : state) {
        // One import run: the size cap is read from the preferences once.
        const qint64 limite = TamanhoMaximoDocumentoXml();
        // The samples rotate: with four of them, i = 0 to 3 takes each once, i = 4 starts over,
        // and each is imported 250 times per pass.
        for (int i = 0; i < 1000; ++i) {
            const DocumentoVinculado vinculado =
                VinculaDocumento(amostras[i % amostras.size()], QStringLiteral("NFE"), limite);
            const ImportacaoCarregada carga = CarregaDocumento(vinculado, {VersaoImportacao::V3, 1, 0, 7}, fonte, fonte, escolha);
            // Refreshed before MapeiaItens; otherwise a document would be mapped with the issuer
            // and supplier of the one before.
            contexto.cnpjEmitente = vinculado.cnpjEmitente;
            contexto.fornecedor = carga.fornecedor;
            // New for each document, so the sum below counts only that document's lines.
            ResultadoMapeamento resultado;
            MapeiaItens(vinculado, contexto, memoria, regras, material, resultado);
            linhas += resultado.linhas.size();
        }
    }
    // Keeps the accumulated count, and with it the work behind it, from being optimized away.
    benchmark::DoNotOptimize(linhas);
    // The total is divided by the measured time: 5 passes in 10 seconds report 500 documents per
    // second.
    state.counters["documentos/s"] = benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

// The yardstick: the same 1,000 documents merely parsed by pugixml.
void BM_SoLeitura1000NFe(benchmark::State& state)
{
    const std::vector<QByteArray> amostras = Amostras();
    if (amostras.empty()) {
        state.SkipWithError("no sample NF-e in ../shared/samples/nfe");
        return;
    }
    std::size_t nos = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const QByteArray& texto = amostras[i % amostras.size()];
            pugi::xml_document documento;
            // load_buffer parses a private copy, so the sample stays intact for its next turn.
            documento.load_buffer(texto.constData(), static_cast<size_t>(texto.size()));
            // Adds 1 only when a root element exists, which makes the sum depend on the parse.
            nos += documento.document_element() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(nos);
    state.counters["documentos/s"] = benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CarregaEMapeia1000NFe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoLeitura1000NFe)->Unit(benchmark::kMillisecond);

// Sits between the other two: each document is read through DocumentoFiscalXml but neither bound
// nor mapped. Its limit is the literal 1 << 24, or 16,777,216, and not the value from the
// preferences. Summing the byte sizes keeps the result in use.
void BM_Le1000NFe(benchmark::State& state)
{
    const std::vector<QByteArray> amostras = Amostras();
    std::size_t nos = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            nos += DocumentoFiscalXml::Le(amostras[i % amostras.size()], TipoDocumentoFiscal::NFe, 1 << 24).Bytes().size();
    }
    benchmark::DoNotOptimize(nos);
}
BENCHMARK(BM_Le1000NFe)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies a plain main without a QApplication, which suits benchmarks that open no window and no
// database session.
BENCHMARK_MAIN();
