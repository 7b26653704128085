// The launch forms of the fixed-list bank tabs other than Bradesco CNAB 240.
#include "src/payables/FormasLancamentoBancos.h"
#include "tests/payables/LinhaEmMapa.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// Checks what picking a launch form by its position in a bank's list does to a payment row: which
// columns are written, emptied or left alone, and what the window is told to show. The functions
// under test change the row in place, and the Itau, Santander, HSBC and Bradesco ones also return
// the window's state, so no window or database is needed. Coluna reads a column back for the
// checks; a missing column reads as an empty string, the same as an emptied one. A test for
// emptied columns therefore has to start from a row that has them filled, often the one from
// LinhaComFavorecido.
QString Coluna(const LinhaEmMapa& linha, const char* nome) { return linha.colunas.value(QLatin1String(nome)); }

// Returned by value, so each caller changes a row of its own. The payee, INSS and contributor
// columns all hold text, and a column found empty afterwards can only have been emptied by the
// call under test.
LinhaEmMapa LinhaComFavorecido()
{
    LinhaEmMapa linha;
    linha.colunas = {{"RAZAO_SOCIAL_FAVORECIDO", "Fazenda Boa Vista"}, {"TIPO_PESSOA_FAVORECIDO", "J"},
                     {"CODIGO_BANCO_FORNECEDOR", "341"},           {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                     {"CONTA_CORRENTE_FORNECEDOR", "98765"},       {"DIGITO_CONTA_FORNECEDOR", "4"},
                     {"CODIGO_PARAMETRO_PAG_INSS", "2100"},        {"ID_PARAMETRO_PAGAMENTO_INSS", "7"},
                     {"TIPO_CONTRIBUINTE", "1"},                   {"ID_CONTRIBUINTE", "22333444000190"}};
    return linha;
}

TEST(FormasLancamentoBancos, CadaListaTemOsCodigosDoBanco)
{
    // `posicao` counts from zero in the bank's list. `cnab240` picks between the two lists of bank
    // 237; the other banks here are asked with false.
    struct Caso {
        int banco;
        bool cnab240;
        int posicao;
        const char* texto;
        const char* codigo;
    };
    // Several codes come back in the tests below as the modality written to the row: bank 1 at
    // position 11 gives "18", bank 356 at 14 gives "27", bank 409 at 6 gives "05". Bank 399 has a
    // blank entry at 8, with a single space as text and no code.
    const Caso casos[] = {
        {1, false, 11, "Tributo - DARF Simples", "18"},
        {33, false, 8, "\"Caixa Autenticação\"", "20"},
        {237, false, 7, "Rastreamento de Titulo (DDA)", "30"},
        {237, true, 17, "Pix QR-CODE", "47"},
        {341, false, 2, "DOC \"C\"", "03"},
        {356, false, 14, "Tributo - DPVAT SP", "27"},
        {399, false, 8, " ", ""},
        {409, false, 6, "Tributo - DARF Simples", "05"},
        {745, false, 4, "TED (novo)", "083"},
    };
    for (const Caso& c : casos) {
        const QList<FormaLancamento>* formas = FormasLancamentoDoBanco(c.banco, c.cnab240);
        // The pointer is dereferenced on the next lines, so a null one has to end the test here.
        ASSERT_NE(formas, nullptr) << c.banco;
        EXPECT_EQ((*formas)[c.posicao].texto, QString::fromUtf8(c.texto)) << c.banco;
        EXPECT_EQ((*formas)[c.posicao].codigo, QLatin1String(c.codigo)) << c.banco;
    }
    // The table above checks single positions only; the sizes also catch an entry added or dropped
    // after them.
    EXPECT_EQ(FormasLancamentoBrasil().size(), 16);
    EXPECT_EQ(FormasLancamentoReal().size(), 19);
    EXPECT_EQ(FormasLancamentoItau().size(), 23);
    EXPECT_EQ(FormasLancamentoSantander().size(), 18);
    // A bank without a fixed list gives a null pointer, not an empty list, so callers must test
    // the pointer before using it.
    EXPECT_EQ(FormasLancamentoDoBanco(41, false), nullptr);
    EXPECT_EQ(FormasLancamentoDoBanco(104, false), nullptr);
}

TEST(FormasLancamentoBancos, RealTributosEsvaziamOFavorecido)
{
    // Starts at -1, no entry chosen, and with 19 entries runs up to 18.
    for (int posicao = -1; posicao < FormasLancamentoReal().size(); ++posicao) {
        // A new row for each position: columns emptied by one pass would otherwise look emptied in
        // the next.
        LinhaEmMapa linha = LinhaComFavorecido();
        EscolheFormaLancamentoReal(posicao, linha, false);
        // Positions 0 to 4 and 15 to 18 keep the payee; -1 and 5 to 14 empty it. Comparing
        // isEmpty() with the negation checks both directions, while the INSS parameter must be
        // gone at every position.
        const bool mantem = (posicao >= 0 && posicao <= 4) || posicao >= 15;
        EXPECT_EQ(Coluna(linha, "RAZAO_SOCIAL_FAVORECIDO").isEmpty(), !mantem) << posicao;
        EXPECT_EQ(Coluna(linha, "TIPO_PESSOA_FAVORECIDO").isEmpty(), !mantem) << posicao;
        EXPECT_TRUE(Coluna(linha, "CODIGO_PARAMETRO_PAG_INSS").isEmpty());
    }
    // Starts empty, so the modality and the instalment number can only come from the call.
    LinhaEmMapa dpvat;
    EscolheFormaLancamentoReal(14, dpvat, false);
    EXPECT_EQ(Coluna(dpvat, "MODALIDADE_PAGAMENTO"), QStringLiteral("27"));
    EXPECT_EQ(Coluna(dpvat, "NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("5"));
    LinhaEmMapa conta;
    EscolheFormaLancamentoReal(4, conta, true);
    EXPECT_EQ(Coluna(conta, "FINALIDADE_DOC"), QStringLiteral("98"));
    // The choice also reads the row: with this flag set, the same position replaces the "98"
    // written by the first call with "22".
    conta.colunas[QStringLiteral("PAGAMENTO_FGTS")] = QStringLiteral("1");
    EscolheFormaLancamentoReal(4, conta, true);
    EXPECT_EQ(Coluna(conta, "FINALIDADE_DOC"), QStringLiteral("22"));
}

TEST(FormasLancamentoBancos, BrasilSoParaOBancoPagador1)
{
    // Same position and flag as the next block, only the paying bank differs. For bank 1 the INSS
    // parameter is emptied, so finding "2100" here shows that the row was left as it was.
    LinhaEmMapa outro = LinhaComFavorecido();
    SetaModalidadeBB(11, outro, true, 341);
    EXPECT_TRUE(Coluna(outro, "MODALIDADE_PAGAMENTO").isEmpty());
    EXPECT_EQ(Coluna(outro, "CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("2100"));

    LinhaEmMapa simples = LinhaComFavorecido();
    SetaModalidadeBB(11, simples, true, 1);
    EXPECT_EQ(Coluna(simples, "MODALIDADE_PAGAMENTO"), QStringLiteral("18"));
    EXPECT_EQ(Coluna(simples, "FINALIDADE_DOC"), QStringLiteral("98"));
    EXPECT_EQ(Coluna(simples, "CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));
    EXPECT_TRUE(Coluna(simples, "CODIGO_PARAMETRO_PAG_INSS").isEmpty());

    // Position 5 drops the payee's bank and account but keeps the contributor.
    LinhaEmMapa ordem = LinhaComFavorecido();
    SetaModalidadeBB(5, ordem, false, 1);
    EXPECT_EQ(Coluna(ordem, "MODALIDADE_PAGAMENTO"), QStringLiteral("10"));
    EXPECT_TRUE(Coluna(ordem, "CODIGO_BANCO_FORNECEDOR").isEmpty());
    EXPECT_TRUE(Coluna(ordem, "CONTA_CORRENTE_FORNECEDOR").isEmpty());
    EXPECT_EQ(Coluna(ordem, "ID_CONTRIBUINTE"), QStringLiteral("22333444000190"));
}

TEST(FormasLancamentoBancos, UnibancoECitibank)
{
    // The credit entry overwrites the payee's bank 341 with 409 and empties the contributor, which
    // the tax entry in the next block has to keep.
    LinhaEmMapa credito = LinhaComFavorecido();
    EscolheFormaLancamentoUnibanco(1, credito, true);
    EXPECT_EQ(Coluna(credito, "CODIGO_BANCO_FORNECEDOR"), QStringLiteral("409"));
    EXPECT_EQ(Coluna(credito, "FINALIDADE_DOC"), QStringLiteral("2"));
    EXPECT_TRUE(Coluna(credito, "ID_CONTRIBUINTE").isEmpty());

    LinhaEmMapa darf = LinhaComFavorecido();
    EscolheFormaLancamentoUnibanco(6, darf, true);
    EXPECT_EQ(Coluna(darf, "MODALIDADE_PAGAMENTO"), QStringLiteral("05"));
    EXPECT_EQ(Coluna(darf, "TIPO_CONTRIBUINTE"), QStringLiteral("1"));
    EXPECT_EQ(Coluna(darf, "ID_CONTRIBUINTE"), QStringLiteral("22333444000190"));
    EXPECT_EQ(Coluna(darf, "CODIGO_RECEITA_TRIBUTO"), QStringLiteral("6106"));

    // Only position 2 keeps the branch "004"; FINALIDADE_DOC is emptied at every position, that
    // one included.
    for (int posicao = 0; posicao < FormasLancamentoCitibank().size(); ++posicao) {
        LinhaEmMapa linha;
        linha.colunas = {{"CODIGO_FILIAL", "004"}, {"FINALIDADE_DOC", "01"}};
        EscolheFormaLancamentoCitibank(posicao, linha, false);
        EXPECT_EQ(Coluna(linha, "CODIGO_FILIAL").isEmpty(), posicao != 2) << posicao;
        EXPECT_TRUE(Coluna(linha, "FINALIDADE_DOC").isEmpty());
    }
}

TEST(FormasLancamentoBancos, ItauPixPreencheAChaveSemTrocarADaLinha)
{
    // Stands in for the supplier's record: a key for CHAVE_PIX and "02" for whatever other column
    // is asked.
    const ColunaFornecedor fornecedor = [](const QString& coluna) {
        return coluna == u"CHAVE_PIX" ? QStringLiteral("PAGAR@FAZENDA.COM.BR") : QStringLiteral("02");
    };
    const ColunaFornecedor semChave = [](const QString&) { return QString(); };

    // The row already has a key, and it must win over the supplier's. The key type is not in the
    // row beforehand and ends as "02", the lookup's answer.
    LinhaEmMapa comChave = LinhaComFavorecido();
    comChave.colunas[QStringLiteral("CHAVE_PIX")] = QStringLiteral("11999998888");
    const auto efeitos = EscolheFormaLancamentoItau(21, comChave, false, fornecedor);
    EXPECT_EQ(Coluna(comChave, "CHAVE_PIX"), QStringLiteral("11999998888"));
    EXPECT_EQ(Coluna(comChave, "TIPO_CHAVE"), QStringLiteral("02"));
    EXPECT_EQ(Coluna(comChave, "MODALIDADE_PAGAMENTO"), QStringLiteral("45"));
    EXPECT_EQ(Coluna(comChave, "FINALIDADE_DOC"), QStringLiteral("20"));
    EXPECT_TRUE(Coluna(comChave, "CODIGO_BANCO_FORNECEDOR").isEmpty());
    EXPECT_TRUE(efeitos.mostraPaginaPix);
    EXPECT_FALSE(efeitos.abaCreditoVisivel);

    // With no key in the row or at the supplier, the column simply stays empty.
    LinhaEmMapa vazia;
    EscolheFormaLancamentoItau(21, vazia, false, semChave);
    EXPECT_TRUE(Coluna(vazia, "CHAVE_PIX").isEmpty());

    // Neighbouring positions differ on the INSS parameter: 8 keeps it, 9 empties it.
    LinhaEmMapa darf = LinhaComFavorecido();
    EXPECT_TRUE(EscolheFormaLancamentoItau(8, darf, false, semChave).abaCreditoVisivel);
    EXPECT_EQ(Coluna(darf, "CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("2100"));
    LinhaEmMapa gps = LinhaComFavorecido();
    EscolheFormaLancamentoItau(9, gps, false, semChave);
    EXPECT_TRUE(Coluna(gps, "CODIGO_PARAMETRO_PAG_INSS").isEmpty());
}

TEST(FormasLancamentoBancos, SantanderContaEObservacao)
{
    // Position 0 with a payee already at bank 33 gives no warning; in the next block bank 1 gives
    // one and is replaced by 33.
    LinhaEmMapa doSantander;
    doSantander.colunas[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = QStringLiteral("33");
    auto efeitos = EscolheFormaLancamentoSantander(0, doSantander, false, std::nullopt, {}, false);
    EXPECT_FALSE(efeitos.avisoContaSantander);
    EXPECT_EQ(Coluna(doSantander, "CODIGO_COMPENSACAO"), QStringLiteral("000"));

    LinhaEmMapa doBrasil;
    doBrasil.colunas[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = QStringLiteral("1");
    efeitos = EscolheFormaLancamentoSantander(0, doBrasil, false, std::nullopt, {}, false);
    EXPECT_TRUE(efeitos.avisoContaSantander);
    EXPECT_EQ(Coluna(doBrasil, "CODIGO_BANCO_FORNECEDOR"), QStringLiteral("33"));

    // Another entry puts back the bank the row has without the account credit.
    EscolheFormaLancamentoSantander(1, doBrasil, false, QStringLiteral("1"), QStringLiteral("Banco do Brasil"), false);
    // The row still held 33 from the call before, so the "1" comes from the fourth argument and
    // the bank's name from the fifth.
    EXPECT_EQ(Coluna(doBrasil, "CODIGO_BANCO_FORNECEDOR"), QStringLiteral("1"));
    EXPECT_EQ(Coluna(doBrasil, "BANCO_CREDITO"), QStringLiteral("Banco do Brasil"));
    EXPECT_EQ(Coluna(doBrasil, "CODIGO_COMPENSACAO"), QStringLiteral("700"));

    // The observation notice needs the last argument true and depends on the position: 5 and -1
    // give it, 2 does not. The row can be shared because only the returned flag is looked at.
    LinhaEmMapa linha;
    EXPECT_TRUE(EscolheFormaLancamentoSantander(5, linha, false, std::nullopt, {}, true).avisoObservacao);
    EXPECT_FALSE(EscolheFormaLancamentoSantander(2, linha, false, std::nullopt, {}, true).avisoObservacao);
    EXPECT_TRUE(EscolheFormaLancamentoSantander(-1, linha, false, std::nullopt, {}, true).avisoObservacao);
    EXPECT_FALSE(EscolheFormaLancamentoSantander(5, linha, false, std::nullopt, {}, false).avisoObservacao);
}

TEST(FormasLancamentoBancos, PaginasAntigasDoHsbcEDoBradesco)
{
    // The first loop reads `fica` as the bank code left in the row; the second only asks whether
    // it is non-empty, so "x" there means that the panel shows.
    struct Caso {
        const char* bancoFavorecido;
        const char* fica;
    };
    // HSBC "outros Bancos": its own bank is cleared, another kept.
    for (const Caso& c : {Caso{"399", ""}, Caso{"237", "237"}}) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = QLatin1String(c.bancoFavorecido);
        const PaginaFormaLancamento pagina = EscolheFormaLancamentoHsbc(7, linha, false);
        EXPECT_EQ(pagina.pagina, QStringLiteral("TabSheet2"));
        EXPECT_EQ(Coluna(linha, "CODIGO_BANCO_FORNECEDOR"), QLatin1String(c.fica));
    }
    // Position 5 returns a page with the INSS part visible and the purpose locked, while the row
    // gets purpose "95" and keeps its INSS parameter.
    LinhaEmMapa tributos = LinhaComFavorecido();
    const PaginaFormaLancamento federais = EscolheFormaLancamentoHsbc(5, tributos, false);
    EXPECT_EQ(federais.titulo, QStringLiteral("Arrecadação de Tributos Federeais"));
    EXPECT_TRUE(federais.inssVisivel);
    EXPECT_FALSE(federais.finalidadeEditavel);
    EXPECT_EQ(Coluna(tributos, "CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("2100"));
    EXPECT_EQ(Coluna(tributos, "FINALIDADE_DOC"), QStringLiteral("95"));
    // The blank entry of the list returns no page. Comparing the whole map with a new row would
    // also show a column that was added.
    LinhaEmMapa branco = LinhaComFavorecido();
    EXPECT_TRUE(EscolheFormaLancamentoHsbc(8, branco, false).pagina.isEmpty());
    EXPECT_EQ(branco.colunas, LinhaComFavorecido().colunas);

    // Bradesco DDA: the other-bank panel only for a payee of another bank.
    for (const Caso& c : {Caso{"237", ""}, Caso{"", ""}, Caso{"1", "x"}}) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = QLatin1String(c.bancoFavorecido);
        EXPECT_EQ(EscolheFormaLancamentoBradescoPagFor(7, linha, false).painelOutrosBancosVisivel, *c.fica != 0)
            << c.bancoFavorecido;
    }
    // Starts from an empty row, so the "C" is written by the call itself.
    LinhaEmMapa ted;
    const PaginaFormaLancamento cip = EscolheFormaLancamentoBradescoPagFor(4, ted, true);
    EXPECT_EQ(cip.pagina, QStringLiteral("TabSheet_doc"));
    EXPECT_EQ(cip.valorEditavel, false);
    EXPECT_EQ(Coluna(ted, "CAMPO_LIVRE"), QStringLiteral("C"));
}

}  // namespace
