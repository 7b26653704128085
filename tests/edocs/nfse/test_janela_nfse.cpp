// The NFS-e page of the real window against the fake manager: the list of a
// KORVA.CLAUSULA_IN key, the marked rows as the selection, a one-city send
// with the key dialog answered, a resolve that finds nothing, the e-mail and
// a refused situation write.
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/nfse/RegrasNFSe.h"
#include "src/edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/LogVermelho.h"
#include "tests/edocs/nfse/OdbcDeTeste.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

using namespace korva::edoc::nfse;
using platform::ui::ModalResult;
using platform::ui::testing::ScriptedDialogs;

namespace {

const QString kCnpj = QStringLiteral("99888777000166");
// Lista fills this key and AbreNFSe opens the page on it; the two must agree or the page finds
// another list.
constexpr int kLista = 17;

// The window is a raw pointer owned by the fixture: created at the end of SetUp, deleted in
// TearDown. Tests may change the database between the two, so some of them rely on the page
// reading its data when it opens.
class JanelaNFSeTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the inserts below and manager_ depend on what it
        // prepares.
        EDocFixture::SetUp();
        // The key table is emptied so that a test sees just the RPS it inserts. Invoice 603
        // belongs to entity 72, which has one 'FA' and one 'CO' address; the e-mail test depends
        // on that pair.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_nfe."TspdNFSe", korva_ven.entidade_email;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, numero_documento, serie, data_emissao, valor_total, nome_destinatario,
                                   id_entidade_destino) VALUES
    (601, 0, 'D', 1, 1, '1', 'NFSE', 11, '1', DATE '2024-05-10', 300.00, 'Cliente D', 70),
    (602, 0, 'P', 1, 1, '1', 'NFSE', 12, '1', DATE '2024-05-10', 400.00, 'Cliente X', 71),
    (603, 0, 'A', 1, 1, '1', 'NFSE', 13, '1', DATE '2024-05-09', 500.00, 'Cliente A', 72);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 72, 'FA', 'fiscal@cliente-a.com.br'), (2, 72, 'CO', 'compras@cliente-a.com.br');)SQL"));
        manager_.Responde("/ManagerAPIWeb/nfse/modo", "10/05/2025 10:00:00");
        // The manager's NFS-e table: its stand-in, through ODBC as the host reaches it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferencias_.path());
        // The unnamed QSettings object ends with this statement and so writes the value out. It
        // must be made after setPath, or it would write to the user's real preferences.
        QSettings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"))
            .setValue(QStringLiteral("EdocNFSe/Conexao"), teste_edoc::ConexaoOdbcDoBancoDeTeste(QStringLiteral("korva_nfe")));
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        // The RPS text comes from its own builder; here a fixed one.
        janela_->GerarRpsNFSe = [](NotaNFSe& n) {
            // The invoice number goes into the text so that the posted batch shows which invoice
            // was built, such as "NumeroRps=11" for 601.
            return QStringList{QStringLiteral("INCLUIRRPS"), QStringLiteral("NumeroRps=") + n.numero,
                               QStringLiteral("SALVARRPS")};
        };
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it does not outlive the things
        // it was working with.
        delete janela_;
        EDocFixture::TearDown();
    }
    // The folder is a member so that the settings file lasts as long as the window that may read
    // it.
    QTemporaryDir preferencias_;

    void Lista(std::initializer_list<int> Ids)
    {
        // The key is cleared first, so a second call replaces the list instead of adding to it.
        korva::LimpaClausulaIn(kLista);
        for (int id : Ids)
            korva::InsereClausulaIn(kLista, double(id));
    }

    // The page opened on the list, `dentro` run while it is shown.
    void AbreNFSe(ScriptedDialogs& dialogos, std::function<void(TF_eDoc&)> dentro)
    {
        // The answer is registered before the page opens, because gerenciarNFSe does not return
        // until the page is closed. The returned mrCancel closes it. If the page is not shown, the
        // callback does not run, and neither do the expectations inside it.
        dialogos->AnswerModal<TF_eDoc>([dentro](TF_eDoc& j) {
            dentro(j);
            return platform::ui::mrCancel;
        });
        janela_->gerenciarNFSe(kLista);
    }

    // Ticks only the listed invoices on the page's grid.
    void Marca(TF_eDoc& j, std::initializer_list<int> Ids)
    {
        platform::db::Query& q = j.Q_NFSe;
        // The loop visits every row, so a row that came ticked by default is cleared when its id
        // is not listed. With 601 to 603 in the list, {603, 601} gives 1, 0, 1; the order of the
        // ids does not matter.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("SEL")->SetAsInteger(std::find(Ids.begin(), Ids.end(), q.FieldByName("ID_NOTA_FISCAL")->AsInteger()) != Ids.end() ? 1 : 0);
            q.Post();
        }
    }

    QString Situacao(int Id)
    {
        return Valor(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(Id));
    }

    // Picks the requests whose path is exactly Caminho, in the order manager_ lists them. An empty
    // result is how the tests prove that nothing was posted.
    std::vector<korva::test::PedidoRecebido> Pedidos(const char* Caminho)
    {
        std::vector<korva::test::PedidoRecebido> r;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == Caminho)
                r.push_back(p);
        return r;
    }

    // Owned by the fixture and null until SetUp has created it.
    TF_eDoc* janela_ = nullptr;
};

TEST_F(JanelaNFSeTest, ListaVaziaAvisaENaoMostraAJanela)
{
    ScriptedDialogs dialogos;
    Lista({504});  // issued by a supplier: not the company's own
    // Opened directly and with no scripted answer, since no window is expected; the check on
    // Failures would reveal one.
    janela_->gerenciarNFSe(kLista);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")});
    EXPECT_FALSE(janela_->isVisible());
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join('\n').toStdString();
}

TEST_F(JanelaNFSeTest, PaginaMostraALista_MarcaDigitacaoEProcessamento_SelecaoSaoAsMarcadas)
{
    ScriptedDialogs dialogos;
    Lista({601, 602, 603});
    // Set inside the callback and checked after it; otherwise a page that failed to open would
    // skip the expectations and the test would still pass.
    bool dentro = false;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        dentro = true;
        EXPECT_TRUE(j.abaNFSeAtiva());
        EXPECT_FALSE(j.abaMDFeAtiva());
        EXPECT_TRUE(j.Panel1->isVisible());
        EXPECT_FALSE(j.Pnl_Impressao->isVisible());
        platform::db::Query& q = j.Q_NFSe;
        QStringList marcas;
        for (q.First(); !q.Eof(); q.Next())
            marcas << q.FieldByName("ID_NOTA_FISCAL")->AsString() + QLatin1Char('=') + q.FieldByName("SEL")->AsString();
        // Invoices in D and P come already ticked, the authorised one does not.
        EXPECT_EQ(marcas, (QStringList{"601=1", "602=1", "603=0"}));
        EXPECT_EQ(q.FieldByName("VALOR_TOTAL")->DisplayFormat, QStringLiteral("#,0.00"));

        // The ids are given in reverse on purpose: the selection below comes back in list order,
        // 601 before 603, and without 602.
        Marca(j, {603, 601});
        platform::db::Query& sel = j.selecionarNFeMarcadas();
        QStringList ids;
        for (sel.First(); !sel.Eof(); sel.Next())
            ids << sel.FieldByName("id_nota_fiscal")->AsString();
        EXPECT_EQ(ids, (QStringList{"601", "603"}));
    });
    EXPECT_TRUE(dentro);
}

// The clerk ticks and clears a row's Sel box on the grid itself.
TEST_F(JanelaNFSeTest, CaixaSelDaGradeMarcadaPeloUsuario)
{
    ScriptedDialogs dialogos;
    Lista({601, 603});
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        QAbstractItemModel* modelo = j.GridNFSe->model();
        // Column 0 holds the Sel box, and rows 0 and 1 are 601 and 603.
        const QModelIndex sel601 = modelo->index(0, 0);
        ASSERT_TRUE(modelo->flags(sel601).testFlag(Qt::ItemIsUserCheckable));
        // 601 starts ticked and 603 does not, so reversing both covers clearing as well as
        // ticking. The selection must then hold 603 alone, which proves that a click on the grid
        // reaches the data.
        EXPECT_TRUE(modelo->setData(sel601, Qt::Unchecked, Qt::CheckStateRole));
        EXPECT_TRUE(modelo->setData(modelo->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QStringList ids;
        platform::db::Query& marcadas = j.selecionarNFeMarcadas();
        for (marcadas.First(); !marcadas.Eof(); marcadas.Next())
            ids << marcadas.FieldByName("id_nota_fiscal")->AsString();
        EXPECT_EQ(ids, QStringList{QStringLiteral("603")});
    });
}

// The number the database gives a sent invoice reaches the list, whose
// service invoices may have a series with letters.
TEST_F(JanelaNFSeTest, NumeracaoAtualizadaComSerieDeLetras)
{
    // 'A1' is not a number, so a refresh that treated the series as one would break on this row.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET serie = 'A1' WHERE id_nota_fiscal = 601"));
    ScriptedDialogs dialogos;
    Lista({601});
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // The number is changed behind the page's back: the list was loaded with 11 and must show
        // 77 after the refresh.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET numero_documento = 77 WHERE id_nota_fiscal = 601"));
        // The refresh is given the list itself, so the cursor is first placed on the invoice
        // concerned.
        ASSERT_TRUE(j.Q_NFSe.Locate(QStringLiteral("ID_NOTA_FISCAL"), 601));
        j.atualizarNumeracaoNFe(j.Q_NFSe);
        EXPECT_EQ(j.Q_NFSe.FieldByName("SERIE")->AsString(), QStringLiteral("A1"));
        EXPECT_EQ(j.Q_NFSe.FieldByName("NUMERO_DOCUMENTO")->AsString(), QStringLiteral("77"));
    });
}

TEST_F(JanelaNFSeTest, BotoesDeSelecaoMarcamAsLinhasDaPagina)
{
    ScriptedDialogs dialogos;
    Lista({601, 602, 603});
    QStringList depois;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // Joins the marks in list order into one string. The page opens at "110", so inverting
        // gives "001", then ticking all "111" and clearing all "000".
        const auto marcas = [&j] {
            QString m;
            for (j.Q_NFSe.First(); !j.Q_NFSe.Eof(); j.Q_NFSe.Next())
                m += j.Q_NFSe.FieldByName("SEL")->AsString();
            return m;
        };
        j.b_InverterSelecaoClick();
        depois << marcas();
        j.b_SelecionarTodosClick();
        depois << marcas();
        j.b_DesmarcarTodosClick();
        depois << marcas();
    });
    EXPECT_EQ(depois, (QStringList{"001", "111", "000"}));
}

TEST_F(JanelaNFSeTest, EmpresaSemNFeMostraOPainelDeImpressao)
{
    // The window already exists at this point, so the page has to read the parameter when it opens
    // and not when the window is created.
    Executa(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1"));
    ScriptedDialogs dialogos;
    Lista({601});
    AbreNFSe(dialogos, [](TF_eDoc& j) {
        EXPECT_FALSE(j.Panel1->isVisible());
        EXPECT_TRUE(j.Pnl_Impressao->isVisible());
        EXPECT_FALSE(j.BtnCancelaFormulario->isEnabled());
    });
}

TEST_F(JanelaNFSeTest, EnvioNaCidadeDeLayoutProprioPedeAChaveEAutoriza)
{
    // Birigui is a city with its own layout, which brings in the key dialog and the resolve step.
    // RPS 11 must stand as REJEITADA, as the key is written to a rejected row alone.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_fis.empresa SET cidade = 'Birigui' WHERE codigo_empresa = 1;
INSERT INTO korva_nfe."TspdNFSe" (nrps, situacao) VALUES ('11', 'REJEITADA');)SQL"));
    // 778 is the handle the manager gives the batch; the resolve and the query that follow must
    // both carry it.
    manager_.Responde("/ManagerAPIWeb/nfse/envia", "778|601|RPS recebido\r\n");
    manager_.Responde("/ManagerAPIWeb/nfse/resolve", "OK");
    // The first field, P601, ends up as the invoice's protocol, and the AUTORIZADA status moves
    // the invoice to A.
    manager_.Responde(CaminhoConsultaPorHandle(QStringLiteral("778")).toStdString(),
                      "P601|601|100|Autorizada|AUTORIZADA||||10/05/2024 10:00:00|11|1|");
    ScriptedDialogs dialogos;
    Lista({601, 603});
    QString numeroNoDialogo;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // 603 is in the list but not ticked, so the send must leave it as it was.
        Marca(j, {601});
        // The key dialog opens on top of the page during the send, so its answer is registered
        // here, inside the page's own callback and before enviarFacade.
        dialogos->AnswerModal<TF_eDocSetaChaveNFSe>([&](TF_eDocSetaChaveNFSe& d) {
            // The number is read before anything is typed: the page must have filled in 11 by
            // itself.
            numeroNoDialogo = d.edNFSe->text();
            d.edChave->setText(QStringLiteral("ABCD-XYZ"));
            // This click performs the write to the manager's table; the mrOk returned afterwards
            // just ends the modal dialog.
            d.B_OKClick();
            return platform::ui::mrOk;
        });
        j.enviarFacade();
        const QString log = j.RichProgresso->toPlainText();
        EXPECT_TRUE(log.startsWith(QStringLiteral("Montando lote de envio NFSe..."))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("NFSe 11 adicionada ao lote."))) << log.toStdString();
    });
    EXPECT_EQ(numeroNoDialogo, QStringLiteral("11"));
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Ok, chave aplicada!")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT situacao || ';' || nnota FROM korva_nfe.\"TspdNFSe\" WHERE nrps = '11'")),
              QStringLiteral("ENVIADA;11"));
    const auto envios = Pedidos("/ManagerAPIWeb/nfse/envia");
    ASSERT_EQ(envios.size(), 1u);
    // In a form body "+" stands for a space. It is replaced before the percent decoding, since a
    // real plus sign arrives as %2B and would be lost if the order were reversed.
    const QString lote = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo).replace('+', ' '));
    // The batch names the city without a "padrao=" line, unlike the one sent for the default
    // layout in the next test.
    EXPECT_EQ(lote, QStringLiteral("arquivo=formato=tx2\r\nnomecidade=Birigui\r\nINCLUIRRPS\r\nNumeroRps=11\r\nSALVARRPS"));
    const auto resolves = Pedidos("/ManagerAPIWeb/nfse/resolve");
    ASSERT_EQ(resolves.size(), 1u);
    // The resolve request wants the city with SP attached, "BiriguiSP", while the batch above
    // carries the bare name.
    EXPECT_EQ(resolves[0].corpo, "NomeCidade=BiriguiSP&Handle=778");
    EXPECT_EQ(Situacao(601), QStringLiteral("A"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT protocolo FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 601")),
              QStringLiteral("P601"));
    EXPECT_EQ(Situacao(603), QStringLiteral("A"));
}

TEST_F(JanelaNFSeTest, EnvioPadraoSemChaveNemResolve)
{
    // No reply is prepared for a resolve here: with the default layout the send goes straight on
    // to the query by handle.
    manager_.Responde("/ManagerAPIWeb/nfse/envia", "778|601|RPS recebido\r\n");
    manager_.Responde(CaminhoConsultaPorHandle(QStringLiteral("778")).toStdString(),
                      "P601|601|100|Autorizada|AUTORIZADA||||10/05/2024 10:00:00|11|1|");
    ScriptedDialogs dialogos;
    Lista({601});
    // No key dialog is scripted: one shown would fail the test.
    AbreNFSe(dialogos, [&](TF_eDoc& j) { j.enviarFacade(); });
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join('\n').toStdString();
    const auto envios = Pedidos("/ManagerAPIWeb/nfse/envia");
    ASSERT_EQ(envios.size(), 1u);
    const QString lote = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo).replace('+', ' '));
    // The default layout puts a "padrao=" line ahead of the city. The accent in "São Paulo" also
    // shows that the body is percent-encoded UTF-8.
    EXPECT_TRUE(lote.startsWith(QStringLiteral("arquivo=formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=São Paulo\r\n")))
        << lote.toStdString();
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/resolve").empty());
    EXPECT_EQ(Situacao(601), QStringLiteral("A"));
}

// The RPS builder hears of the company's city and of the printer the user
// picked on the window (its printer line depends on it).
TEST_F(JanelaNFSeTest, RpsSabeDaCidadeEDaImpressoraEscolhida)
{
    ScriptedDialogs dialogos;
    Lista({601});
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // The printers found on the machine are replaced by two known names, so index 1 means the
        // same wherever the test runs.
        j.ComboBoxImpressoras->clear();
        j.ComboBoxImpressoras->addItems({QStringLiteral("Padrão"), QStringLiteral("Fiscal")});
        j.ComboBoxImpressoras->setCurrentIndex(1);
        // The context is taken after the choice, because it reflects the state of the window at
        // the moment of the call.
        const auto contexto = j.contextoRpsNFSe();
        EXPECT_EQ(contexto.indiceImpressora, 1);
        EXPECT_EQ(contexto.cidade, QStringLiteral("São Paulo"));
        EXPECT_EQ(contexto.idEmpresa, 1);
    });
}

TEST_F(JanelaNFSeTest, EnvioRecusaNotaForaDeDigitacaoSemFalarComOManager)
{
    ScriptedDialogs dialogos;
    Lista({602});
    // 602 is in P and comes ticked by default, so it does enter the send and is turned down there,
    // before any request is made.
    AbreNFSe(dialogos, [&](TF_eDoc& j) { j.enviarFacade(); });
    EXPECT_TRUE(dialogos->Texts().join('\n').contains(QStringLiteral("Somente é permitido enviar NFe em Digitação!")));
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/envia").empty());
    EXPECT_EQ(Situacao(602), QStringLiteral("P"));
}

TEST_F(JanelaNFSeTest, ResolveNaoEncontradaDuasVezesVoltaParaDigitacao)
{
    // One prepared reply serves both queries, so the invoice is not found the first time nor the
    // second.
    manager_.Responde("/ManagerAPIWeb/nfse/consulta", "Nenhum registro encontrado");
    ScriptedDialogs dialogos;
    Lista({602});
    QString log;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // 602 is ticked by default, so it is the invoice being resolved.
        j.resolverFacade();
        log = j.RichProgresso->toPlainText();
    });
    EXPECT_EQ(Situacao(602), QStringLiteral("D"));
    EXPECT_TRUE(log.contains(QStringLiteral("  NFSe não localizada, envie-a novamente..."))) << log.toStdString();
    // One invoice causes two queries: a single "not found" is not enough to return it to typing,
    // which would open the way for a second send.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfse/consulta").size(), 2u);
}

TEST_F(JanelaNFSeTest, FalhaAoGravarASituacaoNadaGravaEFicaNoLog)
{
    manager_.Responde("/ManagerAPIWeb/nfse/consulta", "Nenhum registro encontrado");
    ScriptedDialogs dialogos;
    Lista({602});
    QString log;
    QString mensagem;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // The failure lives just inside the callback, so it covers the resolve and is gone when
        // the situation is read below.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal"));
        // The text is copied out because the failure object no longer exists when the log is
        // checked.
        mensagem = falha.Mensagem();
        j.resolverFacade();
        log = j.RichProgresso->toPlainText();
    });
    EXPECT_EQ(Situacao(602), QStringLiteral("P"));
    EXPECT_TRUE(log.contains(QStringLiteral("Problemas ao setar a NFe em digitação"))) << log.toStdString();
    EXPECT_TRUE(log.contains(mensagem)) << log.toStdString();
    // The advice to send again must not appear: the invoice is still in P, and a send would refuse
    // it.
    EXPECT_FALSE(log.contains(QStringLiteral("envie-a novamente"))) << log.toStdString();
}

TEST_F(JanelaNFSeTest, FalhaAoPorEmProcessamentoNaoEnviaNada)
{
    // A good reply is ready, so the absence of a request below is the page's own decision and not
    // the result of a manager that would not answer.
    manager_.Responde("/ManagerAPIWeb/nfse/envia", "778|601|RPS recebido\r\n");
    ScriptedDialogs dialogos;
    Lista({601});
    QString log;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // The step from D to P is written before the batch is posted. With that write refused, the
        // send must stop, or the manager would hold an invoice that the database still shows as
        // being typed.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal"));
        j.enviarFacade();
        log = j.RichProgresso->toPlainText();
    });
    EXPECT_EQ(Situacao(601), QStringLiteral("D"));
    EXPECT_TRUE(log.contains(QStringLiteral("Problemas ao setar a NFe em processamento"))) << log.toStdString();
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/envia").empty());
}

// Two clerks send the same RPS: the other's send holds the invoice's row
// while this one takes it; this one finds it in processing and posts nothing.
TEST_F(JanelaNFSeTest, DoisEscriturariosEnviamAMesmaNFSe)
{
    manager_.Responde("/ManagerAPIWeb/nfse/envia", "778|601|RPS recebido\r\n");
    korva::test::SessaoConcorrente outro;
    ScriptedDialogs dialogos;
    Lista({601});
    QStringList vermelhas;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // The page has already loaded its list with 601 in D, so its copy is now out of date. The
        // open transaction holds the row lock, and the new P cannot be seen by others until it
        // commits.
        outro.Executa("BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 601");
        // The COMMIT is set to follow once the window's database session is seen waiting. It must
        // be arranged beforehand, because enviarFacade blocks this thread until the row is
        // released.
        outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
        j.enviarFacade();
        // An empty text means that the other session's COMMIT ended without an error.
        EXPECT_EQ(outro.Aguarda(), "");
        vermelhas = teste_edoc::LinhasEmVermelho(*j.RichProgresso);
    });
    // Without an observed wait the two sends would simply have run one after the other, and the
    // test would say nothing about the row lock.
    EXPECT_TRUE(outro.ViuBloqueio()) << "the send did not wait for the other clerk's row";
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/envia").empty());
    EXPECT_EQ(Situacao(601), QStringLiteral("P"));
    EXPECT_TRUE(vermelhas.contains(QStringLiteral("Atenção! A NFSe 11 não está mais em digitação: outro usuário já a "
                                                  "enviou.")))
        << vermelhas.join('\n').toStdString();
}

// A batch that stops before it is posted (the second RPS taken by another
// clerk meanwhile, or its text not built) puts the first back to typing: the
// manager never saw it; the other clerk's stays in processing.
TEST_F(JanelaNFSeTest, LoteQueParaAntesDoEnvioDevolveAsJaTomadas)
{
    Executa(QStringLiteral("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, "
                           "codigo_empresa, tipo_documento, especie, numero_documento, serie, data_emissao, valor_total, "
                           "nome_destinatario, id_entidade_destino) VALUES "
                           "(604, 0, 'D', 1, 1, '1', 'NFSE', 14, '1', DATE '2024-05-10', 100.00, 'Cliente E', 70)"));
    // Both cases stop at the second invoice, when the first is already in P. They differ in what
    // 604 must end as: P if the other clerk took it, D if its text could not be built.
    const struct {
        const char* caso;
        bool outroEnviou;
        const char* vermelha;
        const char* situacao604;
    } casos[] = {
        {"outro escriturário", true, "Atenção! A NFSe 14 não está mais em digitação: outro usuário já a enviou.", "P"},
        {"texto não montado", false, "RPS sem serviço", "D"},
    };
    for (const auto& c : casos) {
        // The first case leaves 604 in P, so both invoices are put back to D before the page loads
        // them.
        Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (601, 604)"));
        // Earlier requests are dropped so that the check for no posting speaks of this case alone.
        manager_.LimpaPedidos();
        // Replaces the builder from SetUp. It throws for 604 alone, so 601 has been taken and
        // built by then. In the first case the red line is about the other clerk, so the row is
        // checked before the text is built.
        janela_->GerarRpsNFSe = [](NotaNFSe& n) {
            if (n.id == 604)
                throw platform::Exception(QStringLiteral("RPS sem serviço"));
            return QStringList{QStringLiteral("INCLUIRRPS"), QStringLiteral("SALVARRPS")};
        };
        ScriptedDialogs dialogos;
        Lista({601, 604});
        QStringList vermelhas;
        // A new session for each pass, so no transaction is carried over from one case to the
        // next.
        korva::test::SessaoConcorrente outro;
        AbreNFSe(dialogos, [&](TF_eDoc& j) {
            if (c.outroEnviou) {
                // Only 604 is locked: the send takes 601 freely and then waits at the second
                // invoice.
                outro.Executa("BEGIN; UPDATE korva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 604");
                outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
            }
            j.enviarFacade();
            if (c.outroEnviou)
                EXPECT_EQ(outro.Aguarda(), "");
            vermelhas = teste_edoc::LinhasEmVermelho(*j.RichProgresso);
        });
        EXPECT_TRUE(vermelhas.contains(QString::fromUtf8(c.vermelha))) << c.caso << ": " << vermelhas.join('\n').toStdString();
        // 601 had gone to P during the send; seeing D here means that the page undid its own step.
        EXPECT_EQ(Situacao(601), QStringLiteral("D")) << c.caso;
        EXPECT_EQ(Situacao(604), QString::fromLatin1(c.situacao604)) << c.caso;
        EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/envia").empty()) << c.caso;
    }
}

TEST_F(JanelaNFSeTest, EmailDaAutorizadaUmPedidoPorEnderecoDeFaturamento)
{
    // The manager is first asked for the handle of invoice 603; 778 is the answer that lets the
    // e-mail request go ahead.
    manager_.Responde(CaminhoConsultaHandle(kCnpj, 603).toStdString(), "778");
    manager_.Responde("/ManagerAPIWeb/nfse/email", "OK,Email enviado");
    ScriptedDialogs dialogos;
    Lista({603});
    QString log;
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // An authorised invoice is not ticked by default, so it has to be marked here.
        Marca(j, {603});
        // The question about sending again appears during the call below, so its answer is queued
        // first.
        dialogos->Answer(platform::ui::mrYes);
        j.gerenciaReenvioemailsNFSe();
        log = j.RichProgresso->toPlainText();
        // The send button must be usable again once the e-mails are done.
        EXPECT_TRUE(j.btnEnvia->isEnabled());
    });
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja reenviar o email da NFS-e?")));
    EXPECT_TRUE(log.contains(QStringLiteral("Email enviado! Nota: 13 ! Destinatário :Cliente A"))) << log.toStdString();
    const auto emails = Pedidos("/ManagerAPIWeb/nfse/email");
    // The customer has two addresses, but just the 'FA' one gets a request; the 'CO' one is left
    // out.
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_TRUE(QUrl::fromPercentEncoding(QByteArray::fromStdString(emails[0].corpo))
                    .contains(QStringLiteral("fiscal@cliente-a.com.br")));
}

TEST_F(JanelaNFSeTest, EmailRecusadoParaNotaNaoAutorizada)
{
    ScriptedDialogs dialogos;
    Lista({601, 603});
    AbreNFSe(dialogos, [&](TF_eDoc& j) {
        // One invoice in D next to an authorised one: the message names number 11 alone, yet the
        // whole request is refused.
        Marca(j, {601, 603});
        // The refusal shows its message and then leaves through EAbort, so a caller must expect
        // the exception. The exact list of texts below proves that no question was asked before
        // it.
        EXPECT_THROW(j.gerenciaReenvioemailsNFSe(), platform::EAbort);
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Para a(s) NFSe(s) 11 selecionada(s) não é permitido envio de email! Somente é "
                                         "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! ")});
    // The authorised 603 is not mailed either: the selection is checked as a whole before the
    // first request.
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

}  // namespace
