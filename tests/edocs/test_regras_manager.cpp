// The window-free rules: status readings, modes, reasons, printers, the
// certificate notice, the warning's look and the EPEC control.
#include "src/edocs/RegrasManager.h"

#include <gtest/gtest.h>

using namespace korva::edoc;

namespace {

// Builds a reply with sections around the fields and with both "|" and ";" as terminators. The
// four letters before "Inativo" and "Em operação" are filler that the reader must drop.
QString Status(const QString& modo)
{
    return QStringLiteral("[Status]\r\nAMBIENTE=Homologação|MODOATUAL=") + modo
           + QStringLiteral(";SCAN=XXXXInativo|NORMAL=YYYYEm operação;\r\n[Estatística]\r\nx=1");
}

}  // namespace

TEST(LeStatusNFe, MarcadoresEPosicaoDoModo)
{
    // Different modes share a list position: FS and FSDA give 1, SVCAN and SVCRS give 2. The match
    // respects case, so "NORMAL" gives -1 while "Normal" gives 0.
    const std::pair<QString, int> casos[] = {
        {QStringLiteral("Normal"), 0}, {QStringLiteral("FSDA"), 1}, {QStringLiteral("FS"), 1},
        {QStringLiteral("SVCAN"), 2},  {QStringLiteral("SVCRS"), 2}, {QStringLiteral("EPEC"), 3},
        {QStringLiteral("NORMAL"), -1}, {QStringLiteral("Outro"), -1},
    };
    for (const auto& [modo, posicao] : casos) {
        const StatusServico st = LeStatusNFe(Status(modo));
        EXPECT_EQ(st.posicao, posicao) << modo.toStdString();
        // The mode text is kept even when it has no position, so a caller can still show a mode
        // that yields -1.
        EXPECT_EQ(st.modo, modo);
        EXPECT_EQ(st.ambiente, QStringLiteral("Homologação"));
        // "XXXXInativo" loses its first four characters.
        EXPECT_EQ(st.scan, QStringLiteral("Inativo"));
        EXPECT_EQ(st.sefaz, QStringLiteral("Em operação"));
    }
}

TEST(LeStatusNFe, RespostaSemMarcadoresNaoQuebra)
{
    // Replies that are empty, without markers or cut short. "SCAN=ab" holds fewer characters than
    // the four normally skipped. The loop mainly proves that reading them neither throws nor runs
    // past the end; the bound on the position is loose on purpose of that.
    for (const QString& resposta : {QString(), QStringLiteral("lixo"), QStringLiteral("AMBIENTE="),
                                    QStringLiteral("MODOATUAL=EPEC"), QStringLiteral("SCAN=ab")}) {
        const StatusServico st = LeStatusNFe(resposta);
        EXPECT_LE(st.posicao, 3);
        const StatusServico cte = LeStatusCTe(resposta);
        EXPECT_LE(cte.posicao, 3);
    }
    // The mode is still read when no ";" closes it and the text simply ends.
    EXPECT_EQ(LeStatusNFe(QStringLiteral("MODOATUAL=EPEC")).posicao, 3);
}

TEST(LeStatusCTe, SoOModoComoEscritoMoveALista)
{
    // The CT-e list differs from the NF-e one: SVCRS is at 2, SVCSP has its own place at 3, and
    // EPEC has none.
    const std::pair<QString, int> casos[] = {
        {QStringLiteral("Normal"), 0}, {QStringLiteral("NORMAL"), -1}, {QStringLiteral("FSDA"), 1},
        {QStringLiteral("SVCRS"), 2},  {QStringLiteral("SVCSP"), 3},   {QStringLiteral("EPEC"), -1},
    };
    for (const auto& [modo, posicao] : casos)
        EXPECT_EQ(LeStatusCTe(Status(modo)).posicao, posicao) << modo.toStdString();
}

TEST(ModosEmissao, FormasETabelas)
{
    // The argument fills the third entry, so the list offers one SVC at a time.
    EXPECT_EQ(ModosEmissaoNFe(QStringLiteral("SVC-AN")),
              (QStringList{QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-AN"), QStringLiteral("EPEC")}));
    struct Caso {
        int indice;
        const char* texto;
        short codigo;
        const char* descricao;
    };
    // Index 2 alone does not decide the code: the text makes it 6 for SVC-AN or 7 for SVC-RS. The
    // description drops the "(Desabilitado)" suffix, and index -1, an empty selection, falls back
    // to Normal.
    const Caso nfe[] = {{1, "FS-DA (Desabilitado)", 5, "FS-DA"}, {2, "SVC-AN", 6, "SVC-AN"}, {2, "SVC-RS", 7, "SVC-RS"},
                        {3, "EPEC", 4, "EPEC"},                  {0, "Normal", 1, "Normal"}, {-1, "", 1, "Normal"}};
    for (const Caso& c : nfe) {
        const TFormaEmissao f = FormaEmissaoNFe(c.indice, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.codigo, c.codigo) << c.texto;
        EXPECT_EQ(f.descricao, QString::fromUtf8(c.descricao));
    }
    EXPECT_EQ(FormaEmissaoCTe(3).codigo, 8);
    EXPECT_EQ(FormaEmissaoCTe(2).descricao, QStringLiteral("SVC-RS"));
    // The service name loses its hyphen; a name without one, such as EPEC, passes unchanged.
    EXPECT_EQ(NomeServicoModo(QStringLiteral("FS-DA")), QStringLiteral("FSDA"));
    EXPECT_EQ(NomeServicoModo(QStringLiteral("SVC-AN")), QStringLiteral("SVCAN"));
    EXPECT_EQ(NomeServicoModo(QStringLiteral("EPEC")), QStringLiteral("EPEC"));
    // Unlike LeStatusNFe, this lookup ignores case: "normal" gives 0 here, while "NORMAL" gave -1
    // there.
    EXPECT_EQ(PosicaoModoManager(QStringLiteral("fs")), 1);
    EXPECT_EQ(PosicaoModoManager(QStringLiteral("normal")), 0);
    EXPECT_EQ(PosicaoModoManager(QStringLiteral("SVCSP")), -1);
}

TEST(ModosEmissao, CoresDaListaDesenhada)
{
    // The highlight colour is passed in, so the expected values do not depend on the desktop
    // palette. Item 1 stays grey on white even when selected, while item 0 takes the highlight
    // with white text.
    const QColor destaque(Qt::blue);
    EXPECT_EQ(CoresDoItemModo(1, false, destaque).texto, QColor(Qt::gray));
    EXPECT_EQ(CoresDoItemModo(1, true, destaque).fundo, QColor(Qt::white));
    EXPECT_EQ(CoresDoItemModo(1, true, destaque).texto, QColor(Qt::gray));
    EXPECT_EQ(CoresDoItemModo(0, true, destaque).fundo, destaque);
    EXPECT_EQ(CoresDoItemModo(0, true, destaque).texto, QColor(Qt::white));
    EXPECT_EQ(CoresDoItemModo(3, false, destaque).texto, QColor(Qt::black));
}

TEST(Listas, MotivosEImpressoras)
{
    // An entry holding just a space is dropped like an empty one, as is the piece after the last
    // ";".
    EXPECT_EQ(MotivosContingencia(QStringLiteral("A; ;B;")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(MotivosContingencia(QString()).isEmpty());

    // The chosen index counts positions after blanks are removed: in "A;;B", B is at 1, not 2.
    const ListaImpressoras comB = Impressoras(QStringLiteral("A;;B"), QStringLiteral("B"));
    EXPECT_EQ(comB.nomes, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(comB.escolhida, 1);
    // A printer that is not in the list selects the first one.
    EXPECT_EQ(Impressoras(QStringLiteral("A;B"), QStringLiteral("Z")).escolhida, 0);
    // Duplicates are kept and the last match wins, hence 2 instead of 0.
    EXPECT_EQ(Impressoras(QStringLiteral("B;A;B"), QStringLiteral("B")).escolhida, 2);
}

TEST(Certificado, AvisosPorDias)
{
    // The limit of 50 is exclusive: 49 days produce a notice and 50 do not. Zero and negative days
    // have texts of their own.
    const std::pair<int, QString> casos[] = {
        {49, QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!")},
        {50, QString()},
        {51, QString()},
        {1, QStringLiteral("Faltam 1 Dia(s) para vencer o Certificado Digital!")},
        {0, QStringLiteral("O Certificado Digital Vence Hoje!")},
        {-1, QStringLiteral("O Certificado Digital expirou!")},
    };
    for (const auto& [dias, aviso] : casos)
        EXPECT_EQ(AvisoCertificado(dias, 50), aviso) << dias;

    // The notice starts at "certificado vencido" and ends after the time, keeping the trailing
    // space; the words on either side are left out.
    const QString resposta = QStringLiteral("Erro: o certificado vencido em 10/05/2024 10:00:00 do emitente X e mais");
    EXPECT_EQ(CertificadoVencido(resposta), QStringLiteral("Atenção! certificado vencido em 10/05/2024 10:00:00 "));
    EXPECT_FALSE(CertificadoVencido(QStringLiteral("tudo certo")).has_value());
}

TEST(AvisoFalha, NoventaENoveCentralizadoCemAEsquerda)
{
    // The change of look happens between 99 and 100 characters. The short text also gains two
    // leading line breaks.
    const AvisoFormatado curto = FormataAviso(QString(99, QLatin1Char('x')));
    EXPECT_EQ(curto.texto, QStringLiteral("\r\n\r\n") + QString(99, QLatin1Char('x')));
    EXPECT_TRUE(curto.centralizado);
    EXPECT_TRUE(curto.negrito);
    EXPECT_EQ(curto.tamanhoFonte, 12);
    const AvisoFormatado longo = FormataAviso(QString(100, QLatin1Char('x')));
    EXPECT_EQ(longo.texto, QString(100, QLatin1Char('x')));
    EXPECT_FALSE(longo.centralizado);
    EXPECT_FALSE(longo.negrito);
    EXPECT_EQ(longo.tamanhoFonte, 8);
    EXPECT_EQ(TextoFalhaComunicacao(QStringLiteral("e")),
              QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [e]"));
}

TEST(ControleEpec, IntervaloEmMinutosERecusa)
{
    // Five minutes become 5 × 60 × 1000 = 300000 milliseconds.
    ControleEpec c = ControleContingenciaEpec(true, 1, 5, 60000);
    EXPECT_TRUE(c.ativo);
    EXPECT_EQ(c.intervaloMs, 300000);
    // An interval of zero is refused with a text, whereas a second argument of 0 below turns the
    // control off silently. Callers can tell the two apart by recusa.
    c = ControleContingenciaEpec(true, 1, 0, 60000);
    EXPECT_FALSE(c.ativo);
    EXPECT_EQ(c.recusa, QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros "
                                       "da NFe. Por favor Verique!"));
    c = ControleContingenciaEpec(true, 0, 5, 60000);
    EXPECT_FALSE(c.ativo);
    EXPECT_TRUE(c.recusa.isEmpty());
    EXPECT_FALSE(ControleContingenciaEpec(false, 1, 5, 60000).ativo);
    EXPECT_EQ(TextoDocumentosPendentes(3), QStringLiteral("Documentos em Contingência não Autorizados: 3 (Transmitir)"));
}
