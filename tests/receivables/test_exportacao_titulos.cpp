/*
 * Exercises the receivables window's CSV export, printed listing and single-title report against a
 * test database. Before each test the fixture stores one settled title, creates the window and
 * switches the default locale to Brazilian Portuguese, which separates the export's decimal points
 * from the reports' decimal commas. Tests that need rows run the window's search first. File
 * choices and modal previews are answered by ScriptedDialogs, whose answers must be registered
 * before the action that opens them. Report content is read from the text items of the previewed
 * document, or from the attachment row in the database.
 */
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/ui/Application.h"
#include "platform/db/Transaction.h"
#include "platform/report/PageItems.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/receivables/ExportacaoTitulosReceber.h"
#include "src/receivables/RelatorioTituloReceber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using platform::ui::CreateForm;
using platform::ui::testing::ScriptedDialogs;

class ExportacaoTitulosTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // A settled title worth 1234.5 whose customer name holds a comma.
        Executa("UPDATE korva_fin.cliente SET razao_social = 'SILVA, CARNES \"PRIME\"' WHERE codigo_cliente = 100");
        // Title 1 is due on 20/05/2024 and was settled on 21/05/2024 at midnight, a time the
        // export leaves out of the date.
        GravaTitulo(1, QStringLiteral("DATE '2024-05-20'"), QStringLiteral("TIMESTAMP '2024-05-21 00:00:00'"),
                    QStringLiteral("valor = 1234.5, valor_recebido = 1234.5, codigo_tipo_baixa = 4, "
                                   "id_especie_cobranca = 1, numero_titulo = 'NF77/01'"));
        lista_ = CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        // With a comma as the default decimal separator, an export that still writes 1234.50 shows
        // that it does not depend on the locale.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    void TearDown() override
    {
        // The default locale belongs to the whole process, so it is put back or later tests would
        // format numbers the Brazilian way.
        QLocale::setDefault(QLocale::c());
        // The window is owned here through a raw pointer and must go before the base fixture is
        // torn down.
        delete lista_;
        TituloReceberFixture::TearDown();
    }

    // Ticks the three status filters and searches, so open and settled titles are both listed.
    // Until a search runs, the export finds no rows.
    void ListaTodos()
    {
        for (QCheckBox* caixa : {lista_->CheckBox1, lista_->CheckBox2, lista_->CheckBox3})
            caixa->setChecked(true);
        lista_->B_PesquisaClick();
    }

    QByteArray Le(const QString& caminho)
    {
        QFile arquivo(caminho);
        // The marker makes a missing file differ from an empty one in a failed comparison.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
    }

    QTemporaryDir pasta_;
    TF_Titulo_Receber_Novo* lista_ = nullptr;
};

// Follows the whole path from the button to the bytes on disk for one title.
TEST_F(ExportacaoTitulosTest, GravaCabecalhoELinhaComPontoDecimalECamposCitados)
{
    ListaTodos();
    const QString escolhido = pasta_.filePath(QStringLiteral("t.csv"));
    ScriptedDialogs dialogos;
    dialogos->AnswerFile(escolhido);
    lista_->b_exportar->click();

    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Arquivo gerado !")});
    // The extension is appended even to a name that already has it: choosing t.csv produces
    // t.csv.csv and leaves t.csv itself absent.
    EXPECT_FALSE(QFile::exists(escolhido));
    // The comma in the name forces quotes around the field, and its inner quotes are doubled.
    // Amounts have two decimals and a point, both lines end in CRLF, and the spaces in the header
    // and before the last field are part of the expected text.
    EXPECT_EQ(QString::fromUtf8(Le(escolhido + QStringLiteral(".csv"))),
              QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                             "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n") +
                  QStringLiteral("1,1,DM,NF77/01,\"SILVA, CARNES \"\"PRIME\"\"\",100,3101,01/05/2024,20/05/2024,"
                                 "20/05/2024,1234.50,21/05/2024,1234.50,4, Cobrança Itaú\r\n"));
}

TEST_F(ExportacaoTitulosTest, ListaVaziaEArquivoEmBrancoNaoGravamNada)
{
    ScriptedDialogs dialogos;
    const QString escolhido = pasta_.filePath(QStringLiteral("vazio"));
    dialogos->AnswerFile(escolhido);
    // No search has run yet, so the list is empty and the valid file name makes no difference.
    lista_->b_exportar->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não há dados para serem gerados !")});
    EXPECT_FALSE(QFile::exists(escolhido + QStringLiteral(".csv")));

    ListaTodos();
    // Drops the first message, so the next check sees just the one about the file name.
    dialogos->ClearShown();
    dialogos->AnswerFile(QStringLiteral("   "));
    lista_->b_exportar->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !")});
    // Checks the folder rather than one name, as a blank choice gives no name to look for.
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

TEST_F(ExportacaoTitulosTest, ArquivoQueNaoAbreFalhaSemAvisoDeSucesso)
{
    ListaTodos();
    ScriptedDialogs dialogos;
    // The parent folders do not exist, so the file cannot be opened for writing.
    dialogos->AnswerFile(pasta_.filePath(QStringLiteral("nao/existe/t")));
    // Calls the export function directly instead of through the button's signal, so the exception
    // reaches the test.
    EXPECT_ANY_THROW(korva::titulo_receber::ExportaTitulos(lista_->Q_Titulo_Receber));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// Checks single export lines for rounding, signs, NULLs and a settlement date that has a time.
TEST_F(ExportacaoTitulosTest, ValoresComDuasCasasArredondadasESinal)
{
    platform::db::Query q(&Data_Base());
    // Selects literals under the column names the export reads, so no stored title is needed. The
    // ordem column fixes which row comes first.
    q.SQL().SetText(QStringLiteral(
        "SELECT 1 AS codigo_empresa, 9 AS chave, 'DM' AS codigo_especie, 'X' AS numero_titulo, '' AS descricao_titulo, "
        "NULL::numeric AS codigo_cliente, NULL::varchar AS codigo_empenho, DATE '2024-01-02' AS data_emissao, "
        "DATE '2024-01-03' AS data_vencimento, DATE '2024-01-03' AS data_vencimento_original, "
        "v.valor, TIMESTAMP '2024-01-04 15:30:00' AS data_baixa, v.recebido AS valor_recebido, "
        "NULL::numeric AS codigo_tipo_baixa, NULL::varchar AS descricao_especie_cobranca "
        "FROM (VALUES (-0.5::numeric, 2.675::numeric, 1), (1000000.004, NULL, 2)) v (valor, recebido, ordem) "
        "ORDER BY v.ordem"));
    q.Open();
    // 2.675 becomes 2.68, which needs decimal arithmetic: as a binary double it lies just below
    // the half and would round to 2.67. The NULL customer, commitment and settlement type leave
    // empty fields, and 15:30 is printed because it is not midnight.
    EXPECT_EQ(korva::titulo_receber::LinhaExportacao(q),
              QStringLiteral("1,9,DM,X,,,,02/01/2024,03/01/2024,03/01/2024,-0.50,04/01/2024 15:30:00,2.68,, "));
    q.Next();
    // 1000000.004 rounds down to 1000000.00 without thousands separators. A NULL received amount
    // is written as 0.00, unlike the other NULLs, which stay empty.
    EXPECT_EQ(korva::titulo_receber::LinhaExportacao(q),
              QStringLiteral("1,9,DM,X,,,,02/01/2024,03/01/2024,03/01/2024,1000000.00,04/01/2024 15:30:00,0.00,, "));
}

// The texts of every page of the listing the preview shows, in layout order.
QStringList TextosDaListagem(TF_Titulo_Receber_Novo& lista, ScriptedDialogs& dialogos)
{
    QStringList textos;
    // The texts are copied while the preview is open, inside the handler. It captures textos by
    // reference, so B_PrintClick has to run before this function returns.
    dialogos->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
        // EXPECT_NE does not stop the handler, which is why the loop tests the pointer again
        // before using it.
        EXPECT_NE(relatorio, nullptr);
        for (int pagina = 0; relatorio && pagina < relatorio->PageCount(); ++pagina)
            for (const auto& item : relatorio->LaidOut(pagina).items)
                if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                    textos << texto->text;
        return platform::ui::mrCancel;
    });
    lista.B_PrintClick();
    return textos;
}

// Title 2 is stored later but due earlier, so sorting by due date has to put NF78/01 ahead of
// NF77/01.
TEST_F(ExportacaoTitulosTest, ListagemSegueAOrdemDaGradeESomaOsValores)
{
    GravaTitulo(2, QStringLiteral("DATE '2024-05-15'"), QStringLiteral("NULL"),
                QStringLiteral("valor = 100, numero_titulo = 'NF78/01'"));
    lista_->CheckBox1->setChecked(true);
    lista_->CheckBox2->setChecked(true);
    lista_->CheckBox3->setChecked(false);
    lista_->B_PesquisaClick();
    // With false the sort is ascending: 15/05 comes before 20/05.
    lista_->OrdenaPorTitulo(QStringLiteral("DATA_VENCIMENTO"), false);

    ScriptedDialogs dialogos;
    const QStringList textos = TextosDaListagem(*lista_, dialogos);
    // Each text must equal a whole printed item, not part of one. The total 1.334,50 is 1.234,50
    // plus 100,00, and the unticked third filter prints as empty brackets.
    for (const char* esperado : {"Listagem de Títulos a Receber", "[X] Abertos", "[X] Liquidados", "[  ] Vencidos",
                                 "Empresa:", "Vr. Atualizado", "Total", "1.334,50", "1.234,50", "15/05/2024"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                  << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(textos.indexOf(QStringLiteral("NF78/01")), textos.indexOf(QStringLiteral("NF77/01")));
    EXPECT_TRUE(textos.contains(korva::RetornaUsuario().trimmed()));
}

// Generating the report twice for the same title must leave one attachment, the second one.
TEST_F(ExportacaoTitulosTest, RelatorioDoTituloSubstituiOAnexoUnico)
{
    lista_->GeraRelatorio(1, QDate(2024, 5, 10), 1);
    // Sets the clock for this database session, which makes the file name predictable: title 1 on
    // 11/05/2024 at 08:30:15 gives TR1_11052024_083015.PDF. The false argument keeps the setting
    // beyond the current transaction.
    NaSessao("SELECT set_config('korva.agora', '2024-05-11 08:30:15', false)");
    lista_->GeraRelatorio(1, QDate(2024, 5, 11), 1);

    // One string checks three things: a single row, the newer name, and content that starts with
    // the %PDF signature.
    EXPECT_EQ(Valor("SELECT count(*) || ' ' || max(nome_relatorio) || ' ' || "
                    "max(substr(encode(relatorio_aprovacao, 'escape'), 1, 4)) FROM korva_fin.titulo_receber_anexo "
                    "WHERE sequencial_titulo_receber = 1"),
              QStringLiteral("1 TR1_11052024_083015.PDF %PDF"));
}

// The report must join the transaction already open on the connection. If it committed by itself,
// the row would survive the rollback.
TEST_F(ExportacaoTitulosTest, AnexoEntraNaTransacaoDeQuemChama)
{
    {
        // Leaving the block without a commit rolls the work back, so the count has to be read
        // after the closing brace.
        platform::db::Transaction transacao(Data_Base());
        lista_->GeraRelatorio(1, QDate(2024, 5, 10), 1);
        // Not committed: the caller's failure takes the attachment back.
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber_anexo"), QStringLiteral("0"));
}

// For a key with no title, last argument 1 (store as attachment) stays silent, while 0 (show on
// screen) tells the user there is nothing to print. Neither stores a row.
TEST_F(ExportacaoTitulosTest, RelatorioDeChaveInexistente)
{
    ScriptedDialogs dialogos;
    lista_->GeraRelatorio(999, QDate(2024, 5, 10), 1);
    // Checked between the two calls, as afterwards the message could not be tied to one of them.
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    lista_->GeraRelatorio(999, QDate(2024, 5, 10), 0);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não Existe dados para ser impresso.")});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber_anexo"), QStringLiteral("0"));
}

TEST_F(ExportacaoTitulosTest, RelatorioNaTelaMostraOsCamposDoTitulo)
{
    ScriptedDialogs dialogos;
    QStringList textos;
    dialogos->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
        EXPECT_NE(relatorio, nullptr);
        for (int pagina = 0; relatorio && pagina < relatorio->PageCount(); ++pagina)
            for (const auto& item : relatorio->LaidOut(pagina).items)
                if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                    textos << texto->text;
        // Cancelling closes the preview, and the texts have already been collected by then.
        return platform::ui::mrCancel;
    });
    lista_->GeraRelatorio(1, QDate(2024, 5, 10), 0);
    for (const char* esperado : {"Título a Receber Manual", "NF77/01", "(01) Frigorífico Teste Ltda",
                                 "DM - Duplicata Mercantil", "100 - SILVA, CARNES \"PRIME\"", "1.234,50",
                                 "20/05/2024", "Valor Atualizado", "%        Até", "Página: 1"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                  << textos.join(QLatin1Char('|')).toStdString();
    // Showing the report on screen must not store it as an attachment.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber_anexo"), QStringLiteral("0"));
}

// The updated value in the title's own currency: national (or none) as the
// server computes it, a foreign one at the day's rate.
TEST_F(ExportacaoTitulosTest, ValorAtualizadoDoRelatorioPorMoeda)
{
    // The three titles differ just in currency: 2 keeps the fixture's default, 3 has none and 4
    // has index 2. They are due after the report day, 10/05/2024, so none is overdue.
    GravaTitulo(2, QStringLiteral("DATE '2024-06-15'"), QStringLiteral("NULL"), QStringLiteral("valor = 100"));
    GravaTitulo(3, QStringLiteral("DATE '2024-06-15'"), QStringLiteral("NULL"),
                QStringLiteral("valor = 100, codigo_indice = NULL"));
    GravaTitulo(4, QStringLiteral("DATE '2024-06-15'"), QStringLiteral("NULL"),
                QStringLiteral("valor = 100, codigo_indice = 2"));
    // Runs the report's own SQL for one key with a fixed HOJE, so the result does not shift with
    // the day the test runs.
    auto atualizado = [&](qint64 chave) {
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(korva::titulo_receber::SQLRelatorioTituloReceber());
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(chave);
        q.ParamByName(QStringLiteral("HOJE"))->SetValue(QDate(2024, 5, 10));
        q.Open();
        return q.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))->AsString();
    };
    const QString nacional = atualizado(2);
    EXPECT_FALSE(nacional.isEmpty());
    // A title without a currency must be valued exactly like one in the national currency.
    EXPECT_EQ(atualizado(3), nacional);
    // 100 units at a rate of 5 give 500. Parsing first compares the amounts as numbers rather than
    // as text.
    EXPECT_EQ(platform::Decimal::Parse(atualizado(4)), platform::Decimal(500));
}

// Without a chosen sort, the listing has to follow the query's own row order, which is read from
// the query instead of being assumed.
TEST_F(ExportacaoTitulosTest, ListagemSemOrdemSegueAConsultaEMostraOUsuario)
{
    GravaTitulo(2, QStringLiteral("DATE '2024-05-15'"), QStringLiteral("NULL"),
                QStringLiteral("valor = 100, numero_titulo = 'NF78/01'"));
    ListaTodos();
    QStringList ordem;
    // The loop leaves the query past its last row, so the listing must also go back to the first
    // row by itself to print both titles.
    for (lista_->Q_Titulo_Receber.First(); !lista_->Q_Titulo_Receber.Eof(); lista_->Q_Titulo_Receber.Next())
        ordem << lista_->Q_Titulo_Receber.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
    // Stops the test here if a title is missing, because ordem[0] and ordem[1] are indexed below.
    ASSERT_EQ(ordem.size(), 2);
    ScriptedDialogs dialogos;
    const QStringList textos = TextosDaListagem(*lista_, dialogos);
    EXPECT_LT(textos.indexOf(ordem[0]), textos.indexOf(ordem[1])) << textos.join(QLatin1Char('|')).toStdString();
    // Printing must leave the grid connected to the query, or it would stop following the data.
    EXPECT_FALSE(lista_->Q_Titulo_Receber.ControlsDisabled());
}

TEST_F(ExportacaoTitulosTest, ListagemQueFalhaReligaOsControles)
{
    ListaTodos();
    ScriptedDialogs dialogos;
    // The return type is spelled out because a body that just throws would be deduced as returning
    // void.
    dialogos->AnswerModal<TF_Preview>([&](TF_Preview&) -> platform::ui::ModalResult {
        throw std::runtime_error("impressora fora do ar");
    });
    EXPECT_THROW(lista_->B_PrintClick(), std::runtime_error);
    // The controls must be enabled again on the exception path too, not just after a normal print.
    EXPECT_FALSE(lista_->Q_Titulo_Receber.ControlsDisabled());
}

TEST_F(ExportacaoTitulosTest, SoOBotaoImprimeAListagemEOMenuDaGradeExporta)
{
    ListaTodos();
    ScriptedDialogs dialogos;
    bool mostrou = false;
    // The flag records whether a preview opened. The same handler serves both the menu item, which
    // must not open it, and the button, which must.
    dialogos->AnswerModal<TF_Preview>([&](TF_Preview&) {
        mostrou = true;
        return platform::ui::mrCancel;
    });
    QAction* imprime = korva::ItemDoMenu(*lista_->PopupMenu1, "Imprime1");
    ASSERT_NE(imprime, nullptr);
    imprime->trigger();
    EXPECT_FALSE(mostrou);
    lista_->B_Print->click();
    EXPECT_TRUE(mostrou);

    QAction* exportar = nullptr;
    // The export entry is found by its caption among the grid's own actions, not in PopupMenu1.
    for (QAction* acao : lista_->grd_TituloReceber->actions())
        if (acao->text() == QStringLiteral("Exportar"))
            exportar = acao;
    ASSERT_NE(exportar, nullptr);
    const QString escolhido = pasta_.filePath(QStringLiteral("menu"));
    dialogos->AnswerFile(escolhido);
    exportar->trigger();
    // A single message also shows that neither the menu's print item nor the print button
    // displayed one.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Arquivo gerado !")});
    EXPECT_TRUE(Le(escolhido + QStringLiteral(".csv")).contains("NF77/01"));
}

TEST_F(ExportacaoTitulosTest, RelatorioDoTituloMostraOUsuario)
{
    ScriptedDialogs dialogos;
    QStringList textos;
    dialogos->AnswerModal<TF_Preview>([&](TF_Preview& f) {
        auto* relatorio = dynamic_cast<platform::report::Report*>(f.ppViewer1->Document());
        for (int pagina = 0; relatorio && pagina < relatorio->PageCount(); ++pagina)
            for (const auto& item : relatorio->LaidOut(pagina).items)
                if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
                    textos << texto->text;
        return platform::ui::mrCancel;
    });
    lista_->GeraRelatorio(1, QDate(2024, 5, 10), 0);
    // The user name is compared together with its label as one printed item, and untrimmed, unlike
    // in the listing.
    EXPECT_TRUE(textos.contains(QStringLiteral("Usuário: ") + korva::RetornaUsuario()))
        << textos.join(QLatin1Char('|')).toStdString();
}

}  // namespace
