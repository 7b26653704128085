// The field rules of a title receivable: profiles, species rates, the
// issue-date window and approval.
#include "src/receivables/RegrasCamposTituloReceber.h"

#include <gtest/gtest.h>

using namespace korva::titulo_receber;
using platform::Decimal;
using C = CampoTitulo;

namespace {

// The right to alter is switched on here to show that it doesn't unlock an invoiced title: these
// fields stay closed while Banco and Empresa stay open.
TEST(PerfisTituloReceber, FaturamentoTravaTudoMenosOBanco)
{
    SituacaoTitulo s;
    s.origem = QStringLiteral("F");
    s.alterarTitulo = true;
    const Perfil p = PerfilDoTitulo(s);
    for (C campo : {C::Numero, C::Cliente, C::Emissao, C::VencimentoOriginal, C::Vencimento, C::Valor, C::Agente,
                    C::Empenho, C::Indice})
        EXPECT_FALSE(p.at(campo)) << int(campo);
    EXPECT_TRUE(p.at(C::Banco));
    EXPECT_TRUE(p.at(C::Empresa));
    // A profile holds entries only for the fields it decides. Having no entry differs from false:
    // the field's present state is kept, so callers should check for an entry before reading it.
    EXPECT_EQ(p.count(C::MoraDiaria), 0u);  // left as it was
}

TEST(PerfisTituloReceber, FaturamentoIntegradoComEspeciePadraoZeroReabre)
{
    SituacaoTitulo s;
    s.origem = QStringLiteral("F");
    s.especieCobrancaPadraoZero = true;
    // The default species alone opens nothing. MoraDiaria now has an entry, and it is false, where
    // the profile in the test above had none.
    EXPECT_FALSE(PerfilDoTitulo(s).at(C::Cliente));
    EXPECT_FALSE(PerfilDoTitulo(s).at(C::MoraDiaria));
    // Integration with the old system is the second condition, and only both together reopen the
    // four fields. Valor stays locked even then.
    s.integradoSistemaAntigo = true;
    for (C campo : {C::Cliente, C::Agente, C::EspecieCobranca, C::MoraDiaria})
        EXPECT_TRUE(PerfilDoTitulo(s).at(campo)) << int(campo);
    EXPECT_FALSE(PerfilDoTitulo(s).at(C::Valor));
}

TEST(PerfisTituloReceber, DiversosConformeODireito)
{
    SituacaoTitulo s;
    s.origem = QStringLiteral("D");
    // The profile is a result computed from the situation at this moment, so the changes to s
    // below need a new call to take effect.
    const Perfil sem = PerfilDoTitulo(s);
    for (C campo : {C::Valor, C::Emissao, C::Vencimento, C::VencimentoOriginal, C::Cliente, C::Indice})
        EXPECT_FALSE(sem.at(campo)) << int(campo);
    s.alterarTitulo = true;
    // With the right to alter and replication both on, the fields refused above open, but Empresa
    // still doesn't.
    s.replicacao = true;
    const Perfil com = PerfilDoTitulo(s);
    for (C campo : {C::Valor, C::Emissao, C::Vencimento, C::Cliente, C::Indice, C::Especie})
        EXPECT_TRUE(com.at(campo)) << int(campo);
    EXPECT_FALSE(com.at(C::Empresa));
}

TEST(PerfisTituloReceber, PrevisaoTravaSoOCliente)
{
    SituacaoTitulo s;
    s.origem = QStringLiteral("P");
    const Perfil p = PerfilDoTitulo(s);
    EXPECT_FALSE(p.at(C::Cliente));
    EXPECT_TRUE(p.at(C::Valor));
    EXPECT_TRUE(p.at(C::Especie));
    // Being new lifts the single lock a forecast has, since the customer must still be chosen.
    s.novo = true;
    EXPECT_TRUE(PerfilDoTitulo(s).at(C::Cliente));
    EXPECT_TRUE(PerfilDoTitulo(s).at(C::Multa));
}

// Worked on a value of 1000 with rates of 0.033 and 2. By default the daily interest becomes an
// amount, 1000 x 0.033% = 0.33, and the fine stays the rate 2. METODO_C turns both round: the
// interest stays 0.033 and the fine becomes 1000 x 2% = 20. Each method is read on its own and in
// either case, as the third row shows.
TEST(TaxasEspecie, MetodoCGuardaAMoraComoTaxaEAMultaComoValor)
{
    struct Caso {
        const char* mora;
        const char* multa;
        const char* moraDiaria;
        const char* multaTitulo;
    };
    const Caso casos[] = {{"METODO_C", "METODO_C", "0.033", "20"},
                          {"", "", "0.33", "2"},
                          {"metodo_c", "METODO_A", "0.033", "2"}};
    for (const Caso& c : casos) {
        const TaxasEspecie t = TaxasDaEspecie(Decimal(1000), Decimal::Parse(u"0.033"), Decimal(2),
                                              QLatin1String(c.mora), QLatin1String(c.multa));
        // ASSERT stops the test here if either value is missing, because the lines below
        // dereference both.
        ASSERT_TRUE(t.moraDiaria && t.multa);
        EXPECT_EQ(*t.moraDiaria, Decimal::Parse(QString::fromLatin1(c.moraDiaria))) << c.mora;
        EXPECT_EQ(*t.multa, Decimal::Parse(QString::fromLatin1(c.multaTitulo))) << c.multa;
    }
    // A zero rate gives no value rather than a value of zero, whichever method is named.
    const TaxasEspecie zero = TaxasDaEspecie(Decimal(1000), Decimal(), Decimal(), QStringLiteral("METODO_C"), {});
    EXPECT_FALSE(zero.moraDiaria);
    EXPECT_FALSE(zero.multa);
}

// Five days back from 10 May is 5 May, and both ends are allowed, so the window covers six dates.
// The day before and the day after are refused.
TEST(JanelaEmissao, CincoDiasIncluindoAsPontas)
{
    const JanelaEmissao j = JanelaDataEmissao(QDate(2024, 5, 10), 5);
    EXPECT_TRUE(j.Contem(QDate(2024, 5, 5)));
    EXPECT_TRUE(j.Contem(QDate(2024, 5, 10)));
    EXPECT_FALSE(j.Contem(QDate(2024, 5, 4)));
    EXPECT_FALSE(j.Contem(QDate(2024, 5, 11)));
    EXPECT_EQ(j.Mensagem(),
              QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre 05/05/2024 e 10/05/2024"));
}

// A half goes to the even neighbour: 10.125 falls to 10.12 because 2 is even, and 10.135 rises to
// 10.14 because 3 is odd. The values are parsed from text since a binary floating-point number
// can't hold 10.135 exactly, and the tie would be lost.
TEST(ArredondaDecimais, MetadeParaOPar)
{
    EXPECT_EQ(ArredondaDecimais(2, Decimal::Parse(u"10.125")), Decimal::Parse(u"10.12"));
    EXPECT_EQ(ArredondaDecimais(2, Decimal::Parse(u"10.135")), Decimal::Parse(u"10.14"));
    EXPECT_EQ(ArredondaDecimais(4, Decimal::Parse(u"0.00005")), Decimal::Parse(u"0.0000"));
}

TEST(Aprovacao, RecusasPerguntasESituacoes)
{
    // A settled title is refused whatever its situation. For an open one, "N" is refused because a
    // request is pending, and "A" gives an empty text, meaning the action may go on.
    EXPECT_EQ(RecusaAprovacao(true, QStringLiteral("P")), QStringLiteral("Operação não permitida! O Título já foi baixado."));
    EXPECT_TRUE(RecusaAprovacao(false, QStringLiteral("N")).startsWith(QStringLiteral("Existem Solicitações Pendentes")));
    EXPECT_TRUE(RecusaAprovacao(false, QStringLiteral("A")).isEmpty());
    EXPECT_EQ(PerguntaAprovacao(QStringLiteral("A"), AcaoAprovacao::Retornar),
              QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"));
    EXPECT_EQ(PerguntaAprovacao(QStringLiteral("P"), AcaoAprovacao::Enviar),
              QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"));
    EXPECT_EQ(PerguntaAprovacao(QStringLiteral("R"), AcaoAprovacao::Retornar),
              QStringLiteral("Deseja Retornar para Edição o Título à Receber?"));
    // Sending leaves the title in "N", the same situation RecusaAprovacao turns away, so a title
    // can't be sent twice while its request is pending. Returning puts it back in "P".
    EXPECT_EQ(SituacaoAposAprovacao(AcaoAprovacao::Enviar), QStringLiteral("N"));
    EXPECT_EQ(SituacaoAposAprovacao(AcaoAprovacao::Retornar), QStringLiteral("P"));
    // A title with no situation recorded is described as approved.
    EXPECT_EQ(DescricaoSituacao(QString()), QStringLiteral("Aprovado"));
}

}  // namespace
