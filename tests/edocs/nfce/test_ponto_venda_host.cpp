// The host's point-of-sale stand-in: a clerk opens one coupon, sends it,
// sends it again, cancels it and prints it again through the e-document window's coupon
// operations against the fake manager.
#include "tests/edocs/sat/SATFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/frame/host_windows/JanelaPontoVenda.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using korva::janelas_hospedeiro::AbreCupomPontoVenda;
using korva::janelas_hospedeiro::TF_CupomPontoVenda;
using platform::ui::mrCancel;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Drives the window through scripted answers: each test sets the fake manager's replies first,
// acts inside NoCupom, then checks the database and the count of posted requests.
class PontoVendaHostTest : public teste_edoc::SATFixture {
protected:
    // Opens coupon Id and runs Acao on the open window.
    void NoCupom(int Id, ScriptedDialogs& Dialogos, const std::function<void(TF_CupomPontoVenda&)>& Acao)
    {
        // Both answers are queued before the window is opened, since AbreCupomPontoVenda asks for
        // the number and then runs the modal window within the one call. Acao runs first and
        // btnSair is clicked after it, so an action need not close the window itself.
        Dialogos->AnswerInput(QString::number(Id));
        Dialogos->AnswerModal<TF_CupomPontoVenda>([&](TF_CupomPontoVenda& j) {
            Acao(j);
            j.btnSair->click();
            return mrCancel;
        });
        AbreCupomPontoVenda(nullptr, true);
    }
    QString Cancelamento(int id)
    {
        // In SQL, joining text with NULL gives NULL, so each nullable column falls back to '-'. An
        // authorised coupon with no cancellation reads "A/-/-", a cancelled one
        // "C/reason/protocol".
        return Valor(QStringLiteral("SELECT situacao || '/' || COALESCE(cancelamento_motivo, '-') || '/' || "
                                    "COALESCE(cancelamento_protocolo, '-') FROM korva_pdv.cupom WHERE id_cupom = %1")
                         .arg(id));
    }
};

TEST_F(PontoVendaHostTest, CancelaONFCeAutorizadoComAJustificativa)
{
    // The reply is protocol, code and description split by '|'. Its first field is the protocol
    // that must end up in the coupon's row.
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "135240000000999|135|Evento registrado e vinculado a NFC-e");
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      CupomFixture::Consulta(Chave('1', 1004), QStringLiteral("Cancelamento homologado"), QStringLiteral("CANCELADA"),
                               QStringLiteral("N||10/05/2024 10:00:05|09/05/2024 08:01:00|1004|1|135240000000999|")));
    ScriptedDialogs dialogos;
    NoCupom(1004, dialogos, [&](TF_CupomPontoVenda& j) {
        EXPECT_FALSE(j.Lido().sat);
        EXPECT_TRUE(j.lblCupom->text().contains(QStringLiteral("NFC-e"))) << j.lblCupom->text().toStdString();
        // The click asks for the reason, so the answer has to be waiting before it. This one has
        // 26 characters, inside the accepted range of 15 to 255.
        dialogos->AnswerInput(QStringLiteral("Cliente desistiu da compra"));
        j.btnCancelar->click();
        EXPECT_TRUE(j.mmFita->toPlainText().contains(QStringLiteral("Evento Registrado e Vinculado a NFCe!")));
        EXPECT_EQ(j.Lido().situacao, QStringLiteral("C"));
        // The button must be usable again once the operation has ended, even though the coupon is
        // now cancelled.
        EXPECT_TRUE(j.btnCancelar->isEnabled());
    });
    EXPECT_EQ(Cancelamento(1004), QStringLiteral("C/Cliente desistiu da compra/135240000000999"));
    EXPECT_TRUE(dialogos->Failures().isEmpty()) << dialogos->Failures().join('\n').toStdString();
}

TEST_F(PontoVendaHostTest, JustificativaForaDoTamanhoRecusadaSemNadaPostar)
{
    ScriptedDialogs dialogos;
    NoCupom(1004, dialogos, [&](TF_CupomPontoVenda& j) {
        // Three lengths that must fail: 8 characters, then a text that reaches 15 only through its
        // padding (5 once trimmed), then 256, one above the limit. The second shows that
        // surrounding spaces do not count.
        for (const QString& curta : {QStringLiteral("desistiu"), QStringLiteral("   curta       "), QString(256, 'x')}) {
            // Without this, messages from earlier passes would stay in Texts() and the comparison
            // with a one-item list would fail from the second pass on.
            dialogos->ClearShown();
            dialogos->AnswerInput(curta);
            j.btnCancelar->click();
            EXPECT_EQ(dialogos->Texts(),
                      QStringList{QStringLiteral("A justificativa do cancelamento deve ter de 15 a 255 caracteres.")});
        }
    });
    // The refusal leaves the row as it was: still "A", with neither reason nor protocol stored.
    EXPECT_EQ(Cancelamento(1004), QStringLiteral("A/-/-"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
}

TEST_F(PontoVendaHostTest, CancelamentoDeCupomNaoAutorizadoSoAvisa)
{
    ScriptedDialogs dialogos;
    NoCupom(1001, dialogos, [&](TF_CupomPontoVenda& j) {
        // The queued reason has a valid length, so the refusal can only come from the coupon's
        // status.
        dialogos->AnswerInput(QStringLiteral("Cliente desistiu da compra"));
        j.btnCancelar->click();
    });
    // value(0) yields an empty string when no message was shown, so that case fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(dialogos->Texts().value(0),
              QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
                             "situação \"Autorizada\"!"));
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
}

TEST_F(PontoVendaHostTest, EnviaOCFeSATDigitadoAteAutorizado)
{
    RespondeAutorizado(5001);
    ScriptedDialogs dialogos;
    NoCupom(5001, dialogos, [&](TF_CupomPontoVenda& j) {
        EXPECT_TRUE(j.Lido().sat);
        // Every tape line is written while the send runs: no action button on then.
        int linhas = 0, comBotao = 0;
        // The window is the connection's context object, so Qt drops the connection when the
        // window is destroyed.
        QObject::connect(j.mmFita, &QTextEdit::textChanged, &j, [&] {
            ++linhas;
            // Adds the buttons found enabled at each text change. The total stays 0 only if all
            // four were disabled every time.
            for (QPushButton* b : {j.btnEnviar, j.btnReenviar, j.btnCancelar, j.btnImprimir})
                comBotao += b->isEnabled();
        });
        j.btnEnviar->click();
        // Guards the next check: with no text change at all, comBotao would be 0 without having
        // proved anything.
        EXPECT_GT(linhas, 0);
        EXPECT_EQ(comBotao, 0);
        EXPECT_TRUE(j.mmFita->toPlainText().contains(QStringLiteral("Autorizado o uso da CFe")))
            << j.mmFita->toPlainText().toStdString();
        EXPECT_EQ(j.Lido().situacao, QStringLiteral("A"));
        EXPECT_EQ(j.Lido().chave, QString::fromLatin1(kChave));
        EXPECT_TRUE(j.btnEnviar->isEnabled());
    });
    // The window's copy was checked above; this reads the stored status, which must agree with it.
    EXPECT_EQ(SituacaoCupom(5001), QStringLiteral("A"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 1);
}

TEST_F(PontoVendaHostTest, ReenviaOCFeEmProcessamentoQueOSatNaoTem)
{
    RespondeAutorizado(5004);
    // The replies are given in order. The first query finds no record, so the coupon has to be
    // posted; the next one returns the key with a final OK. The single post counted below shows
    // that the resend really sent it.
    manager_.RespondeEmSequencia(Consulta(5004), {"Nenhum registro foi encontrado",
                                                  std::string(kChave) + "|x|06000|y|2024-05-10|09:58:07|14|a|b|OK"});
    ScriptedDialogs dialogos;
    NoCupom(5004, dialogos, [&](TF_CupomPontoVenda& j) {
        EXPECT_EQ(j.Lido().situacao, QStringLiteral("P"));
        j.btnReenviar->click();
        EXPECT_EQ(j.Lido().situacao, QStringLiteral("A"));
        EXPECT_TRUE(j.btnReenviar->isEnabled());
    });
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 1);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('\n').toStdString();
}

TEST_F(PontoVendaHostTest, ReenviaONFCeQueOManagerTemAutorizado)
{
    // Here the manager already holds the coupon as authorised, so the resend only brings the local
    // status up to date. The count of 0 posts at the end guards against sending it twice.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                      CupomFixture::Consulta(Chave('1', 1002), QStringLiteral("Autorizado o uso da NFC-e"),
                                             QStringLiteral("AUTORIZADA")));
    ScriptedDialogs dialogos;
    NoCupom(1002, dialogos, [&](TF_CupomPontoVenda& j) {
        j.btnReenviar->click();
        EXPECT_TRUE(j.mmFita->toPlainText().contains(QStringLiteral("Atualização realizada!")))
            << j.mmFita->toPlainText().toStdString();
    });
    EXPECT_EQ(SituacaoCupom(1002), QStringLiteral("A"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
}

TEST_F(PontoVendaHostTest, SegundaViaDoNFCePeloManagerNaImpressoraDoPdv)
{
    // The print form is read from the point of sale's row, so it is set before the window is used.
    // 'E' is the form that makes the manager print, through a GET request.
    Executa(QStringLiteral("UPDATE korva_pdv.pdv SET forma_impressao = 'E' WHERE sequencial_pdv = 10"));
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", "Impresso");
    ScriptedDialogs dialogos;
    NoCupom(1004, dialogos, [&](TF_CupomPontoVenda& j) {
        j.btnImprimir->click();
        EXPECT_TRUE(j.mmFita->toPlainText().endsWith(QStringLiteral("2ª via: Impresso"))) << j.mmFita->toPlainText().toStdString();
    });
    // An assertion rather than an expectation, because back() below must not be called on an empty
    // list.
    ASSERT_EQ(Pedidos("/ManagerAPIWeb/nfce/imprime"), 1);
    EXPECT_NE(manager_.Pedidos().back().consulta.find("TextoLivre=SEGUNDA%20VIA"), std::string::npos)
        << manager_.Pedidos().back().consulta;
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('\n').toStdString();
}

TEST_F(PontoVendaHostTest, CupomDigitadoErradoOuInexistenteRecusado)
{
    // "abc" is not a number and "0" is one but not a valid coupon, so both get the same message.
    // "999999" is well formed and fails only when the coupon is looked up.
    const struct {
        const char* digitado;
        QString mensagem;
    } casos[] = {
        {"abc", QStringLiteral("Cupom inválido: abc")},
        {"0", QStringLiteral("Cupom inválido: 0")},
        {"999999", QStringLiteral("Cupom 999999 não encontrado.")},
    };
    for (const auto& c : casos) {
        ScriptedDialogs dialogos;
        dialogos->AnswerInput(QString::fromLatin1(c.digitado));
        // Stays empty if nothing is thrown, so a missing exception also fails the comparison
        // below.
        QString falha;
        try {
            AbreCupomPontoVenda(nullptr, true);
        } catch (const platform::Exception& e) {
            falha = e.Message();
        }
        EXPECT_EQ(falha, c.mensagem) << c.digitado;
    }
}

}  // namespace
