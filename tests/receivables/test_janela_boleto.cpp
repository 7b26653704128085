// The boleto issue window of one title: its checks, its two roads and batch mode.
#include "tests/receivables/BoletosDuplos.h"
#include "tests/receivables/EstadosDoBotao.h"
#include "tests/receivables/TituloReceberFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/RegrasBoletoTitulo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

using namespace teste_titulo_receber;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
namespace b = korva::titulo_receber::boleto;
using Janela = TF_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {

// Opens the window on title 1 with recording doubles in place of printing and the bank's web
// service. The tests then check which of the two roads was taken, with what arguments, and which
// messages appeared.
class JanelaBoletoTest : public TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // Emptied because some tests read the inconsistency table without filtering by title.
        Executa("TRUNCATE korva_fin.titulo_receber_boleto, korva_fin.titulo_receb_inconsistencia");
        // Title 1 of the Itaú account 10 in the "CO" kind, first due 20/05/2024.
        GravaTitulo(1, "DATE '2024-05-20'", "NULL",
                    "id_especie_cobranca = 1, codigo_banco = 341, sequencial_conta_corrente = 10, numero_titulo_banco = '.'");
        // Makes the send button available. The window reads this while opening, so a test that
        // wants it hidden must change it before Abre().
        Executa("UPDATE korva_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1");
    }

    // The batch flag and the title are set before OnShow, which prepares the window from them.
    // OnShow is called by hand, so tests that look at isVisible() call show() themselves.
    std::unique_ptr<Janela> Abre(bool lote = false)
    {
        std::unique_ptr<Janela> j(CreateForm<Janela>(nullptr));
        j->ImpressaoBoletoPelaTelaTituloReceber = lote;
        j->setSequencialTitulo(1);
        j->OnShow();
        return j;
    }

    void Escolhe(Janela& j, const QString& justificativa, const QDate& base = QDate(2024, 5, 10), int opcao = 0)
    {
        j.mmJustificativa->setPlainText(justificativa);
        j.SetOpcaoValor(opcao);
        // Set last, so the date given here stands whatever choosing the option did to the field.
        j.edtDataBase->SetDate(base);
    }

    // The remittance type picks the road. In these tests "CN" and null go to the printing double,
    // "PA" and "PM" to numbering and the web service. A null pointer writes SQL NULL, not a quoted
    // text.
    void Remessa(const char* tipo)
    {
        Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET tipo_remessa = %1 WHERE sequencial_conta_corrente = 10")
                    .arg(tipo ? QStringLiteral("'%1'").arg(QLatin1String(tipo)) : QStringLiteral("NULL")));
    }

    // Both doubles keep their calls as text in order, and their switches make a step fail or
    // refuse.
    ImpressaoGravada impressao;
    ServicoWebGravado servico;
};

TEST_F(JanelaBoletoTest, AbreComHojeOpcaoOriginalEEnviaConformeParametro)
{
    auto j = Abre();
    EXPECT_EQ(j->Caption(), QStringLiteral("Impressão Boleto"));
    EXPECT_EQ(j->DataBase(), QDate(2024, 5, 10));
    EXPECT_EQ(j->OpcaoValor(), 0);
    EXPECT_FALSE(j->B_Envia->isHidden());
    // List 10 is the connection's own: read on it.
    platform::db::Query lista(&Data_Base());
    lista.SQL().SetText(QStringLiteral("SELECT string_agg(numero::text, ',') AS n FROM korva.clausula_in WHERE chave = 10"));
    lista.Open();
    EXPECT_EQ(lista.FieldByName("N")->AsString(), QStringLiteral("1"));

    // Changed while the first window is open. That window keeps its send button, so the layouts
    // with and without it can be compared below.
    Executa("UPDATE korva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1");
    auto sem = Abre();
    EXPECT_TRUE(sem->B_Envia->isHidden());
    EXPECT_FALSE(sem->B_Envia->isEnabled());
    // No gap: print right after view, then the divider and Sair.
    EXPECT_EQ(sem->B_Imprime->x(), sem->B_Visualiza->x() + sem->B_Visualiza->width());
    EXPECT_EQ(sem->ToolButton1->x(), sem->B_Imprime->x() + sem->B_Imprime->width());
    EXPECT_EQ(j->B_Envia->x(), j->B_Imprime->x() + j->B_Imprime->width());
}

TEST_F(JanelaBoletoTest, JustificativaDeNoveRecusadaDeDezAceita)
{
    Remessa("CN");
    auto j = Abre();
    {
        ScriptedDialogs dialogos;
        Escolhe(*j, QStringLiteral("123456789"));
        // Outside batch mode a failed check shows its message and then raises EAbort, so nothing
        // reaches the printing double.
        EXPECT_THROW(j->B_VisualizaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{b::kJustificativaCurta});
        EXPECT_TRUE(impressao.chamadas.isEmpty());
    }
    Escolhe(*j, QStringLiteral("1234567890"));
    // Must exist before the click, since it records how the button's enabled state changes during
    // it.
    EstadosDoBotao visualiza(j->B_Visualiza);
    j->B_VisualizaClick();
    EXPECT_EQ(visualiza.estados, (QList<bool>{false, true}));  // off while it issued
    EXPECT_EQ(impressao.chamadas,
              QStringList{QStringLiteral("GerarBoleto(M,V,0,10/05/2024,1234567890,1,1,0) lote=0 imprimir=0")});
    // From now on this window has a boleto of its own. The value choice is locked, and the next
    // print reprints that boleto instead of making another.
    EXPECT_TRUE(j->getNovoBoletoGerado());
    EXPECT_FALSE(j->rdgValorDocumento->isEnabled());

    // A second print of the same window reprints the boleto made by the first.
    impressao.chamadas.clear();
    j->B_ImprimeClick();
    EXPECT_EQ(impressao.chamadas, QStringList{QStringLiteral("ImprimeBoletoGerado(1,0) empresa=1")});
}

TEST_F(JanelaBoletoTest, EmLoteAJustificativaCurtaDeixaAJanelaAberta)
{
    Remessa("CN");
    auto j = Abre(true);
    j->show();
    ScriptedDialogs dialogos;
    Escolhe(*j, QStringLiteral("curta"));
    // In batch mode the same short text raises no exception, and the window stays open so it can
    // be corrected. Failures while issuing, tested further down, close it.
    j->B_ImprimeClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{b::kJustificativaCurta});
    EXPECT_TRUE(j->isVisible());
    EXPECT_TRUE(impressao.chamadas.isEmpty());
}

TEST_F(JanelaBoletoTest, DataBaseTravadaPulaAsChecagensDaImpressaoMasNaoDoEnvio)
{
    Remessa("CN");
    auto j = Abre();
    // Despite the name, true locks: the base date is blanked and made read-only, and the value
    // group is disabled.
    j->habilitaOpcaoValorDocumento(true);
    EXPECT_TRUE(j->edtDataBase->isReadOnly());
    EXPECT_FALSE(j->DataBase().isValid());
    EXPECT_FALSE(j->rdgValorDocumento->isEnabled());
    // Neither a justification nor a base date is given, yet the boleto is issued.
    j->B_VisualizaClick();
    EXPECT_EQ(impressao.chamadas.size(), 1);

    auto k = Abre();
    k->habilitaOpcaoValorDocumento(true);
    ScriptedDialogs dialogos;
    // Sending does not skip the checks. The justification was not filled in either, but only the
    // missing date is reported.
    EXPECT_THROW(k->B_EnviaClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{b::kSemDataBase});
}

TEST_F(JanelaBoletoTest, ValorAtualizadoPoeOVencimentoERecusaBaseAnterior)
{
    Remessa("CN");
    auto j = Abre();
    j->mmJustificativa->setPlainText(QStringLiteral("justificativa do boleto"));
    j->SetOpcaoValor(2);
    // The click handler is called directly, and it is what moves the base date to the title's due
    // date, 20/05/2024.
    j->rdgValorDocumentoClick();
    EXPECT_EQ(j->DataBase(), QDate(2024, 5, 20));

    // One day before the due date, the nearest date that must be refused with this option.
    j->edtDataBase->SetDate(QDate(2024, 5, 19));
    ScriptedDialogs dialogos;
    EXPECT_THROW(j->B_VisualizaClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{b::kBaseAntesVencimento});
    EXPECT_TRUE(impressao.chamadas.isEmpty());
}

TEST_F(JanelaBoletoTest, RemessaPANumeraRegistraSolicitaEAbre)
{
    Remessa("PA");
    auto j = Abre();
    int guardou = 0;
    // Counts how often the window reports a stored boleto; one issue must report exactly once.
    j->AoGuardarBoleto = [&] { ++guardou; };
    Escolhe(*j, QStringLiteral("segunda via pedida"));
    j->B_VisualizaClick();

    // The number is produced during the click, so it is read back and used to build the expected
    // call. The title started with ".", which stands for not numbered yet.
    const QString numero = Valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1");
    EXPECT_NE(numero, ".");
    EXPECT_FALSE(numero.isEmpty());
    // The order matters: the title is registered under its new number, then the boleto is
    // requested with the justification, then it is opened.
    EXPECT_EQ(servico.chamadas, (QStringList{QStringLiteral("Incluir(1,%1,obs=1)").arg(numero),
                                             QStringLiteral("Solicitar(1,FINANCEIRO,TITULOS_RECEBER,segunda via pedida)"),
                                             QStringLiteral("Imprimir(Open)")}));
    EXPECT_TRUE(impressao.chamadas.isEmpty());
    EXPECT_EQ(guardou, 1);

    servico.chamadas.clear();
    // Only the last call is checked: printing ends in Print where viewing ended in Open. The
    // number must not change on this second issue.
    j->B_ImprimeClick();
    EXPECT_EQ(servico.chamadas.last(), QStringLiteral("Imprimir(Print)"));
    // Numbered once only.
    EXPECT_EQ(Valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1"), numero);
}

TEST_F(JanelaBoletoTest, NossoNumeroQueFalhaParaOBoletoSemRegistrarPonto)
{
    Remessa("PM");
    // No bank: the numbering routine refuses the title.
    Executa("UPDATE korva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 1");
    {
        auto j = Abre();
        Escolhe(*j, QStringLiteral("justificativa do boleto"));
        ScriptedDialogs dialogos;
        // Numbering fails before the web service is reached, so there are no recorded calls and
        // the title keeps its ".".
        EXPECT_THROW(j->B_VisualizaClick(), platform::EAbort);
        ASSERT_EQ(dialogos->Shown().size(), 1u);
        EXPECT_EQ(dialogos->Shown()[0].type, mtError);
        EXPECT_TRUE(dialogos->Texts()[0].contains(QStringLiteral("não está relacionado a nenhum banco")));
        EXPECT_TRUE(servico.chamadas.isEmpty());
        EXPECT_EQ(Valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 1"), ".");
    }
    // In batch mode: recorded for the title, the window closed.
    auto k = Abre(true);
    k->show();
    Escolhe(*k, QStringLiteral("justificativa do boleto"));
    // The same failure raises nothing in batch mode, so a run over many titles can go on. The
    // message is kept in the inconsistency table instead.
    k->B_VisualizaClick();
    EXPECT_TRUE(servico.chamadas.isEmpty());
    EXPECT_FALSE(k->isVisible());
    EXPECT_TRUE(Valor("SELECT string_agg(mensagem, '|') FROM korva_fin.titulo_receb_inconsistencia "
                      "WHERE sequencial_titulo_receber = 1")
                    .contains(QStringLiteral("não está relacionado a nenhum banco")));
}

TEST_F(JanelaBoletoTest, FalhaDaImpressaoEmLoteViraInconsistenciaEFechaAJanela)
{
    // A null remittance type also takes the printing road, where the failure set below occurs.
    Remessa(nullptr);
    impressao.falhaGeracao = "Conta sem carteira configurada.";
    // Reported by the web service double, yet the window must raise its own flag from it even when
    // the boleto goes through printing.
    servico.divergencia = true;
    auto j = Abre(true);
    j->show();
    Escolhe(*j, QStringLiteral("justificativa do boleto"));
    j->B_ImprimeClick();
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(j->VDivergenciaHomologacao);
    EXPECT_EQ(Valor("SELECT string_agg(mensagem, '|') FROM korva_fin.titulo_receb_inconsistencia"),
              "Conta sem carteira configurada.");
    // One call only, so the failed print is not tried again.
    EXPECT_EQ(impressao.chamadas.size(), 1);
    EXPECT_TRUE(impressao.chamadas[0].contains(QStringLiteral("lote=1 imprimir=1")));
}

TEST_F(JanelaBoletoTest, EnvioGeraOBoletoEANotificacao)
{
    Remessa("CN");
    auto j = Abre();
    {
        ScriptedDialogs dialogos;
        Escolhe(*j, QStringLiteral("123456789"));
        // The limit of ten characters also holds for sending, but the message is a different one.
        EXPECT_THROW(j->B_EnviaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{b::kJustificativaCurtaEnvio});
    }
    ScriptedDialogs dialogos;
    Escolhe(*j, QStringLiteral("boleto por e-mail"));
    j->B_EnviaClick();
    EXPECT_EQ(impressao.chamadas, (QStringList{QStringLiteral("GerarBoleto(M,N,0,10/05/2024,boleto por e-mail,1,1,0) lote=0 imprimir=1"),
                                               QStringLiteral("GerarNotificacaoEnvioBoleto(1,1)")}));
    // The window already has its boleto when the second send is refused, and that gives
    // kNotificacaoRecusada. A first send that fails gives kFalhaNotificacao, as the next test
    // shows.
    impressao.notifica = false;
    j->B_EnviaClick();
    // One dialog script covers both sends, so the two texts add up in order.
    EXPECT_EQ(dialogos->Texts(), (QStringList{b::kNotificacaoGerada, b::kNotificacaoRecusada}));
}

// "Envia" on a window without a boleto of its own: the boleto is made first,
// then its notification; a failed notification has its own text, and no
// boleto made means no notification at all.
TEST_F(JanelaBoletoTest, EnvioSemBoletoDaJanelaFalhaNaNotificacaoOuNaoNotifica)
{
    Remessa("CN");
    // The boleto itself is still made; only its notification fails.
    impressao.notifica = false;
    auto j = Abre();
    ScriptedDialogs dialogos;
    Escolhe(*j, QStringLiteral("boleto por e-mail"));
    j->B_EnviaClick();
    EXPECT_EQ(impressao.chamadas, (QStringList{QStringLiteral("GerarBoleto(M,N,0,10/05/2024,boleto por e-mail,1,1,0) lote=0 imprimir=1"),
                                               QStringLiteral("GerarNotificacaoEnvioBoleto(1,1)")}));
    EXPECT_EQ(dialogos->Texts(), QStringList{b::kFalhaNotificacao});
    EXPECT_EQ(dialogos->Shown().back().type, mtError);

    impressao.chamadas.clear();
    // Now the printing double reports that no boleto was made, so the notification must not be
    // asked for.
    impressao.geraBoleto = false;
    auto k = Abre();
    Escolhe(*k, QStringLiteral("boleto por e-mail"));
    k->B_EnviaClick();
    EXPECT_EQ(impressao.chamadas, QStringList{QStringLiteral("GerarBoleto(M,N,0,10/05/2024,boleto por e-mail,1,1,0) lote=0 imprimir=1")});
    // Still the single text left by the first window; the second adds none.
    EXPECT_EQ(dialogos->Texts().size(), 1);
}

// Locked and free states of the window's choices, as the batch and the detail set them.
TEST_F(JanelaBoletoTest, HabilitaDesabilitaComponentesTravaTudoELiberaTudo)
{
    auto j = Abre();
    // Read before anything is locked, as the colour the locked fields are expected to take.
    const QColor face = j->edtDataBase->palette().color(QPalette::Button);
    const auto fundo = [](QWidget* w) { return w->palette().color(QPalette::Base); };
    // Values away from the defaults, so that the resets below can be seen: 1 June instead of
    // today, and option 2 instead of 0.
    Escolhe(*j, QStringLiteral("justificativa"), QDate(2024, 6, 1), 2);

    j->HabilitaDesabilitaComponentes(false);
    EXPECT_FALSE(j->DataBase().isValid());
    EXPECT_TRUE(j->edtDataBase->isReadOnly());
    EXPECT_EQ(j->edtDataBase->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(fundo(j->edtDataBase), face);
    EXPECT_EQ(j->OpcaoValor(), 0);
    EXPECT_FALSE(j->rdgValorDocumento->isEnabled());
    EXPECT_FALSE(j->mmJustificativa->isEnabled());
    EXPECT_EQ(fundo(j->mmJustificativa), face);

    // Moved off 0 while locked, so that the 0 checked after unlocking is a real reset.
    j->SetOpcaoValor(1);
    // Here true means free, the reverse of habilitaOpcaoValorDocumento. The date comes back as
    // today, not as the 1 June entered before.
    j->HabilitaDesabilitaComponentes(true);
    EXPECT_EQ(j->DataBase(), QDate(2024, 5, 10));
    EXPECT_FALSE(j->edtDataBase->isReadOnly());
    EXPECT_NE(j->edtDataBase->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(fundo(j->edtDataBase), QColor(Qt::white));
    EXPECT_EQ(j->OpcaoValor(), 0);
    EXPECT_TRUE(j->rdgValorDocumento->isEnabled());
    EXPECT_TRUE(j->mmJustificativa->isEnabled());
    EXPECT_EQ(fundo(j->mmJustificativa), QColor(Qt::white));
}

// The detail's value lock undone: the base date is today again and editable;
// the justification is not its business.
TEST_F(JanelaBoletoTest, OpcaoValorDocumentoLiberadaVoltaAHojeEditavel)
{
    auto j = Abre();
    j->habilitaOpcaoValorDocumento(true);
    // Chosen while locked, to show that releasing the lock also puts the option back to 0.
    j->SetOpcaoValor(2);
    j->habilitaOpcaoValorDocumento(false);
    EXPECT_EQ(j->DataBase(), QDate(2024, 5, 10));
    EXPECT_FALSE(j->edtDataBase->isReadOnly());
    EXPECT_NE(j->edtDataBase->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(j->edtDataBase->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(j->OpcaoValor(), 0);
    EXPECT_TRUE(j->rdgValorDocumento->isEnabled());
    EXPECT_TRUE(j->mmJustificativa->isEnabled());
}

TEST_F(JanelaBoletoTest, EmissaoDoDetalheMostraAJanelaEDizSeGerou)
{
    Remessa("CN");
    Executa("UPDATE korva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1");
    ScriptedDialogs dialogos;
    // Runs while the window is shown modally, so the script fills and clicks it as a user would.
    // Its result ends the modal call.
    dialogos->AnswerModal<Janela>([](Janela& j) {
        EXPECT_FALSE(j.ImpressaoBoletoPelaTelaTituloReceber);
        EXPECT_TRUE(j.edtDataBase->isReadOnly());
        j.mmJustificativa->setPlainText(QStringLiteral("boleto pedido pelo cliente"));
        j.B_Imprime->click();
        return mrOk;
    });
    // True because a boleto was made while the window was open, not merely because it closed with
    // mrOk.
    EXPECT_TRUE(EmiteBoletoTitulo(nullptr, 1, true));
    EXPECT_EQ(impressao.chamadas.size(), 1);
    // The base date could not be typed, and the call carries today's date. Only the start is
    // compared, so the batch and print flags are left open.
    EXPECT_TRUE(impressao.chamadas[0].startsWith(QStringLiteral("GerarBoleto(M,I,0,10/05/2024,boleto pedido pelo cliente,1,1,0)")));
}

}  // namespace
