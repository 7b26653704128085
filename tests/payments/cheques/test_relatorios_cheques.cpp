// The issued-cheque list and the cheque receipts of the customer cheque window.
#include "tests/payments/PagamentoFixture.h"

#include "platform/dotmatrix/ScriptedPrintDialogs.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/payments/cheques/RegrasChequeCliente.h"
#include "src/payments/cheques/RegrasRelatoriosCheques.h"
#include "src/payments/cheques/RelatoriosCheques.h"
#include "src/payments/cheques/SQLRelatoriosCheques.h"
#include "src/payments/cheques/U_Rel_Cheque_Emitido.h"
#include "src/payments/cheques/U_Recibo_Cheque.h"
#include "src/payments/cheques/U_Relatorio_Recibo.h"
#include "tests/platform/report/PdfText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>
#include <variant>
#include <memory>
#include <set>

namespace {

using namespace korva::cheques;
using platform::Decimal;
using platform::dotmatrix::ScriptedPrintDialogs;
using platform::ui::testing::ScriptedDialogs;
using platform::ui::mrCancel;
using platform::ui::mrOk;

TEST(RegrasRelatoriosCheques, MesesPorExtensoEmMaiusculas)
{
    const std::map<int, const char*> casos = {{0, ""},         {1, "JANEIRO"},   {2, "FEVEREIRO"}, {3, "MARÇO"},
                                              {4, "ABRIL"},    {5, "MAIO"},      {6, "JUNHO"},     {7, "JULHO"},
                                              {8, "AGOSTO"},   {9, "SETEMBRO"},  {10, "OUTUBRO"},  {11, "NOVEMBRO"},
                                              {12, "DEZEMBRO"}, {13, ""},        {-1, ""}};
    for (const auto& [mes, nome] : casos)
        EXPECT_EQ(NomeMesMaiusculo(mes), QString::fromUtf8(nome)) << mes;
}

// Only a to z change: accented letters stay as typed.
TEST(RegrasRelatoriosCheques, MaiusculasSoDeAaZ)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {{"Frigorífico Teste ltda", "FRIGORíFICO TESTE LTDA"},
                 {"são joão-123 (z)", "SãO JOãO-123 (Z)"},
                 {"três reais e um centavo", "TRêS REAIS E UM CENTAVO"},
                 {"", ""}};
    for (const auto& caso : casos)
        EXPECT_EQ(korva::pagamento::cheques::MaiusculaAZ(QString::fromUtf8(caso.texto)), QString::fromUtf8(caso.esperado)) << caso.texto;
}

TEST(RegrasRelatoriosCheques, LocalDataEImportancia)
{
    EXPECT_EQ(LocalEData(QStringLiteral("Campo Grande"), QDate(2024, 3, 5)),
              QStringLiteral("CAMPO GRANDE, 05 de MARÇO de 2024"));
    EXPECT_EQ(LocalEData(QStringLiteral("Dourados"), QDate(2023, 12, 31)),
              QStringLiteral("DOURADOS, 31 de DEZEMBRO de 2023"));
    EXPECT_EQ(ImportanciaPorExtenso(Decimal::Parse(QStringLiteral("1250.01"))),
              QStringLiteral("MIL DUZENTOS E CINQUENTA REAIS E UM CENTAVO"));
    EXPECT_EQ(RecebemosDe(QStringLiteral("Serra Azul")), QStringLiteral("Recebemos de SERRA AZUL"));
    EXPECT_EQ(LinhaBanco(QStringLiteral("341 - Itaú")), QStringLiteral("Banco: 341 - Itaú"));
}

TEST(RegrasRelatoriosCheques, ChavesViramUmArray)
{
    EXPECT_EQ(ChavesComoArray({}), QStringLiteral("{}"));
    EXPECT_EQ(ChavesComoArray({12}), QStringLiteral("{12}"));
    EXPECT_EQ(ChavesComoArray({30, 10, 20}), QStringLiteral("{30,10,20}"));
}

// Account 1 (bank 341) of company 1, account 2 of the same bank. Cheque 10
// (000100, 05/03/2024) pays titles 70, 71 and 72 of supplier 100; cheque 11
// (000101) pays no title; cheque 12 pays title 74 of customer 5 (no
// supplier); cheque 13 pays a "REC" title of origin "D" (left out of the
// receipt) and cheque 14 one of origin "F"; cheque 15 pays title 77, whose
// payee differs from title 78's, both on one cheque; cheque 20 is of account 2.
const char* const kCheques = R"SQL(
TRUNCATE korva_fin.pagamento_titulo, korva_fin.cliente;
UPDATE korva_mat.fornecedor SET endereco = 'Rodovia MS-080', numero = 'km 7', cidade = 'Terenos', uf = 'MS',
       codigo_conta_contabil = 2101 WHERE codigo_fornecedor = 100;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, codigo_conta_contabil) VALUES
    (101, 'Transportes Pantanal', 2102), (102, 'Sítio Bela Vista', 2103);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, codigo_conta_contabil) VALUES (5, 'Açougue Central', 1105);
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 341, '0123');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta)
    VALUES (1, 1, 1, '55555'), (2, 1, 1, '66666');
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie,
    documento, valor, codigo_empresa, codigo_especie_movimento, nominal) VALUES
    (10, 1, DATE '2024-03-05', 'CHE', '000100', 2950, 1, 'CHE', 'Fazenda Boa Vista'),
    (11, 1, DATE '2024-03-05', 'CHE', '000101', 250, 1, 'CHE', 'Posto Estrela'),
    (12, 1, DATE '2024-03-06', 'CHE', '000102', 400, 1, 'CHE', 'Açougue Central'),
    (13, 1, DATE '2024-03-06', 'CHE', '000103', 90, 1, 'CHE', 'Recibo avulso'),
    (14, 1, DATE '2024-03-06', 'CHE', '000104', 80, 1, 'CHE', 'Recibo de frete'),
    (15, 1, DATE '2024-03-07', 'CHE', '000105', 700, 1, 'CHE', 'Vários'),
    (20, 2, DATE '2024-03-05', 'CHE', '000200', 999, 1, 'CHE', 'Outra conta');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar,
    sequencial_movimento_bancario, data_pagamento, valor_bruto, valor_acrescimo, valor_desconto, valor_pago) VALUES
    (1, 70, 10, DATE '2024-03-05', 1000, 0, 50, 950),
    (2, 71, 10, DATE '2024-03-05', 1000, 10, 0, 1010),
    (3, 72, 10, DATE '2024-03-05', 1000, 0, 10, 990),
    (4, 74, 12, DATE '2024-03-06', 400, 0, 0, 400),
    (5, 75, 13, DATE '2024-03-06', 90, 0, 0, 90),
    (6, 76, 14, DATE '2024-03-06', 80, 0, 0, 80),
    (7, 77, 15, DATE '2024-03-07', 300, 0, 0, 300),
    (8, 78, 15, DATE '2024-03-07', 400, 0, 0, 400),
    (9, 79, 20, DATE '2024-03-05', 999, 0, 0, 999);
)SQL";

class RelatoriosChequesTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        for (qint64 chave : {70, 71, 72, 79})
            Titulo(chave, QStringLiteral("2024-03-10"), QStringLiteral("codigo_banco = 341"));
        Titulo(74, QStringLiteral("2024-03-11"), QStringLiteral("codigo_fornecedor = NULL, codigo_cliente = 5, codigo_banco = 341"));
        Titulo(75, QStringLiteral("2024-03-11"), QStringLiteral("sequencial_especie_titulo = 2, codigo_banco = 341"));
        Titulo(76, QStringLiteral("2024-03-11"), QStringLiteral("sequencial_especie_titulo = 2, origem = 'F', codigo_banco = 341"));
        Titulo(77, QStringLiteral("2024-03-12"), QStringLiteral("codigo_fornecedor = 101"));
        Titulo(78, QStringLiteral("2024-03-12"), QStringLiteral("codigo_fornecedor = 102, codigo_banco = 341"));
        Executa(QString::fromUtf8(kCheques));
    }

    struct Linha {
        QString documento;
        QString fornecedor;
        QString conta;
        QString titulo;
        QString valor;
    };
    std::vector<Linha> LinhasDaRelacao(const QList<qint64>& chaves)
    {
        TF_Rel_Cheque_Emitido relacao(Data_Base());
        relacao.AbreCheques(chaves);
        std::vector<Linha> linhas;
        auto& q = relacao.Q_Relatorio;
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back({q.FieldByName("DOCUMENTO")->AsString(), q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(),
                              q.FieldByName("CODIGO_CONTA_CONTABIL")->AsString(), q.FieldByName("NUMERO_TITULO")->AsString(),
                              q.FieldByName("VALOR")->AsDecimal().Normalized().ToString()});
        return linhas;
    }

    struct Recibo {
        QString documento;
        QString favorecido;
        QString bruto, acrescimo, desconto, liquido, cheque;
        QString titulos;
        QString empresa;
    };
    std::vector<Recibo> Recibos(const QList<qint64>& chaves, qint64 conta = 1)
    {
        TF_Recibo_Cheque recibo(Data_Base());
        recibo.AbreRecibos(chaves, conta, 1);
        std::vector<Recibo> linhas;
        auto& q = recibo.Q_Recibo;
        const auto texto = [&](const char* campo) { return q.FieldByName(campo)->AsString(); };
        const auto valor = [&](const char* campo) { return q.FieldByName(campo)->AsDecimal().Normalized().ToString(); };
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back({texto("DOCUMENTO"), texto("RAZAO_SOCIAL"), valor("VALOR_BRUTO"), valor("ACRESCIMO1"),
                              valor("DESCONTO1"), valor("VALOR_LIQUIDO"), valor("LIQUIDO"), texto("RELACAO_TITULOS"),
                              texto("RAZAO_SOCIAL_EMPRESA")});
        return linhas;
    }

    // The text of the PDF the preview window would show (blank runs made one).
    static QString TextoDoPdf(platform::report::Report& relatorio)
    {
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("r.pdf"));
        if (relatorio.ExportPdf(pdf) == 0)
            return {};
        return korva::test::PdfToText(pdf).simplified();
    }

    ScriptedDialogs dialogos_;
};

// One line per paid title with that title's net payment; a cheque without
// titles shows its payee as supplier and its whole value; a customer's
// title shows the customer and the customer's ledger account.
TEST_F(RelatoriosChequesTest, RelacaoUmaLinhaPorTituloPago)
{
    const auto linhas = LinhasDaRelacao({10, 11, 12});
    ASSERT_EQ(linhas.size(), 5u);
    const struct {
        const char* documento;
        const char* fornecedor;
        const char* conta;
        const char* titulo;
        const char* valor;
    } esperadas[] = {{"000101", "Posto Estrela", "0", "", "250"},
                     {"000100", "Fazenda Boa Vista", "2101", "NF-70", "950"},
                     {"000100", "Fazenda Boa Vista", "2101", "NF-71", "1010"},
                     {"000100", "Fazenda Boa Vista", "2101", "NF-72", "990"},
                     {"000102", "Açougue Central", "1105", "NF-74", "400"}};
    // 05/03 first (supplier code 0 before 100), then 06/03.
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].documento, QLatin1String(esperadas[i].documento)) << i;
        EXPECT_EQ(linhas[i].fornecedor, QString::fromUtf8(esperadas[i].fornecedor)) << i;
        EXPECT_EQ(linhas[i].conta, QLatin1String(esperadas[i].conta)) << i;
        EXPECT_EQ(linhas[i].valor, QLatin1String(esperadas[i].valor)) << i;
    }
    std::multiset<QString> titulos;
    for (size_t i = 1; i < 4; ++i)
        titulos.insert(linhas[i].titulo);
    EXPECT_EQ(titulos, (std::multiset<QString>{QStringLiteral("NF-70"), QStringLiteral("NF-71"), QStringLiteral("NF-72")}));
}

// No cheque taken: an empty list, not an invalid statement; only the keys
// given are read.
TEST_F(RelatoriosChequesTest, RelacaoSemChequesFicaVazia)
{
    EXPECT_TRUE(LinhasDaRelacao({}).empty());
    const auto linhas = LinhasDaRelacao({20});
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].documento, QStringLiteral("000200"));
}

// The printed list: bank line, supplier groups with their totals and the overall total.
TEST_F(RelatoriosChequesTest, RelacaoImpressaComTotais)
{
    QString texto;
    dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        if (auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document()))
            texto = TextoDoPdf(*relatorio);
        return mrCancel;
    });
    MostraRelacaoChequesEmitidos(Data_Base(), {10, 11}, QStringLiteral("341 - Itaú"), nullptr);
    for (const char* esperado : {"Relação Cheques Emitidos", "Banco: 341 - Itaú", "Fornecedor Fazenda Boa Vista",
                                 "Fornecedor Posto Estrela", "NF-71", "1.010,00", "2.950,00", "3.200,00", "250,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The supplier's total once in its footer; the overall one once in the summary.
    EXPECT_EQ(texto.count(QStringLiteral("2.950,00")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("3.200,00")), 1) << texto.toStdString();
}

// A cheque paying three titles: one receipt with the sums; one without
// titles: gross = net = its value and nothing else.
TEST_F(RelatoriosChequesTest, ReciboSomaOsPagamentosDoCheque)
{
    const auto recibos = Recibos({10, 11});
    ASSERT_EQ(recibos.size(), 2u);
    const Recibo& tres = recibos[0];
    EXPECT_EQ(tres.documento, QStringLiteral("000100"));
    EXPECT_EQ(tres.favorecido, QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(tres.bruto, QStringLiteral("3000"));
    EXPECT_EQ(tres.acrescimo, QStringLiteral("10"));
    EXPECT_EQ(tres.desconto, QStringLiteral("60"));
    EXPECT_EQ(tres.liquido, QStringLiteral("2950"));
    EXPECT_EQ(tres.cheque, QStringLiteral("2950"));
    EXPECT_EQ(tres.titulos, QStringLiteral("DUP NF-70, DUP NF-71, DUP NF-72"));
    EXPECT_EQ(tres.empresa, QStringLiteral("Frigorífico Teste Ltda"));
    const Recibo& avulso = recibos[1];
    EXPECT_EQ(avulso.documento, QStringLiteral("000101"));
    EXPECT_EQ(avulso.favorecido, QStringLiteral("Posto Estrela"));
    EXPECT_EQ(avulso.bruto, QStringLiteral("250"));
    EXPECT_EQ(avulso.liquido, QStringLiteral("250"));
    EXPECT_EQ(avulso.acrescimo, QStringLiteral("0"));
    EXPECT_EQ(avulso.desconto, QStringLiteral("0"));
    EXPECT_EQ(avulso.titulos, QString());
    EXPECT_EQ(avulso.empresa, QStringLiteral("Frigorífico Teste Ltda"));
}

// Which paid titles give a receipt: "REC" only of origin "F"; two payee
// texts on one cheque give two receipts; with the bank required, titles
// without one give none; other accounts and an empty selection give none.
TEST_F(RelatoriosChequesTest, ReciboPorFavorecidoEEspecie)
{
    const auto documentos = [&](const QList<qint64>& chaves, qint64 conta = 1) {
        QStringList r;
        for (const Recibo& recibo : Recibos(chaves, conta))
            r << recibo.documento + QLatin1Char(':') + recibo.favorecido;
        // Receipts of one cheque come in no set order.
        r.sort();
        return r;
    };
    EXPECT_EQ(documentos({13, 14}), QStringList{QStringLiteral("000104:Fazenda Boa Vista")});
    EXPECT_EQ(documentos({15}), (QStringList{QStringLiteral("000105:Sítio Bela Vista"),
                                             QStringLiteral("000105:Transportes Pantanal")}));
    EXPECT_TRUE(documentos({20}).isEmpty());
    EXPECT_EQ(documentos({20}, 2), QStringList{QStringLiteral("000200:Fazenda Boa Vista")});
    EXPECT_TRUE(documentos({}).isEmpty());

    Executa(QStringLiteral("UPDATE korva.config_korva SET obrigatorio_banco_pagar = 1"));
    EXPECT_EQ(documentos({15, 11}), (QStringList{QStringLiteral("000101:Posto Estrela"),
                                                 QStringLiteral("000105:Sítio Bela Vista")}));
}

// A long value in words wraps inside its box (161.1 mm wide from 48.9 mm),
// on the receipt's own band: the second receipt starts 133.6 mm below the first.
TEST_F(RelatoriosChequesTest, ImportanciaLongaQuebraDentroDaCaixa)
{
    Executa(QStringLiteral("UPDATE korva_fin.movimento_bancario SET valor = 987654321.99 WHERE sequencial_movimento_bancario = 11"));
    TF_Recibo_Cheque recibo(Data_Base());
    recibo.AbreRecibos({10, 11}, 1, 1);
    ASSERT_EQ(recibo.PageCount(), 1);
    std::vector<QRectF> extensos;
    for (const auto& item : recibo.LaidOut(0).items)
        if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
            if (texto->text.endsWith(QStringLiteral("REAIS E NOVENTA E NOVE CENTAVOS"))
                || texto->text == QStringLiteral("DOIS MIL NOVECENTOS E CINQUENTA REAIS"))
                extensos.push_back(item.rect);
    ASSERT_EQ(extensos.size(), 2u);
    const QRectF& curto = extensos[0];
    const QRectF& longo = extensos[1];
    EXPECT_NEAR(longo.top() - curto.top(), 13360, 1);
    EXPECT_NEAR(longo.left(), 4890, 1);
    EXPECT_NEAR(longo.width(), 16110, 1);
    EXPECT_LE(longo.height(), 1430 + 1);
    for (const auto& item : recibo.LaidOut(0).items)
        if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
            if (texto->text.endsWith(QStringLiteral("REAIS E NOVENTA E NOVE CENTAVOS")))
                EXPECT_TRUE(texto->wordWrap);
}

// "Reci&bo" with no cheque selected says so and opens nothing.
TEST_F(RelatoriosChequesTest, ReciboSemSelecaoAvisa)
{
    EmiteRecibosCheques(Data_Base(), {}, 1, nullptr);
    EXPECT_EQ(dialogos_->Texts(), QStringList{kSelecioneChequesRecibo});
}

// The receipt dialog: "&Visualiza" asks the printer set-up once, then
// shows the receipt; "&Imprime" asks it twice and prints; a cancelled
// set-up prints nothing.
class DialogoReciboTest : public RelatoriosChequesTest {
protected:
    // Opens the dialog on the cheques (10 and 11 unless given) and runs
    // `corpo` in it; `seguintes` scripts the windows the dialog then opens.
    void NoDialogo(const std::function<void(TF_Relatorio_Recibo&)>& corpo, const std::function<void()>& seguintes = {},
                   const QList<qint64>& cheques = {10, 11})
    {
        dialogos_->AnswerModal<TF_Relatorio_Recibo>([&](TF_Relatorio_Recibo& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Impressão de Recibos"));
            f.PrintDialog1.Dialogs = impressao_;
            corpo(f);
            return mrCancel;
        });
        if (seguintes)
            seguintes();
        EmiteRecibosCheques(Data_Base(), cheques, 1, nullptr);
    }

    std::shared_ptr<ScriptedPrintDialogs> impressao_ = std::make_shared<ScriptedPrintDialogs>();
    QTemporaryDir pasta_;
};

TEST_F(DialogoReciboTest, VisualizaMostraOsRecibos)
{
    QString texto;
    int paginas = 0;
    impressao_->AnswerSetup(true);
    NoDialogo([](TF_Relatorio_Recibo& f) { f.B_Visualiza->click(); },
              [&] {
                  dialogos_->AnswerModal<TF_Preview>([&](TF_Preview& f) {
                      auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
                      if (relatorio) {
                          paginas = relatorio->PageCount();
                          texto = TextoDoPdf(*relatorio);
                      }
                      return mrCancel;
                  });
              });
    EXPECT_EQ(impressao_->SetupCount(), 1);
    // Two receipts share one A4 page.
    EXPECT_EQ(paginas, 1);
    // The spaced title reads back without its blanks: one per receipt.
    EXPECT_EQ(QString(texto).remove(QLatin1Char(' ')).count(QStringLiteral("RECIBONUMERODOCHEQUE")), 2) << texto.toStdString();
    for (const char* esperado : {"NUMERO DO CHEQUE:", "000100", "000101", "341 - Itaú",
                                 "Recebemos de FRIGORíFICO TESTE LTDA",
                                 "DOIS MIL NOVECENTOS E CINQUENTA REAIS", "DUZENTOS E CINQUENTA REAIS",
                                 "CAMPO GRANDE, 05 de MARÇO de 2024", "DUP NF-70, DUP NF-71, DUP NF-72",
                                 "3.000,00", "2.950,00", "Rodovia MS-080 km 7", "Terenos", "Posto Estrela"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

TEST_F(DialogoReciboTest, ImprimePedeAImpressoraDuasVezes)
{
    const QString arquivo = pasta_.filePath(QStringLiteral("recibos.pdf"));
    platform::dotmatrix::PrintOptions destino;
    destino.destino = {platform::dotmatrix::Destino::Tipo::Arquivo, arquivo};
    impressao_->AnswerSetup(true);
    impressao_->AnswerSetup(true, destino);
    NoDialogo([](TF_Relatorio_Recibo& f) { f.B_Imprime->click(); });
    EXPECT_EQ(impressao_->SetupCount(), 2);
    ASSERT_TRUE(QFile::exists(arquivo));
    const QString texto = korva::test::PdfToText(arquivo).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("000100"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("000101"))) << texto.toStdString();
}

// Selected cheques that give no receipt (a "REC" title of origin "D"): nothing goes to the printer.
TEST_F(DialogoReciboTest, SemReciboNadaVaiParaAImpressora)
{
    const QString arquivo = pasta_.filePath(QStringLiteral("recibos.pdf"));
    platform::dotmatrix::PrintOptions destino;
    destino.destino = {platform::dotmatrix::Destino::Tipo::Arquivo, arquivo};
    impressao_->AnswerSetup(true);
    impressao_->AnswerSetup(true, destino);
    NoDialogo([](TF_Relatorio_Recibo& f) { f.B_Imprime->click(); }, {}, {13});
    EXPECT_EQ(impressao_->SetupCount(), 2);
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(DialogoReciboTest, ImpressoraCanceladaNaoImprime)
{
    const QString arquivo = pasta_.filePath(QStringLiteral("recibos.pdf"));
    platform::dotmatrix::PrintOptions destino;
    destino.destino = {platform::dotmatrix::Destino::Tipo::Arquivo, arquivo};
    // Cancelled at the first, then at the second set-up.
    impressao_->AnswerSetup(false);
    impressao_->AnswerSetup(true, destino);
    impressao_->AnswerSetup(false);
    NoDialogo([](TF_Relatorio_Recibo& f) {
        f.B_Imprime->click();
        f.B_Imprime->click();
    });
    EXPECT_EQ(impressao_->SetupCount(), 3);
    EXPECT_FALSE(QFile::exists(arquivo));
}

}  // namespace

namespace {

// A database error while reading the receipts is shown as an error and no
// preview opens; the dialog stays usable.
TEST_F(DialogoReciboTest, ErroDoBancoNaoMostraRecibo)
{
    Executa(QStringLiteral("ALTER FUNCTION korva_fin.f_titulos_pagos_cheque(numeric) RENAME TO f_titulos_fora"));
    impressao_->AnswerSetup(true);
    NoDialogo([](TF_Relatorio_Recibo& f) {
        f.B_Visualiza->click();
        EXPECT_TRUE(f.B_Visualiza->isEnabled());
    });
    EXPECT_EQ(impressao_->SetupCount(), 1);
    ASSERT_EQ(dialogos_->Texts().size(), 1);
    EXPECT_TRUE(dialogos_->Texts().first().contains(QStringLiteral("f_titulos_pagos_cheque"))) << dialogos_->Texts().first().toStdString();
}

}  // namespace
