// The CF-e SAT client and the window's send, resend and cancel of a coupon,
// driven as the point of sale drives them against a fake SAT manager.
#include "tests/edocs/sat/SATFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/CFeSATPDV.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/edocs/sat/RetornoSAT.h"
#include "tests/support/FalhaInjetada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <thread>

using namespace korva::edoc;
using korva::edoc::sat::TSAT;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Runs f and turns its outcome into a string that can be compared. A platform::Exception gives its
// message, and a normal return gives the marker <nada>, so a test that expects success compares
// with that marker. An exception of another type is not caught here and fails the test by escaping
// from it.
QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

// Base of the tests below. They change rows with Executa, script the manager's replies through
// manager_, and then act either through a client made by Cliente(id) or through janela_, the
// window. Database changes have to come before the client is made, because its constructor already
// reads and checks the parameters.
class SATTest : public teste_edoc::SATFixture {
protected:
    // Generates the coupon's text without sending it, so no manager reply needs to be scripted. A
    // new client is made on each call, which lets a test change a row and call again to see the
    // effect. An empty impressao leaves the Impressora= line out.
    QStringList Texto(double id, sat::ImpressaoPDV impressao = {QStringLiteral("E"), QStringLiteral("Caixa 1")})
    {
        TNFCe cfe;
        Cliente(id)->GerarTX2Sat(cfe, impressao, nullptr);
        return cfe.NFCe;
    }

    // The colour and weight of the tape's line holding Texto.
    std::pair<QRgb, bool> FormatoDaLinha(const QString& Texto)
    {
        // The first matching block wins, so a tape holding the same message twice reports the
        // older one; clear the tape between two runs. The format is that of the block's first
        // fragment, and the begin/end check keeps an empty block from being dereferenced.
        for (QTextBlock b = fita_.document()->begin(); b.isValid(); b = b.next())
            if (b.text().contains(Texto) && b.begin() != b.end()) {
                const QTextCharFormat f = b.begin().fragment().charFormat();
                return {f.foreground().color().rgb(), f.fontWeight() >= QFont::Bold};
            }
        // ADD_FAILURE does not stop the test. The pair returned after it is 0 and false, which
        // could by itself satisfy a check for "not bold", but the test has already been marked as
        // failed.
        ADD_FAILURE() << "linha ausente: " << Texto.toStdString();
        return {};
    }

    // Both sides of the colour comparison go through rgb(), which sets the alpha to opaque, so the
    // values can be compared directly.
    const QRgb kVerde = QColor(Qt::darkGreen).rgb();
    const QRgb kVermelho = QColor(Qt::red).rgb();
};

// --- set-up -------------------------------------------------------------

TEST_F(SATTest, CupomInexistenteRecusaPelosParametrosDeComunicacao)
{
    // The refusal comes from the constructor. An unknown coupon leads to no communication
    // parameters, so it reads the same as a PDV that was not set up.
    EXPECT_EQ(Mensagem([&] { Cliente(999); }),
              u"Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
}

TEST_F(SATTest, PdvSemAssinaturaEClienteSemBairroRecusam)
{
    // Three outcomes of the constructor: 5006 stops at the missing signature, 5005 at the
    // customer's missing district, and 5001 passes, because a coupon without a buyer has no
    // district to ask for.
    EXPECT_EQ(Mensagem([&] { Cliente(5006); }), u"A assinatura do SAT não está parametrizada.");
    EXPECT_EQ(Mensagem([&] { Cliente(5005); }),
              u"O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do "
              u"cliente.");
    EXPECT_EQ(Mensagem([&] { Cliente(5001); }), u"<nada>");
}

TEST_F(SATTest, ConstrutorDoPdvLeSoAComunicacao)
{
    // This constructor starts from a PDV number and needs no coupon. It gives the serial and the
    // printer name.
    TSAT porPdv(TSAT::PorPDV{}, 10, *conexaoCupom_, Credenciais());
    EXPECT_EQ(porPdv.Serie(), u"900123");
    EXPECT_EQ(porPdv.NomeImpressora(), u"Caixa 1");
    Executa(QStringLiteral("UPDATE korva_pdv.pdv SET sat_ip = '  ' WHERE sequencial_pdv = 12"));
    // The address was set to two blanks just above. Blanks count as not informed, so the refusal
    // is the same as for a missing value.
    EXPECT_EQ(Mensagem([&] { TSAT(TSAT::PorPDV{}, 12, *conexaoCupom_, Credenciais()); }),
              u"Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
}

TEST_F(SATTest, ConexaoEscolhidaLeOsParametrosNela)
{
    // A change not yet committed on the coupon connection is seen there only:
    // tcDBE reads the coupon connection, tcBDE the shared one.
    platform::db::Transaction pendente(*conexaoCupom_);
    // The stored values are 11 for the coupon number and | for the delimiter. Changing both inside
    // the open transaction makes the two connections give different answers, which is what tells
    // them apart.
    conexaoCupom_->Execute(QStringLiteral("UPDATE korva_pdv.cupom SET numero_cupom = 99 WHERE id_cupom = 5001"));
    conexaoCupom_->Execute(
        QStringLiteral("UPDATE korva_pdv.parametros SET sat_delimitador = ';' WHERE codigo_empresa = 1"));
    TSAT noCupom(5001, TTipoConexao::tcDBE, *conexaoCupom_, Data_Base(), Credenciais());
    EXPECT_EQ(noCupom.numeroCupom(), u"99");
    EXPECT_EQ(noCupom.delimitador(), u";");
    // A plain PostgreSQL read does not wait for another session's uncommitted write, so this
    // constructor returns at once with the committed 11 and | while the transaction is still open.
    TSAT compartilhada(5001, TTipoConexao::tcBDE, *conexaoCupom_, Data_Base(), Credenciais());
    EXPECT_EQ(compartilhada.numeroCupom(), u"11");
    EXPECT_EQ(compartilhada.delimitador(), u"|");
    pendente.Rollback();
}

// --- text -----------------------------------------------------------------

TEST_F(SATTest, TextoDoCupomAnonimoNoAmbienteDeTeste)
{
    const QStringList t = Texto(5001);
    // Stops here if the text is too short, since t.last() on an empty list would be invalid.
    ASSERT_GE(t.size(), 4);
    // The position matters for these lines: the three header lines come first in this order and
    // SALVAR closes the text. The lines checked further down are only looked for, wherever they
    // stand.
    EXPECT_EQ(t.mid(0, 3), QStringList({QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=5001"),
                                        QStringLiteral("INCLUIR")}));
    EXPECT_EQ(t.last(), u"SALVAR");
    // In the test environment the CNPJs and the IE are fixed values instead of the company's own;
    // ProducaoLevaOsCnpjsDaEmpresa checks the other case. Some fields are written even when empty,
    // such as IM_C13= and CNPJ_E02=, so their absence would be a change in the text.
    for (const char* linha : {"versaoDadosEnt_A03=0.07", "CNPJ_B11=22222222222222", "signAC_B12=SGR-SAT SISTEMA",
                              "numeroCaixa_B14=010", "CNPJ_C02=11111111111111", "IE_C12=111111111111", "IM_C13=",
                              "cRegTribISSQN_C15=", "indRatISSQN_C16=N", "CNPJ_E02=", "vCFeLei12741_W22=3.21",
                              "Impressora=Caixa 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha;
    // No buyer: neither CPF nor address lines, and the end marker is never written.
    for (const char* prefixo : {"CPF_E03=", "xLgr_G02=", "nro_G03=", "xMun_G06=", "xCpl_G04=", "FIM=", "cEAN_I03="})
        EXPECT_FALSE(std::any_of(t.begin(), t.end(), [&](const QString& l) { return l.startsWith(QLatin1String(prefixo)); }))
            << prefixo;
}

TEST_F(SATTest, ItensEmOrdemComImpostosEAcentosRetirados)
{
    const QStringList t = Texto(5001);
    const qsizetype i1 = t.indexOf(QStringLiteral("INCLUIRITEM"));
    const qsizetype i2 = t.indexOf(QStringLiteral("INCLUIRITEM"), i1 + 1);
    // indexOf gives -1 when the marker is missing, and 0 would mean an item before the header.
    // Both assertions must hold before the list is cut, or the two slices would be meaningless.
    ASSERT_GT(i1, 0);
    ASSERT_GT(i2, i1);
    // The first slice runs up to the second INCLUIRITEM. The second is cut at its own SALVARITEM,
    // so that totals and payments written after the items cannot satisfy an item check.
    const QStringList item1 = t.mid(i1, i2 - i1);
    const QStringList item2 = t.mid(i2, t.indexOf(QStringLiteral("SALVARITEM"), i2) - i2);
    // Ordered by the insertion sequence: the sausage first.
    for (const char* linha : {"nItem_H02=1", "cProd_I02=P1", "xProd_I04=Linguica Sao Joao", "NCM_I05=02013000",
                              "CEST_I05C=1708400", "CFOP_I06=5102", "qCom_I08=2.0000", "vUnCom_I09=20.00",
                              "indRegra_I11=A", "vDesc_I12=3.00", "VITEM12741_M02=1.20", "Orig_N06=0", "CSOSN_N10=02",
                              "CST_Q07=07", "CST_S07=07"})
        EXPECT_TRUE(item1.contains(QString::fromUtf8(linha))) << linha;
    // Lines that do not apply are left out, not written empty. This item uses CSOSN_N10, so it has
    // neither CST_N07 nor pICMS_N08; its CST_Q07=07 brings no base or quantity line; and it has no
    // other charges for vOutro_I13.
    for (const char* prefixo : {"vOutro_I13=", "CST_N07=", "pICMS_N08=", "vBC_Q08=", "qBCProd_Q11="})
        EXPECT_FALSE(std::any_of(item1.begin(), item1.end(),
                                 [&](const QString& l) { return l.startsWith(QLatin1String(prefixo)); }))
            << prefixo;
    // The PIS by quantity is written as the plain number.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom_item SET pis_cst = '03', pis_valor = 0.45 WHERE id_cupom_item = 1"));
    // The row with id_cupom_item 1 is the item written second: the 1.5 found here agrees with that
    // item's qBCProd_S11=1.50, not with the first item's quantity of 2.0000. The id therefore does
    // not give the order of the items.
    const QStringList porQuantidade = Texto(5001);
    EXPECT_TRUE(porQuantidade.contains(QStringLiteral("qBCProd_Q11=1.5")));
    EXPECT_TRUE(porQuantidade.contains(QStringLiteral("vAliqProd_Q12=0.45")));
    // item2 was cut from the text made before the update above, so it still has PIS by percentage,
    // with a base of 90.00 and a rate of 0.0165. The S11 and S12 lines carry two decimals, 1.50
    // and 0.76, unlike the plain 1.5 of Q11.
    for (const char* linha : {"nItem_H02=2", "xProd_I04=Picanha N. 1", "vOutro_I13=1.50", "VITEM12741_M02=2.50",
                              "Orig_N06=0", "CST_N07=00", "pICMS_N08=18.00", "vBC_Q08=90.00", "pPIS_Q09=0.0165",
                              "qBCProd_S11=1.50", "vAliqProd_S12=0.76"})
        EXPECT_TRUE(item2.contains(QString::fromUtf8(linha))) << linha;
    // A discount of zero produces no 0.00 line.
    EXPECT_FALSE(item2.contains(QStringLiteral("vDesc_I12=0.00")));
}

TEST_F(SATTest, PagamentosCartaoOutrosEDinheiroComTroco)
{
    const QStringList t = Texto(5001);
    QStringList pagamentos;
    // Collects the code and value lines from the first payment block to the end of the text. If
    // there is no such block, indexOf gives -1, the loop does not run, and the empty list fails
    // the comparison below.
    for (qsizetype i = t.indexOf(QStringLiteral("INCLUIRPARTE=PAGAMENTO")); i >= 0 && i < t.size(); ++i)
        if (t[i].startsWith(u"cMP_WA03=") || t[i].startsWith(u"vMP_WA04="))
            pagamentos << t[i];
    // The cancelled card sale is no payment; cash carries the change.
    EXPECT_EQ(pagamentos, QStringList({QStringLiteral("cMP_WA03=03"), QStringLiteral("vMP_WA04=60.00"),
                                       QStringLiteral("cMP_WA03=10"), QStringLiteral("vMP_WA04=3.00"),
                                       QStringLiteral("cMP_WA03=01"), QStringLiteral("vMP_WA04=55.50")}));
}

TEST_F(SATTest, ClienteIdentificadoLevaDocumentoEEndereco)
{
    const QStringList t = Texto(5002, {});
    // Accents are removed and the city's words are capitalised. The buyer has a CPF, yet the
    // CNPJ_E02 line is still written, empty, next to CPF_E03.
    for (const char* linha : {"CPF_E03=12345678901", "CNPJ_E02=", "XNOME_E04=Acougue Sao Joao",
                              "xLgr_G02=Rua das Flores", "nro_G03=S/N", "xBairro_G05=Centro",
                              "xMun_G06=Sao Jose Dos Campos", "UF_G07=SP", "vCFeLei12741_W22=1.50"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha;
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString& l) { return l.startsWith(u"Impressora="); }));
}

// Rural properties: 90 with a CNPJ, 91 without, 92 without a district; city
// 78 in PR and 79 abroad ("EX").
class SATPropriedadeTest : public SATTest {
protected:
    // The base set-up runs first and the rows here are added to its data. The values are
    // deliberately untidy: a CNPJ with punctuation, blanks around street, number and city, a
    // lower-case city name and an accented street. The tests expect the tidied form, for example "
    // curitiba " as Curitiba and "12.345.678/0001-90" as 12345678000190.
    void SetUp() override
    {
        SATTest::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.propriedade_rural;
INSERT INTO korva_pdv.cidade (id_cidade, nome, uf, codigo_ibge) VALUES (78, ' curitiba ', 'PR', '4106902'),
                                                                      (79, 'Montevidéu', 'EX', '9999999');
INSERT INTO korva_pdv.propriedade_rural (id_propriedade_rural, cnpj, endereco, numero, bairro, id_cidade) VALUES
    (90, '12.345.678/0001-90', ' Estrada do Gado ', ' 12 ', 'Zona Rural', 78),
    (91, NULL, 'Sítio Boa Vista', NULL, 'Interior', 78),
    (92, '98765432000110', 'Fazenda C', '1', NULL, 78);
)SQL"));
    }

    // Tells whether a field is written at all, with or without a value. Pass the name with its
    // equals sign, so that a longer field name with the same beginning does not match.
    static bool TemLinha(const QStringList& t, const char* prefixo)
    {
        return std::any_of(t.begin(), t.end(), [&](const QString& l) { return l.startsWith(QLatin1String(prefixo)); });
    }
};

TEST_F(SATPropriedadeTest, PropriedadeRuralLevaSeuCnpjESeuEndereco)
{
    // Customer 71 has no district; the property's district is the one checked and written.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET id_propriedade_rural = 90 WHERE id_cupom = 5005"));
    // The same coupon is refused in PdvSemAssinaturaEClienteSemBairroRecusam; linking property 90
    // is what lets the constructor pass.
    EXPECT_EQ(Mensagem([&] { Cliente(5005); }), u"<nada>");
    const QStringList t = Texto(5005, {});
    for (const char* linha : {"CNPJ_E02=12345678000190", "xLgr_G02=Estrada do Gado", "nro_G03=12",
                              "xBairro_G05=Zona Rural", "xMun_G06=Curitiba", "UF_G07=PR"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha;
    // The coupon does have a CPF at this point, but the property's CNPJ takes its place, so the
    // buyer is not identified twice.
    EXPECT_FALSE(TemLinha(t, "CPF_E03="));
    // With a CNPJ on the property and no CPF on the coupon, no buyer document at all.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET cpf = NULL WHERE id_cupom = 5005"));
    // The property still has its CNPJ, so this shows that the whole document block depends on the
    // coupon's CPF being filled. Not even the empty CNPJ_E02= line appears, unlike in the
    // anonymous coupon's text.
    const QStringList semCpf = Texto(5005, {});
    EXPECT_FALSE(TemLinha(semCpf, "CNPJ_E02="));
    EXPECT_FALSE(TemLinha(semCpf, "CPF_E03="));
}

TEST_F(SATPropriedadeTest, PropriedadeSemCnpjLevaOCpfDoCupom)
{
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET id_propriedade_rural = 91 WHERE id_cupom = 5002"));
    // Document and address are chosen separately. Property 91 has no CNPJ, so the document falls
    // back to the coupon's CPF, while the address still comes from the property. Its NULL number
    // becomes S/N.
    const QStringList t = Texto(5002, {});
    for (const char* linha : {"CNPJ_E02=", "CPF_E03=12345678901", "xLgr_G02=Sitio Boa Vista", "nro_G03=S/N",
                              "xBairro_G05=Interior", "xMun_G06=Curitiba", "UF_G07=PR"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha;
}

TEST_F(SATPropriedadeTest, PropriedadeSemBairroRecusaMesmoComOClienteCompleto)
{
    // Customer 70 has a district; the property's missing one refuses.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET id_propriedade_rural = 92 WHERE id_cupom = 5002"));
    // The district checked is that of the address that will be written. There is no fallback to
    // the customer's district when the property lacks one.
    EXPECT_EQ(Mensagem([&] { Cliente(5002); }),
              u"O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do "
              u"cliente.");
}

TEST_F(SATPropriedadeTest, DocumentoDoCompradorSemPropriedade)
{
    // The coupon's cpf column can hold either document and its length decides the line: 11 digits
    // go to CPF_E03 and 14 digits to CNPJ_E02. With the customer in city 79, whose state is EX,
    // neither number is written and only an empty CNPJ_E02= remains.
    struct Caso {
        const char* cpf;
        int cidade;
        const char* cnpj;     // the CNPJ_E02 line
        const char* cpfLinha; // the CPF_E03 line, or null when absent
    } casos[] = {
        {"12345678901", 77, "CNPJ_E02=", "CPF_E03=12345678901"},
        {"12345678000199", 77, "CNPJ_E02=12345678000199", nullptr},
        {"12345678901", 79, "CNPJ_E02=", nullptr},
        {"12345678000199", 79, "CNPJ_E02=", nullptr},
    };
    for (const Caso& c : casos) {
        // Each round sets both the document and the customer's city, so nothing carries over from
        // the round before and the cases can be reordered freely.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET cpf = '%1' WHERE id_cupom = 5002;"
                               "UPDATE korva_pdv.entidade SET id_cidade = %2 WHERE id_entidade = 700")
                    .arg(QString::fromLatin1(c.cpf))
                    .arg(c.cidade));
        const QStringList t = Texto(5002, {});
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.cnpj))) << c.cpf << " " << c.cidade;
        // A null cpfLinha asks for the line to be absent altogether; an empty CPF_E03= would fail
        // as well.
        if (c.cpfLinha)
            EXPECT_TRUE(t.contains(QString::fromLatin1(c.cpfLinha))) << c.cpf << " " << c.cidade;
        else
            EXPECT_FALSE(TemLinha(t, "CPF_E03=")) << c.cpf << " " << c.cidade;
    }
}

TEST_F(SATTest, ProducaoLevaOsCnpjsDaEmpresa)
{
    // The value 1 selects production. The three fields then come from the database instead of the
    // fixed 22222222222222, 11111111111111 and 111111111111 seen in the test environment.
    Executa(QStringLiteral("UPDATE korva_pdv.empresa SET identificacao_ambiente_nfce = 1 WHERE codigo_empresa = 1"));
    const QStringList t = Texto(5001);
    EXPECT_TRUE(t.contains(QStringLiteral("CNPJ_B11=12345678000199")));
    EXPECT_TRUE(t.contains(QStringLiteral("CNPJ_C02=99888777000166")));
    EXPECT_TRUE(t.contains(QStringLiteral("IE_C12=123456789110")));
}

// --- send, query, cancel, print ---------------------------------------------

TEST_F(SATTest, EnviaGuardaOTextoConsultaAutorizaEImprime)
{
    RespondeAutorizado(5001);
    TNFCe cfe;
    cfe.id_NFCe = 5001;
    auto cliente = Cliente(5001);
    // One call does the whole round: it generates the text into cfe, posts it, stores it in the
    // coupon, queries the result, records the authorisation and asks the manager to print. The
    // checks below follow these effects one by one.
    const TRetornoManager r = cliente->enviarCFESat(cfe, {QStringLiteral("E"), QStringLiteral("Caixa 1")}, nullptr);
    EXPECT_EQ(r.situacao, u"A");
    EXPECT_EQ(r.codigoRetorno, u"100");
    EXPECT_EQ(r.descricaoRetorno, u"Autorizado o uso da CFe pelo SAT.");
    EXPECT_EQ(r.chaveAcesso, QString::fromLatin1(kChave));
    // The reply's number keeps its leading zeros here, while the coupon's column holds it as 123.
    EXPECT_EQ(r.numero_documento, u"000123");
    // The body is the whole text, encoded, with no field name.
    EXPECT_EQ(Corpo("/ManagerAPIWeb/nfce/envia"), cfe.NFCe.join(QStringLiteral("\r\n")));
    // The stored text is the posted one, joined with the same CR LF, so the column shows what the
    // SAT was given.
    EXPECT_EQ(Coluna(5001, "txt2"), cfe.NFCe.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Coluna(5001, "situacao"), u"A");
    EXPECT_EQ(Coluna(5001, "chave_acesso"), QString::fromLatin1(kChave));
    EXPECT_EQ(Coluna(5001, "numero_documento"), u"123");
    EXPECT_EQ(Coluna(5001, "serie_nfe"), u"900123");
    // The stored moment is the date and time given in the manager's reply, not the time of the
    // send.
    EXPECT_EQ(Coluna(5001, "data_autorizacao"), u"2024-05-10 09:58:07");
    const auto pedidos = manager_.Pedidos();
    const auto impressao = std::find_if(pedidos.begin(), pedidos.end(),
                                        [](const auto& p) { return p.caminho == "/ManagerAPIWeb/nfce/imprime"; });
    // Must be an ASSERT: the iterator is dereferenced next, and after a mere EXPECT the test would
    // go on with the end iterator.
    ASSERT_NE(impressao, pedidos.end());
    EXPECT_EQ(impressao->consulta, std::string("ChaveNota=") + kChave
                                       + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1");
    // The manager's cookie carries the installation's values, each encoded.
    EXPECT_EQ(cliente->Formulario().Cookie(),
              QByteArray("ManagerAPIWeb=cnpj=12345678000199&grupo=lojas&usuario=caixa&senha=s%26nha%3B1;"));
    // The check above looks at the cookie the client builds; this one confirms that it went out
    // with the request. The encoding matters because & separates the values and ; ends the cookie,
    // so a value holding either has to travel as %26 or %3B.
    EXPECT_NE(impressao->cookie.find("usuario=caixa"), std::string::npos);
}

TEST_F(SATTest, RespostasDoEnvioQueFalham)
{
    const QString prefixo = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");
    // Four replies that are not an acceptance. An empty one has its own message; a code other than
    // 06000 is quoted whole; a reply split by ; while the coupon's delimiter is | is reported as a
    // configuration mismatch even though its code is 06000; and an EXCEPTION reply gives only its
    // last field, after a blank.
    struct Caso {
        const char* resposta;
        const char* erro;
    } casos[] = {
        {"", "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"},
        {"P1|K|06001|Codigo de ativacao invalido", "Problema ao Enviar CFe ao SAT: P1|K|06001|Codigo de ativacao invalido"},
        {"P1;K;06000;OK", "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente "
                          "do Delimitador configurado no NeverStop, por favor verifique."},
        {"EXCEPTION|EManager|SAT desconectado", " SAT desconectado"},
    };
    for (const Caso& c : casos) {
        // Clearing txt2 in each round makes the later check prove that this round stored the text,
        // not an earlier one.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET txt2 = NULL WHERE id_cupom = 5001"));
        manager_.Responde("/ManagerAPIWeb/nfce/envia", c.resposta);
        TNFCe cfe;
        EXPECT_EQ(Mensagem([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); }), prefixo + QString::fromUtf8(c.erro))
            << c.resposta;
        // The text is stored before the reply is read.
        EXPECT_TRUE(Coluna(5001, "txt2").startsWith(u"Formato=tx2")) << c.resposta;
        // The client itself leaves the state alone when a send fails. Moving the coupon to P is
        // the window's work, as JanelaSemFitaGuardaOLogEDevolveAFalha shows.
        EXPECT_EQ(Coluna(5001, "situacao"), u"D");
    }
}

TEST_F(SATTest, FalhaAoGravarNoCupomFalhaOEnvioComSeuTexto)
{
    const QString prefixo = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");
    // Each condition picks the write that will fail: the first hits the storing of the text, the
    // second the recording of the authorisation. The error prefix tells the two apart.
    struct Caso {
        const char* condicao;
        const char* erro;
    } casos[] = {
        {"NEW.txt2 IS DISTINCT FROM OLD.txt2", "Erro ao atualizar o TX2!\r"},
        {"NEW.situacao = 'A'", "Falha ao atualizar o cupom! "},
    };
    for (const Caso& c : casos) {
        RespondeAutorizado(5001);
        // The reset comes before the failure is armed, since a reset that changes txt2 would
        // itself meet the first condition.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET txt2 = NULL, situacao = 'D' WHERE id_cupom = 5001"));
        korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"), QString::fromLatin1(c.condicao));
        TNFCe cfe;
        const QString erro = Mensagem([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); });
        EXPECT_TRUE(erro.startsWith(prefixo + QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(falha.Mensagem())) << erro.toStdString();
        // In both rounds the manager's scripted answer is an authorisation, yet the coupon keeps D
        // and has no key, because the write that would have recorded it failed.
        EXPECT_EQ(Coluna(5001, "situacao"), u"D");
        EXPECT_TRUE(Coluna(5001, "chave_acesso").isEmpty());
    }
}

TEST_F(SATTest, SemRespostaDoManagerNadaMudaNoCupom)
{
    manager_.Para();
    TNFCe cfe;
    EXPECT_TRUE(Mensagem([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); })
                    .startsWith(u"Ocorreu um erro ao enviar o CF-e ao SAT."));
    // Read with RespostasDoEnvioQueFalham, this fixes the order of the steps: the request goes
    // out, the text is stored once the manager has answered, and only then is the reply
    // interpreted. With no answer at all the column stays empty.
    EXPECT_TRUE(Coluna(5001, "txt2").isEmpty());
}

// What the SAT manager's transport failures read as: an error status
// without its page, a reply holding a NUL, a manager that cannot be reached.
TEST_F(SATTest, FalhasDoTransporteEmPortuguesSemAPaginaDoServidor)
{
    const QString prefixo = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");
    // The page's body must not reach the operator; the expected message carries only the status,
    // 500.
    korva::test::RespostaRoteirizada pagina;
    pagina.status = 500;
    pagina.tipoConteudo = "text/html";
    pagina.corpo = "<html><body>java.lang.NullPointerException</body></html>";
    manager_.Responde("/ManagerAPIWeb/nfce/envia", pagina);
    TNFCe cfe;
    EXPECT_EQ(Mensagem([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); }),
              prefixo + QStringLiteral("O Manager e-Doc recusou o pedido (HTTP 500)."));
    // The length is given explicitly because a string built from the bare literal would end at the
    // first NUL. What stands before that NUL reads as a successful 06000 reply, so cutting the
    // text there would turn a malformed answer into an acceptance.
    manager_.Responde("/ManagerAPIWeb/nfce/envia", std::string("P1|K|06000|OK\0EXCEPTION|x|y", 28));
    EXPECT_EQ(Mensagem([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); }),
              prefixo + QStringLiteral("A resposta do gerenciador traz um caractere nulo e foi recusada."));
    // The port is taken while the manager is still running, because the expected message names the
    // address that could not be reached.
    const int porta = manager_.Porta();
    manager_.Para();
    EXPECT_EQ(Mensagem([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); }),
              prefixo + QStringLiteral("Não foi possível conectar ao Manager e-Doc em http://127.0.0.1:%1.").arg(porta));
}

TEST_F(SATTest, ConsultaNaoEncontradaVaziaECancelada)
{
    // The words are matched inside a longer text and without regard to case: here NENHUM follows
    // "Erro: ", while the resend test uses "Nenhum registro" at the start.
    manager_.Responde(Consulta(5002), "Erro: NENHUM registro foi encontrado");
    auto cliente = Cliente(5002);
    // Mensagem() would keep only the text. The type is checked too, because "not found" has to be
    // distinguishable from other query failures: a resend continues after it and stops at the
    // others.
    try {
        cliente->ConsultarCFeSAT();
        ADD_FAILURE() << "a consulta deveria falhar";
    } catch (const sat::TRegistroNaoEncontrado& e) {
        EXPECT_EQ(e.Message(), u"O Cupom Consultado não foi encontrado no SAT.");
    }
    manager_.Responde(Consulta(5002), "");
    EXPECT_EQ(Mensagem([&] { cliente->ConsultarCFeSAT(); }),
              u"Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
    // The third field is the code and decides the result: 07000 gives situacao C with return code
    // 101, where 06000 gives A with 100. The date and time are present in this reply too, which
    // makes the later check on data_autorizacao meaningful.
    manager_.Responde(Consulta(5002), std::string(kChave) + "|x|07000|y|2024-05-10|09:58:07|000012|a|b|Cancelado");
    const TRetornoManager r = cliente->ConsultarCFeSAT();
    EXPECT_EQ(r.situacao, u"C");
    EXPECT_EQ(r.codigoRetorno, u"101");
    EXPECT_EQ(Coluna(5002, "situacao"), u"C");
    // Not authorised: the authorisation date stays as it was (none).
    EXPECT_TRUE(Coluna(5002, "data_autorizacao").isEmpty());
}

TEST_F(SATTest, ConsultaAutorizadaGuardaADataJaGravadaEPoupaOCupomJaAutorizado)
{
    struct Caso {
        int id;
        const char* chave;      // the key expected afterwards
        const char* numero;     // numero_documento expected afterwards
    } casos[] = {
        // Already A: left alone, its key and number stay.
        {5002, "CFe-antiga", "7"},
        // In processing: authorised now, but its stored date stays.
        {5004, kChave, "12"},
    };
    for (const Caso& c : casos) {
        // The stored date is a day earlier than the one in the reply, and key, number and serial
        // also differ from it, so an overwrite of any of them would show.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET data_autorizacao = TIMESTAMP '2024-05-09 08:00:00', "
                               "chave_acesso = 'CFe-antiga', numero_documento = 7, serie_nfe = 1 WHERE id_cupom = %1")
                    .arg(c.id));
        manager_.Responde(Consulta(c.id), std::string(kChave) + "|x|06000|y|2024-05-10|09:58:07|000012|a|b|Emitido");
        // The returned record says A in both cases, even for 5002, whose row is left untouched.
        // The result describes the SAT's answer, not whether something was written.
        const TRetornoManager r = Cliente(c.id)->ConsultarCFeSAT();
        EXPECT_EQ(r.situacao, u"A") << c.id;
        EXPECT_EQ(Coluna(c.id, "situacao"), u"A") << c.id;
        EXPECT_EQ(Coluna(c.id, "data_autorizacao"), u"2024-05-09 08:00:00") << c.id;
        EXPECT_EQ(Coluna(c.id, "chave_acesso"), QString::fromLatin1(c.chave)) << c.id;
        EXPECT_EQ(Coluna(c.id, "numero_documento"), QString::fromLatin1(c.numero)) << c.id;
    }
    // The serial follows the same rule as key and number: kept at 1 for the coupon that was
    // already authorised, replaced for the one in processing.
    EXPECT_EQ(Coluna(5002, "serie_nfe"), u"1");
    EXPECT_EQ(Coluna(5004, "serie_nfe"), u"900123");
}

TEST_F(SATTest, ConsultaComStatusDesconhecidoNaoTocaOCupom)
{
    manager_.Responde(Consulta(5004), std::string(kChave) + "|x|06098|y|2024-05-10|09:58:07|000014|a|b|Em uso");
    // The caller's record is passed in and comes back with its situacao unchanged when the code is
    // neither an authorisation nor a cancellation, as with 06098. The P checked below is this one.
    TRetornoManager antes;
    antes.situacao = QStringLiteral("P");
    const TRetornoManager r = Cliente(5004)->ConsultarCFeSAT(antes);
    EXPECT_EQ(r.situacao, u"P");
    // The reply did carry a key, but without a known status it is not stored.
    EXPECT_EQ(Coluna(5004, "chave_acesso"), u"");
}

TEST_F(SATTest, CancelamentoNaoEnviaAJustificativaENaoLevantaNaRecusa)
{
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07007|Prazo de cancelamento esgotado");
    // A refusal raises nothing, so the caller has to look at situacao: empty means the SAT did not
    // cancel, and descricaoRetorno then holds the code and the reason.
    const TRetornoManager r = Cliente(5002)->CancelarCFESAT(QString::fromLatin1(kChave), QStringLiteral("Erro & troca"));
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_EQ(r.descricaoRetorno, u"\r Problema ao Cancelar CFe pelo SAT. \r07007: |Prazo de cancelamento esgotado");
    std::string corpo;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfce/cancela")
            corpo = p.corpo;
    // The equals sign is encoded as %3D along with the rest of the body, so the manager receives
    // one encoded text and not a form field. The justification passed above does not appear in it.
    EXPECT_EQ(corpo, std::string("chavenota%3D") + kChave);
}

TEST_F(SATTest, ImpressaoEmPdfBaixaNaPastaDaChaveEImprime)
{
    const std::string pdf = "%PDF-1.4 cupom";
    manager_.Responde("/arquivos/cupom.pdf", korva::test::RespostaRoteirizada{pdf, "application/pdf"});
    // In this mode the manager answers the print request with the address of a PDF; the client
    // downloads it and hands the file to the shell for printing.
    manager_.Responde("/ManagerAPIWeb/nfce/imprime",
                      "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/arquivos/cupom.pdf");
    // The PDV's print form selects the PDF route. It is changed before Cliente() is called, since
    // the client reads the PDV's parameters when it is made.
    Executa(QStringLiteral("UPDATE korva_pdv.pdv SET forma_impressao = 'L' WHERE sequencial_pdv = 10"));
    Cliente(5002)->ImprimirCFE(QString::fromLatin1(kChave));
    ASSERT_EQ(shell_.impressos.size(), 1);
    const QFileInfo arquivo(shell_.impressos[0]);
    // The digits of the key name both the folder and the file.
    const QString digitos = sat::DigitosChave(QString::fromLatin1(kChave));
    EXPECT_EQ(arquivo.fileName(), digitos + QStringLiteral(".pdf"));
    EXPECT_EQ(arquivo.dir().dirName(), digitos);
    QFile f(arquivo.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), pdf);
    // A reply that is no web address is not fetched.
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", "file:///etc/passwd");
    EXPECT_TRUE(Mensagem([&] { Cliente(5002)->ImprimirCFE(QString::fromLatin1(kChave)); })
                    .startsWith(u"Endereço do PDF do CF-e inválido"));
    // Still the one print from before: the rejected address led to no second file.
    EXPECT_EQ(shell_.impressos.size(), 1);
}

// --- the window's operations ---------------------------------------------------

TEST_F(SATTest, JanelaEnviaEAutorizaComAFita)
{
    Configura();
    RespondeAutorizado(5001);
    // Through the window the coupon goes from D to P and on to the SAT's result, with each step
    // logged on the tape. The result is returned as well, so the caller need not read the tape.
    const TRetornoManager r = janela_->EnviarCFeSAT(5001, &fita_, {}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(r.situacao, u"A");
    EXPECT_EQ(SituacaoCupom(5001), u"A");
    const QStringList linhas = fita::Linhas(&fita_);
    EXPECT_TRUE(linhas.contains(QStringLiteral("   Início do Envio da CFe ao SAT")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("      Enviando arquivo...")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("   Término do Envio da CFe ao SAT")));
    // Only the outcome is emphasised: bold green for an authorisation, while the lines that frame
    // the operation stay in normal weight.
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Autorizado o uso da CFe")), std::make_pair(kVerde, true));
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Término do Envio")).second, false);
    // The window's parameters print on the manager: the text names the printer.
    EXPECT_TRUE(Coluna(5001, "txt2").contains(u"Impressora=Caixa 1"));
}

TEST_F(SATTest, JanelaSemFitaGuardaOLogEDevolveAFalha)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/envia", "P1|K|06001|Erro");
    // A null tape is allowed. The client's exception does not reach the caller of the window; its
    // message comes back in descricaoRetorno instead.
    const TRetornoManager r = janela_->EnviarCFeSAT(5001, nullptr, {}, TTipoEnvioNFCe::TeCFE);
    EXPECT_TRUE(r.descricaoRetorno.endsWith(u"Problema ao Enviar CFe ao SAT: P1|K|06001|Erro"));
    // A failed send leaves P; without a tape the last line is the coupon's send log.
    EXPECT_EQ(SituacaoCupom(5001), u"P");
    // Each log line replaces the one before it in this column, so what remains at the end is the
    // closing rule of 40 dashes.
    EXPECT_EQ(Coluna(5001, "log_operacao_envio"), QString(40, QLatin1Char('-')));
}

TEST_F(SATTest, JanelaFalhaDoEnvioVaiEmVermelho)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/envia", "");
    janela_->EnviarCFeSAT(5001, &fita_, {}, TTipoEnvioNFCe::TeCFE);
    // The same failure that the client raises as an exception shows up here as a bold red line on
    // the tape.
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("O retorno não foi preenchido pelo SAT")), std::make_pair(kVermelho, true));
}

TEST_F(SATTest, JanelaParametroAusenteChegaAoChamadorSemLog)
{
    Configura();
    // A missing parameter is different from a failed send: it is raised to the caller before
    // anything is logged and before the coupon leaves D, so the coupon can be sent again once the
    // set-up is corrected.
    EXPECT_EQ(Mensagem([&] { janela_->EnviarCFeSAT(5006, &fita_, {}, TTipoEnvioNFCe::TeCFE); }),
              u"A assinatura do SAT não está parametrizada.");
    EXPECT_TRUE(fita_.toPlainText().isEmpty());
    EXPECT_EQ(SituacaoCupom(5006), u"D");
}

TEST_F(SATTest, JanelaCanceladoNaContingenciaVerdeNaNormalVermelho)
{
    Configura();
    // The manager accepts the send, but the query reports 07000, so the send ends with a cancelled
    // coupon. The colour of that message depends on the form of emission: green with code 9, red
    // with the default.
    RespondeAutorizado(5001, "07000");
    janela_->EnviarCFeSAT(5001, &fita_, {9, QStringLiteral("Offline"), QStringLiteral("Sem internet")},
                          TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Cancelamento Homologado pelo SAT.")), std::make_pair(kVerde, true));
    // FormatoDaLinha takes the first match, so without this the green line of the first send would
    // be found again.
    fita_.clear();
    // The first send left the coupon cancelled. It has to be back in D, because the window refuses
    // to send a coupon in another state.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 5001"));
    janela_->EnviarCFeSAT(5001, &fita_, {}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Cancelamento Homologado pelo SAT.")), std::make_pair(kVermelho, true));
}

TEST_F(SATTest, ReenvioDeCupomQueOSatTemAutorizadoNaoEnvia)
{
    Configura();
    RespondeAutorizado(5004);
    // Coupon 5004 is in processing, so the resend asks the SAT first. As it is already authorised
    // there, only the coupon is brought up to date; a second post would risk issuing the sale
    // twice.
    EXPECT_TRUE(janela_->ReenviarCFe(5004, &fita_, {}, QStringLiteral("caixa"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
    EXPECT_EQ(SituacaoCupom(5004), u"A");
    // The window's own dataset must show the new state too, not just the table.
    EXPECT_EQ(janela_->Q_NFCe.FieldByName("SITUACAO")->AsString(), u"A");
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("   Atualização realizada!")));
}

TEST_F(SATTest, ReenvioDeCupomQueOSatTemCanceladoNaoEnvia)
{
    Configura();
    RespondeAutorizado(5004, "07000");
    EXPECT_TRUE(janela_->ReenviarCFe(5004, &fita_, {}, QStringLiteral("caixa"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
    EXPECT_EQ(SituacaoCupom(5004), u"C");
    // A cancellation found by the query also counts as a completed resend: the call returns true
    // and the coupon becomes C.
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("   Cancelamento Homologado pelo SAT.")));
}

TEST_F(SATTest, ReenvioDeCupomEmProcessamentoQueOSatNaoTemVoltaADigitacaoEEnvia)
{
    Configura();
    RespondeAutorizado(5004);
    // Two queries are expected. The first finds nothing and allows the send; the second, made
    // after the send, finds the authorised coupon. This call comes after RespondeAutorizado so
    // that it replaces the query reply set there.
    manager_.RespondeEmSequencia(Consulta(5004), {"Nenhum registro foi encontrado",
                                                  std::string(kChave) + "|x|06000|y|2024-05-10|09:58:07|14|a|b|OK"});
    EXPECT_TRUE(janela_->ReenviarCFe(5004, &fita_, {}, QStringLiteral("caixa"), TTipoEnvioNFCe::TeCFE));
    // Exactly one: the coupon is sent, and not sent twice.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 1);
    EXPECT_EQ(SituacaoCupom(5004), u"A");
}

TEST_F(SATTest, ReenvioPassaOutrosErrosDaConsulta)
{
    Configura();
    manager_.Responde(Consulta(5004), "");
    // An empty reply does not say whether the SAT has the coupon. The error goes to the caller and
    // nothing is posted, unlike the explicit "not found" answer.
    EXPECT_EQ(Mensagem([&] { janela_->ReenviarCFe(5004, &fita_, {}, QString(), TTipoEnvioNFCe::TeCFE); }),
              u"Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
}

TEST_F(SATTest, CancelaCupomAutorizado)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07000|Cupom cancelado");
    ScriptedDialogs dialogos;
    // On success there is no dialog; the confirmation is the green line on the tape. The reason is
    // kept in the coupon's row, although the client does not send it to the SAT.
    janela_->CancelarCFe(5002, QString::fromLatin1(kChave), QStringLiteral("Troca de produto"), &fita_,
                         QStringLiteral("texto livre"), TTipoEnvioNFCe::TeCFE);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(SituacaoCupom(5002), u"C");
    EXPECT_EQ(Coluna(5002, "cancelamento_motivo"), u"Troca de produto");
    EXPECT_EQ(Coluna(5002, "cancelamento_data"), u"2024-05-10 10:00:00");
    // The user is the coupon connection's, not the caller's text.
    EXPECT_EQ(Coluna(5002, "cancelamento_user"), Valor(QStringLiteral("SELECT korva.usuario()")));
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Evento Registrado e Vinculado a CFe!")), std::make_pair(kVerde, true));
}

TEST_F(SATTest, CancelamentoRecusadoPeloSatDesfazTudo)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07007|Prazo esgotado");
    ScriptedDialogs dialogos;
    // A refusal by the SAT is an expected answer: no dialog and no exception, only a red line on
    // the tape. The date and reason checked below are empty because the transaction holding the
    // cancellation's mark is rolled back.
    janela_->CancelarCFe(5002, QString::fromLatin1(kChave), QStringLiteral("Troca"), &fita_, QString(),
                         TTipoEnvioNFCe::TeCFE);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(SituacaoCupom(5002), u"A");
    EXPECT_TRUE(Coluna(5002, "cancelamento_data").isEmpty());
    EXPECT_TRUE(Coluna(5002, "cancelamento_motivo").isEmpty());
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Problema ao Cancelar CFe pelo SAT.")), std::make_pair(kVermelho, true));
    EXPECT_EQ(fita::Linhas(&fita_).last(), QStringLiteral("   ") + QString(40, QLatin1Char('-')));
}

TEST_F(SATTest, CancelamentoDeCupomNaoAutorizadoSoAvisa)
{
    Configura();
    ScriptedDialogs dialogos;
    // The state is checked before the key is used, so the empty key does no harm here. The call
    // shows one warning and returns normally, without raising EAbort.
    janela_->CancelarCFe(5001, QString(), QStringLiteral("Troca"), &fita_, QString(), TTipoEnvioNFCe::TeCFE);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(dialogos->Texts()[0], u"Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
    EXPECT_EQ(SituacaoCupom(5001), u"D");
}

// Two sessions on one CF-e: the other one holds the coupon's row (its send's
// D -> P, or its cancellation's mark, not yet committed) while this one
// sends or cancels; this one waits under the lock, finds the coupon taken
// and sends nothing to the SAT.
TEST_F(SATTest, DuasSessoesEnviamOMesmoCFe)
{
    Configura();
    RespondeAutorizado(5001);
    // A separate libpq connection plays the other cashier. Its update is left uncommitted, so it
    // holds the row's lock until the thread below commits.
    PGconn* outra = korva::test::Connect();
    PQclear(PQexec(outra, "BEGIN; UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 5001"));
    // The commit has to come from another thread, because the window's call blocks this one on the
    // row lock. The 400 ms give that call time to reach the lock before it is released.
    std::thread confirma([outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outra, "COMMIT"));
    });
    const TRetornoManager r = janela_->EnviarCFeSAT(5001, &fita_, {}, TTipoEnvioNFCe::TeCFE);
    // The thread must be finished before PQfinish, as it still uses the connection, and a libpq
    // connection must not be used from two threads at once.
    confirma.join();
    PQfinish(outra);
    const QString recusa = QStringLiteral("Atenção! O CFe 11 não está mais em digitação: outro usuário já o enviou.");
    EXPECT_EQ(r.descricaoRetorno, recusa);
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/envia"), 0);
    // This P belongs to the other session. The refused send must neither undo it nor record a
    // result of its own.
    EXPECT_EQ(SituacaoCupom(5001), u"P");
    EXPECT_EQ(FormatoDaLinha(recusa), std::make_pair(kVermelho, true));
    EXPECT_EQ(fita::Linhas(&fita_).last(), QStringLiteral("   ") + QString(40, QLatin1Char('-')));
}

TEST_F(SATTest, DuasSessoesCancelamOMesmoCFe)
{
    Configura(TOrigemEnvio_Log::oeGerenciadoreDOC);
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07000|Cupom cancelado");
    for (int rodada = 1; rodada <= 5; ++rodada) {
        SCOPED_TRACE(rodada);
        // The previous round ended with the coupon cancelled by the other session, so it is put
        // back to A and its reason cleared before the race is run again.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'A', cancelamento_motivo = NULL "
                               "WHERE id_cupom = 5002"));
        PGconn* outra = korva::test::Connect();
        PQclear(PQexec(outra, "BEGIN; UPDATE korva_pdv.cupom SET situacao = 'C', cancelamento_motivo = 'Outro caixa' "
                              "WHERE id_cupom = 5002"));
        std::thread confirma([outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            PQclear(PQexec(outra, "COMMIT"));
        });
        // Created anew in each round, so the text compared below is that of this round alone.
        ScriptedDialogs dialogos;
        EXPECT_NO_THROW(janela_->CancelarCFe(5002, QString::fromLatin1(kChave), QStringLiteral("Troca"), &fita_,
                                             QString(), TTipoEnvioNFCe::TeCFE));
        confirma.join();
        PQfinish(outra);
        // After the wait the state is read again under the lock and is now C, so the user gets the
        // ordinary warning for a coupon that is not authorised.
        EXPECT_EQ(dialogos->Texts(),
                  QStringList(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!")));
        // The reason recorded by the session that cancelled first is not overwritten with "Troca".
        EXPECT_EQ(Coluna(5002, "cancelamento_motivo"), u"Outro caixa");
    }
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
}

TEST_F(SATTest, CancelamentoDepoisDoFechamentoDeCaixaRecusaEAborta)
{
    Configura();
    ScriptedDialogs dialogos;
    // The message is shown in a dialog first and EAbort is raised afterwards, so the caller's flow
    // stops. A coupon that is merely not authorised gets the warning without the exception.
    EXPECT_THROW(janela_->CancelarCFe(5003, QString::fromLatin1(kChave), QStringLiteral("Troca"), &fita_, QString(),
                                      TTipoEnvioNFCe::TeCFE),
                 platform::EAbort);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(dialogos->Texts()[0],
              u"Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
    EXPECT_EQ(SituacaoCupom(5003), u"A");
    EXPECT_TRUE(Coluna(5003, "cancelamento_data").isEmpty());
    // The cash closing is checked before the manager is called, so the SAT still holds the coupon
    // as valid, in agreement with the A in the table.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
    EXPECT_EQ(FormatoDaLinha(QStringLiteral("Fechamento de caixa já realizado.")), std::make_pair(kVermelho, true));
}

TEST_F(SATTest, FalhaAoGravarOCanceladoDesfazEMostraOErro)
{
    Configura();
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07000|Cupom cancelado");
    // The failure hits the write that marks the coupon as cancelled, while the manager is scripted
    // to accept. Only the order of the two steps decides what the SAT gets to see.
    korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"),
                                     QStringLiteral("NEW.situacao = 'C'"));
    ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->CancelarCFe(5002, QString::fromLatin1(kChave), QStringLiteral("Troca"), &fita_, QString(),
                                      TTipoEnvioNFCe::TeCFE),
                 platform::EAbort);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(u"Ocorreu um erro durante o cancelamento do Cupom! "));
    EXPECT_TRUE(dialogos->Texts()[0].contains(falha.Mensagem()));
    EXPECT_EQ(SituacaoCupom(5002), u"A");
    EXPECT_TRUE(Coluna(5002, "cancelamento_motivo").isEmpty());
    // The mark is written before the SAT is asked. When that write fails no request goes out, so
    // the SAT cannot hold a cancellation that the coupon does not show; when the SAT refuses, the
    // mark is rolled back.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
}

TEST_F(SATTest, PontoDeVendaEnviaPelaSessaoRegistrada)
{
    RespondeAutorizado(5001);
    // The session's window reads the installation's credentials: none here.
    std::unique_ptr<SessaoCFeSAT> sessao = CriaSessaoCFeSAT(conexaoCupom_.get());
    // The parameters have to be set on the session before the send; the other window tests do this
    // through Configura(). The session gets only a raw pointer to the connection, which the
    // fixture continues to own and which must outlive it.
    sessao->setarParametrosEDocNFCe(1, true, 10, OrigemCupom::PDV);
    const RetornoCFeSAT r = sessao->EnviarCFeSAT(5001, &fita_, FormaEmissaoCupom{});
    EXPECT_EQ(r.situacao, u"A");
    EXPECT_EQ(r.chaveAcesso, QString::fromLatin1(kChave));
    EXPECT_EQ(SituacaoCupom(5001), u"A");
    // Printed on the PDV's printer, since the set-up read its print form.
    EXPECT_TRUE(Coluna(5001, "txt2").contains(u"Impressora=Caixa 1"));
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07000|Cupom cancelado");
    // This works only because the send above left 5001 authorised; a coupon still in D would get
    // the warning and stay as it is.
    sessao->CancelarCFe(5001, QString::fromLatin1(kChave), QStringLiteral("Troca"), &fita_, QString());
    EXPECT_EQ(SituacaoCupom(5001), u"C");
}

}  // namespace
