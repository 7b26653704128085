// Every window the host opens, through its window plugin or through an entry
// point of a library, and the windows a clerk opens from them, fit a
// 1366×768 screen: neither the least size their layout allows nor the size
// they open at goes beyond it. Esc on an open drop-down of any of them
// closes the drop-down only.
#include "host/host_api.h"
#include "tests/host/LinhasDemo.h"
#include "tests/support/LoadedLibrary.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace {

const QSize kTela(1366, 768);

struct JanelaVista {
    QString nome;
    QSize minima;
    QSize aberta;
};

QString NomeDa(const QWidget& janela)
{
    return janela.objectName().isEmpty() ? QString::fromLatin1(janela.metaObject()->className())
                                         : janela.objectName();
}

// Sees every window shown, measures it and closes it as soon as the event
// loop turns again. A window may first have a button clicked (the way a
// clerk goes on to the next window); the window that opens is watched the
// same way, and the first one is closed when it is done.
class Vigia : public QObject {
public:
    Vigia()
    {
        qApp->installEventFilter(this);
        // A window that would not close is hidden (ending its modal loop) and reported.
        vigilia_.setInterval(4000);
        QObject::connect(&vigilia_, &QTimer::timeout, this, [this] {
            for (const QPointer<QWidget>& aberta : Abertas())
                if (aberta && vistasDesde_.count(aberta.data()) && vistasDesde_[aberta.data()].elapsed() > 8000) {
                    teimosas << NomeDa(*aberta);
                    if (auto* dialogo = qobject_cast<QDialog*>(aberta.data()))
                        dialogo->done(QDialog::Rejected);
                    else
                        aberta->hide();
                }
        });
        vigilia_.start();
    }
    ~Vigia() override { qApp->removeEventFilter(this); }

    std::vector<JanelaVista> vistas;
    QStringList teimosas;
    // "window:combo" where Esc on the open drop-down closed the window.
    QStringList fechadasPeloEsc;
    // Window name -> buttons clicked in it, in order, before it is closed.
    std::map<QString, QStringList> seguir;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Show || !objeto->isWidgetType())
            return false;
        auto* janela = static_cast<QWidget*>(objeto);
        const Qt::WindowType tipo = janela->windowType();
        if (!janela->isWindow() || tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen
            || tipo == Qt::Desktop)
            return false;
        const QString nome = NomeDa(*janela);
        vistas.push_back({nome, janela->minimumSizeHint().expandedTo(janela->minimumSize()), janela->size()});
        vistasDesde_[janela].start();
        QPointer<QWidget> alvo(janela);
        QStringList botoes = seguir[nome];
        seguir.erase(nome);
        QTimer::singleShot(0, janela, [this, alvo, botoes] {
            if (alvo)
                ExperimentaEscNasListas(*alvo);
            for (const QString& botao : botoes)
                if (alvo)
                    if (auto* b = alvo->findChild<QAbstractButton*>(botao); b && b->isEnabled())
                        b->click();
            if (alvo)
                Fecha(*alvo);
        });
        return false;
    }

    // Opens each drop-down of the window and presses Esc as a clerk does: the
    // key goes where the system sends it (the open list), not to the combo.
    void ExperimentaEscNasListas(QWidget& janela)
    {
        janela.activateWindow();
        QApplication::processEvents();
        for (QComboBox* combo : janela.findChildren<QComboBox*>()) {
            if (!janela.isVisible())
                return;
            if (!combo->isVisibleTo(&janela) || !combo->isEnabled() || combo->window() != &janela)
                continue;
            combo->showPopup();
            QApplication::processEvents();
            if (!QApplication::activePopupWidget())
                continue;
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
            QApplication::processEvents();
            if (!janela.isVisible())
                fechadasPeloEsc << NomeDa(janela) + u':' + combo->objectName();
            if (QWidget* aberta = QApplication::activePopupWidget())
                aberta->close();
        }
    }

    static void Fecha(QWidget& janela)
    {
        if (auto* caixa = qobject_cast<QMessageBox*>(&janela)) {
            // A question about unsaved data is answered "no": nothing is kept.
            for (QMessageBox::StandardButton resposta : {QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
                if (QAbstractButton* botao = caixa->button(resposta)) {
                    botao->click();
                    return;
                }
        }
        janela.close();
    }

    // Lets every window opened so far be measured and closed.
    static std::vector<QPointer<QWidget>> Abertas()
    {
        std::vector<QPointer<QWidget>> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abertas.emplace_back(w);
        return abertas;
    }

    void EsperaFecharem(const QString& origem)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!Abertas().empty() && relogio.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const QPointer<QWidget>& ficou : Abertas()) {
            ADD_FAILURE() << origem.toStdString() << " left " << NomeDa(*ficou).toStdString() << " open";
            ficou->hide();
        }
    }

private:
    QTimer vigilia_;
    std::map<QWidget*, QElapsedTimer> vistasDesde_;
};

class JanelasNaTela : public ::testing::Test {
protected:
    // The windows open on the demo rows, as the host shows them on the demo
    // database, with the test's login allowed into company 1.
    void SetUp() override
    {
        conexao_ = korva::test::Connect();
        korva::test::CarregaLinhasDemo(conexao_);
        Executa("CALL korva.set_nls_parameters()");
        Executa("CALL pkg_korva.set_empresa(1)");
    }

    void Executa(const std::string& sql) { korva::test::ExecutaNaConexao(conexao_, sql); }
    void TearDown() override { PQfinish(conexao_); }

    void* Carrega(const char* caminho)
    {
        void* biblioteca = korva::test::LoadedLibrary(caminho);
        EXPECT_NE(biblioteca, nullptr) << dlerror();
        if (biblioteca)
            if (auto dbSync = reinterpret_cast<korva::host::DBSyncFn>(dlsym(biblioteca, "DBSync")))
                dbSync(nullptr, conexao_, nullptr);
        return biblioteca;
    }

    // Opens every form entry point of a library the host knows of.
    void AbreEntradas(void* biblioteca, std::span<const korva::host::ExportInfo> conhecidas)
    {
        for (const korva::host::ExportInfo& entrada : conhecidas) {
            if (entrada.kind != korva::host::ExportKind::Form)
                continue;
            auto abre = reinterpret_cast<korva::host::FormExportFn>(dlsym(biblioteca, entrada.name));
            if (!abre)
                continue;
            abertas_ << QString::fromLatin1(entrada.name);
            Protegido(QString::fromLatin1(entrada.name), [abre] { abre(nullptr, false); });
        }
    }

    void Protegido(const QString& origem, const std::function<void()>& abre)
    {
        try {
            abre();
        } catch (const std::exception& erro) {
            ADD_FAILURE() << origem.toStdString() << ": " << erro.what();
        }
        vigia_.EsperaFecharem(origem);
    }

    void EsperaQueCaibam()
    {
        for (const JanelaVista& vista : vigia_.vistas) {
            EXPECT_LE(vista.minima.width(), kTela.width()) << vista.nome.toStdString();
            EXPECT_LE(vista.minima.height(), kTela.height()) << vista.nome.toStdString();
            EXPECT_LE(vista.aberta.width(), kTela.width()) << vista.nome.toStdString();
            EXPECT_LE(vista.aberta.height(), kTela.height()) << vista.nome.toStdString();
        }
    }

    QStringList Vistas() const
    {
        QStringList nomes;
        for (const JanelaVista& vista : vigia_.vistas)
            nomes << vista.nome;
        return nomes;
    }

    PGconn* conexao_ = nullptr;
    Vigia vigia_;
    QStringList abertas_;
};

TEST_F(JanelasNaTela, CadaJanelaDoHospedeiroEDasBibliotecasCabeEm1366x768)
{
    void* nota = Carrega(KORVA_LIBTARQUEL_2);
    void* financeiro = Carrega(KORVA_LIBTARQUEL);
    void* plugin = Carrega(KORVA_HOST_WINDOWS);
    ASSERT_TRUE(nota && financeiro && plugin);

    AbreEntradas(nota, korva::host::kIncomingInvoiceExports);
    AbreEntradas(financeiro, korva::host::kFinancialExports);

    auto lista = reinterpret_cast<korva::host::HostWindowsFn>(dlsym(plugin, "korva_host_windows"));
    ASSERT_NE(lista, nullptr);
    size_t quantas = 0;
    const korva::host::HostWindow* janelas = lista(&quantas);
    for (size_t i = 0; i < quantas; ++i) {
        const korva::host::HostWindow janela = janelas[i];
        abertas_ << QString::fromUtf8(janela.name);
        Protegido(QString::fromUtf8(janela.name), [janela] { janela.open(nullptr, false); });
    }

    // The invoice detail and the item form are measured shown in their own
    // tests, on an invoice of their own.
    const QStringList vistas = Vistas();
    for (const char* esperada :
         {"F_Nota_Entrada_Novo", "F_Pagamento_Titulo_Novo", "F_Dados_XML_Novo", "F_Titulo_Receber_Novo"})
        EXPECT_TRUE(vistas.contains(QString::fromLatin1(esperada))) << esperada << " in "
                                                                      << vistas.join(u' ').toStdString();
    EXPECT_TRUE(vigia_.teimosas.isEmpty()) << vigia_.teimosas.join(u' ').toStdString();
    EXPECT_TRUE(vigia_.fechadasPeloEsc.isEmpty()) << vigia_.fechadasPeloEsc.join(u' ').toStdString();
    EsperaQueCaibam();
}

}  // namespace
