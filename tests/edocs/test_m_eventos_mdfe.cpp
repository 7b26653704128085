// The MDF-e events through the real window against the fake manager: the
// cancellation with the real cancel dialog, the closing and the driver
// inclusion through their buttons.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/SessaoConcorrente.h"

#include <QComboBox>
#include <algorithm>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QUrlQuery>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The number goes in twice, padded with zeros to four and to two digits: 11 enters as "0011" and
// "11". Each manifest thus has its own key, by which the tests match stored rows, posted forms and
// service replies.
QString Chave(int numero)
{
    return QStringLiteral("352405998887770001665800100000%1100000%20")
        .arg(numero, 4, 10, QLatin1Char('0'))
        .arg(numero, 2, 10, QLatin1Char('0'));
}

// gtest messages and the fake manager's paths take std::string, while the window's texts are
// QString.
std::string S(const QString& t) { return t.toStdString(); }

// The consultation of one manifest; a test appends the key to register a reply for it. The reply
// carries the values of Campos in this same order, separated by "|", so an empty value must still
// keep its place.
const std::string kPorChave = "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                              "email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=";

// The fields of a posted form as the manager reads them.
QUrlQuery Formulario(const std::string& corpo)
{
    // QUrlQuery leaves "+" as it is, although a form uses it for a blank. The replacement comes
    // before the parsing, while a real plus sign is still written as %2B and is not touched.
    QString texto = QString::fromStdString(corpo);
    texto.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrlQuery(texto);
}

// The decoding happens after the fields were split, so an encoded "&" or "=" returns as part of
// the value. A field that was not posted gives an empty string.
QString CampoDo(const QUrlQuery& q, const char* campo)
{
    return q.queryItemValue(QString::fromLatin1(campo), QUrl::FullyDecoded);
}

// Company 1 (São Paulo, 3550308). Manifests 711 (number 11) authorised,
// 712 closed, 713 authorised, 714 in processing, 715 authorised with its
// closing date stored. Employees 7 and 8 drive (function 50), 9 does not.
class EventosMDFeTest : public teste_edoc::EDocFixture {
protected:
    // The base fixture comes first because the statements below already use its database. TRUNCATE
    // with CASCADE also empties the tables that refer to these, so each test starts from exactly
    // the rows inserted here.
    void SetUp() override
    {
        EDocFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.mdfe, korva_fis.mdfe_documento, korva_fis.mdfe_motorista, korva_fin.cidade, korva_ven.entidade
         CASCADE;
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (10, 'São Paulo', 'SP', '3550308');
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento, numero_mdfe, serie, chave_acesso,
                            situacao_mdfe, situacao_fechamento, forma_emissao, numero_protocolo, data_encerramento)
VALUES (711, 1, '58', 11, 1, '%1', 'A', 'F', 1, '951240000000711', NULL),
       (712, 1, '58', 12, 1, '%2', 'E', 'F', 1, '951240000000712', TIMESTAMP '2024-05-09 08:00:00'),
       (713, 1, '58', 13, 1, '%3', 'A', 'F', 1, '951240000000713', NULL),
       (714, 1, '58', 14, 1, '%4', 'P', 'F', 1, NULL, NULL),
       (715, 1, '58', 15, 1, '%5', 'A', 'F', 1, '951240000000715', TIMESTAMP '2024-05-08 17:30:00');
UPDATE korva.config_korva SET codigo_funcao_motorista = 50;
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (31, 'F', '529.982.247-25', 'Zé Estradeiro', 'SP'),
    (32, 'F', '111.444.777-35', 'Ana Boleia', 'SP'),
    (33, 'F', '987.654.321-00', 'Carlos Escritório', 'SP');
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES
    ('ZE', 7, 'Zé & Filhos Estradeiro', 31, 50),
    ('ANA', 8, 'Ana Boleia', 32, 50),
    ('CARLOS', 9, 'Carlos Escritório', 33, 10);
)SQL")
                    .arg(Chave(11), Chave(12), Chave(13), Chave(14), Chave(15)));
        // By default a consultation brings nothing back, so a manifest does not count as closed at
        // the service unless the test registers a reply for its key.
        manager_.Responde("/ManagerAPIWeb/mdfe/consulta", "");
        manager_.Responde("/ManagerAPIWeb/mdfe/status",
                          "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=Normal|SCAN=0 - Desativado|NORMAL=1 - Serviço em "
                          "Operação|[Estatística]\r\nEnviados=0");
        // Created last, so that whatever the window reads finds the rows and the manager's replies
        // in place.
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window has no parent, so the fixture owns it. It goes before the base teardown
        // because its queries work on the fixture's database.
        delete janela_;
        EDocFixture::TearDown();
    }

    // The MDF-e page listing 711 to 715, only Marcados ticked, the manager configured.
    platform::db::Query& NaPagina(std::initializer_list<int> Marcados)
    {
        auto* paginas = janela_->PageControl1;
        // The other pages are hidden first, so that the MDF-e page is the one the window's actions
        // refer to.
        for (QWidget* p : {janela_->TabSheetNFe, janela_->TabSheetRomaneio, janela_->TabSheetOrdemCompra,
                           janela_->TabSheetNFSe, janela_->TabSheetCTe, janela_->TabSheetViagem})
            paginas->setTabVisible(paginas->indexOf(p), false);
        paginas->setTabVisible(paginas->indexOf(janela_->TabSheetMDFe), true);
        paginas->setCurrentWidget(janela_->TabSheetMDFe);
        // List 16 holds the ids that the page's query selects. It must be filled before the query
        // opens, and cleared first because an earlier call in the same test may have filled it.
        korva::LimpaClausulaIn(16);
        for (int id = 711; id <= 715; ++id)
            korva::InsereClausulaIn(16, id);
        platform::db::Query& q = janela_->Q_MDFe;
        // Closing and opening again makes the page show what the database holds now, including
        // changes a test made between two calls.
        q.Close();
        q.Open();
        janela_->ConfigurarConexaoManager(QVariant());
        janela_->carregarModosMDFe();
        janela_->comboModo->setCurrentIndex(0);
        // The driver button is shown together with this one, so the tests that click it depend on
        // this line.
        janela_->btnEncerra->setVisible(true);
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = int(q.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
            q.Edit();
            // SEL is written on each row, 0 as well as 1, so no tick survives from an earlier
            // call. With an empty Marcados nothing is ticked, and the returned selection is the
            // empty one the refusal test needs.
            q.FieldByName(QStringLiteral("SEL"))->SetAsInteger(std::find(Marcados.begin(), Marcados.end(), id) != Marcados.end());
            q.Post();
        }
        q.First();
        return janela_->selecionarMDFe();
    }

    // The cancel dialog answered with a justification and OK.
    static void ConfirmaCancelamento(ScriptedDialogs& dialogos, const QString& justificativa)
    {
        // The answer is queued and runs when the dialog opens, after this function has returned,
        // so the justification is captured by value. Returning mrNone leaves the result to the OK
        // click; the test that leaves the dialog also returns mrNone and cancels nothing.
        dialogos->AnswerModal<TF_eDocCancelamento>([justificativa](TF_eDocCancelamento& j) {
            EXPECT_TRUE(j.MemoJustificativaCancelamento->toPlainText().isEmpty());
            j.MemoJustificativaCancelamento->setPlainText(justificativa);
            j.btnOK->click();
            return mrNone;
        });
    }

    // What the facade does on the MDF-e page after its question.
    void Cancela() { janela_->gerenciaCancelamentoMDFe(janela_->selecionarMDFe()); }

    // colunas is a piece of SQL, usually several columns joined with "|". In SQL a null makes the
    // whole joined text null, so a column that may be null has to be wrapped in coalesce by the
    // caller.
    QString Manifesto(int id, const char* colunas)
    {
        return Valor(QStringLiteral("SELECT %1 FROM korva_fis.mdfe WHERE id_mdfe = %2").arg(QString::fromLatin1(colunas)).arg(id));
    }
    // Ordering by the row id lists the drivers in the order they were given their ids. Without
    // rows the aggregate is null, and coalesce turns it into an empty string.
    QString Condutores()
    {
        return Valor(QStringLiteral("SELECT coalesce(string_agg(id_mdfe || '/' || id_entidade || '/' || nome || '/' || cpf, ';' "
                                    "ORDER BY id_mdfe_motorista), '') FROM korva_fis.mdfe_motorista"));
    }

    // The path must match exactly, so the consultations made around an event are not counted with
    // it. The result is a copy in order of arrival and is not affected by a later LimpaPedidos.
    std::vector<korva::test::PedidoRecebido> Pedidos(const std::string& caminho)
    {
        std::vector<korva::test::PedidoRecebido> r;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                r.push_back(p);
        return r;
    }

    // The text without its colours, one progress line per "\n".
    QString Log() { return janela_->RichProgresso->toPlainText(); }

    TF_eDoc* janela_ = nullptr;
};

// Cancellation

TEST_F(EventosMDFeTest, Cancelamento135GravaCanceladaComAJustificativaInteira)
{
    // The reply is protocol, status and message. The message here has a "|" of its own, so
    // splitting the reply at each bar would lose its end.
    manager_.Responde("/ManagerAPIWeb/mdfe/cancela", "135240000009911|135|Evento registrado e vinculado|ao MDF-e");
    platform::db::Query& selecao = NaPagina({711});
    ScriptedDialogs dialogos;
    // The check the window makes before its question; with an authorised manifest it has to return
    // without aborting or showing a message.
    janela_->verificaSelecaoCancelamentoMDFe(selecao);
    // "&" and "=" would break the posted form if they were not encoded, and the accents check the
    // character conversion in both the form and the database.
    const QString justificativa = QStringLiteral("Carga & frete=errados na emissão");
    ConfirmaCancelamento(dialogos, justificativa);
    Cancela();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << S(dialogos->Texts().join('|'));
    // Protocol, justification and user are read in one text, so a missing value of any of them
    // makes the comparison fail.
    EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || numero_protocolo_cancelamento || '|' || justificativa_cancelamento "
                             "|| '|' || usuario_cancelamento"),
              QStringLiteral("C|135240000009911|") + justificativa + QStringLiteral("|POSTGRES"));
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/cancela");
    ASSERT_EQ(pedidos.size(), 1u);
    const QUrlQuery form = Formulario(pedidos[0].corpo);
    // "&" and "=" stay inside the justification: three fields only.
    EXPECT_EQ(form.queryItems().size(), 3);
    EXPECT_EQ(CampoDo(form, "ChaveNota"), Chave(11));
    EXPECT_EQ(CampoDo(form, "Justificativa"), justificativa);
    // The clock of the tests stands at 10:00 on 10 May 2024. The offset depends on the time zone
    // of the machine, so only its shape is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2024-05-10T10:00:00[+-]\\d\\d:\\d\\d$"))
                    .match(CampoDo(form, "DHEvento"))
                    .hasMatch())
        << S(CampoDo(form, "DHEvento"));
    // The whole rest of the reply is the message.
    EXPECT_EQ(janela_->UltimaMensagemCancelamento, QStringLiteral("Evento registrado e vinculado|ao MDF-e"));
    EXPECT_TRUE(Log().contains(QStringLiteral("Evento registrado e vinculado|ao MDF-e"))) << S(Log());
    // The page is read again with the manifest marked.
    ASSERT_TRUE(janela_->Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 711));
    EXPECT_EQ(janela_->Q_MDFe.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString(), QStringLiteral("C"));
}

// Through the window's Cancela: the question, one dialog, the event.
TEST_F(EventosMDFeTest, CancelaDaPaginaPerguntaAbreUmDialogoECancela)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/cancela", "135240000009911|135|Evento registrado");
    NaPagina({711});
    ScriptedDialogs dialogos;
    // Answers the yes/no question; the justification dialog that follows has its own answer below.
    dialogos->Answer(mrYes);
    int dialogosAbertos = 0;
    dialogos->AnswerModal<TF_eDocCancelamento>([&dialogosAbertos](TF_eDocCancelamento& j) {
        ++dialogosAbertos;
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Manifesto emitido com a placa errada"));
        j.btnOK->click();
        return mrNone;
    });
    janela_->btnCancela->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?")});
    // The count guards against the justification being asked again on the way from the question to
    // the event.
    EXPECT_EQ(dialogosAbertos, 1);
    EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || justificativa_cancelamento"),
              QStringLiteral("C|Manifesto emitido com a placa errada"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/cancela").size(), 1u);
    // The actions are switched off while an event runs and have to come back afterwards.
    EXPECT_TRUE(janela_->btnCancela->isEnabled());
}

TEST_F(EventosMDFeTest, CancelamentoRecusadoDeixaEmProcessamentoEParaOsSeguintes)
{
    struct Caso {
        const char* resposta;
        const char* erro;
    };
    // The first reply is a refusal by the service: no protocol, and a status other than 135. The
    // second is an error of the manager itself, with the message in the third place. Both must end
    // in the same state.
    const Caso casos[] = {
        {"|101|Rejeição: Cancelamento fora do prazo", "Rejeição: Cancelamento fora do prazo"},
        {"EXCEPTION|EspdManMDFeException|Serviço indisponível", "Serviço indisponível"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        // The first case leaves 711 in "P", which could not be cancelled again, so both manifests
        // are put back to authorised.
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe IN (711, 713)"));
        // Without clearing, the count of one request below would include the previous case.
        manager_.LimpaPedidos();
        manager_.Responde("/ManagerAPIWeb/mdfe/cancela", c.resposta);
        NaPagina({711, 713});
        ScriptedDialogs dialogos;
        ConfirmaCancelamento(dialogos, QStringLiteral("Emitido com a placa errada"));
        // A try block instead of EXPECT_THROW, because the text that reaches the user matters too.
        try {
            Cancela();
            ADD_FAILURE() << "the refusal should reach the facade";
        } catch (const platform::Exception& erro) {
            EXPECT_TRUE(erro.Message().contains(QString::fromUtf8(c.erro))) << S(erro.Message());
        }
        // "P" was stored before the request went out and remains after the refusal, while protocol
        // and justification stay null. The outcome at the service has to be settled before the
        // manifest can move on.
        EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || coalesce(numero_protocolo_cancelamento, 'nulo') || '|' || "
                                 "coalesce(justificativa_cancelamento, 'nula')"),
                  QStringLiteral("P|nulo|nula"));
        // The exception ends the loop over the selection, so the second ticked manifest is neither
        // changed nor posted.
        EXPECT_EQ(Manifesto(713, "situacao_mdfe"), QStringLiteral("A"));
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/cancela").size(), 1u);
        EXPECT_FALSE(Data_Base().InTransaction());
    }
}

TEST_F(EventosMDFeTest, FalhaAoGravarOCancelamentoNadaGrava)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/cancela", "135240000009911|135|Evento registrado");
    NaPagina({711});
    ScriptedDialogs dialogos;
    ConfirmaCancelamento(dialogos, QStringLiteral("Emitido com a placa errada"));
    // The condition lets the earlier change to "P" through and fails just the write of "C", that
    // is, after the service has accepted the cancellation.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe"),
                                     QStringLiteral("NEW.situacao_mdfe = 'C'"));
    EXPECT_THROW(Cancela(), platform::Exception);
    // The manifest stays in processing: the step to "P" was already committed and is not undone by
    // the failed write.
    EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || coalesce(numero_protocolo_cancelamento, 'nulo')"),
              QStringLiteral("P|nulo"));
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(EventosMDFeTest, SelecaoForaDeAutorizadaOuVaziaRecusaAntesDaPergunta)
{
    {
        // One manifest that is not authorised refuses the whole selection. The message names it by
        // its number, 12, and not by its id, 712, and leaves out 711, which would have been
        // accepted.
        platform::db::Query& selecao = NaPagina({711, 712});
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->verificaSelecaoCancelamentoMDFe(selecao), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 12 pois "
                                                                "somente é permitido o cancelamento de MDFe Autorizadas! ")});
    }
    {
        // An empty selection has its own message and stops in the same way, before any question.
        platform::db::Query& selecao = NaPagina({});
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela_->verificaSelecaoCancelamentoMDFe(selecao), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ")});
    }
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/cancela").empty());
}

TEST_F(EventosMDFeTest, ManifestoQueDeixouDeEstarAutorizadoNaoECancelado)
{
    NaPagina({712});
    ScriptedDialogs dialogos;
    // The flag says that the justification was already given, so no dialog opens. cancelarMDFe is
    // called directly, past the check of the selection, to show that it tests the situation
    // itself.
    janela_->cancelamentoMDFeConfirmado = true;
    janela_->cancelarMDFe(712);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!")});
    EXPECT_EQ(Manifesto(712, "situacao_mdfe"), QStringLiteral("E"));
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/cancela").empty());
}

TEST_F(EventosMDFeTest, SairDoDialogoNaoCancelaNada)
{
    NaPagina({711});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDocCancelamento>([](TF_eDocCancelamento& j) {
        // A justification is typed before leaving, so the test shows that the text alone does not
        // count as a confirmation.
        j.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Emitido com a placa errada"));
        j.B_SairClick();
        return mrNone;
    });
    Cancela();
    EXPECT_EQ(Manifesto(711, "situacao_mdfe"), QStringLiteral("A"));
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/cancela").empty());
    EXPECT_FALSE(janela_->cancelamentoMDFeConfirmado);
}

// Closing

TEST_F(EventosMDFeTest, EncerraPeloBotaoSemDataEnviaHojeEGravaOEstadoDoServico)
{
    // This protocol belongs to the reply to the closing request. It ends up in the log, while the
    // stored one comes from the consultation registered next.
    manager_.Responde("/ManagerAPIWeb/mdfe/encerra", "951240000099711|135|Encerramento homologado");
    // Read against the fields of kPorChave: situation ENCERRADA in the fifth place, then three
    // empty values, the authorisation date, number 11, series 1, an empty cancellation protocol,
    // the closing date and the closing protocol PE711.
    manager_.Responde(kPorChave + S(Chave(11)),
                      "951240000000711|" + S(Chave(11)) + "|132|Encerramento de MDF-e homologado|ENCERRADA|||"
                          "|10/05/2024 09:00:00|11|1||10/05/2024 10:05:00|PE711");
    NaPagina({711});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    janela_->btnEncerra->click();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?")});
    // The time 10:05 and PE711 come from the consultation; the clock of the tests and the closing
    // reply hold other values, so neither can be mistaken for the source.
    EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || to_char(data_encerramento, 'DD/MM/YYYY HH24:MI:SS') || '|' || "
                             "numero_protocolo_encerramento"),
              QStringLiteral("E|10/05/2024 10:05:00|PE711"));
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/encerra");
    ASSERT_EQ(pedidos.size(), 1u);
    const QUrlQuery form = Formulario(pedidos[0].corpo);
    EXPECT_EQ(form.queryItems().size(), 7);
    EXPECT_EQ(CampoDo(form, "ChaveNota"), Chave(11));
    EXPECT_EQ(CampoDo(form, "NumProtocolo"), QStringLiteral("951240000000711"));
    EXPECT_EQ(CampoDo(form, "SequenciaEvento"), QStringLiteral("1"));
    // Manifest 711 has no closing date stored, so today's date is sent, without a time.
    EXPECT_EQ(CampoDo(form, "DataEncerramento"), QStringLiteral("2024-05-10"));
    // The state code is 35, the same two digits that open the city code 3550308.
    EXPECT_EQ(CampoDo(form, "CodUfEncerramento"), QStringLiteral("35"));
    EXPECT_EQ(CampoDo(form, "CodMunicipioEncerramento"), QStringLiteral("3550308"));
    EXPECT_TRUE(Log().contains(QStringLiteral("951240000099711|135|Encerramento homologado"))) << S(Log());
    EXPECT_TRUE(Log().contains(QStringLiteral("MDFe: 11 : Resultado:"))) << S(Log());
    EXPECT_TRUE(janela_->btnEncerra->isEnabled());
}

TEST_F(EventosMDFeTest, EncerraComDataGuardadaEnviaEssaData)
{
    // No consultation is registered for this key, so after the post the window learns nothing
    // about the manifest's state.
    manager_.Responde("/ManagerAPIWeb/mdfe/encerra", "ok");
    NaPagina({715});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    janela_->btnEncerra->click();
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/encerra");
    ASSERT_EQ(pedidos.size(), 1u);
    // The stored value is 8 May at 17:30; the form takes its date and drops the time.
    EXPECT_EQ(CampoDo(Formulario(pedidos[0].corpo), "DataEncerramento"), QStringLiteral("2024-05-08"));
    // The service does not say "ENCERRADA" yet: the manifest keeps its situation.
    EXPECT_EQ(Manifesto(715, "situacao_mdfe"), QStringLiteral("A"));
}

TEST_F(EventosMDFeTest, EncerraSoAutorizadasEAFalhaDoServicoMostraOErro)
{
    {
        // The situation is checked after the question here, so two messages are expected, unlike
        // in the cancellation, where the selection is checked before asking.
        NaPagina({712});
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        janela_->btnEncerra->click();
        EXPECT_EQ(dialogos->Texts(),
                  (QStringList{QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"),
                               QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!")}));
        EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/encerra").empty());
    }
    {
        // A failure of the manager stops the run at the first manifest: 713 is ticked too but is
        // not posted. Unlike a refused cancellation, 711 remains "A" and can be closed again at
        // once.
        manager_.Responde("/ManagerAPIWeb/mdfe/encerra", "EXCEPTION|EspdManMDFeException|Falha no encerramento");
        NaPagina({711, 713});
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        janela_->btnEncerra->click();
        EXPECT_EQ(dialogos->Texts(),
                  (QStringList{QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"),
                               QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem "
                                              "destacada em vermelho no campo \"Progresso\" !")}));
        EXPECT_TRUE(Log().contains(QStringLiteral("Falha no encerramento"))) << S(Log());
        EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/encerra").size(), 1u);
        EXPECT_EQ(Manifesto(711, "situacao_mdfe"), QStringLiteral("A"));
        EXPECT_TRUE(janela_->btnEncerra->isEnabled());
        EXPECT_FALSE(Data_Base().InTransaction());
    }
    {
        // "No" closes nothing.
        manager_.LimpaPedidos();
        // The page is read again because the previous block left other ticks, and the requests
        // were cleared so that an empty list proves this block posted nothing.
        NaPagina({711});
        ScriptedDialogs dialogos;
        dialogos->Answer(mrNo);
        janela_->btnEncerra->click();
        EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/encerra").empty());
    }
}

// A further driver

TEST_F(EventosMDFeTest, CondutorEntraSoNasAutorizadasAteAPrimeiraQueNaoE)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/inccond", "135240000077|135|Evento registrado");
    // The closed manifest stands between two authorised ones, so the test shows both that 711 is
    // done and that 713 is no longer reached.
    NaPagina({711, 712, 713});
    ScriptedDialogs dialogos;
    // The handler runs while the search is open, which is the only moment at which the buttons can
    // be seen switched off.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([this](TF_PesquisaGlobal5& p) {
        // The actions are off while the inclusion runs.
        EXPECT_FALSE(janela_->btnInserirCondutor->isEnabled());
        EXPECT_FALSE(janela_->btnEncerra->isEnabled());
        // The search may be handed over with its query still closed, and the checks below need its
        // rows.
        if (!p.Query.Active())
            p.Query.Open();
        // Only the employees of the driver function, by code.
        EXPECT_EQ(p.Query.RecordCount(), 2);
        p.Query.First();
        // The driver with code 7 is entity 31. The search shows the CPF with its punctuation,
        // while the form and the stored row carry the digits alone.
        EXPECT_EQ(p.Query.FieldByName(QStringLiteral("Código"))->AsInteger(), 7);
        EXPECT_EQ(p.Query.FieldByName(QStringLiteral("CPF"))->AsString(), QStringLiteral("529.982.247-25"));
        return mrOk;
    });
    janela_->btnInserirCondutor->click();
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!")});
    // The name is the employee's, which differs from the name of the same person in the entity
    // table, so the source of the value can be told apart. Its "&" also tests the encoding of the
    // form.
    EXPECT_EQ(Condutores(), QStringLiteral("711/31/Zé & Filhos Estradeiro/52998224725"));
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 1u);
    const QUrlQuery form = Formulario(pedidos[0].corpo);
    EXPECT_EQ(form.queryItems().size(), 7);
    EXPECT_EQ(CampoDo(form, "ChaveNota"), Chave(11));
    EXPECT_EQ(CampoDo(form, "NumProtocolo"), QStringLiteral("951240000000711"));
    EXPECT_EQ(CampoDo(form, "Documento"), QStringLiteral("ICO"));
    EXPECT_EQ(CampoDo(form, "NomeCondutor"), QStringLiteral("Zé & Filhos Estradeiro"));
    EXPECT_EQ(CampoDo(form, "CPFCondutor"), QStringLiteral("52998224725"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^2024-05-10T10:00:00[+-]\\d\\d:\\d\\d$"))
                    .match(CampoDo(form, "DHEvento"))
                    .hasMatch());
    // The refusal cleared the log; the actions are on again.
    EXPECT_TRUE(Log().isEmpty()) << S(Log());
    EXPECT_TRUE(janela_->btnInserirCondutor->isEnabled());
    // A further driver is an event on a running manifest and does not change its situation.
    EXPECT_EQ(Manifesto(711, "situacao_mdfe"), QStringLiteral("A"));
}

TEST_F(EventosMDFeTest, SemCondutorEscolhidoNadaAcontece)
{
    NaPagina({711});
    ScriptedDialogs dialogos;
    // Leaving the search ends the action before the first manifest, so there is no request, no row
    // and no progress line.
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5&) { return mrCancel; });
    janela_->btnInserirCondutor->click();
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/inccond").empty());
    EXPECT_EQ(Condutores(), QString());
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(EventosMDFeTest, FalhaAoGravarOCondutorNadaGravaEParaOsSeguintes)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/inccond", "135240000077|135|Evento registrado");
    NaPagina({711, 713});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        if (!p.Query.Active())
            p.Query.Open();
        // Code 8 is not the first row, so the row left current by the user is the one that counts.
        p.Query.Locate(QStringLiteral("Código"), 8);
        return mrOk;
    });
    // Without a condition, each write to the drivers' table fails.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe_motorista"));
    janela_->btnInserirCondutor->click();
    EXPECT_EQ(Condutores(), QString());
    // The event is posted before the row is written, so one request has gone out although nothing
    // is stored. 713 is not tried after the failure.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/inccond").size(), 1u);
    // The failure does not leave the click as an exception; the window reports it in its progress
    // text.
    EXPECT_TRUE(Log().contains(falha.Mensagem())) << S(Log());
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(EventosMDFeTest, InserirCondutorSoNaPaginaMDFeEComOEncerra)
{
    NaPagina({711});
    // isHidden reads the button's own state. isVisible would also depend on whether the window is
    // on the screen.
    EXPECT_FALSE(janela_->btnInserirCondutor->isHidden());
    EXPECT_EQ(janela_->btnInserirCondutor->text(), QStringLiteral("Inserir Condutor"));
    // The first argument switches the driver button here: it goes off and on while the second
    // stays false.
    janela_->habilitaBotoes(false, false);
    EXPECT_FALSE(janela_->btnInserirCondutor->isEnabled());
    janela_->habilitaBotoes(true, false);
    EXPECT_TRUE(janela_->btnInserirCondutor->isEnabled());
    // The driver button has to follow each change of btnEncerra's visibility, in both directions.
    janela_->btnEncerra->setVisible(false);
    EXPECT_TRUE(janela_->btnInserirCondutor->isHidden());
    janela_->btnEncerra->setVisible(true);
    EXPECT_FALSE(janela_->btnInserirCondutor->isHidden());
    // Another page shown (Encerra still visible there): no driver button, and no action.
    auto* paginas = janela_->PageControl1;
    paginas->setTabVisible(paginas->indexOf(janela_->TabSheetNFe), true);
    paginas->setCurrentWidget(janela_->TabSheetNFe);
    EXPECT_TRUE(janela_->btnInserirCondutor->isHidden());
    ScriptedDialogs dialogos;
    // Called directly, since a hidden button cannot be clicked by the user. The method itself has
    // to check the page, and the empty list of dialogs shows that it stopped before the search.
    janela_->btnInserirCondutorClick();
    EXPECT_TRUE(dialogos->Shown().empty());
    paginas->setCurrentWidget(janela_->TabSheetMDFe);
    EXPECT_FALSE(janela_->btnInserirCondutor->isHidden());
}

TEST_F(EventosMDFeTest, PaginaMDFeAbertaMostraInserirCondutor)
{
    // gerenciarMDFe opens a window of its own, not janela_, so NaPagina is not used and the list
    // of ids is filled by hand.
    korva::LimpaClausulaIn(16);
    korva::InsereClausulaIn(16, 711);
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([](TF_eDoc& j) {
        EXPECT_FALSE(j.btnInserirCondutor->isHidden());
        // Whether the actions are enabled at opening is left open; what counts is that the two
        // buttons agree.
        EXPECT_EQ(j.btnInserirCondutor->isEnabled(), j.btnEncerra->isEnabled()) << j.btnEncerra->isEnabled();
        return mrCancel;
    });
    janela_->gerenciarMDFe();
    // The checks sit inside the handler, so a window that never opened would let them pass
    // unnoticed. No pending answer means the handler did run.
    EXPECT_EQ(dialogos->PendingAnswers(), 0);
}

}  // namespace

// Two clerks on one manifest: the other clerk's event holds the manifest's row
// while this window acts; once it commits, the window finds the manifest moved
// on and posts nothing.

TEST_F(EventosMDFeTest, DuasSessoesCancelandoOMesmoManifestoSoUmaCancela)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/cancela", "135240000009911|135|Evento registrado");
    NaPagina({711});
    // A second database connection with its own transactions, so its row locks really hold this
    // window up.
    korva::test::SessaoConcorrente outro;
    // Repeated because the two sessions meet at a slightly different moment in each round.
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE(rodada);
        Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A', numero_protocolo_cancelamento = NULL "
                               "WHERE id_mdfe = 711"));
        manager_.LimpaPedidos();
        // The other clerk took the manifest to P and records its cancellation.
        outro.Executa("BEGIN; UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 711 AND situacao_mdfe = 'A'");
        // Registered before the window acts, because the call below blocks this thread. Once this
        // connection is seen waiting, the other session writes "C" and commits, which frees the
        // row.
        outro.AoBloquear(korva::test::PidDe(Data_Base()),
                         "UPDATE korva_fis.mdfe SET situacao_mdfe = 'C', numero_protocolo_cancelamento = 'OUTRO' "
                         "WHERE id_mdfe = 711; COMMIT");
        ScriptedDialogs dialogos;
        // Flag and justification are set in each round so that no dialog opens while the row is
        // held.
        janela_->cancelamentoMDFeConfirmado = true;
        janela_->justificativaCancelamentoMDFe = QStringLiteral("Emitido com a placa errada");
        janela_->cancelarMDFe(711);
        // Waits for the other session to finish; an empty text means that its statements ran
        // without error.
        EXPECT_EQ(outro.Aguarda(), "");
        // Without this check the test could also pass when the window read the row only after the
        // commit and took no lock at all.
        EXPECT_TRUE(outro.ViuBloqueio()) << "the cancellation did not wait for the manifest's row";
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!")});
        EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/cancela").empty());
        // The other clerk's protocol is still there, so this window did not overwrite it.
        EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || numero_protocolo_cancelamento"), QStringLiteral("C|OUTRO"));
        EXPECT_FALSE(Data_Base().InTransaction());
    }
    // Alone, the same window cancels it once.
    Executa(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 711"));
    ScriptedDialogs dialogos;
    // Uses the confirmation and the justification left from the last round, so no answer is
    // queued. It shows that the refusals came from the row's state and not from something left in
    // the window.
    janela_->cancelarMDFe(711);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/cancela").size(), 1u);
    EXPECT_EQ(Manifesto(711, "situacao_mdfe"), QStringLiteral("C"));
}

TEST_F(EventosMDFeTest, DuasSessoesEncerrandoOMesmoManifestoSoUmaEncerra)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/encerra", "951240000099711|135|Encerramento homologado");
    NaPagina({711});
    korva::test::SessaoConcorrente outro;
    // FOR UPDATE locks the row without changing it. A window that read it without locking would
    // still see "A" and post a second closing.
    outro.Executa("BEGIN; SELECT situacao_mdfe FROM korva_fis.mdfe WHERE id_mdfe = 711 FOR UPDATE");
    outro.AoBloquear(korva::test::PidDe(Data_Base()),
                     "UPDATE korva_fis.mdfe SET situacao_mdfe = 'E', numero_protocolo_encerramento = 'OUTRO' "
                     "WHERE id_mdfe = 711; COMMIT");
    ScriptedDialogs dialogos;
    // Called directly, so the question of the button is not asked and the refusal is the only
    // message.
    janela_->encerrarMDFe(711);
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the closing did not wait for the manifest's row";
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!")});
    EXPECT_TRUE(Pedidos("/ManagerAPIWeb/mdfe/encerra").empty());
    // The window read the situation again after the wait: it found "E" and left the other
    // session's protocol alone.
    EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || numero_protocolo_encerramento"), QStringLiteral("E|OUTRO"));
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(EventosMDFeTest, FalhaAoGravarOEncerramentoMostraOErroENadaGrava)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/encerra", "951240000099711|135|Encerramento homologado");
    // The service must report ENCERRADA, otherwise the window would not try to write "E" and the
    // injected failure would not be reached.
    manager_.Responde(kPorChave + S(Chave(11)),
                      "951240000000711|" + S(Chave(11)) + "|132|Encerramento de MDF-e homologado|ENCERRADA|||"
                          "|10/05/2024 09:00:00|11|1||10/05/2024 10:05:00|PE711");
    NaPagina({711, 713});
    // The condition limits the failure to the step that stores the closing, after the request and
    // the consultation have succeeded.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.mdfe"),
                                     QStringLiteral("NEW.situacao_mdfe = 'E'"));
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    janela_->btnEncerra->click();
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"),
                           QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem "
                                          "destacada em vermelho no campo \"Progresso\" !")}));
    EXPECT_TRUE(Log().contains(falha.Mensagem())) << S(Log());
    EXPECT_TRUE(Log().contains(QStringLiteral("Problemas ao setar a MDFe para Encerrada"))) << S(Log());
    // The manifest is still authorised here although the service has closed it, and with no
    // protocol stored, so the failed write left no half of itself behind.
    EXPECT_EQ(Manifesto(711, "situacao_mdfe || '|' || coalesce(numero_protocolo_encerramento, 'nulo')"),
              QStringLiteral("A|nulo"));
    // The remaining manifests are not closed.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/mdfe/encerra").size(), 1u);
    EXPECT_EQ(Manifesto(713, "situacao_mdfe"), QStringLiteral("A"));
    EXPECT_TRUE(janela_->btnEncerra->isEnabled());
    EXPECT_FALSE(Data_Base().InTransaction());
}

TEST_F(EventosMDFeTest, DuasSessoesIncluindoOMesmoCondutorSoUmaInclui)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/inccond", "135240000077|135|Evento registrado");
    NaPagina({711, 713});
    korva::test::SessaoConcorrente outro;
    outro.Executa("BEGIN; SELECT situacao_mdfe FROM korva_fis.mdfe WHERE id_mdfe = 711 FOR UPDATE");
    // The driver's row appears while the window waits for the lock on the manifest. The window
    // therefore has to look for an existing driver after it gets the lock; a check made earlier
    // would miss this one.
    outro.AoBloquear(korva::test::PidDe(Data_Base()),
                     "INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) "
                     "VALUES (nextval('korva_fis.sq_mdfe_motorista'), 711, 31, 'Zé & Filhos Estradeiro', "
                     "'52998224725'); COMMIT");
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        if (!p.Query.Active())
            p.Query.Open();
        // Code 7 is entity 31, the same driver the other session inserts.
        p.Query.Locate(QStringLiteral("Código"), 7);
        return mrOk;
    });
    janela_->btnInserirCondutor->click();
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the inclusion did not wait for the manifest's row";
    // A driver already there skips that manifest and the run goes on, whereas a manifest that is
    // not authorised ends it.
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! O condutor Zé & Filhos Estradeiro já está incluído na MDFe 11.")});
    // 711 already had the driver: only 713 gets the event and the row.
    const auto pedidos = Pedidos("/ManagerAPIWeb/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(CampoDo(Formulario(pedidos[0].corpo), "ChaveNota"), Chave(13));
    // One row for each manifest: the first from the other session, the second from this window.
    EXPECT_EQ(Condutores(), QStringLiteral("711/31/Zé & Filhos Estradeiro/52998224725;"
                                           "713/31/Zé & Filhos Estradeiro/52998224725"));
    EXPECT_FALSE(Data_Base().InTransaction());
}

// The progress lines of each event, in order, as the clerk reads them.
TEST_F(EventosMDFeTest, LinhasDoProgressoDeCadaEvento)
{
    manager_.Responde("/ManagerAPIWeb/mdfe/cancela", "135240000009911|135|Evento registrado");
    manager_.Responde("/ManagerAPIWeb/mdfe/encerra", "951240000099713|135|Encerramento homologado");
    manager_.Responde("/ManagerAPIWeb/mdfe/inccond", "135240000077|135|Evento registrado");
    // Takes the first lines alone, since what follows them depends on the consultation after the
    // event.
    const auto Linhas = [this](int quantas) { return Log().split(QLatin1Char('\n')).mid(0, quantas); };
    {
        // Each block uses another manifest, because the first one is cancelled by the time the
        // second block runs.
        NaPagina({711});
        ScriptedDialogs dialogos;
        ConfirmaCancelamento(dialogos, QStringLiteral("Emitido com a placa errada"));
        Cancela();
        // The message has a line of its own after an empty one, and comes without the protocol and
        // the status.
        EXPECT_EQ(Linhas(5), (QStringList{QStringLiteral("Configurando Cancelamento..."),
                                          QStringLiteral("Carregando dados Cancelamento..."),
                                          QStringLiteral("Recebendo Retorno..."), QString(),
                                          QStringLiteral("Evento registrado")}))
            << S(Log());
    }
    {
        NaPagina({713});
        ScriptedDialogs dialogos;
        dialogos->Answer(mrYes);
        janela_->btnEncerra->click();
        // The closing shows the raw reply, bars included, before it goes on to process it. Its
        // lines come first although the log held the cancellation's text, so it starts from an
        // empty log.
        EXPECT_EQ(Linhas(5), (QStringList{QStringLiteral("Configurando Encerramento..."),
                                          QStringLiteral("Carregando dados Encerramento..."),
                                          QStringLiteral("Recebendo Retorno..."),
                                          QStringLiteral("951240000099713|135|Encerramento homologado"),
                                          QStringLiteral("Processando retorno...")}))
            << S(Log());
    }
    {
        NaPagina({715});
        // Cleared by hand, so that the lines of the closing do not stand before those of the
        // inclusion.
        janela_->RichProgresso->clear();
        ScriptedDialogs dialogos;
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
            if (!p.Query.Active())
                p.Query.Open();
            p.Query.Locate(QStringLiteral("Código"), 8);
            return mrOk;
        });
        janela_->btnInserirCondutor->click();
        // The first line is expected twice, so the comparison holds the exact sequence and not
        // just the presence of each text.
        EXPECT_EQ(Linhas(4), (QStringList{QStringLiteral("Configurando a Inserção do Condutor..."),
                                          QStringLiteral("Configurando a Inserção do Condutor..."),
                                          QStringLiteral("Carregando dados Condutor..."),
                                          QStringLiteral("Recebendo Retorno...")}))
            << S(Log());
    }
}
