// "Documentos" and "Certificados" of the real window on NF-e 502, with the
// boleto printing, the web-service boletos and the certificate window as
// doubles.
#include "tests/edocs/EDocFixture.h"

#include "platform/report/Report.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/api/CertificadoInspecao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/printing/api/ImpressaoBoletos.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/api/ServicoBoletosWeb.h"

#include <QPushButton>

#include <functional>
#include <variant>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using teste_edoc::EDocFixture;

namespace {

// Reads one numbered list of korva.clausula_in as text, for example "900" or "900,901". Over no
// rows string_agg still returns one row, holding NULL, which reads as an empty string; the tests
// use that to see that a list was emptied. The order inside the aggregate keeps the text stable.
QString ListaDaSessao(int chave)
{
    const auto q = std::make_unique<platform::db::Query>(&Data_Base());
    q->SQL().SetText(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) AS l FROM korva.clausula_in "
                                    "WHERE chave = %1")
                         .arg(chave));
    q->Open();
    return q->FieldByName("l")->AsString();
}

// Stands in for the boleto printing and records what it was asked. The lists the window passes
// through the database are copied during the call, because by the time the click returns they have
// been emptied.
class BoletosDuplo : public korva::impressao::ImpressaoBoletos {
public:
    bool GerarBoleto(const korva::impressao::OpcoesBoleto&, const korva::impressao::ParametrosGeracao&) override
    {
        return false;
    }
    bool GerenciarGeracaoBoleto(const korva::impressao::OpcoesBoleto& opcoes, korva::impressao::TOperacaoBoleto op,
                                bool Enviar, bool SomenteLinha) override
    {
        // The hook runs before anything is recorded, with the window still waiting for this call,
        // so it sees the buttons as they are during printing.
        if (aoGerar)
            aoGerar();
        ++geracoes;
        empresa = opcoes.Empresa;
        apenasSeNaoExistir = opcoes.EnviaBoletoApenasSeNaoExistir;
        // True for one combination only: the operation is to view, sending is on and the request
        // is not for the line alone. Any other combination leaves it false.
        visualizar = op == korva::impressao::TOperacaoBoleto::opVisualizar && Enviar && !SomenteLinha;
        lista9 = ListaDaSessao(9);
        return true;
    }
    bool ImprimeBoletoGerado(const korva::impressao::OpcoesBoleto&, qint64, bool) override { return false; }
    bool VisualizaDuplicatas() override
    {
        ++duplicatas;
        // List 8 carries the exit notes whose duplicates are wanted, by their sequence number and
        // not by the invoice id.
        lista8 = ListaDaSessao(8);
        return true;
    }
    std::function<void()> aoGerar;
    // apenasSeNaoExistir starts at -1 so that a test can tell an option passed as off, 0, from a
    // call that never came.
    int geracoes = 0, duplicatas = 0, apenasSeNaoExistir = -1;
    double empresa = 0;
    bool visualizar = false;
    QString lista8, lista9;
};

// What the window asks of the boleto web service, in order.
class ServicoWebDuplo : public korva::impressao::ServicoBoletosWeb {
public:
    // Walks the data set it receives and notes its titles in row order, so titles 2 and 3 give
    // "incluir 2,3".
    void IncluirBoletosPlugBoleto(platform::db::DataSet& Titulos, platform::db::DataSet*, QTextEdit*) override
    {
        QStringList titulos;
        for (Titulos.First(); !Titulos.Eof(); Titulos.Next())
            titulos << Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsString();
        chamadas << QStringLiteral("incluir ") + titulos.join(QLatin1Char(','));
    }
    // Only the origin and the calling program are noted, as these are the values the window
    // chooses.
    void SolicitarImpressaoBoletosPlugBoleto(platform::db::DataSet&, const QString& Origem, const QString& Chamada,
                                             const QString&) override
    {
        chamadas << QStringLiteral("solicitar %1 %2").arg(Origem, Chamada);
    }
    QString ImprimirBoletosPlugBoleto(platform::db::DataSet&, const QString& Acao, QTextEdit*, const QString&) override
    {
        chamadas << QStringLiteral("imprimir ") + Acao;
        return {};
    }
    void IncluirEImprimirBoletosNotas(QTextEdit*) override { chamadas << QStringLiteral("notas"); }
    // Not a double: it hands over the real statement, so a query built on it reads the rows the
    // test has inserted.
    QString SqlDadosBoletoDesenhado() const override { return korva::impressao::SqlDadosBoletoDesenhado(); }
    QStringList chamadas;
};

// Notes each request for a certificate together with the invoice that is current in the window at
// that moment.
class CertificadoDuplo : public korva::edoc::CertificadoInspecao {
public:
    void ImprimeCertificado(QObject* dono, const korva::edoc::DocumentoCertificado& documento) override
    {
        // The cast gives null when the owner is not the e-document window. An empty text is then
        // noted, and the comparison fails instead of the test crashing.
        auto* janela = qobject_cast<TF_eDoc*>(dono);
        notas << (janela ? janela->Q_NFeSelecionada.FieldByName("ID_NOTA_FISCAL")->AsString() : QString());
        documentos.push_back(documento);
    }
    QStringList notas;
    std::vector<korva::edoc::DocumentoCertificado> documentos;
};

// The texts of the reports sent, one list per report.
class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    // All pages go into one list, since these tests ask what a report says and not on which page.
    // Whether it was to be previewed is ignored.
    void Envia(platform::report::Report& r, bool, QObject*) override
    {
        QStringList textos;
        for (int i = 0; i < r.PageCount(); ++i)
            for (const auto& item : r.LaidOut(i).items)
                if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                    textos << t->text;
        relatorios.push_back(textos);
    }
    std::vector<QStringList> relatorios;
};

// Puts doubles behind the services the window calls, then presses one button per test. The outcome
// is read from the doubles, the messages and the reports in saida_. Exit note 900, which the tests
// link to titles, vouchers and delivery lists, is the one that belongs to invoice 502.
class DocumentosTest : public EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Order 321 is collected by species 4, of type 'CA', which sends exit note 900 down the
        // road of the duplicates. Tests that want boletos set the order's species to NULL.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.boletim_ocorrencia_dev, korva_mat.nota_entrada, korva_fin.relacionamento_titulo_receber, korva_fin.homologacao_boleto,
         korva_fin.especie_cobranca, korva_fin.conta_corrente, korva_fin.cliente,
         korva_ven.pedido CASCADE;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'Boleto', 'CO'),
                                                                                     (4, 'Carteira', 'CA');
INSERT INTO korva_ven.pedido (sequencial_pedido, id_especie_cobranca, codigo_empresa) VALUES (321, 4, 1);
UPDATE korva_mat.nota_saida SET sequencial_pedido = 321 WHERE sequencial_nota_saida = 900;
)SQL"));
        // The registries keep plain pointers to members of this fixture, which is why TearDown
        // sets them back to null.
        korva::impressao::RegistraImpressaoBoletos(&boletos_);
        korva::impressao::RegistraServicoBoletosWeb(&web_);
        korva::edoc::RegistraCertificadoInspecao(&certificado_);
        janela_ = CreateForm<TF_eDoc>(nullptr);
        janela_->SaidaComprovantes = &saida_;
    }
    void TearDown() override
    {
        // The window goes first, while the doubles it works with are still registered.
        delete janela_;
        korva::impressao::RegistraImpressaoBoletos(nullptr);
        korva::impressao::RegistraServicoBoletosWeb(nullptr);
        korva::edoc::RegistraCertificadoInspecao(nullptr);
        EDocFixture::TearDown();
    }
    void Duplicata(const QString& valor)
    {
        // A null string is written as the SQL word NULL, and any other between quotes, so "padrao"
        // becomes 'padrao'.
        Executa(QStringLiteral("UPDATE korva.config_korva SET imprime_duplicata = %1")
                    .arg(valor.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + valor + QLatin1Char('\'')));
    }
    // The open titles 2 and 3 of invoice 900 as boletos of a client on
    // account 77 of remittance kind `tipo`, each with its bank number: what
    // the boleto data query reads the account's kind through.
    void TitulosNaConta(const QString& tipo)
    {
        // The UPDATE has no condition and moves all titles to account 77. The bank number is '90'
        // followed by the title's own number, 902 for title 2 and 903 for title 3. The last rows
        // tie both titles to exit note 900, without which the window would not find them.
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (7001, 'Açougue Boi Gordo');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa)
VALUES (77, '12345', '6', '%1');
UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 3, sequencial_conta_corrente = 77, codigo_cliente = 7001,
       codigo_empresa = 1, numero_titulo_banco = '90' || sequencial_titulo_receber;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 2, 900), (2, 3, 900);
)SQL")
                    .arg(tipo));
    }
    // The window on the NF-e, `botao` pressed inside it; whether the
    // buttons were enabled again afterwards.
    bool Pressiona(ScriptedDialogs& dialogos, int id, QPushButton* TF_eDoc::*botao)
    {
        // Starts as false, so a window that never opened does not pass for one with its buttons
        // back.
        bool habilitados = false;
        // `botao` is a pointer to a member of the window, which lets the same steps press any of
        // its buttons.
        dialogos->AnswerModal<TF_eDoc>([&dialogos, botao, &habilitados](TF_eDoc& j) {
            dialogos->ClearShown();
            (j.*botao)->click();
            // Read once the click has returned, when printing is over. It looks at these two
            // buttons whichever one was pressed.
            habilitados = j.btnEnvia->isEnabled() && j.btnDocumentos->isEnabled();
            return mrCancel;
        });
        janela_->gerenciarNFe(id);
        return habilitados;
    }

    TF_eDoc* janela_ = nullptr;
    BoletosDuplo boletos_;
    ServicoWebDuplo web_;
    CertificadoDuplo certificado_;
    SaidaTeste saida_;
};

// The layout name is accepted in lower case here and in capitals in a later test. List 8 must hold
// exit note 900 during the call, and lists 7, 8 and 9 must be empty after it.
TEST_F(DocumentosTest, PadraoEmMinusculasMostraAsDuplicatasDaCarteira)
{
    Duplicata(QStringLiteral("padrao"));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos));
    EXPECT_EQ(boletos_.duplicatas, 1);
    EXPECT_EQ(boletos_.lista8, QStringLiteral("900"));
    EXPECT_EQ(boletos_.geracoes, 0);  // no invoice wants boletos
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    for (int chave : {7, 8, 9})
        EXPECT_EQ(ListaDaSessao(chave), QString()) << chave;
}

TEST_F(DocumentosTest, ValeCreditoDaDevolucaoAindaNaoUtilizado)
{
    // Voucher 31 is unused and returned with option 'C', so it is printed. Voucher 32 is already
    // used. The third row points to 31 again with option 'T', and would show up as a second copy
    // if the option were ignored.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, valor_total, voucher, voucher_utilizado)
VALUES (31, 4411, 320.50, 1, 0), (32, 4412, 99.00, 1, 1);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_saida, opcao_devolucao,
                                              sequencial_nota_entrada)
VALUES (1, 900, 'C', 31), (2, 900, 'C', 32), (3, 900, 'T', 31);
)SQL"));
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    ASSERT_EQ(saida_.relatorios.size(), 1u);
    const QStringList& textos = saida_.relatorios[0];
    EXPECT_EQ(textos.count(QStringLiteral("VALE CRÉDITO")), 1);  // the used voucher and option 'T' are not printed
    EXPECT_TRUE(textos.contains(QStringLiteral("4411")));
    EXPECT_TRUE(textos.contains(QStringLiteral("R$ 320,50")));
}

TEST_F(DocumentosTest, CanhotosDosRomaneiosDaPaginaAoFim)
{
    Executa(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_romaneio = 55 WHERE sequencial_nota_saida = 900"));
    // The window takes the delivery lists from list 14. It is cleared first so that 55 is the only
    // one in it.
    korva::LimpaClausulaIn(14);
    korva::InsereClausulaIn(14, 55);
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    // No voucher exists in this test, so the single report is the stub list of delivery list 55,
    // with the number and the access key of invoice 502.
    ASSERT_EQ(saida_.relatorios.size(), 1u);
    EXPECT_TRUE(saida_.relatorios[0].contains(QStringLiteral("No. 1002")));
    EXPECT_TRUE(saida_.relatorios[0].contains(QStringLiteral("35240599888777000166550010000010021000010020")));
}

TEST_F(DocumentosTest, NotaNaoAutorizadaParaNaVerificacaoDepoisDasDuplicatas)
{
    Duplicata(QStringLiteral("PADRAO"));
    // Gives invoice 501 all it needs to go further: an exit note on order 321, which leads to
    // duplicates, and the unused voucher 33, which would be printed if the refusal did not stop
    // the work.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido)
VALUES (901, 1001, 1, 501, 321);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, valor_total, voucher, voucher_utilizado)
VALUES (33, 4413, 10.00, 1, 0);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_saida, opcao_devolucao,
                                              sequencial_nota_entrada) VALUES (9, 901, 'C', 33);
)SQL"));
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Pressiona(dialogos, 501, &TF_eDoc::btnDocumentos));
    // The duplicates come before the selection check, so they are shown even though the invoice is
    // then refused.
    EXPECT_EQ(boletos_.duplicatas, 1);
    EXPECT_EQ(boletos_.lista8, QStringLiteral("901"));
    EXPECT_EQ(dialogos->Texts().size(), 1);  // the selection check's refusal
    EXPECT_TRUE(saida_.relatorios.empty());  // no voucher after it
    // The lists must be emptied on the way out of a refusal too, not only after a full run.
    for (int chave : {7, 8, 9})
        EXPECT_EQ(ListaDaSessao(chave), QString()) << chave;
}

TEST_F(DocumentosTest, LayoutNaoHomologadoAvisaEInterrompe)
{
    Duplicata(QStringLiteral("XYZ"));
    ScriptedDialogs dialogos;
    // An unknown layout ends the work early, and still the buttons must come back and the lists be
    // emptied.
    EXPECT_TRUE(Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos));
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Layout de Duplicata (XYZ) não homologado para o eDoc! "
                                                            "Verifique os parametros de configuração do sistema.")});
    EXPECT_EQ(boletos_.duplicatas, 0);
    for (int chave : {7, 8, 9})
        EXPECT_EQ(ListaDaSessao(chave), QString()) << chave;
}

TEST_F(DocumentosTest, RotinaPorNomeTerminaNaMensagemDaDuplicata)
{
    Duplicata(QStringLiteral("EX_IMPRESSAO_DUPLICATA_HOLLIVAR"));
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    // A value that names a routine gets this message and not the one about the layout used for
    // "XYZ". In both cases the double is never asked for duplicates.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!")});
    EXPECT_EQ(boletos_.duplicatas, 0);
}

TEST_F(DocumentosTest, SemDuplicatasOValorDaConfiguracaoNaoELido)
{
    // Collection by boleto: no duplicates, so "XYZ" is never reported; the
    // titles are open, the boletos are shown.
    Duplicata(QStringLiteral("XYZ"));
    // With the order's species NULL no duplicate is due. Title 2 is open, on species 3 and account
    // 77, and that same pair is marked as approved in homologacao_boleto. The last row ties the
    // title to exit note 900.
    Executa(QStringLiteral(R"SQL(
UPDATE korva_ven.pedido SET id_especie_cobranca = NULL;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa)
VALUES (77, '12345', '6', 'SM');
UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 3, sequencial_conta_corrente = 77
 WHERE sequencial_titulo_receber = 2;
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (3, 77, 1);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 2, 900);
)SQL"));
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    EXPECT_EQ(boletos_.duplicatas, 0);
    EXPECT_EQ(boletos_.geracoes, 1);
    EXPECT_TRUE(boletos_.visualizar);
    // 0 and not the initial -1: the option was passed, and passed as off, so boletos that already
    // exist are shown as well.
    EXPECT_EQ(boletos_.apenasSeNaoExistir, 0);
    EXPECT_EQ(boletos_.empresa, 1);
    EXPECT_EQ(boletos_.lista9, QStringLiteral("900"));
}

TEST_F(DocumentosTest, TitulosBaixadosAvisamSemGerarBoletos)
{
    Executa(QStringLiteral("UPDATE korva_ven.pedido SET id_especie_cobranca = NULL"));
    // Settles all titles, so the one tied to exit note 900 is found but no longer open. The user
    // is told where to reprint, and no boleto is generated.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET data_baixa = TIMESTAMP '2024-05-03 00:00:00'"));
    Executa(QStringLiteral("INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
                           "sequencial_titulo_receber, sequencial_nota_saida) VALUES (1, 2, 900)"));
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os "
                                                            "boletos precisa ser feito direto no programa de Títulos a "
                                                            "Receber.")});
    EXPECT_EQ(boletos_.geracoes, 0);
}

TEST_F(DocumentosTest, TipoDeRemessaDesconhecidoNaoFazNada)
{
    // Duplicates in "XYZ" would warn had the system's own road been taken.
    Duplicata(QStringLiteral("XYZ"));
    // The rows are the same as in the next test except for the remittance kind, so the kind alone
    // makes the difference between nothing and the web service.
    TitulosNaConta(QStringLiteral("XX"));
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // Both counters only go up from zero, so a sum of 0 means that neither call was made.
    EXPECT_EQ(boletos_.duplicatas + boletos_.geracoes, 0);
    EXPECT_TRUE(web_.chamadas.isEmpty()) << web_.chamadas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(saida_.relatorios.empty());
}

TEST_F(DocumentosTest, TipoPAVaiAoServicoDeBoletos)
{
    // A layout that would raise a warning if the duplicates were reached, so the empty message
    // list below shows that they were not.
    Duplicata(QStringLiteral("XYZ"));
    TitulosNaConta(QStringLiteral("PA"));
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::btnDocumentos);
    // The order matters: the titles are registered first, then their printing is requested, and
    // last they are printed. Both titles go in a single call.
    EXPECT_EQ(web_.chamadas, (QStringList{QStringLiteral("incluir 2,3"), QStringLiteral("solicitar GESTAO_VENDAS E-DOC"),
                                          QStringLiteral("imprimir Print")}));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boletos_.duplicatas + boletos_.geracoes, 0);
    EXPECT_TRUE(saida_.relatorios.empty());
}

// A company in Paraguay: the print panel's switch, not the e-document panel's,
// waits while the documents print, and comes back afterwards.
TEST_F(DocumentosTest, PainelDoParaguaiEsperaEnquantoImprime)
{
    Executa(QStringLiteral(R"SQL(
UPDATE korva.config_korva SET codigo_pais_empresa = 5860;
UPDATE korva_ven.pedido SET id_especie_cobranca = NULL;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito_conta, tipo_remessa)
VALUES (77, '12345', '6', 'SM');
UPDATE korva_fin.titulo_receber SET id_especie_cobranca = 3, sequencial_conta_corrente = 77
 WHERE sequencial_titulo_receber = 2;
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (3, 77, 1);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida) VALUES (1, 2, 900);
)SQL"));
    QList<bool> durante;
    // Runs inside the generation of the boletos, the moment when the switches must be off. It
    // reads the global F_eDoc, and the three values are kept in the order the check below lists
    // them.
    boletos_.aoGerar = [&durante] {
        durante << F_eDoc->btnDocumentosPy->isEnabled() << F_eDoc->BtnCancelaIntegral->isEnabled()
                << F_eDoc->btnEnvia->isEnabled();
    };
    ScriptedDialogs dialogos;
    bool depois = false;
    // Scripted by hand because Pressiona looks at the buttons of the other panel.
    dialogos->AnswerModal<TF_eDoc>([&dialogos, &depois](TF_eDoc& j) {
        dialogos->ClearShown();
        // A click on a disabled button does nothing in Qt, so the button is enabled first.
        j.btnDocumentosPy->setEnabled(true);
        j.btnDocumentosPy->click();
        depois = j.btnDocumentosPy->isEnabled() && j.BtnCancelaIntegral->isEnabled();
        return mrCancel;
    });
    janela_->gerenciarNFe(502);
    // If the boletos were never generated the hook did not run and `durante` is empty. Stopping
    // here, with the messages shown, gives the cause.
    ASSERT_EQ(boletos_.geracoes, 1) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    // The e-document panel's Envia is not switched by the documents here.
    EXPECT_EQ(durante, (QList<bool>{false, false, true}));
    EXPECT_TRUE(depois);
}

TEST_F(DocumentosTest, CertificadoUmaVezPorNotaAutorizada)
{
    ScriptedDialogs dialogos;
    Pressiona(dialogos, 502, &TF_eDoc::BtnCertificados);
    // One entry means one call, and it was made with invoice 502 as the selected row.
    EXPECT_EQ(certificado_.notas, QStringList{QStringLiteral("502")});
    // The dialog learns the document it is opened for from the selected row.
    ASSERT_EQ(certificado_.documentos.size(), 1u);
    // The dialog receives the invoice's number, 1002, whereas the double's own note above holds
    // its id, 502.
    EXPECT_EQ(certificado_.documentos[0].numeroDocumento, 1002);
    EXPECT_EQ(certificado_.documentos[0].codigoEmpresa, 1);
    EXPECT_EQ(certificado_.documentos[0].nomeEmpresa, QStringLiteral("Frigorífico Teste Ltda"));
    EXPECT_EQ(certificado_.documentos[0].cidade, QStringLiteral("São Paulo - SP"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

}  // namespace
