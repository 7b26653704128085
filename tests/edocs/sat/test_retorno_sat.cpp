// The SAT manager's replies and the CF-e text lines read and written without
// a database or the network.
#include "src/edocs/sat/RetornoSAT.h"

#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "src/edocs/nfce/RegrasTX2NFCe.h"

#include <gtest/gtest.h>

using namespace korva::edoc;
using namespace korva::edoc::sat;

namespace {

const QString kDelimitadorDiferente = QStringLiteral(
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no NeverStop, por favor verifique.");

QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

TEST(RetornoSAT, EnvioDaProtocoloChaveStatusEDescricaoComODelimitador)
{
    const RetornoEnvio r = LeRetornoEnvio(QStringLiteral("P1|K|06000|OK"), QStringLiteral("|"));
    EXPECT_EQ(r.protocolo, u"P1");
    EXPECT_EQ(r.chave, u"K");
    EXPECT_EQ(r.stat, u"06000");
    EXPECT_EQ(r.descricao, u"|OK");
}

TEST(RetornoSAT, DelimitadorDeVariosCaracteres)
{
    const RetornoEnvio r = LeRetornoEnvio(QStringLiteral("P1;;K;;06000;;OK;;mais"), QStringLiteral(";;"));
    EXPECT_EQ(r.stat, u"06000");
    EXPECT_EQ(r.descricao, u";;OK;;mais");
}

TEST(RetornoSAT, CancelamentoDaProtocoloStatusEDescricao)
{
    const RetornoCancelamento r = LeRetornoCancelamento(QStringLiteral("PC|07000|Cancelado|x"), QStringLiteral("|"));
    EXPECT_EQ(r.protocolo, u"PC");
    EXPECT_EQ(r.stat, u"07000");
    EXPECT_EQ(r.descricao, u"|Cancelado|x");
}

TEST(RetornoSAT, ConsultaLeOsCamposEADataBrasileira)
{
    const RetornoConsulta r = LeRetornoConsulta(
        QStringLiteral("CFe3524|x|06000|y|2024-03-07|10:11:12|123|a|b|Emitido com sucesso|resto"), QStringLiteral("|"));
    EXPECT_EQ(r.chave, u"CFe3524");
    EXPECT_EQ(r.stat, u"06000");
    EXPECT_EQ(r.dataEmissao, u"07/03/2024");
    EXPECT_EQ(r.horaEmissao, u"10:11:12");
    EXPECT_EQ(r.numeroCupom, u"123");
    EXPECT_EQ(r.descricao, u"Emitido com sucesso");
}

TEST(RetornoSAT, ConsultaCurtaDeixaOsCamposSeguintesVazios)
{
    const RetornoConsulta r = LeRetornoConsulta(QStringLiteral("K|x|07000"), QStringLiteral("|"));
    EXPECT_EQ(r.stat, u"07000");
    EXPECT_TRUE(r.numeroCupom.isEmpty());
    EXPECT_TRUE(r.descricao.isEmpty());
}

TEST(RetornoSAT, SemODelimitadorCadaLeitorRecusa)
{
    const QString semDelimitador = QStringLiteral("P1;K;06000;OK");
    EXPECT_EQ(Mensagem([&] { LeRetornoEnvio(semDelimitador, QStringLiteral("|")); }), kDelimitadorDiferente);
    EXPECT_EQ(Mensagem([&] { LeRetornoCancelamento(semDelimitador, QStringLiteral("|")); }), kDelimitadorDiferente);
    EXPECT_EQ(Mensagem([&] { LeRetornoConsulta(semDelimitador, QStringLiteral("|")); }), kDelimitadorDiferente);
    EXPECT_EQ(Mensagem([&] { LeRetornoEnvio(QString(), QStringLiteral("|")); }), kDelimitadorDiferente);
}

TEST(RetornoSAT, ExcecaoLevantaORestoDepoisDoSegundoDelimitador)
{
    EXPECT_EQ(Mensagem([] { VerificaExcecao(QStringLiteral("Exception|EClasse|Falha no SAT|x"), QStringLiteral("|")); }),
              u" Falha no SAT|x");
    EXPECT_EQ(Mensagem([] { VerificaExcecao(QStringLiteral("P1|K|06000|OK"), QStringLiteral("|")); }), u"<nada>");
}

TEST(RetornoSAT, RegistroNaoEncontradoEmQualquerCaixa)
{
    EXPECT_TRUE(RegistroNaoEncontrado(QStringLiteral("erro: NENHUM REGISTRO FOI ENCONTRADO")));
    EXPECT_TRUE(RegistroNaoEncontrado(QStringLiteral("Nenhum registro foi encontrado")));
    EXPECT_FALSE(RegistroNaoEncontrado(QStringLiteral("K|x|06000")));
}

TEST(RetornoSAT, StatusDaConsultaNoResultado)
{
    struct Caso {
        const char* stat;
        const char* situacao;
        const char* codigo;
        const char* texto;
    } casos[] = {
        {"06000", "A", "100", "Autorizado o uso da CFe pelo SAT."},
        {"07000", "C", "101", "Cancelamento Homologado pelo SAT."},
        {"06001", "antes", "999", "texto do chamador"},
    };
    for (const Caso& c : casos) {
        TRetornoManager r;
        r.situacao = QStringLiteral("antes");
        r.codigoRetorno = QStringLiteral("999");
        r.descricaoRetorno = QStringLiteral("texto do chamador");
        AplicaStatusConsulta(r, QString::fromLatin1(c.stat));
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao)) << c.stat;
        EXPECT_EQ(r.codigoRetorno, QString::fromUtf8(c.codigo)) << c.stat;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.texto)) << c.stat;
    }
}

TEST(RetornoSAT, CancelamentoRecusadoNaoTemSituacaoENaoLevanta)
{
    TRetornoManager r;
    r.situacao = QStringLiteral("A");
    AplicaStatusCancelamento(r, QStringLiteral("07007"), QStringLiteral("|Cupom fora do prazo"));
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_EQ(r.descricaoRetorno, u"\r Problema ao Cancelar CFe pelo SAT. \r07007: |Cupom fora do prazo");
    AplicaStatusCancelamento(r, QStringLiteral("07000"), QStringLiteral("|Cancelado"));
    EXPECT_EQ(r.situacao, u"C");
    EXPECT_EQ(r.descricaoRetorno, u"|Cancelado");
}

TEST(RetornoSAT, CorDaLinhaDoEnvio)
{
    struct Caso {
        const char* situacao;
        short forma;
        bool verde;
    } casos[] = {
        {"A", 1, true}, {"A", 9, true}, {"R", 9, true}, {"C", 5, true}, {"R", 1, false},
        {"C", 1, false}, {"", 9, false}, {"P", 9, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EnvioEmVerde(QString::fromLatin1(c.situacao), c.forma), c.verde) << c.situacao << " " << c.forma;
}

TEST(RetornoSAT, TagsParamEmFimPulamNulosEEscrevemBrancoVazio)
{
    platform::db::MemTable t;
    t.AddField(QStringLiteral("xNome_E04"), platform::db::FieldType::String, 60);
    t.AddField(QStringLiteral("Nulo_X01"), platform::db::FieldType::String, 10);
    t.AddField(QStringLiteral("IM_C13"), platform::db::FieldType::String, 10);
    t.AddField(QStringLiteral("Texto_Z01"), platform::db::FieldType::String, 60);
    t.AddField(QStringLiteral("fim"), platform::db::FieldType::String, 20);
    t.AddField(QStringLiteral("Depois_Z02"), platform::db::FieldType::String, 20);
    t.Open();
    t.Append();
    t.FieldByName("xNome_E04")->SetAsString(QStringLiteral("José Müller Nº 5"));
    t.FieldByName("IM_C13")->SetAsString(QStringLiteral(" "));
    t.FieldByName("Texto_Z01")->SetAsString(QStringLiteral("  linha um\r\n linha dois  "));
    t.FieldByName("fim")->SetAsString(QStringLiteral("#FIM TAGS#"));
    t.FieldByName("Depois_Z02")->SetAsString(QStringLiteral("nunca"));
    t.Post();
    QStringList linhas;
    GerarTags(linhas, t);
    EXPECT_EQ(linhas, QStringList({QStringLiteral("xNome_E04=Jose Muller N. 5"), QStringLiteral("IM_C13="),
                                   QStringLiteral("Texto_Z01=linha um linha dois")}));
}

TEST(RetornoSAT, ReplaceCaracteresTiraOsAcentos)
{
    const std::pair<const char*, const char*> casos[] = {
        {"São João", "Sao Joao"}, {"Nº", "N."}, {"Ünico", "Unico"}, {"Müller", "Muller"},
        {"ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÇ ª", "AEIOUAEIOUAEIOUAOEC ."}, {"ñ & 1", "ñ & 1"},
    };
    for (const auto& [de, para] : casos)
        EXPECT_EQ(ReplaceCaracteres(QString::fromUtf8(de)), QString::fromUtf8(para)) << de;
}

TEST(RetornoSAT, ImpressaoPeloManagerOuPeloPdf)
{
    EXPECT_EQ(CaminhoImpressao(QStringLiteral("E"), QStringLiteral("CFe35"), QStringLiteral("Caixa 1")),
              u"/ManagerAPIWeb/nfce/imprime?ChaveNota=CFe35&Url=0&ModoImpressao=impressora&Impressora=Caixa+1"
              u"&quantidade=1");
    EXPECT_EQ(CaminhoImpressao(QStringLiteral("E"), QStringLiteral("CFe35"), QString()),
              u"/ManagerAPIWeb/nfce/imprime?ChaveNota=CFe35&Url=0&ModoImpressao=impressora&quantidade=1");
    EXPECT_EQ(CaminhoImpressao(QStringLiteral("L"), QStringLiteral("CFe35"), QStringLiteral("Caixa 1")),
              u"/ManagerAPIWeb/nfce/imprime?ChaveNota=CFe35&Url=1&ModoImpressao=PDF");
}

TEST(RetornoSAT, IdDoCupomEDigitosDaChave)
{
    EXPECT_EQ(TextoIdCupom(1001), u"1001");
    EXPECT_EQ(TextoIdCupom(12.5), u"12.5");
    EXPECT_EQ(DigitosChave(QStringLiteral("CFe35/../24")), u"3524");
}

TEST(RetornoSAT, ParametrosConferidosNaOrdem)
{
    ParametrosCupomSAT p{QStringLiteral("8080"), QStringLiteral("10.0.0.5"), QStringLiteral("|"),
                         QStringLiteral("12345678000199"), QStringLiteral("0.07"), QStringLiteral("59"),
                         QStringLiteral("assinatura"), true, QStringLiteral("SP"), QStringLiteral("Campinas"),
                         QStringLiteral("Centro"), QStringLiteral("Rua A")};
    EXPECT_EQ(Mensagem([&] { ValidaParametros(p); }), u"<nada>");
    struct Caso {
        QString ParametrosCupomSAT::*campo;
        const char* mensagem;
    } casos[] = {
        {&ParametrosCupomSAT::endereco, "O endereço do cliente não foi informado. Por favor verifique se o endereço "
                                        "está informado no cadastro do cliente."},
        {&ParametrosCupomSAT::bairro, "O bairro do cliente não foi informado. Por favor verifique se o bairro está "
                                      "informado no cadastro do cliente."},
        {&ParametrosCupomSAT::municipio, "O município do cliente não foi informado. Por favor verifique se o "
                                         "município está informado no cadastro do cliente."},
        {&ParametrosCupomSAT::uf, "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está "
                                  "cadastrado."},
        {&ParametrosCupomSAT::assinatura, "A assinatura do SAT não está parametrizada."},
        {&ParametrosCupomSAT::modeloDocumento, "O modelo de documento utilizado para o SAT não está parametrizado."},
        {&ParametrosCupomSAT::versao, "A versão do SAT utilizado não está parametrizada."},
        {&ParametrosCupomSAT::cnpjSoftwareHouse, "O CNPJ da Software House não está parametrizado."},
        {&ParametrosCupomSAT::delimitador, "O delimitador de campo utilizado na leitura do arquivo de retorno não "
                                           "está configurado na korva_pdv.parametros campo sat_delimitador."},
        {&ParametrosCupomSAT::ip, "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de "
                                  "PDV, aba SAT."},
    };
    // Each one emptied on top of the ones before: the first in order wins.
    for (const Caso& c : casos) {
        p.*c.campo = QStringLiteral("  ");
        EXPECT_EQ(Mensagem([&] { ValidaParametros(p); }), QString::fromUtf8(c.mensagem));
    }
}

TEST(RetornoSAT, ConsumidorNaoIdentificadoPulaOEndereco)
{
    ParametrosCupomSAT p{QStringLiteral("8080"), QStringLiteral("10.0.0.5"), QStringLiteral("|"),
                         QStringLiteral("12345678000199"), QStringLiteral("0.07"), QStringLiteral("59"),
                         QStringLiteral("assinatura"), false, {}, {}, {}, {}};
    EXPECT_EQ(Mensagem([&] { ValidaParametros(p); }), u"<nada>");
}

}  // namespace
