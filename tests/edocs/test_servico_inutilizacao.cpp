/*
 * Runs the voiding service against a test database and a fake manager, and checks what is sent,
 * what is stored and what the caller gets back. A test sets the manager's reply for a path with
 * Responde, builds a request with Nova and passes it to Inutiliza, directly when success is
 * expected or through Falha when an error text is. It then reads the captured requests through
 * Pedidos and the tables through Valor or Linhas. The reply has to be set before the call, and
 * SetUp empties the voiding tables so that counts start at zero.
 */
#include "src/edocs/ServicoInutilizacao.h"

#include "src/edocs/ClienteManager.h"
#include "tests/edocs/EDocFixture.h"

using namespace korva::edoc::inutilizacao;

namespace {

const QString kMotivo = QStringLiteral("Numeros pulados & perdidos");

// Company 1 through the fake manager; entity 700 is company 1's own
// transporter (same CNPJ), for the CT-e voidings.
class ServicoInutilizacaoTeste : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_mat.inutilizacao_nfe, korva_fis.cte_inutilizacao, korva_ven.entidade, korva_ven.transportadora;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, cpf_cnpj, nome) VALUES
    (700, 70, '99888777000166', 'Transportes Teste');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, id_entidade, gerar_conhecimento_transporte)
VALUES (1, 700, 1);
)SQL"));
    }

    NovaInutilizacao Nova(Familia f = Familia::NFe)
    {
        NovaInutilizacao n;
        n.familia = f;
        n.faixa = {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), kMotivo};
        n.empresa = 1;
        n.operacao = 0;
        if (f == Familia::CTe)
            n.idEmitente = 700;
        return n;
    }

    // Returns the error text of a refused voiding, or an empty string when Inutiliza returns
    // normally, so an unexpected success shows up as an empty text in the comparison.
    QString Falha(const NovaInutilizacao& n)
    {
        try {
            Inutiliza(Data_Base(), n);
        } catch (const std::exception& e) {
            return korva::edoc::TextoDoErro(e);
        }
        return {};
    }

    QString Linhas(const char* tabela)
    {
        return Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(tabela)));
    }
};

TEST_F(ServicoInutilizacaoTeste, AceitaGravaOProtocoloEEnviaOFormularioCodificado)
{
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", "123456|102|,Inutilização homologada");
    const RetornoAceito r = Inutiliza(Data_Base(), Nova());
    EXPECT_EQ(r.mensagem, QStringLiteral("Inutilização homologada"));
    // In SQL one null operand makes the whole concatenation null, so a column left unfilled fails
    // this check just as a wrong value does.
    EXPECT_EQ(Valor("SELECT numero_protocolo || '/' || serie || '/' || numero_inicial || '-' || numero_final || '/' "
                    "|| codigo_empresa || '/' || indicador_operacao || '/' || motivo FROM korva_mat.inutilizacao_nfe"),
              QStringLiteral("123456/1/10-12/1/0/") + kMotivo);
    const auto pedidos = manager_.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    // "&" in the reason is encoded: seven fields, the year of the server's clock.
    EXPECT_EQ(pedidos[0].corpo, "Grupo=grupo1&CNPJ=99888777000166&Ano=24&Serie=1&NFIni=10&NFFin=12&"
                                "Justificativa=Numeros+pulados+%26+perdidos");
}

TEST_F(ServicoInutilizacaoTeste, RecusasNaoDeixamLinha)
{
    // Neither half of a good reply is enough by itself: the first case has status 102 but no
    // protocol, the last has protocol 123 but status 241. The message shown is the text after the
    // last comma.
    const std::pair<const char*, const char*> casos[] = {
        {"|102|,x,REJEICAO: faixa ja inutilizada", "REJEICAO: faixa ja inutilizada"},
        {"EXCEPTION,Classe,Falha", "Falha"},
        {"123|241|,x,Um numero ja foi usado", "Um numero ja foi usado"},
    };
    for (const auto& [retorno, mensagem] : casos) {
        manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", retorno);
        EXPECT_EQ(Falha(Nova()).toStdString(), std::string(mensagem));
        EXPECT_EQ(Linhas("korva_mat.inutilizacao_nfe"), QStringLiteral("0")) << retorno;
    }
}

TEST_F(ServicoInutilizacaoTeste, FalhaAoGravarOProtocoloNaoGravaNada)
{
    // The trigger fires on UPDATE alone, so the row can be inserted and the failure comes when the
    // protocol is written to it. The count of 0 below then shows that the insert was undone too,
    // while the error text still carries protocol 123456.
    Executa(QStringLiteral(R"SQL(
CREATE FUNCTION pg_temp_falha() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'disco cheio'; END $$;
CREATE TRIGGER falha_protocolo BEFORE UPDATE ON korva_mat.inutilizacao_nfe FOR EACH ROW EXECUTE FUNCTION pg_temp_falha();
)SQL"));
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", "123456|102|,Inutilização homologada");
    const QString falha = Falha(Nova());
    EXPECT_TRUE(falha.contains(QStringLiteral("disco cheio"))) << falha.toStdString();
    EXPECT_TRUE(falha.startsWith(QStringLiteral("A faixa foi inutilizada com o protocolo 123456"))) << falha.toStdString();
    EXPECT_EQ(Linhas("korva_mat.inutilizacao_nfe"), QStringLiteral("0"));
    // The truncation in SetUp does not remove triggers or functions. Left in place, this one would
    // make later voidings fail. The checks above are EXPECT, so this line is reached even when one
    // of them fails.
    Executa(QStringLiteral("DROP TRIGGER falha_protocolo ON korva_mat.inutilizacao_nfe; DROP FUNCTION pg_temp_falha()"));
}

TEST_F(ServicoInutilizacaoTeste, ManagerForaDoArNaoGravaNada)
{
    manager_.Para();
    EXPECT_FALSE(Falha(Nova()).isEmpty());
    EXPECT_EQ(Linhas("korva_mat.inutilizacao_nfe"), QStringLiteral("0"));
}

TEST_F(ServicoInutilizacaoTeste, NFSeUsaOCaminhoDoServico)
{
    manager_.Responde("/ManagerAPIWeb/nfse/inutiliza", "77|102|,ok");
    Inutiliza(Data_Base(), Nova(Familia::NFSe));
    ASSERT_EQ(manager_.Pedidos().size(), 1u);
    EXPECT_EQ(manager_.Pedidos()[0].caminho, "/ManagerAPIWeb/nfse/inutiliza");
}

TEST_F(ServicoInutilizacaoTeste, CTeLevaOCnpjDoEmitenteEPodeGravarSemEmpresa)
{
    Executa(QStringLiteral("UPDATE korva_ven.entidade SET cpf_cnpj = '11.222.333/0001-81' WHERE id_entidade = 700"));
    // This reply has no comma, so the whole third field is the message.
    manager_.Responde("/ManagerAPIWeb/cte/inutiliza", "987|102|Inutilizacao homologada");
    NovaInutilizacao n = Nova(Familia::CTe);
    n.guardaEmpresa = false;
    const RetornoAceito r = Inutiliza(Data_Base(), n);
    EXPECT_EQ(r.mensagem, QStringLiteral("Inutilizacao homologada"));
    // With guardaEmpresa false the company column stays null, which coalesce turns into "-".
    EXPECT_EQ(Valor("SELECT numero_protocolo || '/' || id_entidade_emit || '/' || coalesce(codigo_empresa::text, '-') "
                    "FROM korva_fis.cte_inutilizacao"),
              QStringLiteral("987/700/-"));
    const std::string corpo = manager_.Pedidos().at(0).corpo;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The stored CNPJ has punctuation and must be sent as digits alone.
    EXPECT_EQ(corpo.rfind("Ano=24&cnpj=11222333000181&Serie=1&CTIni=10&CTFin=12&Justificativa=", 0), 0u) << corpo;
    EXPECT_NE(corpo.find("&arquivo="), std::string::npos);
}

TEST_F(ServicoInutilizacaoTeste, CTeSemParametrosDaEmpresa)
{
    NovaInutilizacao n = Nova(Familia::CTe);
    n.empresa = 9;
    EXPECT_EQ(Falha(n), QStringLiteral("Parâmetros não cadastrados para empresa 9! Por Favor verifique!"));
    // The missing parameters must be noticed before the manager is called, since a voiding it
    // accepted could not be undone by a rollback here.
    EXPECT_TRUE(manager_.Pedidos().empty());
}

}  // namespace
