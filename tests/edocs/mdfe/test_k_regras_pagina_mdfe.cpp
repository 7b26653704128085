// The MDF-e page's window-free rules: the mode list and emission form, the
// status reply, the chosen printer and the open-manifest refusal.
#include "src/edocs/mdfe/RegrasPaginaMDFe.h"

#include <gtest/gtest.h>

using namespace korva::edoc;

namespace {

std::string S(const QString& t) { return t.toStdString(); }

TEST(RegrasPaginaMDFe, ModosEFormaDeEmissao)
{
    EXPECT_EQ(ModosEmissaoMDFe(), (QStringList{QStringLiteral("Normal"), QStringLiteral("Contingência")}));
    struct Caso {
        int indice;
        short codigo;
        const char* descricao;
    };
    // Only the second entry is contingency; no choice at all is Normal.
    for (const Caso& c : {Caso{0, 1, "NORMAL"}, Caso{1, 2, "CONTINGENCIA"}, Caso{-1, 1, "NORMAL"}, Caso{2, 1, "NORMAL"}}) {
        SCOPED_TRACE(c.indice);
        const TFormaEmissao f = FormaEmissaoMDFe(c.indice);
        EXPECT_EQ(f.codigo, c.codigo);
        EXPECT_EQ(S(f.descricao), c.descricao);
    }
}

TEST(RegrasPaginaMDFe, LeituraDoStatus)
{
    struct Caso {
        const char* resposta;
        const char* ambiente;
        const char* modo;
        int posicao;
        const char* sefaz;
    };
    const Caso casos[] = {
        {"AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=0 - Off|NORMAL=1 - Serviço em Operação;[Estatística]x",
         "Homologação", "Normal", 0, "Serviço em Operação"},
        // "NORMAL" in capitals is not the list's "Normal": it reads as contingency.
        {"AMBIENTE=Produção;MODOATUAL=NORMAL|NORMAL=1 - Operando|[Estatística]", "Produção", "NORMAL", 1, "Operando"},
        {"AMBIENTE=Produção|MODOATUAL=Contingência|NORMAL=2 - Paralisado [Estatística]", "Produção", "Contingência", 1,
         "Paralisado"},
        // Past "NORMAL" in the first ten characters the mode is six long.
        {"AMBIENTE=P|MODOATUAL=  Normal|NORMAL=1 - A[Estatística]", "P", "Norm", 1, "A"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        const StatusServico st = LeStatusMDFe(QString::fromUtf8(c.resposta));
        EXPECT_EQ(S(st.ambiente), c.ambiente);
        EXPECT_EQ(S(st.modo), c.modo);
        EXPECT_EQ(st.posicao, c.posicao);
        EXPECT_EQ(S(st.sefaz), c.sefaz);
    }
}

TEST(RegrasPaginaMDFe, ImpressoraEscolhida)
{
    EXPECT_EQ(ImpressoraEdoc(true, 0, QStringLiteral("Impressora Padrão eDoc")), QString());
    EXPECT_EQ(ImpressoraEdoc(true, 2, QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(ImpressoraEdoc(false, 2, QStringLiteral("B")), QString());
    EXPECT_EQ(ImpressoraEdoc(true, -1, QString()), QString());
}

TEST(RegrasPaginaMDFe, ManifestoQuePrendeOsDocumentos)
{
    for (const char* s : {"P", "A", "E", "G"})
        EXPECT_TRUE(MDFeAtivo(QLatin1String(s))) << s;
    for (const char* s : {"D", "C"})
        EXPECT_FALSE(MDFeAtivo(QLatin1String(s))) << s;
    EXPECT_EQ(MensagemDocumentoEmMDFe(QStringLiteral("AUTORIZADO")),
              QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                             "situação \"AUTORIZADO\"!"));
}

}  // namespace
