// The rules of a title's boleto page and of the substitute or complementary
// boleto dialog.
#include "src/receivables/RegrasBoletoPagina.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace korva::titulo_receber::boleto_pagina;
using platform::Decimal;

namespace {

// Builds a title that already has a boleto and whose cancelling instruction is "9", the number
// that then appears in the refusal texts. The updated value is parsed from text so that it is an
// exact decimal.
SituacaoConversao Situacao(bool recebimento, int retirada, const char* atualizado, bool originado = false)
{
    SituacaoConversao s;
    s.temBoleto = true;
    s.originadoDeBoleto = originado;
    s.temRecebimento = recebimento;
    s.possuiRetiradaBanco = retirada;
    s.valorAtualizado = Decimal::Parse(QString::fromLatin1(atualizado));
    s.instrucaoCancelamento = QStringLiteral("9");
    return s;
}

}  // namespace

// Each refused row breaks one condition of a row that opens the dialog. A substitute needs no
// receipt, a withdrawal and an open balance; a complementary one needs the same withdrawal and
// balance but a receipt. The substitute has separate texts for a missing withdrawal and a zero
// balance, while the complementary shares one text for both.
TEST(RegrasPaginaBoleto, SubstitutoEComplementarPorRecebimentoRetiradaESaldo)
{
    struct Caso {
        TipoBoletoNovo tipo;
        SituacaoConversao s;
        bool abre;
        const char* texto;  // nullptr: no message
    };
    const auto S = TipoBoletoNovo::Substituto;
    const auto C = TipoBoletoNovo::Complementar;
    const Caso casos[] = {
        {S, Situacao(false, 1, "10.00"), true, nullptr},
        {S, Situacao(true, 1, "10.00"), false,
         "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
         "Complementar!"},
        {S, Situacao(false, 0, "10.00"), false,
         "Operação não permitida! O título não possui a instrução (9) de retirada do banco. Por favor verifique!"},
        {S, Situacao(false, 1, "0"), false, "Operação não permitida porque o título já foi baixado. Por favor verifique!"},
        {C, Situacao(true, 1, "10.00"), true, nullptr},
        {C, Situacao(false, 1, "10.00"), false,
         "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção "
         "Substituir!"},
        {C, Situacao(true, 0, "10.00"), false,
         "Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está baixado. Por "
         "favor verifique!"},
        {C, Situacao(true, 1, "0"), false,
         "Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está baixado. Por "
         "favor verifique!"},
    };
    for (const Caso& c : casos) {
        // The trace names the row in every failure inside the loop; rows without a message are
        // shown as "abre".
        SCOPED_TRACE(c.texto ? c.texto : "abre");
        const Decisao d = DecideConversao(c.tipo, c.s);
        EXPECT_EQ(d.abreDialogo, c.abre);
        EXPECT_FALSE(d.abortaSemMensagem);
        // Rows that open the dialog must carry no refusal at all, so recusa is dereferenced only
        // when a text is expected.
        if (c.texto)
            EXPECT_EQ(d.recusa->texto, QString::fromUtf8(c.texto));
        else
            EXPECT_FALSE(d.recusa);
    }
}

// The origin is tested ahead of the other conditions. This situation would let a complementary
// boleto through, and would refuse a substitute because of the receipt, yet both get the message
// about the origin.
TEST(RegrasPaginaBoleto, TituloNascidoDeBoletoNaoGanhaOutroEAborta)
{
    for (const auto tipo : {TipoBoletoNovo::Substituto, TipoBoletoNovo::Complementar}) {
        const Decisao d = DecideConversao(tipo, Situacao(true, 1, "10.00", true));
        EXPECT_FALSE(d.abreDialogo);
        // This refusal sets the abort flag along with its error message, whereas the refusals in
        // the table above leave the flag off.
        EXPECT_TRUE(d.abortaSemMensagem);
        EXPECT_EQ(d.recusa->tipo, platform::ui::mtError);
        EXPECT_EQ(d.recusa->texto,
                  QStringLiteral("Não é permitido gerar um Boleto %1 de um Título que foi originado de um Boleto "
                                 "Substituto ou Complementar! ")
                      .arg(tipo == TipoBoletoNovo::Substituto ? "Substituto" : "Complementar"));
    }
    // A default situation has no boleto, which is enough to be refused before any kind is chosen.
    SituacaoConversao sem;
    EXPECT_EQ(RecusaSemBoletoGerado(sem)->texto,
              QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"));
}

TEST(RegrasPaginaBoleto, NovoBoletoRecusaRecebimentoAntesDeValorModificado)
{
    EXPECT_FALSE(RecusaNovoBoleto(false, false));
    // When both reasons apply, the receipt is the one reported.
    EXPECT_EQ(RecusaNovoBoleto(true, true)->texto, QString::fromUtf8(kRecusaRecebimento));
    EXPECT_EQ(RecusaNovoBoleto(false, true)->texto, QString::fromUtf8(kRecusaValorModificado));
}

// The remittance counts as open only while both the date and the user are null; either one alone
// is enough to let the boleto be viewed.
TEST(RegrasPaginaBoleto, RemessaAbertaSoSemDataESemUsuario)
{
    EXPECT_EQ(*RecusaRemessaAberta(QVariant(), QVariant(), 15),
              QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 15 ainda não foi fechada. Por "
                             "favor, verifique!"));
    EXPECT_FALSE(RecusaRemessaAberta(QDate(2024, 5, 8), QVariant(), 15));
    EXPECT_FALSE(RecusaRemessaAberta(QVariant(), QStringLiteral("COBRANCA"), 15));
}

// Surrounding blanks are trimmed and everything up to the last slash or backslash is dropped, so
// "C:\Temp\boleto.pdf" becomes "boleto.pdf". If nothing usable remains, as with "/tmp/", ".." or
// an empty text, the name is built from the title's number: 21 gives "Tit21.pdf".
TEST(RegrasPaginaBoleto, NomeDoArquivoGuardaSoAUltimaParte)
{
    const std::pair<const char*, const char*> casos[] = {
        {"boleto_21.pdf", "boleto_21.pdf"},
        {"  boleto_21.pdf ", "boleto_21.pdf"},
        {"../../etc/cron.d/x.pdf", "x.pdf"},
        {"C:\\Temp\\boleto.pdf", "boleto.pdf"},
        {"/tmp/", "Tit21.pdf"},
        {"..", "Tit21.pdf"},
        {"", "Tit21.pdf"},
    };
    for (const auto& [armazenado, esperado] : casos)
        EXPECT_EQ(NomeArquivoBoleto(QString::fromUtf8(armazenado), 21), QString::fromUtf8(esperado)) << armazenado;
}

// The slash splits the number whatever separator is configured, and the configured one works
// beside it. A number without either has no prefix and is read whole as the instalment, so "5001"
// gives instalment 5001, not 1.
TEST(RegrasPaginaBoleto, DivideNumeroEmPrefixoParcelaESufixo)
{
    struct Caso {
        const char* numero;
        const char* separador;
        PartesNumero partes;
    };
    const Caso casos[] = {
        {"5001/01", "-", {"5001", 1, ""}},
        {"5001-03", "-", {"5001", 3, ""}},
        {"5001", "-", {"", 5001, ""}},
        {"5001/A", "-", {"5001", 1, ""}},  // no digits: instalment 1
        {"5001/02", "", {"5001", 2, ""}},  // no separator configured
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const PartesNumero p = DivideNumeroTitulo(QString::fromUtf8(c.numero), QString::fromUtf8(c.separador));
        EXPECT_EQ(p.prefixo, c.partes.prefixo);
        EXPECT_EQ(p.parcela, c.partes.parcela);
        EXPECT_EQ(p.sufixo, c.partes.sufixo);
    }
}

TEST(RegrasPaginaBoleto, ProximoNumeroPulaOsOcupados)
{
    // Pads the instalment to two digits, so 3 becomes "5001/03". The occupied numbers must be
    // written in this same form to be recognised.
    const auto formata = [](const QString& prefixo, qint64 parcela) {
        return prefixo + QStringLiteral("/%1").arg(parcela, 2, 10, QLatin1Char('0'));
    };
    QSet<QString> ocupados{QStringLiteral("5001/02")};
    // The set is captured by reference, so emptying it further down changes what this lambda
    // answers without defining it again. A taken number is returned as it is; a free one gives
    // nullopt.
    const auto ocupado = [&](const QString& n) -> std::optional<QString> {
        if (ocupados.contains(n))
            return n;
        return std::nullopt;
    };
    // The search starts after the given number: from "5001/01" the first candidate is "5001/02",
    // which is taken, so "5001/03" is returned.
    EXPECT_EQ(ProximoNumeroLivre(QStringLiteral("5001/01"), QStringLiteral("-"), formata, ocupado),
              QStringLiteral("5001/03"));
    ocupados = {};
    EXPECT_EQ(ProximoNumeroLivre(QStringLiteral("5001/01"), QStringLiteral("-"), formata, ocupado),
              QStringLiteral("5001/02"));
    // Everything taken: gives up instead of looping.
    EXPECT_EQ(ProximoNumeroLivre(QStringLiteral("5001/01"), QStringLiteral("-"), formata,
                                 [](const QString& n) { return std::optional<QString>(n); }, 20),
              QString());
}

// The proposed due date is the later of today and the title's own: 1 May becomes 10 May, while 1
// June stays.
TEST(RegrasPaginaBoleto, VencimentoPassadoViraHojeEValorAbertoEnviaVA)
{
    const QDate hoje(2024, 5, 10);
    EXPECT_EQ(VencimentoProposto(hoje, QDate(2024, 5, 1)), hoje);
    EXPECT_EQ(VencimentoProposto(hoje, QDate(2024, 6, 1)), QDate(2024, 6, 1));
    EXPECT_EQ(VencimentoProposto(hoje, hoje), hoje);
    // The two codes differ by one letter, so the pairing is pinned here: the open value sends "VA"
    // and the updated value "VT".
    EXPECT_EQ(TipoValor(OpcaoValor::Aberto), QStringLiteral("VA"));
    EXPECT_EQ(TipoValor(OpcaoValor::Atualizado), QStringLiteral("VT"));
}

// The species is padded with zeros to five digits, so 7 is shown as 00007, and the account keeps a
// blank on each side inside its quotes.
TEST(RegrasPaginaBoleto, TextoDeContaNaoHomologadaComEspecieEmCincoDigitos)
{
    EXPECT_EQ(TextoSemHomologacao(QStringLiteral("12345"), 7),
              QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 12345 \", espécie de "
                             "cobrança 00007 e não será possível a emissão do boleto, por favor, contacte o "
                             "administrador do sistema!"));
}
