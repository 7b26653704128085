/*
 * Drives the report windows through their real buttons and export methods, then reads the written
 * files back to check them. Spreadsheets are unzipped and parsed by a small reader, and PDFs go
 * through the text and page helpers. Message boxes, file choosers and modal windows are answered
 * by scripted dialogs, and a recording shell stands in for the desktop. Since each dialog blocks
 * inside the call that shows it, its answer must be queued before that call. Exceptions that leave
 * a click handler are collected in the erros list.
 */
#include "JanelasBaseFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "src/foundation/forms/C_Print_Form.h"
#include "src/foundation/forms/C_Print_Form5.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/forms/U_RelatorioExportar.h"
#include "tests/platform/report/PdfText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>

using namespace platform::ui;

namespace {

// The cells and sheet names of an .xlsx file, read back.
class Planilha {
public:
    // Reads the three XML parts in a fixed order. The shared strings must come first, because a
    // text cell of the sheet holds only an index into them. Only the first worksheet's cells are
    // read, while the names of all sheets are collected.
    explicit Planilha(const QString& caminho)
    {
        QXmlStreamReader textos(Membro(caminho, "xl/sharedStrings.xml"));
        while (!textos.atEnd())
            if (textos.readNext() == QXmlStreamReader::StartElement && textos.name() == QLatin1String("t"))
                compartilhados_ << textos.readElementText();
        QXmlStreamReader livro(Membro(caminho, "xl/workbook.xml"));
        while (!livro.atEnd())
            if (livro.readNext() == QXmlStreamReader::StartElement && livro.name() == QLatin1String("sheet"))
                folhas << livro.attributes().value(QLatin1String("name")).toString();
        QXmlStreamReader folha(Membro(caminho, "xl/worksheets/sheet1.xml"));
        // Kept across loop turns: the c element gives a cell's reference and type, and the v
        // element nested in it arrives as a later token. A cell with no v never enters the map, so
        // contains() tells whether anything was written there.
        QString referencia, tipo;
        while (!folha.atEnd()) {
            if (folha.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (folha.name() == QLatin1String("c")) {
                referencia = folha.attributes().value(QLatin1String("r")).toString();
                tipo = folha.attributes().value(QLatin1String("t")).toString();
            } else if (folha.name() == QLatin1String("v")) {
                const QString valor = folha.readElementText();
                // Type s means the value is an index: a v of 3 stands for the fourth shared
                // string. Other types keep their text as written and are also listed as numbers.
                celulas[referencia] = tipo == QLatin1String("s") ? compartilhados_.value(valor.toInt()) : valor;
                if (tipo != QLatin1String("s"))
                    numeros << referencia;
            }
        }
    }

    QMap<QString, QString> celulas;  // "A1" -> text, or the number as written
    QStringList numeros;             // cells holding numbers (dates included)
    QStringList folhas;

private:
    // Returns the unpacked text of one member of the archive. A missing file or member gives an
    // empty string, which the XML reader ends on at once, so the test fails on its expectations
    // and does not crash.
    static QString Membro(const QString& caminho, const char* membro)
    {
        int erro = 0;
        zip_t* pacote = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
        if (!pacote)
            return {};
        QByteArray bytes;
        zip_stat_t info;
        if (zip_stat(pacote, membro, 0, &info) == 0) {
            zip_file_t* arquivo = zip_fopen(pacote, membro, 0);
            // The size reported by zip_stat is the unpacked one, so one read into a buffer of that
            // length takes the whole member.
            bytes.resize(qsizetype(info.size));
            zip_fread(arquivo, bytes.data(), info.size);
            zip_fclose(arquivo);
        }
        zip_close(pacote);
        return QString::fromUtf8(bytes);
    }
    QStringList compartilhados_;
};

// Takes the place of the desktop while a ShellScope holds it. Opened paths are recorded in order,
// and setting aceita to false imitates a machine with no program for the file.
class ShellGravado : public korva::ShellArquivos {
public:
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return aceita;
    }
    bool Imprime(const QString&) override { return false; }
    QStringList abertos;
    bool aceita = true;
};

// A report window whose print-to-screen handler can be made to click again or fail.
class Relatorio : public TF_Print_Form {
public:
    Relatorio() : TF_Print_Form(nullptr)
    {
        Parametro = new QLineEdit(this);
        layout()->addWidget(Parametro);
    }
    // Runs inside the click of B_Visualiza, so the click made here is a nested one. If the window
    // let it through, the handler would call itself without end; the count staying at 1 shows that
    // it was dropped.
    void B_VisualizaClick() override
    {
        ++visualizacoes;
        focoNoParametro = Parametro->hasFocus();
        if (cliqueDeNovo)
            B_Visualiza->click();
        if (falha)
            throw platform::Exception(QStringLiteral("falhou"));
    }
    QLineEdit* Parametro = nullptr;
    int visualizacoes = 0;
    // The focus flag starts as true, so a false seen later proves that the handler ran and found
    // the focus elsewhere.
    bool cliqueDeNovo = false, falha = false, focoNoParametro = true;
};

class Relatorios : public JanelasBase {
protected:
    void SetUp() override
    {
        // The base must be set up before its query Q gets a text. The query is left closed, so a
        // test can still replace the SQL before opening it. Ordering by codigo fixes the sheet
        // rows: row 1 is the header and row 2 the first record.
        JanelasBase::SetUp();
        Q.SQL().SetText(
            QStringLiteral("SELECT codigo, nome, valor, DATE '2024-03-05' AS data FROM korva.base_teste ORDER BY codigo"));
    }

    // A report of one page with one line of text.
    static std::unique_ptr<platform::report::Report> RelatorioDeTeste()
    {
        auto relatorio = std::make_unique<platform::report::Report>();
        relatorio->Detail().SetHeightMm(10);
        relatorio->Detail().Add<platform::report::Label>(QStringLiteral("RELATORIO DE TESTE"), 10, 2, 120, 8);
        return relatorio;
    }

    QTemporaryDir pasta;
    ShellGravado shell;
    // Declared after shell because members are destroyed in reverse order: the scope ends while
    // the shell it refers to still exists.
    korva::ShellScope escopo{shell};
};

TEST_F(Relatorios, CliqueGuardadoIgnoraUmSegundoCliqueEVoltaAposFalha)
{
    std::unique_ptr<Relatorio> f(CreateForm<Relatorio>());
    f->Show();
    EXPECT_TRUE(f->B_Visualiza->isEnabled());
    EXPECT_TRUE(f->B_Imprime->isEnabled());
    f->Parametro->setFocus();

    f->cliqueDeNovo = true;
    f->B_Visualiza->click();
    EXPECT_EQ(f->visualizacoes, 1);
    EXPECT_FALSE(f->focoNoParametro);  // the edit left before the report read it

    f->cliqueDeNovo = false;
    f->falha = true;
    // The exception thrown in the handler must end up in erros and must also release the guard,
    // otherwise the next click would be ignored. The total of 3 is one run for each of the three
    // outer clicks.
    f->B_Visualiza->click();
    EXPECT_EQ(erros, QStringList{"falhou"});
    f->falha = false;
    f->B_Visualiza->click();
    EXPECT_EQ(f->visualizacoes, 3);
}

TEST_F(Relatorios, PlanilhaTemCabecalhoECelulasTipadasPeloCampo)
{
    Q.Open();
    const QString arquivo = pasta.filePath(QStringLiteral("dados.xlsx"));
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    // Queued first, since the question about viewing the sheet comes up inside exportar_excel2.
    // Answering no is also why the shell must have opened nothing at the end.
    dialogs->Answer(mrNo);
    f->exportar_excel2(Q, arquivo);

    EXPECT_EQ(dialogs->Texts(), QStringList{"Exportação concluída! \r\nDeseja visualizar a planilha?"});
    EXPECT_EQ(dialogs->Shown()[0].caption, ".:: Processo Concluído ::.");
    const Planilha planilha(arquivo);
    ASSERT_EQ(planilha.folhas.size(), 2);
    EXPECT_EQ(planilha.folhas[0], "Relatório");
    EXPECT_EQ(planilha.celulas["A1"], "CODIGO");
    EXPECT_EQ(planilha.celulas["B1"], "NOME");
    EXPECT_EQ(planilha.celulas["D1"], "DATA");
    EXPECT_EQ(planilha.celulas["A2"], "1");
    EXPECT_EQ(planilha.celulas["B2"], "Alfa");
    EXPECT_EQ(planilha.celulas["C2"].toDouble(), 10.5);
    // Spreadsheet dates count days: 1 January 2024 is 45292, and 5 March lies 31 + 29 + 4 = 64
    // days later, which gives 45356.
    EXPECT_EQ(planilha.celulas["D2"], "45356");  // 05/03/2024 as a spreadsheet date
    // The cell type follows the field: the codigo column is written as numbers and the nome column
    // as text, down to the third record in row 4.
    EXPECT_TRUE(planilha.numeros.contains("A4"));
    EXPECT_FALSE(planilha.numeros.contains("B4"));
    EXPECT_TRUE(shell.abertos.isEmpty());
}

TEST_F(Relatorios, PlanilhaSemLinhasTemSoOCabecalhoEAbreQuandoPedido)
{
    Q.SQL().SetText(QStringLiteral("SELECT codigo, nome FROM korva.base_teste WHERE codigo < 0"));
    Q.Open();
    const QString arquivo = pasta.filePath(QStringLiteral("vazia.xlsx"));
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    dialogs->Answer(mrYes);
    f->exportar_excel2(Q, arquivo);
    const Planilha planilha(arquivo);
    // The map sorts its keys, so this exact list shows that the two header cells are the only ones
    // with a value.
    EXPECT_EQ(planilha.celulas.keys(), (QStringList{"A1", "B1"}));
    EXPECT_EQ(shell.abertos, QStringList{arquivo});

    // Nothing on the desktop opens it: the warning.
    shell.aceita = false;
    dialogs->Answer(mrYes);
    f->exportar_excel2(Q, arquivo);
    // Three dialogs in all: the question of the first export, the question of the second, and then
    // the warning at index 2. The first export added no warning because the shell accepted the
    // file.
    ASSERT_EQ(dialogs->Shown().size(), 3u);
    EXPECT_EQ(dialogs->Shown()[2].caption, ".:: Advertência ::.");
    EXPECT_EQ(dialogs->Shown()[2].text,
              "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão "
              "instalado!");
}

TEST_F(Relatorios, PlanilhaQueNaoPodeSerGravadaMostraOAviso)
{
    Q.Open();
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    // The parent folders do not exist, so the file cannot be created. The warning must be the only
    // dialog: no question about viewing follows, and that is why no answer is queued.
    f->exportar_excel2(Q, pasta.filePath(QStringLiteral("nao/existe/dados.xlsx")));
    EXPECT_EQ(dialogs->Texts(),
              QStringList{"Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."});
}

TEST_F(Relatorios, PdfPerguntaAntesDeSobrescrever)
{
    auto relatorio = RelatorioDeTeste();
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    f->exportar_pdf(*relatorio, arquivo);
    EXPECT_EQ(dialogs->Texts(), QStringList{"Relatório exportado com sucesso"});
    EXPECT_TRUE(korva::test::PdfToText(arquivo).contains("RELATORIO DE TESTE"));

    // No: the file stays as it was and no success is reported.
    dialogs->ClearShown();
    // Cutting the file to 10 bytes marks it: after the answer no, a size still at 10 proves that
    // nothing was rewritten.
    QFile::resize(arquivo, 10);
    dialogs->Answer(mrNo);
    f->exportar_pdf(*relatorio, arquivo);
    EXPECT_EQ(dialogs->Texts(), QStringList{"O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"});
    EXPECT_EQ(QFileInfo(arquivo).size(), 10);

    dialogs->ClearShown();
    dialogs->Answer(mrYes);
    f->exportar_pdf(*relatorio, arquivo);
    // Only the last text is checked, since the question about overwriting is shown before it. The
    // page count then shows that the 10-byte stub was replaced by a readable PDF.
    EXPECT_EQ(dialogs->Texts().last(), "Relatório exportado com sucesso");
    EXPECT_EQ(korva::test::PdfPageCount(arquivo), 1);
}

TEST_F(Relatorios, PlanilhaPorTextoUsaSoAsColunasPedidas)
{
    Q.Open();
    const QString arquivo = pasta.filePath(QStringLiteral("texto.xlsx"));
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    // The last argument limits the export to the first two columns, so valor and data are left out
    // and C1 must be missing. This export ends in a plain success message and asks nothing. Codes
    // still arrive as number cells.
    f->exportar_excel(Q, arquivo, 2);
    EXPECT_EQ(dialogs->Texts(), QStringList{"Relatório exportado com sucesso"});
    const Planilha planilha(arquivo);
    EXPECT_EQ(planilha.celulas["A1"], "CODIGO");
    EXPECT_EQ(planilha.celulas["B3"], "Beta");
    EXPECT_FALSE(planilha.celulas.contains("C1"));
    EXPECT_TRUE(planilha.numeros.contains("A3"));
}

TEST_F(Relatorios, DialogoDeExportacaoSalvaPdfComExtensaoSempreAcrescentada)
{
    Q.Open();
    auto relatorio = RelatorioDeTeste();
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    QString formatoInicial;
    bool abertoDepois = false;
    // The function runs while the dialog is open, in place of a user. It only gathers values in
    // outer variables, and the checks follow once exportar_relatorio has returned.
    dialogs->AnswerModal<TF_RelatorioExportar>([&](TF_RelatorioExportar& d) {
        formatoInicial = d.cxComboFormaExportar->currentText();
        d.B_Localiza->click();  // no path yet
        d.caminho->setText(pasta.filePath(QStringLiteral("saida.xlsx")));
        // The path already ends in .xlsx, yet choosing PDF must add its own extension after it:
        // saida.xlsx becomes saida.xlsx.pdf.
        d.cxComboFormaExportar->setCurrentText(QStringLiteral("PDF"));
        d.B_Localiza->click();
        // Must be read before returning, because the returned result closes the dialog. It shows
        // that a successful export leaves the dialog open.
        abertoDepois = d.IsShowingModal();
        return mrCancel;
    });
    f->exportar_relatorio(&Q, relatorio.get(), 0);

    EXPECT_EQ(formatoInicial, "Excel");
    EXPECT_TRUE(abertoDepois);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(dialogs->Texts(), (QStringList{"Não foi informado o caminho para salvar o arquivo. Por favor, verifique!",
                                             "Relatório exportado com sucesso"}));
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("saida.xlsx.pdf"))));
    EXPECT_EQ(F_Print_Form5, nullptr);  // released with the dialog
}

TEST_F(Relatorios, DialogoDeExportacaoSalvaPlanilhaNoCaminhoEscolhido)
{
    Q.Open();
    std::unique_ptr<TF_Print_Form5> f(CreateForm<TF_Print_Form5>(nullptr));
    const QString arquivo = pasta.filePath(QStringLiteral("escolhida.xlsx"));
    dialogs->AnswerModal<TF_RelatorioExportar>([&](TF_RelatorioExportar& d) {
        // Two answers are queued at two moments: the file name before the button that opens the
        // chooser, and the no before the export that asks about viewing the sheet.
        dialogs->AnswerFile(arquivo);
        d.b_arquivo->click();
        dialogs->Answer(mrNo);
        d.B_Localiza->click();
        return mrCancel;
    });
    // No report is passed: the dialog starts on Excel, and that export takes its data from the
    // query alone. The sheet must then be found under exactly the chosen name.
    f->exportar_relatorio(&Q, nullptr, 0);
    EXPECT_EQ(Planilha(arquivo).celulas["B2"], "Alfa");
}

}  // namespace
