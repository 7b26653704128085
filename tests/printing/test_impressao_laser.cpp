// The laser print of the invoices' boletos and the accounts that print
// through the COM boleto component (a recording component here).
#include "tests/printing/BoletoFixture.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/DocumentoCobreBemX.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/boleto/CobreBemX.h"

#include <QFileInfo>
#include <QToolButton>

using namespace korva::test;
using platform::ui::CreateForm;
namespace cbx = korva::boleto::cobrebemx;

namespace {

// Keeps what the form handed it at each print.
class ComponenteGravado : public cbx::ContaCorrente {
public:
    int MascaraNossoNumero() const override { return 11; }
    void ImprimeBoletosSemPreview() override
    {
        ++impressoes;
        for (const auto& d : DocumentosCobranca.Documentos())
            impressos.push_back(d);
    }
    int impressoes = 0;
    std::vector<cbx::TDocumentoCobranca> impressos;
};

class ImpressaoLaser : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = 1"));
    }
    std::unique_ptr<TF_eDocImpressaoBoleto> Formulario()
    {
        std::unique_ptr<TF_eDocImpressaoBoleto> f(CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->MostraMensagemFaixa = [](const QString&) {};
        f->FabricaCobreBemX = [this](const QString& progId, const cbx::LicencaConta& licenca) -> std::unique_ptr<cbx::ContaCorrente> {
            progIds << progId;
            licencas << licenca.codigoBanco;
            auto c = std::make_unique<ComponenteGravado>();
            componente = c.get();
            return c;
        };
        return f;
    }
    // Accounts of the component, with their image folder.
    void UsaComponente(const QString& pasta = QStringLiteral("/srv/cobrebemx"))
    {
        Exec(QStringLiteral("UPDATE korva_fin.conta_corrente SET utiliza_cobrebemx = 1; "
                            "INSERT INTO korva_fin.parametros (codigo_empresa, caminho_imagens_cobrebemx) VALUES (1, %1)")
                 .arg(pasta.isNull() ? QStringLiteral("NULL") : u'\'' + pasta + u'\''));
    }
    int Previas(int vezes)
    {
        for (int i = 0; i < vezes; ++i)
            dialogos->AnswerModal<TF_Preview>([this](TF_Preview& previa) {
                EXPECT_TRUE(previa.Executed());
                ++previas;
                return platform::ui::mrCancel;
            });
        return vezes;
    }
    QStringList progIds, licencas;
    ComponenteGravado* componente = nullptr;
    int previas = 0;
};

}  // namespace

TEST_F(ImpressaoLaser, TheButtonIsThereButHidden)
{
    auto f = Formulario();
    ASSERT_NE(f->B_ImpressaoLaser, nullptr);
    EXPECT_EQ(f->B_ImpressaoLaser->text(), QStringLiteral("&Impressão"));
    EXPECT_TRUE(f->B_ImpressaoLaser->font().bold());
    EXPECT_TRUE(f->B_ImpressaoLaser->autoRaise());
    EXPECT_TRUE(f->B_ImpressaoLaser->isHidden());
}

TEST_F(ImpressaoLaser, EachTitleIsPreviewedAndNothingIsStored)
{
    // Three invoices of one title each.
    Exec(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total) "
                        "VALUES (600, 5121, 1, 10, 1234.50), (700, 5122, 1, 10, 1234.50); "
                        "UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = 600 WHERE sequencial_titulo_receber = 502; "
                        "UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_nota_saida = 700 WHERE sequencial_titulo_receber = 503; "
                        "DELETE FROM korva.clausula_in; INSERT INTO korva.clausula_in (chave, numero) VALUES (9, 700), (9, 500), (9, 600)"));
    auto f = Formulario();
    f->Imprimir = 0;
    Previas(3);
    f->B_ImpressaoLaser->setVisible(true);
    f->B_ImpressaoLaser->click();
    EXPECT_EQ(previas, 3);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
    // The titles got their nosso número, as any boleto does.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(numero_titulo_banco, ',' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber")),
              QStringLiteral("101,102,103"));
    EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
}

TEST_F(ImpressaoLaser, TheButtonIsOffWhileItsBoletosPrint)
{
    ListaNota();
    auto f = Formulario();
    f->Imprimir = 0;
    QList<bool> ligado;
    for (int i = 0; i < 3; ++i)
        dialogos->AnswerModal<TF_Preview>([&](TF_Preview&) {
            ligado << f->B_ImpressaoLaser->isEnabled();
            return platform::ui::mrCancel;
        });
    f->B_ImpressaoLaser->setVisible(true);
    f->B_ImpressaoLaser->click();
    EXPECT_EQ(ligado, (QList<bool>{false, false, false}));
    EXPECT_TRUE(f->B_ImpressaoLaser->isEnabled());

    // A refusal gives the button back too.
    Exec(QStringLiteral("DELETE FROM korva.clausula_in"));
    f->ImpressaoBoletoPelaTelaTituloReceber = true;
    EXPECT_THROW(f->B_ImpressaoLaserClick(), platform::Exception);
    EXPECT_TRUE(f->B_ImpressaoLaser->isEnabled());
}

TEST_F(ImpressaoLaser, PrintingSendsEachBoletoToThePrinter)
{
    ListaNota();
    auto f = Formulario();
    f->Imprimir = 1;
    f->B_ImpressaoLaserClick();
    EXPECT_EQ(shell.impressos.size(), 3);
    EXPECT_TRUE(dialogos->Shown().empty());
}

TEST_F(ImpressaoLaser, RefusalsOfTheFirstRow)
{
    auto f = Formulario();
    EXPECT_THROW(f->B_ImpressaoLaserClick(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não há boletos a serem impressos!")});
    dialogos->ClearShown();

    ListaNota();
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_banco = NULL"));
    f->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        f->B_ImpressaoLaserClick();
        FAIL() << "accepted";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("O título referente a nota 5120 não esta relacionado a nenhum banco!"));
    }
}

TEST_F(ImpressaoLaser, AComponentAccountPrintsThroughItAndEndsTheOperation)
{
    UsaComponente();
    Exec(QStringLiteral("UPDATE korva_fin.agencia SET digito_agencia = '4'"));
    ListaNota();
    auto f = Formulario();
    f->Imprimir = 0;
    EXPECT_THROW(f->B_ImpressaoLaserClick(), platform::EAbort);
    EXPECT_EQ(progIds, QStringList{QStringLiteral("CobreBemX.ContaCorrente")});
    ASSERT_NE(componente, nullptr);
    EXPECT_EQ(componente->impressoes, 1);
    ASSERT_EQ(componente->impressos.size(), 1u);
    EXPECT_EQ(componente->impressos[0].NossoNumero, QStringLiteral("101"));
    EXPECT_EQ(componente->CodigoAgencia, QStringLiteral("0057-4"));
    // Later titles are left unprinted; no preview, nothing stored.
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(numero_titulo_banco) FROM korva_fin.titulo_receber")), QStringLiteral("1"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

TEST_F(ImpressaoLaser, TheRunHandsTheComponentTheTitlesDocument)
{
    UsaComponente(QStringLiteral("/srv/cobrebemx"));
    Exec(QStringLiteral("UPDATE korva.config_korva SET calculo_mora = 'METODO_C', calculo_multa = 'METODO_A'; "
                        "UPDATE korva_fin.banco SET observacao_boleto = 'Multa de <valor_multa>.'"));
    ListaTitulos({501, 502});
    auto f = Formulario();
    EXPECT_THROW(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false),
                 platform::EAbort);
    ASSERT_NE(componente, nullptr);
    ASSERT_EQ(componente->impressos.size(), 1u);
    const cbx::TDocumentoCobranca& d = componente->impressos[0];
    EXPECT_EQ(componente->CodigoAgencia, QStringLiteral("0057"));
    EXPECT_EQ(componente->NumeroContaCorrente, QStringLiteral("12345-7"));
    EXPECT_EQ((QStringList{componente->InicioNossoNumero, componente->FimNossoNumero, componente->ProximoNossoNumero}),
              (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")}));
    const auto& impresso = componente->PadroesBoleto.PadroesBoletoImpresso;
    EXPECT_EQ(impresso.CaminhoImagensCodigoBarras, QStringLiteral("/srv/cobrebemx\\"));
    EXPECT_EQ(impresso.ArquivoLogotipo, QStringLiteral("/srv/cobrebemx\\BannerCBX.gif"));
    EXPECT_EQ(f->CaminhoExe, impresso.ArquivoLogotipo);
    EXPECT_EQ(impresso.LayoutBoleto, QStringLiteral("CarnetReciboTopo"));
    EXPECT_EQ(componente->PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto, QStringLiteral("Boleto de Cobrança"));

    EXPECT_EQ(d.NumeroDocumento, QStringLiteral("5120-1"));
    EXPECT_EQ(d.NomeSacado, QStringLiteral("Açougue São João Ltda"));
    EXPECT_EQ(d.CNPJSacado, QStringLiteral("01222333000181"));
    EXPECT_TRUE(d.CPFSacado.isEmpty());
    EXPECT_EQ(d.DataDocumento, QStringLiteral("20/02/2024"));
    EXPECT_EQ(d.DataVencimento, QStringLiteral("15/03/2024"));
    EXPECT_EQ(d.ValorDocumento, platform::Decimal::Parse(u"1234.50"));
    // The interest percentage stays as set.
    EXPECT_EQ(d.PercentualJurosDiaAtraso, platform::Decimal::Parse(u"0.41"));
    EXPECT_TRUE(d.ValorJurosDiaAtraso.IsZero());
    EXPECT_EQ(d.PercentualMultaAtraso, platform::Decimal::Parse(u"2"));
    EXPECT_EQ(d.PadroesBoleto.InstrucoesCaixa, QStringLiteral("Multa de 24,69."));
    EXPECT_EQ(d.NossoNumero, QStringLiteral("101"));
    EXPECT_TRUE(d.CalculaDacNossoNumero);
    ASSERT_EQ(d.EnderecosEmailSacado.size(), 1);
    EXPECT_EQ(d.EnderecosEmailSacado[0].Nome, d.NomeSacado);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto")), 0);
}

TEST_F(ImpressaoLaser, ABankWithItsReceiptPrintsThePersonalisedLayout)
{
    UsaComponente();
    Exec(QStringLiteral("UPDATE korva_fin.banco SET html_boleto_cobrebemx = '<p>recibo</p>'"));
    ListaTitulos({501});
    auto f = Formulario();
    EXPECT_THROW(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false),
                 platform::EAbort);
    ASSERT_NE(componente, nullptr);
    EXPECT_EQ(componente->PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, QStringLiteral("PadraoReciboPersonalizado"));
    EXPECT_EQ(componente->PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado, QStringLiteral("<p>recibo</p>"));
}

TEST_F(ImpressaoLaser, WithoutTheImageFolderNothingReachesTheComponent)
{
    UsaComponente(QString());
    ListaTitulos({501});
    {
        auto f = Formulario();
        EXPECT_THROW(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false),
                     platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ")});
        ASSERT_NE(componente, nullptr);
        EXPECT_EQ(componente->impressoes, 0);
        EXPECT_TRUE(componente->DocumentosCobranca.Documentos().empty());
    }
    auto f = Formulario();
    f->ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false);
        FAIL() << "accepted";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"));
    }
}

TEST_F(ImpressaoLaser, Bank104DropsTheFirstDigitOfTheNossoNumero)
{
    UsaComponente();
    Exec(QStringLiteral("UPDATE korva_fin.banco SET codigo_banco = 104; UPDATE korva_fin.agencia SET codigo_banco = 104; "
                        "UPDATE korva_fin.titulo_receber SET codigo_banco = 104"));
    ListaTitulos({501});
    auto f = Formulario();
    EXPECT_THROW(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2024, 2, 20), QString(), false, false, false),
                 platform::EAbort);
    ASSERT_NE(componente, nullptr);
    ASSERT_EQ(componente->impressos.size(), 1u);
    const QString gerado = Valor(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 501"));
    ASSERT_FALSE(gerado.isEmpty());
    EXPECT_EQ(componente->impressos[0].NossoNumero, gerado.mid(1));
    EXPECT_EQ(licencas, QStringList{QStringLiteral("104")});
}

TEST(DocumentoCobreBemX, BlankZeroOrNonNumericNossoNumeroIsRefused)
{
    class SemConsultas : public korva::impressao::FonteObservacao {
    public:
        QString NumeroNota(qint64) override { return {}; }
        QString NumeroPedido(qint64) override { return {}; }
        QString CodigoCliente(qint64) override { return {}; }
        QString CodigoAgente(qint64) override { return {}; }
    } fonte;
    const korva::impressao::LinhaMapa linha({{"NUMERO_DOCUMENTO", "5120/1"}, {"VALOR", "10"}, {"TIPO_INSCRICAO", "F"},
                                             {"CNPJ_CLIENTE", "12345678909"}});
    const struct {
        const char* nossoNumero;
        const char* recusa;
    } casos[] = {{"0000000", "Nosso Número em branco ou Inválido (0000000)"},
                 {"", "Nosso Número em branco ou Inválido ()"},
                 {"12A4", "Nosso Número em branco ou Inválido (12A4)"},
                 {"0000101", ""}};
    for (const auto& caso : casos) {
        ComponenteGravado componente;
        korva::impressao::ContextoCobreBemX contexto;
        contexto.nossoNumero = QString::fromLatin1(caso.nossoNumero);
        contexto.observacao.nula = true;
        EXPECT_EQ(korva::impressao::AdicionaDocumentoCobreBemX(componente, linha, {}, contexto, fonte), QString::fromUtf8(caso.recusa))
            << caso.nossoNumero;
        ASSERT_EQ(componente.DocumentosCobranca.Documentos().size(), 1u);
        // A person's number goes as CPF.
        EXPECT_EQ(componente.DocumentosCobranca.Documentos().front().CPFSacado, QStringLiteral("12345678909"));
    }
}

TEST_F(ImpressaoLaser, TheInstalledComponentPrintsOneJobPerDocument)
{
    const cbx::FabricaComponente fabrica = cbx::FabricaPadrao();
    EXPECT_THROW(fabrica(QStringLiteral("CobreBemX.Outro"), {}), platform::Exception);
    auto componente = fabrica(QStringLiteral("CobreBemX.ContaCorrente"), cbx::LicencaConta{QStringLiteral("341"), QStringLiteral("109")});
    componente->CodigoAgencia = QStringLiteral("0057");
    componente->NumeroContaCorrente = QStringLiteral("12345-7");
    componente->CodigoCedente = QStringLiteral("12345");
    for (const char* nossoNumero : {"101", "102"}) {
        cbx::TDocumentoCobranca& d = componente->DocumentosCobranca.Add();
        d.NossoNumero = QString::fromLatin1(nossoNumero);
        d.NumeroDocumento = QStringLiteral("5120-1");
        d.NomeSacado = QStringLiteral("Açougue São João Ltda");
        d.CNPJSacado = QStringLiteral("01222333000181");
        d.DataDocumento = d.DataProcessamento = QStringLiteral("20/02/2024");
        d.DataVencimento = QStringLiteral("15/03/2024");
        d.ValorDocumento = platform::Decimal::Parse(u"1234.50");
    }
    componente->ImprimeBoletosSemPreview();
    ASSERT_EQ(shell.impressos.size(), 2);
    EXPECT_TRUE(shell.impressos[0].endsWith(QStringLiteral("-101.pdf"))) << shell.impressos[0].toStdString();
    // Nothing is left behind once printed.
    EXPECT_FALSE(QFileInfo::exists(shell.impressos[0]));
}
