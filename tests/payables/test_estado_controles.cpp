// Which controls of the detail may change, by origin, state and mode.
#include "src/payables/EstadoControlesTitulo.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

using namespace korva::titulo_pagar;

namespace {

// Controls as names with their states; every control starts enabled,
// writable and visible.
struct Controles : ControlesTitulo {
    // Each set holds the controls that departed from the starting state, so empty sets mean that
    // nothing has been restricted. Adding or removing a name twice is harmless, and the last call
    // for a name decides its state.
    QSet<QString> desabilitados, somenteLeitura, ocultos, cinzas, origensDesabilitadas;

    // Both branches are cast to void because remove and insert return different types, which the
    // conditional operator could not combine.
    void Habilita(const QString& n, bool h) override { h ? (void)desabilitados.remove(n) : (void)desabilitados.insert(n); }
    void SomenteLeitura(const QString& n, bool s) override
    {
        s ? (void)somenteLeitura.insert(n) : (void)somenteLeitura.remove(n);
    }
    void Mostra(const QString& n, bool v) override { v ? (void)ocultos.remove(n) : (void)ocultos.insert(n); }
    void Colore(const QString& n, bool branco) override { branco ? (void)cinzas.remove(n) : (void)cinzas.insert(n); }
    bool Habilitado(const QString& n) const override { return !desabilitados.contains(n); }
    void HabilitaOrigem(const QString& c, bool h) override
    {
        h ? (void)origensDesabilitadas.remove(c) : (void)origensDesabilitadas.insert(c);
    }
    // Looks at the name alone. It ignores ocultos, and it knows nothing of parents: a field on a
    // read-only panel still counts as editable unless the rules also block that field by its own
    // name.
    bool Editavel(const QString& n) const { return Habilitado(n) && !somenteLeitura.contains(n); }
};

// The configuration flag changes the list at index 5, "Conversão" or "Acadêmico", and raises its
// size from 7 to 8. Code that relies on a position must therefore know which list is in use.
TEST(EstadoControles, ItensDeOrigemPelaConfiguracao)
{
    EXPECT_EQ(ItensOrigem(false).size(), 7);
    EXPECT_EQ(ItensOrigem(false)[5].caption, QStringLiteral("Conversão"));
    EXPECT_EQ(ItensOrigem(true).size(), 8);
    EXPECT_EQ(ItensOrigem(true)[5].caption, QStringLiteral("Acadêmico"));

    Controles c;
    SituacaoTitulo s;
    s.inserindo = true;
    s.origem = QStringLiteral("D");
    RegrasEstadoTitulo(s, c).Todas();
    // The whole set is compared, so a new title of origin D must have A, O and L blocked and every
    // other origin left free.
    EXPECT_EQ(c.origensDesabilitadas, (QSet<QString>{"A", "O", "L"}));
}

// An approved title, state "A", whose company does not allow changes. The entry fields are
// disabled while the two memos are checked as read-only, and DBEdit7 must turn grey as well as
// being disabled.
TEST(EstadoControles, AprovadoAbertoSoParaVer)
{
    Controles c;
    SituacaoTitulo s;
    s.origem = QStringLiteral("D");
    s.situacaoAprovacao = QStringLiteral("A");
    s.aprovacaoPagamento = true;
    s.ativaOuDesativa = false;
    s.alteraTituloPagar = false;
    RegrasEstadoTitulo(s, c).Todas();
    for (const char* nome : {"DBEdit1", "DBEdit15", "DBEdit2", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
                             "VarezuDBCalcEdit4", "DBComboBox1", "DBDateEdit4"})
        EXPECT_FALSE(c.Habilitado(QLatin1String(nome))) << nome;
    EXPECT_TRUE(c.somenteLeitura.contains(QStringLiteral("edmObservacao")));
    EXPECT_TRUE(c.somenteLeitura.contains(QStringLiteral("edmObservacaoPagEletronico")));
    EXPECT_TRUE(c.cinzas.contains(QStringLiteral("DBEdit7")));
}

// Here alteraTituloPagar is true, the state is "V" and the title is being altered, so the fields
// stay enabled although ativaOuDesativa is false, as in the previous test. The two memos part
// ways: edmObservacao can be edited, edmObservacaoPagEletronico cannot.
TEST(EstadoControles, AprovadoDeEmpresaQueAlteraFicaEditavel)
{
    Controles c;
    SituacaoTitulo s;
    s.alterando = true;
    s.origem = QStringLiteral("D");
    s.situacaoAprovacao = QStringLiteral("V");
    s.aprovacaoPagamento = true;
    s.ativaOuDesativa = false;
    s.alteraTituloPagar = true;
    RegrasEstadoTitulo(s, c).Todas();
    for (const char* nome : {"DBEdit1", "DBEdit15", "DBEdit2", "DBDateEdit2", "DBDateEdit3", "DBEdit7"})
        EXPECT_TRUE(c.Habilitado(QLatin1String(nome))) << nome;
    EXPECT_TRUE(c.Editavel(QStringLiteral("edmObservacao")));
    EXPECT_FALSE(c.Editavel(QStringLiteral("edmObservacaoPagEletronico")));
}

// The header panel and the four tab sheets become read-only, yet DBDateEdit3 has to stay editable.
// As the fake does not pass a panel's state on to its fields, DBDateEdit2 is seen as blocked only
// because the rules name it too.
TEST(EstadoControles, CapitalDeGiroSoOVencimento)
{
    Controles c;
    SituacaoTitulo s;
    s.alterando = true;
    s.origem = QStringLiteral("D");
    s.capitalGiro = true;
    RegrasEstadoTitulo(s, c).Todas();
    EXPECT_TRUE(c.Editavel(QStringLiteral("DBDateEdit3")));
    EXPECT_FALSE(c.Editavel(QStringLiteral("DBDateEdit2")));
    for (const char* painel : {"Panel_Cabecalho", "TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5"})
        EXPECT_TRUE(c.somenteLeitura.contains(QLatin1String(painel))) << painel;
}

TEST(EstadoControles, PorOrigem)
{
    // One origin with the controls it must disable and whether TabSheet6 is shown. The list is a
    // minimum: a control disabled beyond it goes unnoticed, so the empty list for "D" checks
    // nothing about disabling.
    struct Caso {
        const char* origem;
        QStringList desabilitados;
        bool abaNota;
    };
    const Caso casos[] = {
        {"M", {"DBEdit20", "b_Empresa", "DBEdit2", "b_Fornecedor"}, true},
        {"A", {"RG_Origem", "DBEdit2", "b_Fornecedor", "b_parcela"}, true},
        {"O", {"RG_Origem"}, false},
        {"L", {"DBEdit1", "DBEdit2", "DBEdit7", "DBEdit4", "DBDateEdit2", "DBDateEdit3", "RG_Origem", "edmObservacao"}, false},
        {"D", {}, false},
    };
    for (const Caso& caso : casos) {
        // Fresh controls and a fresh situation for each case keep one origin's restrictions from
        // leaking into the next.
        Controles c;
        SituacaoTitulo s;
        s.inserindo = true;
        s.origem = QLatin1String(caso.origem);
        RegrasEstadoTitulo(s, c).Todas();
        for (const QString& nome : caso.desabilitados)
            EXPECT_FALSE(c.Habilitado(nome)) << caso.origem << " " << nome.toStdString();
        EXPECT_EQ(!c.ocultos.contains(QStringLiteral("TabSheet6")), caso.abaNota) << caso.origem;
        // Holds for all five origins on insertion, even for "L", where the other memo,
        // edmObservacao, is disabled.
        EXPECT_TRUE(c.Editavel(QStringLiteral("edmObservacaoPagEletronico"))) << caso.origem;
    }
}

// Origin "T" closes both ways to a new title, but differently: B_Novo is hidden, while Novo1 is
// disabled.
TEST(EstadoControles, ContratoSemNovo)
{
    Controles c;
    SituacaoTitulo s;
    s.alterando = true;
    s.origem = QStringLiteral("T");
    RegrasEstadoTitulo(s, c).Todas();
    EXPECT_TRUE(c.ocultos.contains(QStringLiteral("B_Novo")));
    EXPECT_FALSE(c.Habilitado(QStringLiteral("Novo1")));
}

// RG_Origem stays enabled so that the origin can be changed, but seven codes are blocked,
// including "P" itself. Of the codes used in these tests, "D" is the one left to choose.
TEST(EstadoControles, PrevisaoPendenteSoParaOutrasDespesas)
{
    Controles c;
    SituacaoTitulo s;
    s.alterando = true;
    s.origem = QStringLiteral("P");
    s.situacaoAprovacao = QStringLiteral("N");
    RegrasEstadoTitulo(s, c).Todas();
    EXPECT_TRUE(c.Habilitado(QStringLiteral("RG_Origem")));
    EXPECT_EQ(c.origensDesabilitadas, (QSet<QString>{"M", "T", "A", "P", "C", "O", "L"}));
}

// Once payments exist, DBEdit4 is locked even though the title is being altered. Its colour has to
// follow, so that it does not look open for typing.
TEST(EstadoControles, MoedaTravadaPorPagamentos)
{
    Controles c;
    SituacaoTitulo s;
    s.alterando = true;
    s.origem = QStringLiteral("D");
    s.historicoPagamento = true;
    RegrasEstadoTitulo(s, c).Todas();
    EXPECT_FALSE(c.Habilitado(QStringLiteral("DBEdit4")));
    EXPECT_TRUE(c.cinzas.contains(QStringLiteral("DBEdit4")));
}

}  // namespace

namespace {

TEST(EstadoControles, MetodoCLiberaOLocalDeCobranca)
{
    // A stored situation and whether DBEdit13 must end up enabled. One sufficient reason is
    // enough. Rows two and three differ in the days alone: 5 days to the due date open the field
    // and 1 day does not, so the limit lies between them. The other open rows rely on recno, on
    // situation "N", or on "V" together with listaTitulo.
    struct Caso {
        bool recno;
        int dias;
        const char* situacao;
        bool titulo;
        bool local;
    };
    const Caso casos[] = {
        {true, 0, "A", false, true},  {false, 5, "A", false, true}, {false, 1, "A", false, false},
        {false, 0, "N", false, true}, {false, 0, "V", true, true},
    };
    for (const Caso& caso : casos) {
        Controles c;
        SituacaoTitulo s;
        s.alterando = true;
        s.origem = QStringLiteral("D");
        // Set to false so that the field is judged by the metodoC rules while the rest of the
        // title is locked.
        s.ativaOuDesativa = false;
        s.metodoC = true;
        s.recnoArmazenado = caso.recno;
        s.diasAteVencimento = caso.dias;
        s.situacaoArmazenada = QLatin1String(caso.situacao);
        s.listaTitulo = caso.titulo;
        RegrasEstadoTitulo(s, c).Todas();
        EXPECT_EQ(c.Habilitado(QStringLiteral("DBEdit13")), caso.local) << caso.dias << caso.situacao;
    }
}

}  // namespace
