// The boleto web service's JSON of 1,000 titles (the 58 mapped keys and the
// instruction lines of each), and the homologation key of one boleto built,
// enciphered, deciphered and compared with the stored one.
#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "src/foundation/core/Criptografia.h"
#include "src/foundation/core/Texto.h"
#include "src/printing/U_ValidacaoHomologacaoBoleto.h"
#include "src/printing/plugboleto/MapeamentoDadosPlugBoleto.h"
#include "src/printing/plugboleto/PlugBoleto.h"

#include <benchmark/benchmark.h>

#include <QDate>

namespace {

namespace pb = korva::impressao::plugboleto;
namespace homologacao = korva::impressao::homologacao;
using platform::db::FieldType;

// Every mapped column the e-document form's query gives, and the columns the
// register routine reads.
void TitulosDoServico(platform::db::MemTable& t, int quantidade)
{
    // The four numeric columns are added before the mapped ones. The loop below adds a column as
    // text only if its name is not there yet, so with the order reversed a mapped VALOR would
    // become text.
    t.AddField(QStringLiteral("VALOR"), FieldType::BCD);
    for (const char* coluna : {"DESCONTO_ABATIMENTO", "VALOR_MULTA", "DIAS_PROTESTO"})
        t.AddField(QLatin1String(coluna), FieldType::BCD);
    // An entry with an empty column name has nothing to read and is skipped. FindField also keeps
    // a column shared by two entries from being added twice.
    for (const auto& entrada : pb::MapaBoletoPlugBoleto())
        if (*entrada.NomeColunaDataSet && !t.FindField(QLatin1String(entrada.NomeColunaDataSet)))
            t.AddField(QLatin1String(entrada.NomeColunaDataSet), FieldType::String, 100);
    // Added without a FindField test, so these two names must not also come from the map.
    for (const char* coluna : {"SEQUENCIAL_TITULO_RECEBER", "SEQ_CONTA_CORRENTE_DEFAULT"})
        t.AddField(QLatin1String(coluna), FieldType::LargeInt);
    // The columns must be complete here, before the first row is appended.
    t.CreateDataSet();
    for (int i = 0; i < quantidade; ++i) {
        t.Append();
        // Fills the text columns only; the type test leaves the numeric ones for the lines below.
        // Row 7 gets "Ágata 7" in each text column, so the JSON also has to carry a letter outside
        // ASCII.
        for (const auto& entrada : pb::MapaBoletoPlugBoleto())
            if (auto* campo = *entrada.NomeColunaDataSet ? t.FindField(QLatin1String(entrada.NomeColunaDataSet)) : nullptr;
                campo && campo->DataType() == FieldType::String)
                campo->SetAsString(QStringLiteral("Ágata %1").arg(i));
        t.FieldByName("VALOR")->SetAsDecimal(platform::Decimal::Parse(u"1234.5"));
        // Keys are distinct: 1,000 rows give 100000 to 100999.
        t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsInteger(100000 + i);
        t.FieldByName("DESCONTO_ABATIMENTO")->SetAsDecimal(platform::Decimal::Parse(u"1500"));
        t.FieldByName("VALOR_MULTA")->SetAsDecimal(platform::Decimal::Parse(u"2"));
        t.FieldByName("DIAS_PROTESTO")->SetAsDecimal(platform::Decimal::Parse(u"5"));
        t.Post();
    }
}

void BM_JsonDeMilTitulos(benchmark::State& state)
{
    // The table is built once, outside the timing, and the same rows serve all iterations.
    platform::db::MemTable titulos;
    TitulosDoServico(titulos, 1000);
    // DoNotOptimize keeps the compiler from dropping a result that nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(pb::MontaJSONBoletosPlugBoleto(&titulos, pb::MapaBoletoPlugBoleto(), nullptr));
}
BENCHMARK(BM_JsonDeMilTitulos)->Unit(benchmark::kMillisecond);

// The instruction lines of one title, a long observation of ten sentences.
void BM_LinhasDeInstrucao(benchmark::State& state)
{
    // The sentences differ only in the instalment number, 1 to 10, and are joined before the loop
    // so that only the splitting into lines is timed.
    QString texto;
    for (int i = 1; i <= 10; ++i)
        texto += QStringLiteral("Após o vencimento cobrar multa de 2,00 e mora diária de 0,41 na parcela %1. ").arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(pb::MensagensDaObservacao(texto));
}
BENCHMARK(BM_LinhasDeInstrucao)->Unit(benchmark::kMicrosecond);

homologacao::FontesChave Fontes(const QString& observacao)
{
    homologacao::FontesChave f;
    f.boleto = [](const QString& coluna) { return coluna.left(12); };
    f.financeiro = [](const QString&) { return QStringLiteral("1"); };
    f.vendas = [](const QString&) { return QStringLiteral("0"); };
    f.observacao = observacao;
    f.postoAgencia = QStringLiteral("12");
    f.dadosAgencia = QStringLiteral("0057|1|||98765|4");
    return f;
}

// What a check of a homologated account costs without its database rows.
void BM_ChaveMontadaEComparada(benchmark::State& state)
{
    // The stored key is built and enciphered once, before the loop. Its observation differs from
    // the one in atual below, so the comparison works on two keys that are not equal.
    const QString armazenada = korva::Criptografa(
        QStringLiteral("E"), homologacao::MontaChaveHomologacaoBoleto(Fontes(QStringLiteral("Pague em dia."))), QString());
    const homologacao::FontesChave atual = Fontes(QStringLiteral("Pague até o dia."));
    for (auto _ : state) {
        // The order follows a real check: build the current key, encipher it, decipher the stored
        // one, then split both on the bar and compare them part by part.
        const QString chave = homologacao::MontaChaveHomologacaoBoleto(atual);
        const QString cifrada = korva::Criptografa(QStringLiteral("E"), chave, QString());
        const QString decifrada = korva::Criptografa(QStringLiteral("D"), armazenada, QString());
        // The comparison uses the plain key and not cifrada, so without this line the enciphering
        // would have no visible use.
        benchmark::DoNotOptimize(cifrada);
        benchmark::DoNotOptimize(homologacao::ComparaChavesHomologacao(korva::SeparaTexto(decifrada, QStringLiteral("|")),
                                                                       korva::SeparaTexto(chave, QStringLiteral("|"))));
    }
}
BENCHMARK(BM_ChaveMontadaEComparada)->Unit(benchmark::kMicrosecond);

}  // namespace

// The library's own main is enough, as nothing here opens a session or a dialog.
BENCHMARK_MAIN();
