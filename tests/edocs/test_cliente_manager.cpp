// The manager client against a fake manager on 127.0.0.1: settings,
// the cookie, the encoding, both request forms, errors and time-outs.
#include "platform/core/Exceptions.h"
#include "src/edocs/ClienteManager.h"
#include "tests/support/GerenciadorFalso.h"

#include <gtest/gtest.h>


using namespace korva::edoc;
using korva::test::GerenciadorFalso;
using korva::test::RespostaRoteirizada;

namespace {

// The values are given by position, so their order has to follow the fields of
// ConfiguracaoManager: host, port, group, user, password, delimiter and last the company's CNPJ.
// The port is passed as text. Only the port and the password vary between tests.
ConfiguracaoManager Config(int porta, const QString& senha = QStringLiteral("segredo"))
{
    return {QStringLiteral("127.0.0.1"), QString::number(porta), QStringLiteral("grupo1"),
            QStringLiteral("admin"),     senha,                  QStringLiteral("|"),
            QStringLiteral("99888777000166")};
}

// Runs f and turns its outcome into text. The marker "<nada>" means that nothing was thrown, which
// keeps it apart from an exception with an empty message. Only platform::Exception is caught;
// another type escapes and fails the test.
QString Erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

}  // namespace

TEST(CodificaUrl, LetrasDigitosESeguros)
{
    // A space becomes "+", and a letter outside ASCII is encoded per UTF-8 byte with upper-case
    // hex, so "é" gives %C3%A9. The second row lists punctuation that must pass untouched, and
    // empty input stays empty.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("a b&é"), QStringLiteral("a+b%26%C3%A9")},
        {QStringLiteral("!$'()*-.@_"), QStringLiteral("!$'()*-.@_")},
        {QStringLiteral("\r\n"), QStringLiteral("%0D%0A")},
        {QStringLiteral("Az09"), QStringLiteral("Az09")},
        {QStringLiteral("=&%/:;,?#"), QStringLiteral("%3D%26%25%2F%3A%3B%2C%3F%23")},
        {QString(), QString()},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(CodificaUrl(entrada), saida) << entrada.toStdString();
}

TEST(ValidaException, ClasseEMensagemDepoisDoDelimitador)
{
    // The message is the class, a space and the text. "EXCEPTION|Classe|Falha" gives "Classe
    // Falha"; with fewer parts the class is empty, which is why the other expected values begin
    // with a space. Without a delimiter the whole reply becomes the text.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("exception"), QStringLiteral(" exception")},
        {QStringLiteral("EXCEPTION|Classe|Falha"), QStringLiteral("Classe Falha")},
        {QStringLiteral("Erro EXCEPTION"), QStringLiteral(" Erro EXCEPTION")},
        {QStringLiteral("EXCEPTION|SoClasse"), QStringLiteral(" SoClasse")},
    };
    for (const auto& caso : casos) {
        const QString& resposta = caso.first;
        EXPECT_EQ(Erro([&] { validaException(resposta, QStringLiteral("|")); }), caso.second) << resposta.toStdString();
    }
    // An ordinary reply that holds the delimiter but not the word passes without throwing.
    EXPECT_EQ(Erro([] { validaException(QStringLiteral("100|Autorizado"), QStringLiteral("|")); }),
              QStringLiteral("<nada>"));
    // The word is found in any mix of case and anywhere in the reply, but it must be unbroken: a
    // space inside it is no match.
    EXPECT_TRUE(validaExceptionSemRetornarExcecao(QStringLiteral("xx ExCePtIoN")));
    EXPECT_FALSE(validaExceptionSemRetornarExcecao(QStringLiteral("EXCEPTIO N")));
}

TEST(ClienteManager, CadaAjusteAusenteRecusadoNaOrdemEMantemOAnterior)
{
    GerenciadorFalso falso;
    ClienteManager cliente;
    // A complete configuration goes in first, so there is a real cookie and address for the
    // refused ones below to leave alone.
    cliente.Configura(Config(falso.Porta()), QVariant());
    const QByteArray cookieAntes = cliente.Cookie();
    const QString urlAntes = cliente.ServerURL();

    // A pointer to member lets one loop blank a different setting each time. The table follows the
    // order in which Configura checks them.
    struct Caso {
        QVariant ConfiguracaoManager::*campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&ConfiguracaoManager::host, "Atenção! Host não configurado!"},
        {&ConfiguracaoManager::porta, "Atenção! Porta não configurada!"},
        {&ConfiguracaoManager::grupo, "Atenção! Grupo não configurado!"},
        {&ConfiguracaoManager::usuario, "Atenção! Usuario não configurado!"},
        {&ConfiguracaoManager::senha, "Atenção! Senha não configurada!"},
        {&ConfiguracaoManager::delimitador, "Atenção! Delimitador não configurado!"},
    };
    for (const Caso& c : casos) {
        // Port 1 and host "outro" differ from the accepted settings, so a configuration applied in
        // part before the refusal would show in ServerURL. The field is blanked last, since for
        // the first case it is the host itself.
        ConfiguracaoManager config = Config(1);
        config.host = QStringLiteral("outro");
        config.*(c.campo) = QVariant();
        EXPECT_EQ(Erro([&] { cliente.Configura(config, QVariant()); }), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(cliente.Cookie(), cookieAntes);
        EXPECT_EQ(cliente.ServerURL(), urlAntes);
    }
    // All missing: only the first is named.
    EXPECT_EQ(Erro([&] { cliente.Configura(ConfiguracaoManager{}, QVariant()); }),
              QStringLiteral("Atenção! Host não configurado!"));
}

TEST(ClienteManager, CookieComCnpjDoArgumentoEValoresCodificados)
{
    GerenciadorFalso falso;
    falso.Responde("/ManagerAPIWeb/nfe/status", "ok");
    ClienteManager cliente;
    // The password holds "&" and ";", which also separate the parts of the cookie; unencoded they
    // would break it up. "p&ss;w d" travels as "p%26ss%3Bw+d". The CNPJ argument wins over the one
    // in the settings.
    cliente.Configura(Config(falso.Porta(), QStringLiteral("p&ss;w d")), QStringLiteral("11222333000181"));
    EXPECT_EQ(cliente.Get(QStringLiteral("/ManagerAPIWeb/nfe/status")), QStringLiteral("ok"));
    const auto pedidos = falso.Pedidos();
    // Fatal on purpose: the lines below index the first request, which must exist.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(cliente.Cookie(),
              QByteArray("ManagerAPIWeb=cnpj=11222333000181&grupo=grupo1&usuario=admin&senha=p%26ss%3Bw+d;"));
    // The server reads the one header whole (it hands the value back decoded).
    EXPECT_EQ(pedidos[0].cookie, "ManagerAPIWeb=cnpj=11222333000181&grupo=grupo1&usuario=admin&senha=p&ss;w+d;");
    EXPECT_EQ(pedidos[0].metodo, "GET");

    // Plain values travel unchanged; Null takes the company's CNPJ.
    cliente.Configura(Config(falso.Porta()), QVariant());
    // Configuring the same client again replaces the whole cookie: both the earlier CNPJ and the
    // earlier password are gone.
    EXPECT_EQ(cliente.Cookie(), QByteArray("ManagerAPIWeb=cnpj=99888777000166&grupo=grupo1&usuario=admin&senha=segredo;"));
}

TEST(ClienteManager, PostDeFormularioComOCorpoComoOChamadorCodificou)
{
    GerenciadorFalso falso;
    falso.Responde("/ManagerAPIWeb/nfe/resolve", "100|Autorizado");
    ClienteManager cliente;
    cliente.Configura(Config(falso.Porta()), QVariant());
    // Post joins the pairs with "&" and sends them as they are. The caller encodes each value,
    // here "12 3" as "12+3"; if Post encoded too, the "=" of each pair would arrive as %3D.
    const QString resposta = cliente.Post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"),
                                          {QStringLiteral("chaveNota=") + CodificaUrl(QStringLiteral("12 3")),
                                           QStringLiteral("x=1")});
    EXPECT_EQ(resposta, QStringLiteral("100|Autorizado"));
    const auto pedidos = falso.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].corpo, "chaveNota=12+3&x=1");
}

TEST(ClienteManager, RespostaDecodificadaPeloCharset)
{
    GerenciadorFalso falso;
    RespostaRoteirizada latin1;
    // In ISO-8859-1 the bytes E7 and E3 are "ç" and "ã", but in this sequence they are not valid
    // UTF-8, so the test passes only if the charset of the reply is honoured.
    latin1.corpo = std::string("Produ\xE7\xE3o");
    latin1.tipoConteudo = "text/plain; charset=ISO-8859-1";
    falso.Responde("/latin1", latin1);
    RespostaRoteirizada utf8;
    utf8.corpo = "Produção";
    // No charset is named here, and the body must then be read as UTF-8.
    utf8.tipoConteudo = "text/plain";
    falso.Responde("/utf8", utf8);
    ClienteManager cliente;
    cliente.Configura(Config(falso.Porta()), QVariant());
    EXPECT_EQ(cliente.Get(QStringLiteral("/latin1")), QStringLiteral("Produção"));
    EXPECT_EQ(cliente.Get(QStringLiteral("/utf8")), QStringLiteral("Produção"));
}

TEST(ClienteManager, FalhasDeTransporte)
{
    GerenciadorFalso falso;
    RespostaRoteirizada lenta;
    lenta.corpo = "tarde";
    // The delay is five times the 300 ms allowed to the request below, which leaves a wide margin
    // on a slow machine. The request, not the server, has to give up first.
    lenta.atraso = std::chrono::milliseconds(1500);
    falso.Responde("/lento", lenta);
    RespostaRoteirizada erro;
    erro.corpo = "falhou";
    erro.status = 500;
    falso.Responde("/erro", erro);
    ClienteManager cliente;
    // Never configured: no address, the request fails in the transport.
    EXPECT_NE(Erro([&] { cliente.Get(QStringLiteral("/x")); }), QStringLiteral("<nada>"));

    cliente.Configura(Config(falso.Porta()), QVariant());
    // An error status is told without the server's page.
    EXPECT_EQ(Erro([&] { cliente.Get(QStringLiteral("/erro")); }),
              QStringLiteral("O Manager e-Doc recusou o pedido (HTTP 500)."));
    // A reply later than the request's time-out is a transport error.
    EXPECT_EQ(Erro([&] { cliente.Get(QStringLiteral("/lento"), 300); }),
              QStringLiteral("O Manager e-Doc não respondeu no tempo limite. Utilize o botão Resolver para conferir a "
                             "situação."));

    // The port is read before the server stops, because it is needed afterwards to aim at an
    // address where the fake no longer listens. That gives the connection error, with a text of
    // its own, instead of the time-out.
    const int porta = falso.Porta();
    falso.Para();
    cliente.Configura(Config(porta), QVariant());
    EXPECT_EQ(Erro([&] { cliente.Get(QStringLiteral("/x")); }),
              QStringLiteral("Não foi possível conectar ao Manager e-Doc em http://127.0.0.1:%1.").arg(porta));
}

TEST(ValorDaLinha, NomeSemCaixaEmLinhasNomeValor)
{
    // The second line has spaces around "=" and both end in CRLF; the values must come back
    // without either.
    const QString resposta = QStringLiteral("ModoOperacao=EPEC\r\nNumeroAutomatico = 1\r\n");
    EXPECT_EQ(ValorDaLinha(resposta, QStringLiteral("modooperacao")), QStringLiteral("EPEC"));
    EXPECT_EQ(ValorDaLinha(resposta, QStringLiteral("NumeroAutomatico")), QStringLiteral("1"));
    // A missing name gives an empty text. QString compares null and empty as equal, so this does
    // not tell the two apart.
    EXPECT_EQ(ValorDaLinha(resposta, QStringLiteral("Outro")), QString());
}

TEST(ClienteManager, RespostaGrandeDemaisOuComNuloERecusada)
{
    GerenciadorFalso falso;
    RespostaRoteirizada limite;
    // One body is exactly at the cap and the next is one byte over, so an off-by-one in the
    // comparison fails one of the two.
    limite.corpo = std::string(size_t(ClienteManager::kTamanhoMaximoResposta), 'a');
    falso.Responde("/limite", limite);
    RespostaRoteirizada grande;
    grande.corpo = std::string(size_t(ClienteManager::kTamanhoMaximoResposta) + 1, 'a');
    falso.Responde("/grande", grande);
    RespostaRoteirizada nulo;
    // The length is given because the constructor would otherwise stop at the NUL and keep just
    // "EXCEP". The 14 characters count the NUL and both delimiters. The reply is fetched with Get
    // and with Post below.
    nulo.corpo = std::string("EXCEP\0TION|c|m", 14);
    falso.Responde("/nulo", nulo);
    ClienteManager cliente;
    cliente.Configura(Config(falso.Porta()), QVariant());
    // The cap is pinned as a number, 50 * 1024 * 1024, because the refusal text below spells it
    // out; changing the constant means changing that text here too.
    EXPECT_EQ(ClienteManager::kTamanhoMaximoResposta, 52428800);
    // Up to the cap the reply is read whole; a byte more is refused.
    EXPECT_EQ(cliente.Get(QStringLiteral("/limite")).size(), 52428800);
    EXPECT_EQ(Erro([&] { cliente.Get(QStringLiteral("/grande")); }),
              QString::fromUtf8("A resposta do gerenciador passa de 52428800 bytes e foi recusada."));
    // Read as text, the NUL would hide the error class from every check.
    for (auto chamada : {+[](ClienteManager& c) { c.Get(QStringLiteral("/nulo")); },
                         +[](ClienteManager& c) { c.Post(QStringLiteral("/nulo"), {QStringLiteral("a=1")}); }})
        EXPECT_EQ(Erro([&] { chamada(cliente); }),
                  QString::fromUtf8("A resposta do gerenciador traz um caractere nulo e foi recusada."));
}
