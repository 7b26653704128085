// The access key's check at the tax authority against fake e-document
// manager and XML storage services on 127.0.0.1.
#include "tests/invoice_entry/NotaEntradaFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/ConsultaSefazChave.h"
#include "tests/invoice_entry/ServicosSefazFake.h"

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::testing::ScriptedDialogs;
using Cor = EstadoPainelSefaz::Cor;

namespace {

// Stands in for the window's panel and keeps every state it is given, so a test can look at the
// last one without any widget.
struct PainelFalso : PainelSefaz {
    std::vector<EstadoPainelSefaz> exibidos;
    bool painel = false;
    bool botoes = false;
    void Exibe(const EstadoPainelSefaz& e) override { exibidos.push_back(e); }
    void MostraPainel(bool v) override { painel = v; }
    bool PainelVisivel() const override { return painel; }
    void HabilitaBotoes(bool h) override { botoes = h; }
    void CursorEspera(bool) override {}
    // Needs at least one earlier Exibe, since back() on an empty vector is undefined.
    const EstadoPainelSefaz& Ultimo() const { return exibidos.back(); }
};

// Holds just the running flag and never fires; a test that wants the tick calls TimerSefazTimer
// itself.
struct TemporizadorFalso : TemporizadorSefaz {
    bool ativo = false;
    void Inicia() override { ativo = true; }
    void Para() override { ativo = false; }
    bool Ativo() const override { return ativo; }
};

const char kChave[] = "51260322333444000190550010000001231000001236";

}  // namespace

// The period starts at the issue date when there is one. An invalid QDate stands for a missing
// date, and the start is then 15 days before the entry: 22 May less 15 is 7 May. The dates come
// back as day/month/year text.
TEST(PeriodoConsultaSefaz, EmissaoAteEntradaOuQuinzeDiasAntesDaEntrada)
{
    const QDate entrada(2024, 5, 22);
    EXPECT_EQ(PeriodoConsultaSefaz(QDate(2024, 5, 20), entrada), std::pair(QString("20/05/2024"), QString("22/05/2024")));
    EXPECT_EQ(PeriodoConsultaSefaz(QDate(), entrada), std::pair(QString("07/05/2024"), QString("22/05/2024")));
}

// The key is placed inside a quoted SQL literal, so a quote in it has to be doubled or it would
// end the literal early. The leading space is part of the expected text.
TEST(PeriodoConsultaSefaz, AspasDaChaveDobradas)
{
    EXPECT_EQ(CondicaoChave("12'3"), " chave like '12''3'");
}

// Runs the real ConsultaChaveSefaz against two local HTTP fakes, with a fake panel and timer. A
// click is made directly on the object, and the test then looks at the last panel state, the error
// text, the dialogs and the requests received.
class ConsultaSefazTest : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        Executa("TRUNCATE korva_nfe.parametros");
        // The manager's address comes from this row. The fake is a member, so it already exists
        // and has its port when SetUp runs.
        Executa(QStringLiteral("INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, "
                               "xml_usuario, xml_senha, edoc_delimitador) VALUES (1, '127.0.0.1', '%1', 'grupo1', "
                               "'admin', 'segredo', '|')")
                    .arg(gerenciador_.Porta()));
        Executa("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1");
        cabecalho_ = std::make_unique<platform::db::Query>(&Data_Base());
        AbreCabecalho(kChave, "2026-02-28");
    }

    // Builds the invoice header as a one-row query, so no invoice has to be stored, and creates a
    // new consultation over it. The entry date is fixed at 10 March 2026. An empty issue date acts
    // as a missing one.
    void AbreCabecalho(const QString& chave, const QString& emissao)
    {
        cabecalho_->Close();
        cabecalho_->SQL().SetText(QStringLiteral(
            "SELECT :CHAVE::varchar CHAVE_ACESSO_NFE, :EMISSAO::date DATA_EMISSAO, DATE '2026-03-10' DATA_ENTRADA, "
            "'55'::varchar CODIGO_MODELO_DOCUMENTO, 1::numeric CODIGO_EMPRESA, 0::numeric IMPORTADA"));
        cabecalho_->ParamByName("CHAVE")->SetAsString(chave);
        cabecalho_->ParamByName("EMISSAO")->SetAsString(emissao);
        cabecalho_->Open();
        consulta_ = std::make_unique<ConsultaChaveSefaz>(*cabecalho_, painel_, timer_, erro_);
        // Set anew on every call, so a test that uses another storage address must assign it after
        // AbreCabecalho, not before.
        consulta_->EnderecoArmazenamento = QStringLiteral("http://127.0.0.1:%1/soap/IXRD").arg(armazenamento_.Porta());
        // Records the requested pauses instead of waiting, which keeps the tests fast and lets
        // them check the length.
        consulta_->Pausa = [this](int ms) { pausas_.push_back(ms); };
        consulta_->AoExibir(true);
    }

    ServicoFalso gerenciador_;
    ServicoFalso armazenamento_;
    PainelFalso painel_;
    TemporizadorFalso timer_;
    // Receives the outcome for the key: "N" when it is authorised, otherwise the reason, such as
    // "CANCELADA".
    QString erro_;
    std::vector<int> pausas_;
    std::unique_ptr<platform::db::Query> cabecalho_;
    // Declared last so that it is destroyed first, before the header, panel and timer it works on.
    std::unique_ptr<ConsultaChaveSefaz> consulta_;
};

// The two buttons differ in order. SBConsultaSEFAZClick asks the manager first and goes on to the
// storage after a reply such as 138. SBSinconizaSEFAZClick looks in the storage first, and asks
// the manager and then the storage again if the key is not there.
TEST_F(ConsultaSefazTest, FluxosDaConsulta)
{
    const QString naoLocalizadaCaixa = QStringLiteral(
        "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
        "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
        "\"Sincronizar com SEFAZ\" e repita a operação! ");
    struct Caso {
        const char* nome;
        bool sincronizaPrimeiro;  // "Consultar" (true) or "Sincronizar" (false)
        std::string gerenciador;
        std::vector<std::pair<std::string, std::string>> armazenadas;
        QString rotulo;
        Cor cor;
        bool iconeErro;
        QString erroChave;
        QStringList caixas;
        size_t chamadasGerenciador, chamadasArmazenamento;
    };
    // The call counts show the path taken. In the first case the storage is empty, the manager
    // answers 137 and the storage is asked again: 1 and 2 calls. A key found at once gives 0 and
    // 1; replies such as 656 or 999 stop before the storage, giving 1 and 0. In an unknown reply
    // the delimiter becomes a line break, and of the comma-separated exception only the last part
    // is shown. Rows with other keys must not affect the result.
    const Caso casos[] = {
        {"137 sem a chave", false, "137|Nenhum documento localizado", {},
         "Nota não localizada na SEFAZ! Tente a opção Sincronizar!", Cor::Vermelha, true, kNaoLocalizada,
         {naoLocalizadaCaixa}, 1, 2},
        {"138 e depois a chave autorizada", true, "138|Mais documentos", {{kChave, "AUTORIZADA"}},
         "", Cor::Vermelha, false, "N", {}, 1, 1},
        {"656 sem consulta", true, "656|Consumo indevido", {}, "Consumo indevido, tente mais tarde.", Cor::Vermelha,
         false, kNaoLocalizada, {}, 1, 0},
        {"falha de autenticação", true, "EXCEPTION,EspdAPIWebAuthenticationException,Usuário ou senha inválidos", {},
         "Usuário ou senha inválidos", Cor::Vermelha, true, kNaoLocalizada, {}, 1, 0},
        {"outra resposta", true, "999|Falha|interna", {}, "999\nFalha\ninterna", Cor::Vermelha, true, kNaoLocalizada, {},
         1, 0},
        {"cancelada", false, "", {{"outra", "AUTORIZADA"}, {kChave, "CANCELADA"}}, "Nota Cancelada na SEFAZ!",
         Cor::Vermelha, true, "CANCELADA",
         {"Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"}, 0, 1},
        {"autorizada entre outras", false, "", {{"a", "CANCELADA"}, {kChave, "AUTORIZADA"}, {"b", "DENEGADA"}}, "",
         Cor::Vermelha, false, "N", {}, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // New servers for each case, so the call counts start from zero.
        ServicoFalso gerenciador;
        ServicoFalso armazenamento;
        Executa(QStringLiteral("UPDATE korva_nfe.parametros SET xml_porta = '%1'").arg(gerenciador.Porta()));
        gerenciador.corpo = c.gerenciador;
        armazenamento.corpo = RespostaArmazenamento(c.armazenadas);
        AbreCabecalho(kChave, "2026-02-28");
        // Has to follow AbreCabecalho, which points the new consultation at the fixture's own
        // storage.
        consulta_->EnderecoArmazenamento = QStringLiteral("http://127.0.0.1:%1/soap").arg(armazenamento.Porta());
        ScriptedDialogs dialogos;
        if (c.sincronizaPrimeiro)
            consulta_->SBConsultaSEFAZClick();
        else
            consulta_->SBSinconizaSEFAZClick();
        EXPECT_EQ(painel_.Ultimo().texto, c.rotulo);
        EXPECT_EQ(painel_.Ultimo().cor, c.cor);
        EXPECT_EQ(painel_.Ultimo().iconeErro, c.iconeErro);
        EXPECT_EQ(erro_, c.erroChave);
        EXPECT_EQ(dialogos->Texts(), c.caixas);
        EXPECT_EQ(gerenciador.Chamadas(), c.chamadasGerenciador);
        EXPECT_EQ(armazenamento.Chamadas(), c.chamadasArmazenamento);
        // Whatever the outcome, the timer must run afterwards so that the result is cleared later.
        EXPECT_TRUE(timer_.ativo);
    }
}

// Checks what goes over the wire. The key contains a quote and the issue date is missing, so the
// request also shows the doubled quote and the 15-day rule: 10 March 2026 less 15 days is 23
// February.
TEST_F(ConsultaSefazTest, PedidosLevamCookieFormularioEEnvelopeRpc)
{
    gerenciador_.corpo = "137|ok";
    armazenamento_.corpo = RespostaArmazenamento({});
    AbreCabecalho(QStringLiteral("5126'03"), QString());
    consulta_->EnderecoArmazenamento = QStringLiteral("http://127.0.0.1:%1/soap").arg(armazenamento_.Porta());
    ScriptedDialogs dialogos;
    consulta_->SBConsultaSEFAZClick();
    // Asserted before the first request is read, since indexing an empty list would be undefined.
    ASSERT_EQ(gerenciador_.Chamadas(), 1u);
    const httplib::Request& envio = gerenciador_.pedidos[0];
    EXPECT_EQ(envio.path, "/ManagerAPIWeb/nfe/envia");
    // The value itself contains an equals sign, which form encoding turns into %3D.
    EXPECT_EQ(envio.body, "arquivo=Documento%3Ddfe");
    EXPECT_EQ(envio.get_header_value("Cookie"),
              "ManagerAPIWeb=cnpj=11222333000181&grupo=grupo1&usuario=admin&senha=segredo;");
    ASSERT_EQ(armazenamento_.Chamadas(), 1u);
    const httplib::Request& soap = armazenamento_.pedidos[0];
    EXPECT_EQ(soap.get_header_value("SOAPAction"), "\"urn:U_XRD-IXRD#ConsultaNotasDestinadas\"");
    for (const char* trecho : {"<NS1:ConsultaNotasDestinadas xmlns:NS1=\"urn:U_XRD-IXRD\">",
                               "<grupo xsi:type=\"xsd:string\">grupo1</grupo>",
                               "<cnpj xsi:type=\"xsd:string\">11222333000181</cnpj>",
                               "<datainicial xsi:type=\"xsd:string\">23/02/2026</datainicial>",
                               "<datafinal xsi:type=\"xsd:string\">10/03/2026</datafinal>",
                               "<limit xsi:type=\"xsd:int\">50</limit>",
                               "<customwhere xsi:type=\"xsd:string\"> chave like '5126''03'</customwhere>"})
        EXPECT_NE(soap.body.find(trecho), std::string::npos) << trecho << "\n" << soap.body;
}

// The consultation was created in SetUp while a host was still set, so the error proves that the
// host is read at the click and not kept from construction.
TEST_F(ConsultaSefazTest, SemHostNadaEEnviado)
{
    Executa("UPDATE korva_nfe.parametros SET xml_host = NULL");
    ScriptedDialogs dialogos;
    // A plain try block is used because the message is checked too; ADD_FAILURE covers the case in
    // which nothing is thrown.
    try {
        consulta_->SBConsultaSEFAZClick();
        ADD_FAILURE() << "no error";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), "Atenção! Host não configurado para CNPJ 11222333000181");
    }
    EXPECT_EQ(painel_.Ultimo().texto, "Atenção! Host não configurado!");
    EXPECT_EQ(painel_.Ultimo().cor, Cor::Vermelha);
    EXPECT_FALSE(timer_.ativo);
    // The counts are unsigned, so a sum of zero means that neither service was called.
    EXPECT_EQ(gerenciador_.Chamadas() + armazenamento_.Chamadas(), 0u);
}

// The fault's text becomes the message of the exception. The storage is asked first on this path,
// so the manager gets no request, and the timer must be running although the call ended in an
// exception.
TEST_F(ConsultaSefazTest, FalhaSoapChegaAoChamadorComOTextoEReiniciaOTemporizador)
{
    armazenamento_.corpo =
        R"(<?xml version="1.0"?><SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"><SOAP-ENV:Body>)"
        R"(<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Grupo inexistente</faultstring></SOAP-ENV:Fault>)"
        R"(</SOAP-ENV:Body></SOAP-ENV:Envelope>)";
    ScriptedDialogs dialogos;
    try {
        consulta_->SBSinconizaSEFAZClick();
        ADD_FAILURE() << "no error";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), "Grupo inexistente");
    }
    EXPECT_TRUE(timer_.ativo);
    EXPECT_EQ(gerenciador_.Chamadas(), 0u);
}

TEST_F(ConsultaSefazTest, TemporizadorLimpaOResultadoEPausasDe300ms)
{
    gerenciador_.corpo = "656|x";
    ScriptedDialogs dialogos;
    consulta_->SBConsultaSEFAZClick();
    // A 656 reply never reaches the storage, yet the one pause of 300 ms is still made.
    EXPECT_EQ(pausas_, std::vector<int>{300});
    EXPECT_TRUE(painel_.Ultimo().rotuloVisivel);
    // Plays the timer's tick by hand; the label must be hidden, emptied and returned to the normal
    // text colour.
    consulta_->TimerSefazTimer();
    EXPECT_FALSE(painel_.Ultimo().rotuloVisivel);
    EXPECT_EQ(painel_.Ultimo().texto, "");
    EXPECT_EQ(painel_.Ultimo().cor, Cor::Texto);
}

// The panel needs a new invoice, an editable key and the parameter set to 1; the last three cases
// each take away one of these. The header stays at model 55 and not imported throughout.
TEST_F(ConsultaSefazTest, PainelSoParaNotaNovaDigitadaDeModelo55ComAConsultaLigada)
{
    struct Caso {
        bool nova;
        bool chaveHabilitada;
        int parametro;
        bool visivel;
    };
    for (const Caso c : {Caso{true, true, 1, true}, Caso{false, true, 1, false}, Caso{true, false, 1, false},
                         Caso{true, true, 0, false}}) {
        // Stored before AoExibir so that the consultation meets the new value when it is shown.
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = %1").arg(c.parametro));
        consulta_->AoExibir(c.nova);
        consulta_->HabilitaConsultaSefaz(c.chaveHabilitada);
        EXPECT_EQ(painel_.painel, c.visivel) << c.nova << c.chaveHabilitada << c.parametro;
        // The timer follows the panel. The object is reused, so the second case must also stop the
        // timer that the first one started.
        EXPECT_EQ(timer_.ativo, c.visivel);
    }
}
