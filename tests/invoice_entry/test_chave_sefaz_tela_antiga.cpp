// The older detail's check of a typed NF-e key at the tax authority, through
// the window, against fake e-document manager and XML storage services on
// 127.0.0.1; and what the header's save then makes of the key.
#include "tests/invoice_entry/TelaAntigaCabecalhoFixture.h"
#include "tests/invoice_entry/ServicosSefazFake.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "src/invoice_entry/ConsultaSefazChave.h"
#include "src/invoice_entry/PainelSefazQt.h"

#include <QLabel>
#include <QToolButton>

using namespace teste_nota_entrada;
using korva::nota_entrada::ChaveDe44Digitos;
using korva::nota_entrada::CookieGerenciador;
using korva::nota_entrada::kNaoLocalizada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Supplier 100's NF-e 123, series 1, issued in March 2026 in Mato Grosso.
const QString kChaveNFe = QStringLiteral("51260322333444000190550010000001231000001239");

// The box's text is longer than the label's for the same outcome, so the two are compared
// separately.
const QString kNaoLocalizadaCaixa = QStringLiteral(
    "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
    "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
    "\"Sincronizar com SEFAZ\" e repita a operação! ");

// Builds the header's refusal for the fixture's key. The situation is the value of
// ErroChaveAcessoSefaz, so the same wording serves for a cancelled, a denied and a missing
// invoice.
QString RecusaDaGravacao(const QString& situacao)
{
    return QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + kChaveNFe
           + QStringLiteral(" pois ela se encontra com a situação ") + situacao
           + QStringLiteral(", na SEFAZ! Por favor,verifique! ");
}

class ChaveSefazTelaAntigaTest : public TelaAntigaCabecalhoFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, and the settings below are then written over it. The fakes
        // are members, so they already exist and their ports are known.
        TelaAntigaCabecalhoFixture::SetUp();
        Configura(QString::number(gerenciador_.Porta()), QStringLiteral("segredo"));
        Executa("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1");
        // With the clock pinned, a test can measure the pauses of a request exactly.
        platform::Clock::Pin(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
    }

    void Configura(const QString& porta, const QString& senha)
    {
        // Emptying the table first lets a test call this again with other settings and still have
        // a single row for company 1.
        Executa("TRUNCATE korva_nfe.parametros");
        // An empty port is stored as NULL, any other as quoted text. Both values go into the SQL
        // as they are, so neither may contain a single quote. They are filled in one pass, so a
        // percent sign in the password is not taken for a placeholder.
        Executa(QStringLiteral("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, "
                               "xml_usuario, xml_senha, edoc_delimitador) VALUES (1, '127.0.0.1', %1, 'grupo1', "
                               "'admin', '%2', '|')")
                    .arg(porta.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + porta + QLatin1Char('\''), senha));
    }

    // A new NF-e of supplier 100 that the save would take, with the key typed.
    void NovaNFe(TF_Nota_Entrada_Detalhe& d, const QString& chave = kChaveNFe)
    {
        EscolheCategoria(d, 41);
        // The storage address is set on the window's own query object, whereas the manager's host
        // and port come from the parameters table.
        d.ConsultaSefaz->EnderecoArmazenamento = QStringLiteral("http://127.0.0.1:%1/soap").arg(armazenamento_.Porta());
        auto& c = d.CabecalhoNota();
        c.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(100);
        // Calls the handler of leaving the supplier field, which assigning the field alone would
        // not do.
        d.DBEdit1Exit();
        // Number, series and issue date agree with those inside kChaveNFe, so a refusal by the
        // save comes from the key's situation and not from a mismatch with the header.
        c.FieldByName("NOTA_ENTRADA")->SetAsInteger(123);
        c.FieldByName("SERIE")->SetAsString(QStringLiteral("1"));
        c.FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
        c.FieldByName("CHAVE_ACESSO_NFE")->SetAsString(chave);
    }

    // Calls the exit handler directly, so the check does not depend on which control has the
    // focus.
    static void SaiDaChave(TF_Nota_Entrada_Detalhe& d) { Edit(d, "DBEdit_ChaveAcessoNFe")->OnExit(); }
    static QLabel* Rotulo(TF_Nota_Entrada_Detalhe& d) { return d.Controle<QLabel>("LblResultadoSefaz"); }

    // Both fakes live for one whole test and their call counts keep growing through its cases.
    ServicoFalso gerenciador_;
    ServicoFalso armazenamento_;
};

}  // namespace

TEST_F(ChaveSefazTelaAntigaTest, RespostasDoGerenciadorEDoArmazenamentoDecidemAGravacao)
{
    // The three ways into the check: leaving the key field, the consult button and the synchronise
    // button.
    enum class Inicio { SaidaDaChave, Consultar, Sincronizar };
    struct Caso {
        const char* nome;
        Inicio inicio;
        std::string gerenciador;
        std::vector<std::pair<std::string, std::string>> armazenadas;
        QString rotulo;
        QString erroChave;
        QStringList caixas;
        size_t chamadasGerenciador, chamadasArmazenamento;
    };
    const std::string chave = kChaveNFe.toStdString();
    // The call counts show the path. Leaving the field asks the storage first; a key found there
    // needs no manager (0 and 1), a missing one brings a manager request and a second look (1 and
    // 2). The consult button starts at the manager: after 138 the storage is still read, after 656
    // it is not (1 and 0). In the cancelled case another key comes first in the reply, so the row
    // must be picked by key and not by position.
    const Caso casos[] = {
        {"138 e então a chave autorizada", Inicio::Consultar, "138|Existem mais documentos", {{chave, "AUTORIZADA"}},
         "Existem mais documentos, por favor repita a operação.", "N", {}, 1, 1},
        {"ausente duas vezes", Inicio::SaidaDaChave, "137|Nenhum documento", {},
         "Nota não localizada na SEFAZ! Tente a opção Sincronizar!", kNaoLocalizada, {kNaoLocalizadaCaixa}, 1, 2},
        {"656 sem consulta", Inicio::Consultar, "656|Consumo indevido", {{chave, "AUTORIZADA"}},
         "Consumo indevido, tente mais tarde.", kNaoLocalizada, {}, 1, 0},
        {"cancelada", Inicio::SaidaDaChave, "", {{"outra", "AUTORIZADA"}, {chave, "CANCELADA"}},
         "Nota Cancelada na SEFAZ!", "CANCELADA",
         {"Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"}, 0, 1},
        {"denegada", Inicio::Sincronizar, "", {{chave, "DENEGADA"}}, "Nota Cancelada na SEFAZ!", "DENEGADA",
         {"Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!"}, 0, 1},
        {"autorizada", Inicio::SaidaDaChave, "", {{chave, "AUTORIZADA"}}, "", "N", {}, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gerenciador_.corpo = c.gerenciador;
        armazenamento_.corpo = RespostaArmazenamento(c.armazenadas);
        // Calls are compared as differences, because the counters still hold those of the earlier
        // cases.
        const size_t gerenciadorAntes = gerenciador_.Chamadas();
        const size_t armazenamentoAntes = armazenamento_.Chamadas();
        const int notasAntes = NotasGravadas();
        ScriptedDialogs dialogos;
        Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
            NovaNFe(d);
            // A failed ASSERT leaves only this lambda, not the test, so the loop goes on to the
            // next case.
            ASSERT_TRUE(d.Controle("PnConsultaChaveAcesso")->isVisibleTo(&d));
            if (c.inicio == Inicio::SaidaDaChave) {
                SaiDaChave(d);
            } else {
                // The buttons as an earlier exit of the key left them.
                d.PainelConsultaSefaz->HabilitaBotoes(true);
                // The click goes through the real button, which ignores it while disabled.
                d.Controle<QToolButton>(c.inicio == Inicio::Consultar ? "SBConsultaSEFAZ" : "SBSinconizaSEFAZ")->click();
            }
            // The label is the same for cancelled and denied invoices; the stored situation and
            // the box are what tell them apart.
            EXPECT_EQ(Rotulo(d)->text(), c.rotulo);
            EXPECT_EQ(d.ErroChaveAcessoSefaz(), c.erroChave);
            EXPECT_EQ(dialogos->Texts(), c.caixas);
            EXPECT_EQ(gerenciador_.Chamadas() - gerenciadorAntes, c.chamadasGerenciador);
            EXPECT_EQ(armazenamento_.Chamadas() - armazenamentoAntes, c.chamadasArmazenamento);
            EXPECT_TRUE(d.TimerSefaz->isActive());
            // Clears the boxes of the check, so that the ones compared below come from the save
            // alone.
            dialogos->ClearShown();
            // Only a key found authorised may be saved.
            if (c.erroChave == u"N") {
                d.GravaCabecalho();
                EXPECT_EQ(NotasGravadas(), notasAntes + 1);
                EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
                // The next case types the same invoice again.
                Executa(QStringLiteral("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                            .arg(Campo(d, "SEQUENCIAL_NOTA_ENTRADA")->AsInteger()));
            } else {
                // The refusal is shown first and then aborts the save, so the text and the
                // unchanged count are both checked.
                EXPECT_THROW(d.GravaCabecalho(), platform::EAbort);
                EXPECT_EQ(dialogos->Texts(), QStringList{RecusaDaGravacao(c.erroChave)});
                EXPECT_EQ(NotasGravadas(), notasAntes);
            }
        });
    }
}

TEST_F(ChaveSefazTelaAntigaTest, SemPortaNadaEPedidoEAGravacaoERecusada)
{
    // The empty port becomes NULL in the parameters, while host and password stay filled in.
    Configura(QString(), QStringLiteral("segredo"));
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        NovaNFe(d);
        try {
            SaiDaChave(d);
            // Records the failure without leaving the lambda, so the label and the save are still
            // checked.
            ADD_FAILURE() << "no error";
        } catch (const platform::Exception& erro) {
            EXPECT_EQ(erro.Message(), "Atenção! Host não configurado para CNPJ 11222333000181");
        }
        EXPECT_EQ(Rotulo(d)->text(), "Atenção! Porta não configurada!");
        // The situation is set even though the check ended in an exception, which is what makes
        // the save below refuse the key.
        EXPECT_EQ(d.ErroChaveAcessoSefaz(), kNaoLocalizada);
        EXPECT_THROW(d.GravaCabecalho(), platform::EAbort);
    });
    // Neither service may be contacted, so the sum of both counters has to be zero.
    EXPECT_EQ(gerenciador_.Chamadas() + armazenamento_.Chamadas(), 0u);
    EXPECT_EQ(dialogos->Texts(), QStringList{RecusaDaGravacao(kNaoLocalizada)});
    EXPECT_EQ(NotasGravadas(), 0);
}

// The buttons stay off while the request runs; the pauses between the
// texts run on the client's clock, which the test has pinned.
TEST_F(ChaveSefazTelaAntigaTest, BotoesDesligadosDuranteOPedidoEPausasNoRelogio)
{
    gerenciador_.corpo = "656|Consumo indevido";
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        NovaNFe(d);
        auto* consulta = d.Controle<QToolButton>("SBConsultaSEFAZ");
        auto* sincroniza = d.Controle<QToolButton>("SBSinconizaSEFAZ");
        d.PainelConsultaSefaz->HabilitaBotoes(true);
        const QDateTime antes = platform::Clock::Now();
        consulta->click();
        // The pinned clock moves only by the pauses themselves, so their total for the 656 answer
        // is exactly 300 ms.
        EXPECT_EQ(platform::Clock::Now(), antes.addMSecs(300));

        std::vector<bool> ligados;
        // The replacement records whether either button is enabled at the moment of a pause, and
        // still passes the time on to the clock.
        d.ConsultaSefaz->Pausa = [&](int ms) {
            ligados.push_back(consulta->isEnabled() || sincroniza->isEnabled());
            platform::Clock::Sleep(ms);
        };
        gerenciador_.corpo = "137|Sincronizado";
        armazenamento_.corpo = RespostaArmazenamento({});
        dialogos->ClearShown();
        consulta->click();
        // One entry means one pause in this run, and false means that both buttons were off during
        // it.
        EXPECT_EQ(ligados, std::vector<bool>{false});
        EXPECT_EQ(dialogos->Texts(), QStringList{kNaoLocalizadaCaixa});
        // The buttons must come back even when the invoice was not found, or the clerk could not
        // repeat the request.
        EXPECT_TRUE(consulta->isEnabled());
        EXPECT_TRUE(sincroniza->isEnabled());
    });
}

TEST_F(ChaveSefazTelaAntigaTest, SenhaSoNoCookieNuncaMostrada)
{
    // The ampersand and semicolon also separate the parts of the cookie, so unencoded they would
    // cut the password short.
    const QString senha = QStringLiteral("s3gr&do;x");
    Configura(QString::number(gerenciador_.Porta()), senha);
    // Only the last part of this reply, the message, is expected on the label.
    gerenciador_.corpo = "EXCEPTION,EspdAPIWebAuthenticationException,Usuário ou senha inválidos";
    QStringList rotulos;
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        NovaNFe(d);
        d.PainelConsultaSefaz->HabilitaBotoes(true);
        d.Controle<QToolButton>("SBConsultaSEFAZ")->click();
        rotulos << Rotulo(d)->text();
        // A manager that does not answer: the failure names no password either.
        {
            // This fake lends its port and goes out of scope at the end of the block, so the next
            // click meets a port that nobody serves.
            ServicoFalso fechado;
            Configura(QString::number(fechado.Porta()), senha);
        }
        d.Controle<QToolButton>("SBConsultaSEFAZ")->click();
        rotulos << Rotulo(d)->text();
    });
    // Only the first click reached this manager. The check also guards the access to the first
    // request below.
    ASSERT_EQ(gerenciador_.Chamadas(), 1u);
    const httplib::Request& envio = gerenciador_.pedidos[0];
    // Sent URL-encoded (the fake reads header values decoded).
    EXPECT_EQ(CookieGerenciador(QStringLiteral("11222333000181"), QStringLiteral("grupo1"), QStringLiteral("admin"), senha),
              "ManagerAPIWeb=cnpj=11222333000181&grupo=grupo1&usuario=admin&senha=s3gr%26do%3Bx;");
    EXPECT_EQ(envio.get_header_value("Cookie"),
              "ManagerAPIWeb=cnpj=11222333000181&grupo=grupo1&usuario=admin&senha=s3gr&do;x;");
    EXPECT_EQ(envio.body, "arquivo=Documento%3Ddfe");
    EXPECT_EQ(envio.path, "/ManagerAPIWeb/nfe/envia");
    EXPECT_EQ(rotulos.value(0), "Usuário ou senha inválidos");
    EXPECT_EQ(dialogos->Texts().size(), 1);
    // The search is for the start of the password, which is the same in plain and in URL-encoded
    // form, so either one would be found.
    for (const QString& mostrado : dialogos->Texts() + rotulos)
        EXPECT_FALSE(mostrado.contains(QStringLiteral("s3gr"))) << mostrado.toStdString();
}

TEST_F(ChaveSefazTelaAntigaTest, ChaveQueNaoTem44DigitosNaoChegaAoArmazenamento)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        NovaNFe(d, QStringLiteral("5126' or chave like '%"));
        SaiDaChave(d);
        EXPECT_EQ(Rotulo(d)->text(), "Chave de Acesso deve possuir 44 dígitos");
        EXPECT_EQ(d.ErroChaveAcessoSefaz(), kNaoLocalizada);
    });
    // The form of the key is checked before the storage is asked, so no part of the typed text
    // reaches a query there.
    EXPECT_EQ(armazenamento_.Chamadas(), 0u);
    EXPECT_TRUE(ChaveDe44Digitos(kChaveNFe));
    EXPECT_FALSE(ChaveDe44Digitos(kChaveNFe.left(43)));
    // This one has 44 characters but ends in a letter: length alone is not enough.
    EXPECT_FALSE(ChaveDe44Digitos(kChaveNFe.left(43) + u'x'));
}

// The older register consults the key of an imported invoice too.
TEST_F(ChaveSefazTelaAntigaTest, NotaImportadaTambemEConsultada)
{
    armazenamento_.corpo = RespostaArmazenamento({{kChaveNFe.toStdString(), "CANCELADA"}});
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        NovaNFe(d);
        Campo(d, "IMPORTADA")->SetAsInteger(1);
        // The field changed after the window was set up, so the visibility of the panel is worked
        // out again.
        d.HabilitaConsultaSefaz();
        ASSERT_TRUE(d.Controle("PnConsultaChaveAcesso")->isVisibleTo(&d));
        SaiDaChave(d);
        EXPECT_EQ(d.ErroChaveAcessoSefaz(), "CANCELADA");
        // A key cleared is no longer checked.
        Campo(d, "CHAVE_ACESSO_NFE")->Clear();
        // Leaving an empty key sets the situation back to "N" without a request; the storage count
        // therefore stays at 1.
        SaiDaChave(d);
        EXPECT_EQ(d.ErroChaveAcessoSefaz(), "N");
    });
    EXPECT_EQ(armazenamento_.Chamadas(), 1u);
}
