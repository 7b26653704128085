// The PIX key editors and Banrisul's PIX rules on saving.
#include "src/payables/ChavePix.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// Each code text is turned into a type first, so the table pins the code mapping and the editor's
// limits together. The empty code gets the same 40 characters and free keys as "04", while "01"
// and "03" take digits but refuse letters.
TEST(ChavePix, TamanhoETeclasPorTipo)
{
    struct Caso {
        const char* codigo;
        int tamanho;
        bool letra;
        bool digito;
    };
    const Caso casos[] = {
        {"01", 14, false, true}, {"02", 77, true, true}, {"03", 14, false, true},
        {"04", 40, true, true},  {"", 40, true, true},
    };
    for (const Caso& c : casos) {
        const TipoChavePix tipo = TipoChavePixDoCodigo(QLatin1String(c.codigo));
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(TamanhoChavePix(tipo), c.tamanho);
        EXPECT_EQ(AceitaTeclaChavePix(tipo, u'a'), c.letra);
        EXPECT_EQ(AceitaTeclaChavePix(tipo, u'7'), c.digito);
        // 0x08 is backspace. The key filter has to let it through even for the digit-only types,
        // or a typed digit could not be erased.
        EXPECT_TRUE(AceitaTeclaChavePix(tipo, QChar(0x08)));
    }
}

// The prefix goes in front of a lone digit: "1" becomes "+551". "+5511" stays as it is, so
// completing on each keystroke does not double the prefix. A letter, or a digit under another key
// type, is also left alone.
TEST(ChavePix, TelefoneComecaPeloCodigoDoPais)
{
    EXPECT_EQ(CompletaChavePix(TipoChavePix::Telefone, QStringLiteral("1")), QStringLiteral("+551"));
    EXPECT_EQ(CompletaChavePix(TipoChavePix::Telefone, QStringLiteral("+5511")), QStringLiteral("+5511"));
    EXPECT_EQ(CompletaChavePix(TipoChavePix::Telefone, QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_EQ(CompletaChavePix(TipoChavePix::CpfCnpj, QStringLiteral("1")), QStringLiteral("1"));
}

TEST(ChavePix, SaidaConfereEPoeEmMaiusculas)
{
    struct Caso {
        TipoChavePix tipo;
        const char* chave;
        const char* mensagem;  // nullptr: accepted
        // Compared for accepted rows only; the "" of the refused rows is not read by any
        // assertion.
        const char* gravada;
    };
    // A blank e-mail key passes although it has no "@". In the last row U+0149 becomes two
    // characters in upper case, so ten digits plus that letter measure 11 before and 12 after: the
    // length rule must look at the upper-case text.
    const Caso casos[] = {
        {TipoChavePix::Email, "pagar@fazenda.com.br", nullptr, "PAGAR@FAZENDA.COM.BR"},
        {TipoChavePix::Email, "pagar.fazenda", "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", ""},
        {TipoChavePix::Email, "  ", nullptr, "  "},
        {TipoChavePix::CpfCnpj, "12345678901", nullptr, "12345678901"},
        {TipoChavePix::CpfCnpj, "12345678000190", nullptr, "12345678000190"},
        {TipoChavePix::CpfCnpj, "123456789012",
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", ""},
        {TipoChavePix::Aleatoria, "abc-123", nullptr, "ABC-123"},
        // Eleven characters typed, twelve stored: found by fuzzing.
        {TipoChavePix::CpfCnpj, "1234567890\u0149",
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // SaidaChavePix changes its argument in place, so each case needs its own QString to
        // compare afterwards.
        QString chave = QString::fromUtf8(c.chave);
        const TalvezRecusa recusa = SaidaChavePix(c.tipo, chave);
        if (c.mensagem) {
            ASSERT_TRUE(recusa);
            EXPECT_EQ(recusa->mensagem, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_FALSE(recusa);
            EXPECT_EQ(chave, QString::fromUtf8(c.gravada));
        }
    }
}

// The form of payment is looked at first: "03" with the flag set is refused with soPix, and
// without it passes. Under "45" the key type comes next and then the key, where blanks count as
// missing; DadosBancarios needs no key at all.
TEST(ChavePix, GravacaoBanrisul)
{
    const QString soPix = QStringLiteral(
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    const QString semTipo = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                           "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique");
    const QString semChave = QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                            "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique");
    struct Caso {
        GravacaoPixBanrisul gravacao;
        QString mensagem;
    };
    const Caso casos[] = {
        {{QStringLiteral("03"), true, TipoChavePix::Nenhum, {}}, soPix},
        {{QStringLiteral("03"), false, TipoChavePix::Nenhum, {}}, {}},
        {{QStringLiteral("45"), true, TipoChavePix::Nenhum, {}}, semTipo},
        {{QStringLiteral("45"), true, TipoChavePix::Telefone, QStringLiteral("  ")}, semChave},
        {{QStringLiteral("45"), true, TipoChavePix::DadosBancarios, {}}, {}},
        {{QStringLiteral("45"), true, TipoChavePix::Email, QStringLiteral("A@B")}, {}},
    };
    for (const Caso& c : casos) {
        const TalvezRecusa recusa = ConfereGravacaoPixBanrisul(c.gravacao);
        EXPECT_EQ(recusa ? recusa->mensagem : QString(), c.mensagem) << c.gravacao.modalidade.toStdString();
    }
    // The account is blocked only when the flag is true and the type is a real key: DadosBancarios
    // and Nenhum leave it open even with true.
    EXPECT_TRUE(ContaBanrisulBloqueadaPelaChave(TipoChavePix::Email, true));
    EXPECT_FALSE(ContaBanrisulBloqueadaPelaChave(TipoChavePix::Email, false));
    EXPECT_FALSE(ContaBanrisulBloqueadaPelaChave(TipoChavePix::DadosBancarios, true));
    EXPECT_FALSE(ContaBanrisulBloqueadaPelaChave(TipoChavePix::Nenhum, true));
}

}  // namespace
