// An NF-e taken in through the host as a clerk does it: the library loaded
// as the host loads it, the incoming-invoice list open, the list's own
// "Dados XML" dialog, the document read from its file, the import window
// given its date and category and saved on the demo rows. The invoice and
// its items end in the database.
#include "tests/support/AmostrasPublicas.h"
#include "host/host_api.h"
#include "tests/support/LoadedLibrary.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <dlfcn.h>

#include <functional>
#include <map>

namespace {

// The key's 44 digits serve twice: they name the sample file to copy, and they find the saved
// invoice in the database at the end.
const char* const kChave = "26180875335849000115550010000016871192213331";

// Plays the clerk: each window named in `passos` gets its step once shown
// (after any box shown over it is answered); a message box is read and
// answered "no" where it asks, "ok" where it tells; any other window the
// import opens on its way is closed.
class Balconista : public QObject {
public:
    // A filter on the application sees the events of its widgets, whichever library made them. It
    // sees just those from now on, so the object must exist before the first window opens.
    Balconista() { qApp->installEventFilter(this); }
    ~Balconista() override { qApp->removeEventFilter(this); }

    // Steps by window object name, each used once: the entry is erased when its window shows, and
    // a second showing of the same window is closed like an unnamed one.
    std::map<QString, std::function<void(QWidget&)>> passos;
    // Windows in this list are noted in vistas but get no step and are not closed.
    QStringList deixarAbertas;
    // Object names of the windows seen, in order of showing, message boxes included. Failed checks
    // print them to tell how far the import got.
    QStringList vistas;
    QStringList mensagens;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Each path returns false, so the event still reaches its window and the filter just
        // watches.
        if (evento->type() != QEvent::Show || !objeto->isWidgetType())
            return false;
        auto* janela = static_cast<QWidget*>(objeto);
        // Child widgets also get Show events, and menus and tooltips are windows of their own;
        // closing those would disturb the form they belong to.
        if (!janela->isWindow() || janela->windowType() == Qt::Popup || janela->windowType() == Qt::ToolTip)
            return false;
        const QString nome = janela->objectName();
        vistas << nome;
        // The window may be destroyed before the timer fires; the QPointer is then null, and the
        // delayed step can tell.
        QPointer<QWidget> alvo(janela);
        if (auto* caixa = qobject_cast<QMessageBox*>(janela)) {
            mensagens << caixa->text();
            // The Show event comes while the box is still being opened. The zero timer puts the
            // answer off until an event loop runs, which for a modal box is its own.
            QTimer::singleShot(0, caixa, [alvo] { Responde(alvo); });
            return false;
        }
        if (deixarAbertas.contains(nome))
            return false;
        std::function<void(QWidget&)> passo = passos.count(nome) ? passos[nome] : [](QWidget& w) { w.close(); };
        // passo already holds a copy of the function, so erasing the map entry does not take the
        // step away from the timer below.
        passos.erase(nome);
        QTimer::singleShot(0, janela, [this, alvo, passo] { Executa(alvo, passo); });
        return false;
    }

private:
    // Tries No, then Ok, then Cancel, and clicks the first button the box has. Yes/No gets No,
    // Ok/Cancel gets Ok, and a box with none of the three is closed.
    static void Responde(const QPointer<QWidget>& alvo)
    {
        auto* caixa = qobject_cast<QMessageBox*>(alvo.data());
        if (!caixa)
            return;
        for (QMessageBox::StandardButton resposta : {QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
            if (QAbstractButton* botao = caixa->button(resposta)) {
                botao->click();
                return;
            }
        caixa->close();
    }

    // A box shown over the window is answered first.
    void Executa(const QPointer<QWidget>& alvo, const std::function<void(QWidget&)>& passo)
    {
        if (!alvo)
            return;
        // While a message box is the active modal widget over the window, the step is tried again
        // every 20 ms. The window is the timer's context, so the retries end if it is destroyed.
        QWidget* acima = QApplication::activeModalWidget();
        if (acima && acima != alvo.data() && qobject_cast<QMessageBox*>(acima)) {
            QTimer::singleShot(20, alvo.data(), [this, alvo, passo] { Executa(alvo, passo); });
            return;
        }
        passo(*alvo);
    }
};

// A missing child is recorded as a failure and returned as null without ending the test, so
// callers check the pointer before they use it.
template <class T>
T* Filho(QWidget& janela, const char* nome)
{
    T* filho = janela.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(filho, nullptr) << janela.objectName().toStdString() << " has no " << nome;
    return filho;
}

// Leaving an edit runs what its exit runs.
void Sai(QWidget& edit)
{
    // The event is sent straight to the edit, so the exit runs even where no window has the real
    // focus. sendEvent is synchronous: the handlers are done when it returns.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&edit, &saida);
}

// Each test starts from emptied tables and the demo rows loaded afresh. The one connection made
// here serves the setup, the loaded libraries and the final queries.
class ImportacaoXmlHospedeiro : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        // The tables of the korva schemas are emptied, save those whose names start with db_. The
        // doubled backslash reaches SQL as one, which makes the underscore literal; bare, it would
        // match any character.
        Executa("DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM pg_tables"
                " WHERE schemaname LIKE 'korva%' AND tablename NOT LIKE 'db\\_%' LOOP"
                " EXECUTE format('TRUNCATE %I.%I CASCADE', t.schemaname, t.tablename); END LOOP; END $$");
        const QDir demo(QStringLiteral(KORVA_FIXTURES_DIR "/../../db/demo"));
        // The scripts run in name order, so one may rely on rows that an earlier one inserted. A
        // file that can't be opened is a fatal failure in SetUp, and the test body is then not
        // run.
        for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile arquivo(demo.filePath(nome));
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            Executa(arquivo.readAll().toStdString());
        }
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1) ON CONFLICT DO NOTHING");
        // Both calls run on conexao_, the same connection Carrega later hands to the libraries, so
        // what they set for the session holds for the windows too.
        Executa("CALL korva.set_nls_parameters()");
        Executa("CALL pkg_korva.set_empresa(1)");
    }
    void TearDown() override { PQfinish(conexao_); }

    void Executa(const std::string& sql)
    {
        // PQexec takes a whole script of statements in one string, stops at the first error and
        // returns the last result, so one status check covers a demo file.
        PGresult* resultado = PQexec(conexao_, sql.c_str());
        EXPECT_TRUE(PQresultStatus(resultado) == PGRES_COMMAND_OK || PQresultStatus(resultado) == PGRES_TUPLES_OK)
            << PQerrorMessage(conexao_);
        PQclear(resultado);
    }

    // Gives the first column of the first row as text. An SQL NULL comes out as an empty string; a
    // failed query or one with no rows also gives an empty string, but records a failure.
    std::string Valor(const std::string& sql)
    {
        PGresult* resultado = PQexec(conexao_, sql.c_str());
        std::string valor;
        if (PQresultStatus(resultado) == PGRES_TUPLES_OK && PQntuples(resultado) > 0)
            valor = PQgetvalue(resultado, 0, 0);
        else
            ADD_FAILURE() << PQerrorMessage(conexao_);
        // The value was copied into the string above, because clearing the result frees the memory
        // PQgetvalue points to.
        PQclear(resultado);
        return valor;
    }

    void* Carrega(const char* caminho)
    {
        void* biblioteca = korva::test::LoadedLibrary(caminho);
        EXPECT_NE(biblioteca, nullptr) << dlerror();
        // A library that exports DBSync receives the test's connection through it; one that
        // doesn't is returned as loaded.
        if (biblioteca)
            if (auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(dlsym(biblioteca, "DBSync")))
                dbSync(nullptr, conexao_, nullptr);
        return biblioteca;
    }

    PGconn* conexao_ = nullptr;
};

TEST_F(ImportacaoXmlHospedeiro, TheListsXmlSourceDialogImportsASampleEndToEnd)
{
    KORVA_PULA_SEM_AMOSTRAS_PUBLICAS();
    // The key edit takes 44 characters: the document waits under a short path.
    QTemporaryDir pasta(QStringLiteral("/tmp/kx-XXXXXX"));
    ASSERT_TRUE(pasta.isValid());
    // The path comes to 22 characters, 14 for the folder and 8 for /nfe.xml, so it fits the edit
    // whole.
    const QString arquivo = pasta.filePath(QStringLiteral("nfe.xml"));
    ASSERT_TRUE(QFile::copy(korva::test::PastaAmostrasPublicas() + QStringLiteral("/nfe/") + QLatin1String(kChave) + QStringLiteral("-nfe.xml"),
                            arquivo));

    void* nota = Carrega(KORVA_LIBTARQUEL_2);
    void* plugin = Carrega(KORVA_HOST_WINDOWS);
    ASSERT_TRUE(nota && plugin);

    Balconista balconista;
    // Without this entry the clerk would close the list as soon as it showed, and the dialog that
    // belongs to it could not be used.
    balconista.deixarAbertas << QStringLiteral("F_Nota_Entrada_Novo");
    QString titulo;
    bool gravou = false;
    balconista.passos[QStringLiteral("F_Dados_XML_Novo")] = [&](QWidget& dialogo) {
        if (QLineEdit* chave = Filho<QLineEdit>(dialogo, "edt_ChaveAcesso")) {
            chave->setFocus();
            chave->setText(arquivo);
            // Ctrl+Shift+M: the document is read from the file named, not asked of the manager.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("M"));
            QCoreApplication::sendEvent(chave, &tecla);
        }
        // The title is read after the key press, because the mode that the keys turn on is what
        // the check at the end expects to see in it.
        titulo = dialogo.windowTitle();
        if (auto* importa = Filho<QAbstractButton>(dialogo, "B_Importa"))
            importa->click();
        dialogo.close();
    };
    // The order is that of the clerk: each value is set and its edit left before the next, and the
    // save comes last, when both exits have run.
    balconista.passos[QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")] = [&](QWidget& janela) {
        QLineEdit* data = Filho<QLineEdit>(janela, "edt_Data");
        QLineEdit* categoria = Filho<QLineEdit>(janela, "edt_CategoriaEntrada");
        QAbstractButton* grava = Filho<QAbstractButton>(janela, "B_Grava");
        if (data && categoria && grava) {
            data->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            Sai(*data);
            categoria->setText(QStringLiteral("2"));
            Sai(*categoria);
            grava->click();
            // This tells that the save button was clicked, not that the save succeeded. The
            // success message and the queries at the end show that.
            gravou = true;
        }
        // A refused save leaves the window open; it is closed once its box is answered.
        QPointer<QWidget> aberta(&janela);
        QTimer::singleShot(1000, &janela, [aberta] {
            if (aberta && aberta->isVisible())
                aberta->close();
        });
    };

    auto abreLista = reinterpret_cast<korva::host::FormExportFn>(dlsym(nota, "Ex_F_Nota_Entrada_Novo"));
    ASSERT_NE(abreLista, nullptr);
    abreLista(nullptr, false);
    QWidget* lista = nullptr;
    // The form export's result is not used, so the list is found among the application's top-level
    // windows by object name, and it must be visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("F_Nota_Entrada_Novo") && w->isVisible())
            lista = w;
    ASSERT_NE(lista, nullptr) << balconista.vistas.join(u' ').toStdString();
    // The list's own dialog, made with it.
    auto* dialogo = lista->findChild<QDialog*>(QStringLiteral("F_Dados_XML_Novo"));
    ASSERT_NE(dialogo, nullptr);
    // The slot is called by name through the meta-object, so the dialog's class need not be known
    // here; the argument types must match its signature. A direct connection runs it within this
    // call, and a false return means no such method was found.
    ASSERT_TRUE(QMetaObject::invokeMethod(dialogo, "ImportaXML", Qt::DirectConnection,
                                          Q_ARG(QObject*, nullptr), Q_ARG(QVariant, QVariant(1))));

    QElapsedTimer relogio;
    relogio.start();
    // Events are processed while a modal window is still up, for 20 seconds at most, so that a
    // window left open ends in failed checks below.
    while (QApplication::activeModalWidget() && relogio.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    lista->close();
    QApplication::processEvents();

    EXPECT_EQ(titulo, QStringLiteral("Dados XML - Modo Desenvolvedor Ativado"));
    EXPECT_TRUE(gravou) << balconista.vistas.join(u' ').toStdString();
    EXPECT_TRUE(balconista.vistas.contains(QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")))
        << balconista.vistas.join(u' ').toStdString();
    const QString mensagens = balconista.mensagens.join(u" | ");
    EXPECT_TRUE(mensagens.contains(QStringLiteral("Dados Importados com sucesso"))) << mensagens.toStdString();
    std::string onde(" WHERE n.chave_acesso_nfe = '");
    onde.append(kChave).append("'");
    // In SQL, joining with a NULL gives NULL, which Valor returns as an empty string, so a missing
    // supplier or total fails here just as a wrong one does.
    EXPECT_EQ(Valor("SELECT n.codigo_fornecedor || ' ' || n.valor_total FROM korva_mat.nota_entrada n" + onde),
              "2301 5780.00")
        << mensagens.toStdString();
    // The join counts the items of this invoice alone, and a count other than zero will do. A
    // failing query returns an empty string, which also differs from "0", but Valor has recorded
    // the failure by then.
    EXPECT_NE(Valor("SELECT count(*) FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n "
                    "USING (sequencial_nota_entrada)" + onde),
              "0");
}

}  // namespace
