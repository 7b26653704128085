// The service invoice's exchanges against a fake manager: resolving a list,
// reading a sent batch's reply, discarding and e-mailing.
#include "src/edocs/ClienteManager.h"
#include "src/edocs/nfse/ServicoNFSe.h"
#include "tests/support/GerenciadorFalso.h"

#include <gtest/gtest.h>

#include <QUrl>

using namespace korva::edoc;
using namespace korva::edoc::nfse;
using korva::test::GerenciadorFalso;

namespace {

const QString kCnpj = QStringLiteral("99888777000166");

struct Registro {
    QStringList log, vermelhos;
    QList<std::pair<AcaoSituacao, qint64>> aplicados;
    QList<qint64> digitacao;
    QStringList chaves;

    AcoesNFSe Acoes()
    {
        AcoesNFSe a;
        a.log = [this](const QString& t, const QColor& c) {
            log << t;
            if (c == QColor(Qt::red))
                vermelhos << t;
        };
        a.aplicar = [this](AcaoSituacao acao, const TRetornoManager& r) { aplicados << std::pair{acao, qint64(r.id_documento)}; };
        a.digitacao = [this](qint64 id) { digitacao << id; };
        a.pedirChave = [this](const QString& n) { chaves << n; };
        return a;
    }
};

class ServicoNFSeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cliente_.Configura({QStringLiteral("127.0.0.1"), QString::number(falso_.Porta()), QStringLiteral("g"),
                            QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("|"), kCnpj},
                           QVariant());
    }

    void Responde(const QString& caminho, const QString& corpo)
    {
        falso_.Responde(caminho.toStdString(), corpo.toStdString());
    }

    std::vector<korva::test::PedidoRecebido> Pedidos(const std::string& caminho) const
    {
        std::vector<korva::test::PedidoRecebido> r;
        for (const auto& p : falso_.Pedidos())
            if (p.caminho == caminho)
                r.push_back(p);
        return r;
    }

    GerenciadorFalso falso_;
    ClienteManager cliente_;
    Registro reg_;
};

TEST_F(ServicoNFSeTest, ResolveEncontradaNaoEncontradaEFalha)
{
    Responde(CaminhoConsultaPorIntegracao(901), QStringLiteral("P1|901|100|Autorizada|AUTORIZADA||||10/05/2024|55|1|"));
    Responde(CaminhoConsultaPorIntegracao(902), QStringLiteral("Nenhum registro"));
    Responde(CaminhoConsultaPorRps(kCnpj, QStringLiteral("56"), QStringLiteral("A")), QStringLiteral("NENHUM"));
    Responde(CaminhoConsultaPorIntegracao(903), QStringLiteral("EXCEPTION|EspdErro|falhou"));
    Responde(CaminhoConsultaPorIntegracao(904), QStringLiteral("nenhum"));
    Responde(CaminhoConsultaPorRps(kCnpj, QStringLiteral("58"), QStringLiteral("1")),
             QStringLiteral("P4|904|100|Cancelada|CANCELADA||||10/05/2024|58|1|"));

    ServicoNFSe(cliente_, kCnpj, QStringLiteral("ARAÇATUBA"))
        .resolverLote({{901, "55", "1"}, {902, "56", "A"}, {903, "57", "1"}, {904, "58", "1"}}, reg_.Acoes());

    EXPECT_EQ(reg_.aplicados, (QList<std::pair<AcaoSituacao, qint64>>{{AcaoSituacao::Autorizar, 901},
                                                                       {AcaoSituacao::Cancelar, 904}}));
    EXPECT_EQ(reg_.digitacao, QList<qint64>{902});
    EXPECT_TRUE(reg_.log.contains(QStringLiteral("  NFSe não localizada, envie-a novamente...")));
    EXPECT_EQ(reg_.log.first(), u"Resolvendo...");
    ASSERT_EQ(reg_.vermelhos.size(), 1);
    EXPECT_TRUE(reg_.vermelhos[0].contains(QLatin1String("EspdErro")));
    EXPECT_TRUE(reg_.chaves.isEmpty());
}

TEST_F(ServicoNFSeTest, RetornoDoEnvioUmaCidadePedeChaveEResolveComACidade)
{
    Responde(CaminhoConsultaPorHandle(QStringLiteral("778")),
             QStringLiteral("P1|901|100|Autorizada|AUTORIZADA||||10/05/2024|55|1|"));
    Responde(QLatin1String(kCaminhoResolve), QStringLiteral("OK"));
    Responde(CaminhoConsultaPorRps(kCnpj, QStringLiteral("60"), QStringLiteral("2")),
             QStringLiteral("P2|905|100|Autorizada|AUTORIZADA||||10/05/2024|60|2|"));
    const QString resposta = QStringLiteral(
        "EspdManNFSeJaExiste: rps(60) série(2) já existe\r\n|sem handle\r\n778|901|ok\r\n");

    ServicoNFSe(cliente_, kCnpj, QStringLiteral("BIRIGUI")).processarRetornoEnvio(resposta, QStringLiteral("12"), reg_.Acoes());

    EXPECT_EQ(reg_.aplicados, (QList<std::pair<AcaoSituacao, qint64>>{{AcaoSituacao::Autorizar, 905},
                                                                       {AcaoSituacao::Autorizar, 901}}));
    // The line without a handle is reported and the next one still read.
    ASSERT_EQ(reg_.vermelhos.size(), 1);
    EXPECT_EQ(reg_.vermelhos[0], u"Retorno do Manager sem handle: |sem handle");
    EXPECT_EQ(reg_.chaves, QStringList{QStringLiteral("12")});
    const auto resolves = Pedidos(kCaminhoResolve);
    ASSERT_EQ(resolves.size(), 1u);
    // The manager's name of the one-city layout's city, not the company's spelling.
    EXPECT_EQ(resolves[0].corpo, "NomeCidade=BiriguiSP&Handle=778");
}

TEST_F(ServicoNFSeTest, RetornoDoEnvioPadraoSemChaveNemResolve)
{
    Responde(CaminhoConsultaPorHandle(QStringLiteral("778")),
             QStringLiteral("P1|901|100|Autorizada|AUTORIZADA||||10/05/2024|55|1|"));
    ServicoNFSe(cliente_, kCnpj, QStringLiteral("ARAÇATUBA"))
        .processarRetornoEnvio(QStringLiteral("778|901|ok"), QStringLiteral("12"), reg_.Acoes());
    EXPECT_EQ(reg_.aplicados.size(), 1);
    EXPECT_TRUE(reg_.chaves.isEmpty());
    EXPECT_TRUE(Pedidos(kCaminhoResolve).empty());
}

TEST_F(ServicoNFSeTest, RegistradaDescartadaNoManagerComACidadeDaEmpresa)
{
    Responde(CaminhoConsultaPorIntegracao(901), QStringLiteral("P1|901|||REGISTRADA||||10/05/2024|55|1|"));
    Responde(CaminhoConsultaHandle(kCnpj, 901), QStringLiteral("778"));
    Responde(QLatin1String(kCaminhoDescarte), QStringLiteral("OK"));
    // The one-city layout's discard names the city as the manager does ("Birigui").
    const struct {
        const char *cidade, *corpo;
    } casos[] = {{"ARAÇATUBA", "NomeCidade=ARAÇATUBA&handle=778"}, {"BIRIGUI", "NomeCidade=Birigui&handle=778"}};
    for (const auto& c : casos) {
        reg_ = Registro();
        const size_t antes = Pedidos(kCaminhoDescarte).size();
        ServicoNFSe(cliente_, kCnpj, QString::fromUtf8(c.cidade)).resolverLote({{901, "55", "1"}}, reg_.Acoes());
        EXPECT_EQ(reg_.aplicados, (QList<std::pair<AcaoSituacao, qint64>>{{AcaoSituacao::DescartarEDigitar, 901}}));
        const auto descartes = Pedidos(kCaminhoDescarte);
        ASSERT_EQ(descartes.size(), antes + 1) << c.cidade;
        EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(descartes.back().corpo)), QString::fromUtf8(c.corpo));
    }
}

TEST_F(ServicoNFSeTest, DescarteSemRegistroNoManager)
{
    Responde(CaminhoConsultaHandle(kCnpj, 901), QStringLiteral("Nenhum registro"));
    try {
        ServicoNFSe(cliente_, kCnpj, QStringLiteral("BIRIGUI")).descartarNFSe(901);
        FAIL() << "sem exceção";
    } catch (const std::exception& e) {
        EXPECT_EQ(TextoDoErro(e), QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no "
                                                 "Manager e-Doc! CNPJ 99888777000166Código Integração: 901"));
    }
    EXPECT_TRUE(Pedidos(kCaminhoDescarte).empty());
}

TEST_F(ServicoNFSeTest, EmailUmPedidoPorEnderecoOuAvisoSemEndereco)
{
    Responde(CaminhoConsultaHandle(kCnpj, 901), QStringLiteral("778"));
    Responde(QLatin1String(kCaminhoEmail), QStringLiteral("OK,Email enviado"));
    const ServicoNFSe servico(cliente_, kCnpj, QStringLiteral("BIRIGUI"));
    servico.enviarEmailNFSe(901, QStringLiteral("Cliente X"), QStringLiteral("12"),
                            {QStringLiteral("a@x.com"), QStringLiteral("b@x.com")}, reg_.Acoes());
    EXPECT_EQ(Pedidos(kCaminhoEmail).size(), 2u);
    EXPECT_EQ(reg_.log.count(QStringLiteral("Email enviado! Nota: 12 ! Destinatário :Cliente X")), 2);
    EXPECT_TRUE(reg_.vermelhos.isEmpty());

    servico.enviarEmailNFSe(901, QStringLiteral("Cliente Y"), QStringLiteral("13"), {}, reg_.Acoes());
    EXPECT_EQ(reg_.vermelhos, QStringList{QStringLiteral("Não existe email cadastrado para destinatário: Cliente Y, nota :13")});
}

TEST_F(ServicoNFSeTest, EnvioDoLoteMontaCabecalhoERpsEmProcessamento)
{
    Responde(QLatin1String(kCaminhoEnvio), QStringLiteral("778|901|ok"));
    Responde(QLatin1String(kCaminhoResolve), QStringLiteral("OK"));
    Responde(CaminhoConsultaPorHandle(QStringLiteral("778")),
             QStringLiteral("P1|901|100|Autorizada|AUTORIZADA||||10/05/2024|55|1|"));
    QList<qint64> processando;
    AcoesNFSe acoes = reg_.Acoes();
    acoes.emProcessamento = [&](qint64 id) { processando << id; };
    acoes.gerarRps = [](NotaNFSe& n) {
        n.numero = QStringLiteral("1") + n.numero;  // the number refreshed from the database
        return QStringList{QStringLiteral("INCLUIRRPS"), QStringLiteral("NumeroRps=") + n.numero,
                           QStringLiteral("SALVARRPS")};
    };
    QList<NotaNFSe> notas{{901, "2", "1"}, {902, "3", "1"}};
    ServicoNFSe(cliente_, kCnpj, QStringLiteral("BIRIGUI")).enviarLoteNFSe(notas, acoes);

    EXPECT_EQ(processando, (QList<qint64>{901, 902}));
    const auto envios = Pedidos(kCaminhoEnvio);
    ASSERT_EQ(envios.size(), 1u);
    const QString corpo = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo).replace('+', ' '));
    EXPECT_EQ(corpo, QStringLiteral("arquivo=formato=tx2\r\nnomecidade=BIRIGUI\r\nINCLUIRRPS\r\nNumeroRps=12\r\n"
                                    "SALVARRPS\r\nINCLUIRRPS\r\nNumeroRps=13\r\nSALVARRPS"));
    EXPECT_TRUE(reg_.log.contains(QStringLiteral("NFSe 13 adicionada ao lote.")));
    // The key dialog shows the list's last invoice.
    EXPECT_EQ(reg_.chaves, QStringList{QStringLiteral("13")});
    EXPECT_EQ(reg_.aplicados.size(), 1);
}

}  // namespace
