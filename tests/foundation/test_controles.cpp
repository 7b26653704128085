#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/ToolBar.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/foundation/ImprimeQString.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <zip.h>

#include <functional>
#include <memory>

using namespace korva;
using namespace platform::ui;

namespace {

class LinhaDerivada : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
};

class GradeDerivada : public DBGrid {
public:
    using DBGrid::DBGrid;
};

// Which class each control stands for -------------------------------------------

TEST(ClassesControles, CadaControleRepresentaUmaClasse)
{
    struct Caso {
        std::function<QWidget*(QWidget*)> cria;
        QString classe;
        QStringList herda;
        QStringList naoHerda;
    };
    const std::vector<Caso> casos = {
        {[](QWidget* p) { return new QLineEdit(p); }, "TEdit", {"TCustomEdit", "TWinControl"}, {"TCustomMemo", "TDBEdit"}},
        {[](QWidget* p) { return new LinhaDerivada(p); }, "", {"TEdit", "TCustomEdit"}, {"TDBEdit"}},
        {[](QWidget* p) { return new DBEdit(p); }, "TDBEdit", {"TCustomEdit"}, {"TEdit"}},
        {[](QWidget* p) { return new TNumEdit(p); }, "TNumEdit", {"TCustomEdit"}, {"TEdit"}},
        {[](QWidget* p) { return new DBDateEdit(p); }, "TDBDateEdit", {"TCustomEdit"}, {"TEdit", "TcxDBDateEdit"}},
        {[](QWidget* p) { return new QPlainTextEdit(p); }, "TMemo", {"TCustomMemo", "TCustomEdit"}, {"TEdit"}},
        {[](QWidget* p) { return new DBMemo(p); }, "TDBMemo", {"TCustomMemo", "TCustomEdit"}, {"TMemo"}},
        {[](QWidget* p) { return new DBLookupComboBox(p); }, "TDBLookupComboBox", {"TDBLookupControl"}, {"TCustomComboBox"}},
        {[](QWidget* p) { return new DBComboBox(p); }, "TDBComboBox", {"TCustomComboBox"}, {"TComboBox"}},
        {[](QWidget* p) { return new DBCheckBox(p); }, "TDBCheckBox", {"TCustomCheckBox", "TButtonControl"}, {"TCheckBox"}},
        {[](QWidget* p) { return new QCheckBox(p); }, "TCheckBox", {"TCustomCheckBox"}, {"TDBCheckBox"}},
        {[](QWidget* p) { return new QPushButton(p); }, "TButton", {"TButtonControl"}, {"TSpeedButton"}},
        {[](QWidget* p) { return new QToolButton(p); }, "TSpeedButton", {"TGraphicControl"}, {"TWinControl"}},
        {[](QWidget* p) { return new DBGrid(p); }, "TDBGrid", {"TCustomDBGrid", "TCustomGrid"}, {"TcxGrid"}},
        {[](QWidget* p) { return new GradeDerivada(p); }, "", {"TDBGrid"}, {"TcxGrid"}},
        {[](QWidget* p) { return new QGroupBox(p); }, "TGroupBox", {"TCustomGroupBox"}, {"TCustomRadioGroup"}},
        {[](QWidget* p) { return new QLabel(p); }, "TLabel", {"TGraphicControl"}, {"TPanel"}},
        {[](QWidget* p) { return new QDateEdit(p); }, "TcxDateEdit", {"TcxCustomEdit"}, {"TCustomEdit"}},
        {[](QWidget* p) {
             auto* grade = new DBGrid(p);
             DefineClasse(grade, "TcxGrid");
             return grade;
         },
         "TcxGrid", {"TcxControl"}, {"TDBGrid"}},
    };
    QWidget janela;
    for (const Caso& caso : casos) {
        QWidget* controle = caso.cria(&janela);
        const char* nome = controle->metaObject()->className();
        EXPECT_EQ(ClasseDoControle(controle), caso.classe) << nome;
        EXPECT_EQ(EhDaClasse(controle, caso.classe), !caso.classe.isEmpty()) << nome;
        for (const QString& classe : caso.herda)
            EXPECT_TRUE(HerdaDe(controle, classe)) << nome << " herda de " << classe.toStdString();
        for (const QString& classe : caso.naoHerda)
            EXPECT_FALSE(HerdaDe(controle, classe)) << nome << " não herda de " << classe.toStdString();
    }
}

TEST(ClassesControles, PaginaDeAbasEhTabSheet)
{
    QTabWidget abas;
    auto* pagina = new QWidget;
    abas.addTab(pagina, "Um");
    EXPECT_EQ(ClasseDoControle(pagina), "TTabSheet");
    EXPECT_EQ(ClasseDoControle(&abas), "TPageControl");
    EXPECT_EQ(ControlesFilhos(&abas), QList<QWidget*>{pagina});
}

TEST(ClassesControles, EditoresNaoTemControlesFilhos)
{
    QWidget janela;
    auto* painel = new QFrame(&janela);
    auto* memo = new DBMemo(painel);
    auto* grade = new DBGrid(painel);
    auto* combo = new DBComboBox(painel);
    EXPECT_EQ(ControlesFilhos(painel), (QList<QWidget*>{memo, grade, combo}));
    EXPECT_TRUE(ControlesFilhos(memo).isEmpty());
    EXPECT_TRUE(ControlesFilhos(grade).isEmpty());
    EXPECT_TRUE(ControlesFilhos(combo).isEmpty());
}

// Switching fields -------------------------------------------------------------

struct Estado {
    bool habilitado;
    bool somenteLeitura;
    bool tabStop;
    QColor cor;
};

Estado EstadoDe(const QWidget* c) { return {c->isEnabled(), SomenteLeitura(c), TabStop(c), CorDoControle(c)}; }

void PreparaDesligado(QWidget* c)
{
    c->setEnabled(false);
    DefineSomenteLeitura(c, true);
    DefineTabStop(c, false);
    DefineCor(c, Qt::yellow);
}

TEST(HabilitaCampo, CadaClasseExata)
{
    struct Caso {
        std::function<QWidget*(QWidget*)> cria;
        Estado ligado;   // from a control disabled, read-only, without TabStop and yellow
        Estado desligado;  // from a control enabled, editable, with TabStop and yellow
    };
    const QColor amarelo(Qt::yellow);
    auto declarado = [](const char* classe) {
        return [classe](QWidget* p) {
            auto* c = new QLineEdit(p);
            DefineClasse(c, classe);
            return c;
        };
    };
    const std::vector<Caso> casos = {
        {[](QWidget* p) { return new QLineEdit(p); }, {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {[](QWidget* p) { return new DBEdit(p); }, {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {[](QWidget* p) { return new DBLookupComboBox(p); }, {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {[](QWidget* p) { return new DBDateEdit(p); }, {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {[](QWidget* p) { return new DBComboBox(p); }, {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {[](QWidget* p) { return new QPlainTextEdit(p); }, {true, false, true, clWhite()}, {true, true, true, clMenu()}},
        {[](QWidget* p) { return new DBMemo(p); }, {true, false, true, clWhite()}, {true, true, true, clMenu()}},
        {[](QWidget* p) { return new QDateEdit(p); }, {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {declarado("TcxDBCalcEdit"), {true, false, true, clWhite()}, {true, true, false, clMenu()}},
        {declarado("TcxDBMemo"), {false, false, false, clWhite()}, {true, true, true, clMenu()}},
        // Descendants and other classes: nothing changes.
        {[](QWidget* p) { return new LinhaDerivada(p); }, {false, true, false, amarelo}, {true, false, true, amarelo}},
        {[](QWidget* p) { return new TNumEdit(p); }, {false, true, false, amarelo}, {true, false, true, amarelo}},
        {declarado("TcxDBCurrencyEdit"), {false, true, false, amarelo}, {true, false, true, amarelo}},
    };
    QWidget janela;
    for (const Caso& caso : casos) {
        QWidget* c = caso.cria(&janela);
        const std::string nome = c->metaObject()->className() + (" " + ClasseDoControle(c).toStdString());
        PreparaDesligado(c);
        HabilitaCampo(c, 1);
        Estado e = EstadoDe(c);
        EXPECT_EQ(e.habilitado, caso.ligado.habilitado) << nome;
        EXPECT_EQ(e.somenteLeitura, caso.ligado.somenteLeitura) << nome;
        EXPECT_EQ(e.tabStop, caso.ligado.tabStop) << nome;
        EXPECT_EQ(e.cor, caso.ligado.cor) << nome;

        c->setEnabled(true);
        DefineSomenteLeitura(c, false);
        DefineTabStop(c, true);
        DefineCor(c, Qt::yellow);
        HabilitaCampoLogico(c, false);
        e = EstadoDe(c);
        EXPECT_EQ(e.habilitado, caso.desligado.habilitado) << nome;
        EXPECT_EQ(e.somenteLeitura, caso.desligado.somenteLeitura) << nome;
        EXPECT_EQ(e.tabStop, caso.desligado.tabStop) << nome;
        EXPECT_EQ(e.cor, caso.desligado.cor) << nome;
    }
}

TEST(HabilitaCampo, DesligarNaoDesabilitaNemQualquerValorDiferenteDeZeroDesliga)
{
    QLineEdit edit;
    edit.setEnabled(false);
    HabilitaCampo(&edit, 0);
    EXPECT_FALSE(edit.isEnabled());
    HabilitaCampo(&edit, 2);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_FALSE(edit.isReadOnly());
    HabilitaCampo(nullptr, 1);
}

class Arvore : public ::testing::Test {
protected:
    void SetUp() override
    {
        grupoUnico = new QGroupBox(&janela);
        editNoGrupo = new DBEdit(grupoUnico);
        painel = new QFrame(&janela);
        edit = new QLineEdit(painel);
        memo = new QPlainTextEdit(painel);
        botao = new QPushButton(painel);
        check = new QCheckBox(painel);
        grade = new DBGrid(painel);
        gradeCx = new DBGrid(painel);
        DefineClasse(gradeCx, "TcxGrid");
        radio = new QGroupBox(painel);
        DefineClasse(radio, "TcxDBRadioGroup");
        rotulo = new QLabel(painel);
        numero = new TNumEdit(painel);
    }

    QWidget janela;
    QGroupBox* grupoUnico;
    DBEdit* editNoGrupo;
    QFrame* painel;
    QLineEdit* edit;
    QPlainTextEdit* memo;
    QPushButton* botao;
    QCheckBox* check;
    DBGrid* grade;
    DBGrid* gradeCx;
    QGroupBox* radio;
    QLabel* rotulo;
    TNumEdit* numero;
};

TEST_F(Arvore, HabilitaControlesEmQualquerProfundidade)
{
    HabilitaControles(&janela, false);
    EXPECT_TRUE(editNoGrupo->ReadOnly()) << "a group box with one control is walked too";
    EXPECT_TRUE(editNoGrupo->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(numero->isEnabled()) << "another TCustomEdit";
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(gradeCx->isEnabled());
    EXPECT_TRUE(grade->isEnabled()) << "TDBGrid is not in the list";
    EXPECT_FALSE(radio->isEnabled()) << "the grid pack's data-aware radio group";
    EXPECT_TRUE(rotulo->isEnabled());
    EXPECT_TRUE(grupoUnico->isEnabled());

    HabilitaControles(&janela, true);
    EXPECT_FALSE(editNoGrupo->ReadOnly());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(gradeCx->isEnabled());
}

TEST_F(Arvore, HabilitaEdicaoSoEntraEmContainerComDoisOuMais)
{
    HabilitaEdicao(&janela, 0);
    EXPECT_FALSE(editNoGrupo->ReadOnly()) << "a group box with a single edit is left alone";
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(CorDoControle(edit), clMenu());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(SomenteLeitura(radio));
    EXPECT_FALSE(SomenteLeitura(numero)) << "TNumEdit is not one of HabilitaCampo's classes";
}

TEST_F(Arvore, HabilitaEdicaoModoDois)
{
    PreparaDesligado(edit);
    HabilitaEdicao(&janela, 2);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(CorDoControle(edit), clWhite());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(SomenteLeitura(radio));
    HabilitaEdicao(&janela, 1);
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(check->isEnabled());
}

// Focus and toolbar ---------------------------------------------------------------

TEST(FocaControle, AtivaAsAbasAcimaEFoca)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* primeiro = new QLineEdit(&janela);
    auto* abas = new QTabWidget(&janela);
    layout->addWidget(primeiro);
    layout->addWidget(abas);
    abas->addTab(new QLabel("um"), "Um");
    auto* pagina = new QWidget;
    abas->addTab(pagina, "Dois");
    auto* internas = new QTabWidget(pagina);
    (new QVBoxLayout(pagina))->addWidget(internas);
    internas->addTab(new QLabel("a"), "A");
    auto* paginaInterna = new QWidget;
    internas->addTab(paginaInterna, "B");
    auto* grupo = new QGroupBox(paginaInterna);
    (new QVBoxLayout(paginaInterna))->addWidget(grupo);
    auto* alvo = new QLineEdit(grupo);
    (new QVBoxLayout(grupo))->addWidget(alvo);
    janela.show();
    QCoreApplication::processEvents();
    primeiro->setFocus();

    FocaControle(alvo);
    EXPECT_EQ(abas->currentWidget(), pagina);
    EXPECT_EQ(internas->currentWidget(), paginaInterna);
    EXPECT_EQ(QApplication::focusWidget(), alvo);
}

TEST(OrganizaToolBar, LadoALadoPelaTag)
{
    TToolBar barra;
    auto botao = [&](int tag, int largura) {
        auto* b = new QToolButton(&barra);
        barra.AddControl(b);
        b->resize(largura, 26);
        DefineTag(b, tag);
        return b;
    };
    QToolButton* tres = botao(3, 40);
    QToolButton* zero = botao(0, 70);
    QToolButton* invisivel = botao(1, 55);
    QToolButton* dois = botao(2, 30);
    QToolButton* nove = botao(9, 20);
    invisivel->hide();
    nove->move(500, 0);
    OrganizaToolBar(&barra);
    EXPECT_EQ(zero->x(), 0);
    EXPECT_EQ(dois->x(), 70) << "tag 1 is invisible: it adds nothing";
    EXPECT_EQ(tres->x(), 100);
    EXPECT_EQ(nove->x(), 500) << "a tag outside 0..n-1 is not taken";
}

// A caption given after the strip was built is shown whole, and the buttons
// after it are not covered ("&Reabrir Nota" beside "Protocolo").
TEST(OrganizaToolBar, ALongerCaptionWidensItsButtonAndMovesTheNextOnes)
{
    TToolBar barra;
    barra.SetButtonSize(70, 26);
    auto botao = [&](const char* texto) {
        auto* b = new QToolButton(&barra);
        b->setText(QString::fromUtf8(texto));
        barra.AddControl(b);
        return b;
    };
    QToolButton* primeiro = botao("&Novo");
    QToolButton* segundo = botao("Protocolo");
    barra.show();
    primeiro->setText(QStringLiteral("&Imprimir Divergencias"));
    QCoreApplication::processEvents();
    EXPECT_GE(primeiro->width(), primeiro->sizeHint().width());
    EXPECT_GT(primeiro->width(), 70);
    EXPECT_GE(segundo->x(), primeiro->geometry().right() + 1);
    EXPECT_EQ(segundo->width(), std::max(70, segundo->sizeHint().width()));
}

// Grid export -------------------------------------------------------------------------

QString MembroDoZip(const QString& arquivo, const char* membro)
{
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!zip)
        return {};
    QByteArray bytes;
    zip_stat_t info;
    if (zip_stat(zip, membro, 0, &info) == 0) {
        zip_file_t* f = zip_fopen(zip, membro, 0);
        bytes.resize(qsizetype(info.size));
        zip_fread(f, bytes.data(), info.size);
        zip_fclose(f);
    }
    zip_close(zip);
    return QString::fromUtf8(bytes);
}

class Exportacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabela.AddField("CODIGO", platform::db::FieldType::Integer);
        tabela.AddField("NOME", platform::db::FieldType::String, 30);
        tabela.AddField("VALOR", platform::db::FieldType::BCD);
        tabela.AddField("OCULTO", platform::db::FieldType::String, 10)->Visible = false;
        tabela.CreateDataSet();
        for (int i = 1; i <= 3; ++i) {
            tabela.Append();
            tabela.FieldByName("CODIGO")->SetAsInteger(i);
            tabela.FieldByName("NOME")->SetAsString(QStringLiteral("Linha %1").arg(i));
            tabela.FieldByName("VALOR")->SetAsString(QStringLiteral("%1.25").arg(i * 100));
            tabela.FieldByName("OCULTO")->SetAsString("segredo");
            tabela.Post();
        }
        fonte.SetDataSet(&tabela);
        grade.SetDataSource(&fonte);
        grade.Columns().RebuildColumns();
        grade.Columns()[1]->Title().SetCaption("Nome do item");
    }

    platform::db::MemTable tabela;
    platform::db::DataSource fonte;
    DBGrid grade;
    QTemporaryDir pasta;
};

TEST_F(Exportacao, TitulosETodasAsLinhas)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    const QString arquivo = pasta.filePath("grade.xlsx");
    dialogos->AnswerFile(arquivo);
    ExportaGridExcel(&grade);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Exportação do grid concluída."});
    ASSERT_EQ(dialogos->Shown().size(), 2u);
    EXPECT_EQ(dialogos->Shown()[0].caption, "Exportar dados do grid");
    EXPECT_EQ(dialogos->Shown()[0].text, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    const QString textos = MembroDoZip(arquivo, "xl/sharedStrings.xml");
    for (const char* texto : {"CODIGO", "Nome do item", "VALOR", "Linha 1", "Linha 3"})
        EXPECT_TRUE(textos.contains(texto)) << texto;
    EXPECT_FALSE(textos.contains("segredo")) << "hidden columns stay out";
    EXPECT_TRUE(MembroDoZip(arquivo, "xl/worksheets/sheet1.xml").contains("<v>300.25</v>")) << "numbers as numbers";
}

TEST_F(Exportacao, ArquivoExistenteSoComConfirmacao)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    const QString arquivo = pasta.filePath("grade.XLS");
    QFile existente(arquivo);
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("antigo");
    existente.close();

    dialogos->AnswerFile(arquivo);
    dialogos->Answer(mrNo);
    ExportaGridExcel(&grade);
    EXPECT_EQ(dialogos->Texts(), QStringList{"Arquivo já existe. Deseja substituí-lo?"});
    EXPECT_EQ(QFile(arquivo).size(), 6);

    dialogos->ClearShown();
    dialogos->AnswerFile(arquivo);
    dialogos->Answer(mrYes);
    ExportaGridExcel(&grade);
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Arquivo já existe. Deseja substituí-lo?", "Exportação do grid concluída."}));
    EXPECT_TRUE(MembroDoZip(arquivo, "xl/sharedStrings.xml").contains("Linha 2"));
}

TEST_F(Exportacao, CanceladoOuExtensaoErrada)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->AnswerFile("");
    ExportaGridExcel(&grade);
    EXPECT_TRUE(dialogos->Texts().isEmpty());

    dialogos->AnswerFile(pasta.filePath("grade.csv"));
    try {
        ExportaGridExcel(&grade);
        ADD_FAILURE();
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), "Extensão de arquivo não suportada!");
    }
    dialogos->AnswerFile(pasta.filePath("sem_extensao"));
    EXPECT_THROW(ExportaGridExcel(&grade), platform::Exception);
    EXPECT_FALSE(QFile::exists(pasta.filePath("grade.csv")));
}

// Workstation name -------------------------------------------------------------------

TEST(NomeMaquina, ClienteRemotoQuandoUsavel)
{
    const QString computador = QSysInfo::machineHostName().toUpper();
    struct Caso {
        const char* cliente;
        QString esperado;
    };
    const Caso casos[] = {
        {"estacao07", "ESTACAO07"},   {"  caixa01 ", "CAIXA01"}, {"abc", computador},
        {"Console", computador},      {"MS Sans Serif", computador}, {"", computador},
        {"est?cao", computador},      {"estaçãoÿ", computador},
    };
    for (const Caso& caso : casos) {
        qputenv("ClientName", QString::fromUtf8(caso.cliente).toUtf8());
        EXPECT_EQ(RetornaNomeMaquina(), caso.esperado) << caso.cliente;
    }
    qunsetenv("ClientName");
    EXPECT_EQ(RetornaNomeMaquina(), computador);
}

}  // namespace
