// The screen a modality row derives for its paying bank and code, and the
// payee defaults of a new row.
#include "src/payables/EscolhasBancoModalidade.h"
#include "src/payables/TelaModalidade.h"
#include "tests/foundation/ImprimeQString.h"
#include "tests/payables/LinhaEmMapa.h"

#include <gtest/gtest.h>

using namespace korva::titulo_pagar;

namespace {

// The default state is an edited row, which keeps the payee defaults of a new row out of tests
// that do not ask for them. Callbacks, title data and the previous code are added by the tests
// that need them.
EntradaTela Entrada(int banco, EstadoLinha estado = EstadoLinha::Edicao)
{
    EntradaTela e;
    e.banco = banco;
    e.estado = estado;
    return e;
}

// The code goes into the row first, because the derivation reads it from there. The row is also an
// output: the call may fill or empty its columns, so a row used again carries over what the
// previous call left.
TelaModalidade Deriva(const EntradaTela& e, LinhaEmMapa& linha, const char* codigo)
{
    linha.colunas[QStringLiteral("MODALIDADE_PAGAMENTO")] = QString::fromUtf8(codigo);
    return DerivaTelaModalidade(e, linha);
}

// The map has three cases: true shows a tab, false hides it, and a missing name leaves it as it
// was. Only the first case is collected here.
QStringList AbasVisiveis(const TelaModalidade& tela)
{
    QStringList abas;
    for (auto it = tela.abaVisivel.cbegin(); it != tela.abaVisivel.cend(); ++it)
        if (it.value())
            abas << it.key();
    // Sorting makes the result independent of the order of the map, so the expected text of a case
    // can be written once in alphabetical order.
    abas.sort();
    return abas;
}

// One bank and code with the expected page. The code is text because its width belongs to the
// bank: 07 and 081 would lose their leading zero as numbers.
struct CasoPagina {
    int banco;
    bool cnab240;
    const char* codigo;
    const char* fgts;
    const char* ativa;       // "" none
    const char* abas;        // tabs shown, sorted, joined by a blank
};

// Showing a tab and making it the active page are separate results. Code 45 shows the Pix tab
// without activating it, and code 11 with FGTS at 1 shows the tax tab while the bill page stays
// active. For bank 237 the layout flag selects a different set of tabs.
TEST(TelaModalidade, PaginaEAbasPorBancoECodigo)
{
    const CasoPagina casos[] = {
        {1, false, "16", "0", "TabTributoBB", "TabTributoBB"},
        {1, false, "11", "1", "TabDupBancariaBB", "TabDupBancariaBB TabTributoBB"},
        {1, false, "11", "0", "TabDupBancariaBB", "TabDupBancariaBB"},
        {356, false, "11", "1", "TabDupBancariaReal", "TabDupBancariaReal TabTributoReal"},
        {356, false, "26", "0", "TabIpvaReal", "TabIpvaReal"},
        // the credit tab keeps its state beside the tax page
        {341, false, "16", "0", "TabTributoItau", "TabTributoItau"},
        {341, false, "45", "0", "", "tbPIX"},
        {237, true, "45", "0", "", "TabPix"},
        {237, true, "11", "0", "TabContasTributosComCodigoBarras", "TabContasTributosComCodigoBarras"},
        {237, false, "31", "0", "", "TabSheet_terceiro"},
        {237, false, "07", "0", "TabSheet_doc", "TabSheet_doc"},
        {745, false, "081", "0", "TabDupBancariaCtb", "TabDupBancariaCtb"},
        {409, false, "06", "0", "TabTributoUnb", "TabTributoUnb"},
        // not in a table: no page changes
        {399, false, "01", "0", "", ""},
        {1, false, "99", "0", "", ""},
    };
    // A new row for each case, since the derivation writes into it and leftovers could change the
    // next result.
    for (const CasoPagina& caso : casos) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("PAGAMENTO_FGTS")] = QString::fromUtf8(caso.fgts);
        EntradaTela e = Entrada(caso.banco);
        e.bradescoCnab240 = caso.cnab240;
        const TelaModalidade tela = Deriva(e, linha, caso.codigo);
        // Set before the checks so that a failure names its case, for instance 341 16.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(caso.banco).arg(QString::fromUtf8(caso.codigo)).toStdString());
        EXPECT_EQ(tela.paginasAtivas.join(u' '), QString::fromUtf8(caso.ativa));
        EXPECT_EQ(AbasVisiveis(tela).join(u' '), QString::fromUtf8(caso.abas));
    }
}

// Code 01 shows the credit tab, while code 16 does not mention it at all. The caller must
// therefore leave that tab alone and not take the missing name for a hidden tab.
TEST(TelaModalidade, CreditoDoItauFicaComoEstavaAoLadoDoTributo)
{
    LinhaEmMapa linha;
    const TelaModalidade credito = Deriva(Entrada(341), linha, "01");
    EXPECT_TRUE(credito.abaVisivel.value(QStringLiteral("TabCreditoCCItau")));
    const TelaModalidade tributo = Deriva(Entrada(341), linha, "16");
    EXPECT_FALSE(tributo.abaVisivel.contains(QStringLiteral("TabCreditoCCItau")));
    // The default of true makes a missing entry fail, so this proves that the tab is hidden
    // explicitly. The same form is used below wherever false must have been set by the derivation.
    EXPECT_FALSE(tributo.abaVisivel.value(QStringLiteral("TabDupBancariaItau"), true));
}

// The label of the period field states the format the user has to type, and that format depends on
// the bank and code: a full date for bank 1 with code 16, month and year for the other two.
TEST(TelaModalidade, PaineisERotulosDoTributo)
{
    LinhaEmMapa linha;
    TelaModalidade tela = Deriva(Entrada(1), linha, "16");
    EXPECT_EQ(tela.texto.value(QStringLiteral("lblExercicioBB")), QStringLiteral("Exercício (DDMMAAAA)"));
    EXPECT_TRUE(tela.visivel.value(QStringLiteral("pnlDataExercicioBB")));
    EXPECT_TRUE(tela.visivel.value(QStringLiteral("pnlValorOutrasEntidadesBB")));
    EXPECT_FALSE(tela.visivel.value(QStringLiteral("pnlReceitaTributoBB"), true));
    EXPECT_FALSE(tela.visivel.value(QStringLiteral("pnlFavorecidoBB"), true));

    tela = Deriva(Entrada(33), linha, "17");
    EXPECT_EQ(tela.texto.value(QStringLiteral("lblExercicioSantander")), QStringLiteral("Exercício (\"MMAAAA\")"));
    // Code 17 disables the reference field explicitly. Code 18 gives no entry for it, which leaves
    // the field as it was and does not mean enabled.
    EXPECT_FALSE(tela.habilitado.value(QStringLiteral("dbeReferenciaTributoSantander"), true));
    tela = Deriva(Entrada(33), linha, "18");
    EXPECT_FALSE(tela.habilitado.contains(QStringLiteral("dbeReferenciaTributoSantander")));

    tela = Deriva(Entrada(341), linha, "22");
    EXPECT_TRUE(tela.visivel.value(QStringLiteral("pnlHonorarioItau")));
    EXPECT_FALSE(tela.visivel.value(QStringLiteral("pnlCodigoPagamento"), true));
    EXPECT_EQ(tela.texto.value(QStringLiteral("lblExercicioItau")), QStringLiteral("Exercício (MMAAAA)"));
}

// The purpose code follows the FGTS flag of the row: with 1 the existing 20 is kept, with 0 it
// becomes 98. This happens on an edited row, so it is not one of the defaults limited to new rows.
TEST(TelaModalidade, FgtsDaContaDecideAFinalidadeEmQualquerEstado)
{
    for (const int banco : {1, 356}) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("FINALIDADE_DOC")] = QStringLiteral("20");
        linha.colunas[QStringLiteral("PAGAMENTO_FGTS")] = QStringLiteral("1");
        Deriva(Entrada(banco, EstadoLinha::Edicao), linha, "11");
        EXPECT_EQ(linha.colunas.value(QStringLiteral("FINALIDADE_DOC")), QStringLiteral("20")) << banco;
        // The same row goes on with the 20 it kept, so the change to 98 can only come from the
        // flag.
        linha.colunas[QStringLiteral("PAGAMENTO_FGTS")] = QStringLiteral("0");
        const TelaModalidade tela = Deriva(Entrada(banco, EstadoLinha::Edicao), linha, "11");
        EXPECT_EQ(linha.colunas.value(QStringLiteral("FINALIDADE_DOC")), QStringLiteral("98")) << banco;
        EXPECT_TRUE(tela.carregaCamposCodigoBarra);
    }
}

TEST(TelaModalidade, ItensDoTipoDeServico)
{
    LinhaEmMapa linha;
    // No code is given, so these item states come from the bank alone: items 0 to 3 are off, 4 and
    // 5 are on.
    TelaModalidade tela = Deriva(Entrada(409), linha, "");
    const QHash<int, bool> unibanco = tela.itemHabilitado.value(QStringLiteral("rgTipoServicoUnb"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(unibanco.value(i), i >= 4) << i;

    tela = Deriva(Entrada(341), linha, "07");
    const QHash<int, bool> itau = tela.itemHabilitado.value(QStringLiteral("rgTipoServicoItau"));
    EXPECT_FALSE(itau.value(0));
    EXPECT_TRUE(itau.value(2));
    EXPECT_TRUE(itau.value(8));  // the ninth follows its second rule
    // Item 9 has no entry, so the derivation makes no statement about it.
    EXPECT_FALSE(itau.contains(9));

    EntradaTela cnab = Entrada(237);
    cnab.bradescoCnab240 = true;
    tela = Deriva(cnab, linha, "28");
    const QHash<int, bool> dup = tela.itemHabilitado.value(QStringLiteral("rgTipoServicoDupBradesco"));
    // The whole hash is compared, so an additional item would fail too. The order of the entries
    // does not matter for a QHash.
    EXPECT_EQ(dup, (QHash<int, bool>{{0, false}, {1, false}, {2, true}}));
}

// The page title has two sources. The tax page joins a fixed text and the description in the row,
// while the credit page takes the text handed in with the input.
TEST(TelaModalidade, SantanderTituloDaPaginaEObservacao)
{
    LinhaEmMapa linha;
    linha.colunas[QStringLiteral("DESCRICAO_MODALIDADE")] = QStringLiteral("Tributo - DARF Normal");
    TelaModalidade tela = Deriva(Entrada(33), linha, "16");
    EXPECT_EQ(tela.tituloAba.value(QStringLiteral("TabTributoSantander")),
              QStringLiteral("Tributos e Impostos SEM código de barras - Tributo - DARF Normal"));
    EXPECT_FALSE(tela.visivel.value(QStringLiteral("pnlObservacao"), true));

    EntradaTela e = Entrada(33);
    e.textoFormaLancamento = QStringLiteral("Crédito em Conta Poupança");
    tela = Deriva(e, linha, "05");
    EXPECT_EQ(tela.tituloAba.value(QStringLiteral("TabCreditoCCSantander")), e.textoFormaLancamento);
    EXPECT_TRUE(tela.visivel.value(QStringLiteral("pnlObservacao")));
    EXPECT_TRUE(tela.habilitado.value(QStringLiteral("dbeCodBancoFornSantander")));
    // The only change is a payee code on the title. It is enough to lock the supplier's bank
    // field, which was enabled for the same code 05 a moment before.
    e.titulo.codigoFavorecido = 12;
    tela = Deriva(e, linha, "05");
    EXPECT_FALSE(tela.habilitado.value(QStringLiteral("dbeCodBancoFornSantander"), true));
}

TEST(TelaModalidade, CitibankFilialSoNoChequeAdministrativo)
{
    LinhaEmMapa linha;
    // Code 073 shows the branch panel and sets the flag that goes with it. Code 081 must hide the
    // panel explicitly, or it would stay on screen after a change from 073.
    TelaModalidade tela = Deriva(Entrada(745), linha, "073");
    EXPECT_TRUE(tela.visivel.value(QStringLiteral("pnlFilialCCCtb")));
    EXPECT_TRUE(tela.saiFilialCitibank);
    tela = Deriva(Entrada(745), linha, "081");
    EXPECT_FALSE(tela.visivel.value(QStringLiteral("pnlFilialCCCtb"), true));
    EXPECT_FALSE(tela.saiFilialCitibank);
}

TEST(TelaModalidade, BradescoAntigoDdaMostraOutrosBancosSoComBancoDeOutro)
{
    // An empty bank counts like the bank's own 237, so the panel appears only when another bank is
    // really given.
    const std::pair<const char*, bool> casos[] = {{"", false}, {"237", false}, {"1", true}};
    for (const auto& [banco, visivel] : casos) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("CODIGO_BANCO_FORNECEDOR")] = QString::fromUtf8(banco);
        const TelaModalidade tela = Deriva(Entrada(237), linha, "30");
        EXPECT_EQ(tela.visivel.value(QStringLiteral("Panel14")), visivel) << banco;
        EXPECT_EQ(tela.tituloAba.value(QStringLiteral("TabDDA")), QStringLiteral("Rastreamento de Titulos (DDA)"));
    }
}

// Supplier and payee have different names and numbers, so a test can tell which of the two was
// copied into the row.
TituloDaTela TituloComFavorecido()
{
    TituloDaTela t;
    t.codigoFavorecido = 55;
    t.razaoSocialFornecedor = QStringLiteral("FORNECEDOR LTDA");
    t.tipoPessoaFornecedor = QStringLiteral("J");
    t.cgcFornecedor = QStringLiteral("11222333000181");
    t.cgcFavorecido = QStringLiteral("52998224725");
    t.razaoFavorecido = QStringLiteral("FAVORECIDO");
    t.bancoFavorecido = QStringLiteral("104");
    t.contaFavorecido = QStringLiteral("9988");
    return t;
}

// Two steps work against each other on a new row: the payee is copied from the title, then its
// name and number are emptied if the code hides the payee panel. Code 16 hides it for bank 1, code
// 01 does not. The payee's bank stays in both steps.
TEST(TelaModalidade, LinhaNovaCopiaOFavorecidoEEsvaziaQuandoOPainelEstaEscondido)
{
    LinhaEmMapa linha;
    EntradaTela e = Entrada(1, EstadoLinha::Insercao);
    e.titulo = TituloComFavorecido();
    Deriva(e, linha, "16");
    EXPECT_EQ(linha.colunas.value(QStringLiteral("CODIGO_BANCO_FORNECEDOR")), QStringLiteral("104"));
    // An empty QString equals a null one, so this accepts a column that was emptied as well as one
    // that was never written.
    EXPECT_EQ(linha.colunas.value(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")), QString());
    EXPECT_EQ(linha.colunas.value(QStringLiteral("CNPJ_CPF_FAVORECIDO")), QString());

    // A separate row, because the first one already holds the emptied columns.
    LinhaEmMapa credito;
    Deriva(e, credito, "01");
    EXPECT_EQ(credito.colunas.value(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")), QStringLiteral("FAVORECIDO"));
    EXPECT_EQ(credito.colunas.value(QStringLiteral("CNPJ_CPF_FAVORECIDO")), QStringLiteral("52998224725"));

    // A row being edited keeps what it has.
    LinhaEmMapa editada;
    editada.colunas[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")] = QStringLiteral("JA GRAVADO");
    // Only the state differs from the first derivation. Code 16 still hides the panel, but on an
    // edited row nothing is copied or emptied, so the stored name survives.
    e.estado = EstadoLinha::Edicao;
    Deriva(e, editada, "16");
    EXPECT_EQ(editada.colunas.value(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")), QStringLiteral("JA GRAVADO"));
}

// For this code the drawer is filled from the payee already in the row and the payer from the
// local company, even though the row is only being edited.
TEST(TelaModalidade, ItauPreenchePagadorESacador)
{
    LinhaEmMapa linha;
    linha.colunas[QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")] = QStringLiteral("FAVORECIDO");
    linha.colunas[QStringLiteral("CNPJ_CPF_FAVORECIDO")] = QStringLiteral("52998224725");
    linha.colunas[QStringLiteral("TIPO_PESSOA_FAVORECIDO")] = QStringLiteral("F");
    EntradaTela e = Entrada(341);
    // The company is handed in as a function returning an optional, with name, person type and
    // number in that order. An empty optional means that there is no company to take.
    e.empresaLocal = [] { return std::optional<EmpresaLocal>{{QStringLiteral("EMPRESA"), QStringLiteral("J"), QStringLiteral("999")}}; };
    Deriva(e, linha, "30");
    EXPECT_EQ(linha.colunas.value(QStringLiteral("RAZAO_SOCIAL_SACADOR")), QStringLiteral("FAVORECIDO"));
    EXPECT_EQ(linha.colunas.value(QStringLiteral("CNPJ_CPF_SACADOR")), QStringLiteral("52998224725"));
    EXPECT_EQ(linha.colunas.value(QStringLiteral("RAZAO_SOCIAL_PAGADOR")), QStringLiteral("EMPRESA"));
    EXPECT_EQ(linha.colunas.value(QStringLiteral("CNPJ_CPF_PAGADOR")), QStringLiteral("999"));

    // Without the local company the payer stays as it is.
    LinhaEmMapa semEmpresa;
    e.empresaLocal = [] { return std::optional<EmpresaLocal>(); };
    Deriva(e, semEmpresa, "30");
    // Looks for the column and not for its text: the payer must not be written at all, not even as
    // an empty value.
    EXPECT_FALSE(semEmpresa.colunas.contains(QStringLiteral("RAZAO_SOCIAL_PAGADOR")));
}

TEST(TelaModalidade, BoletoDoBrasilLevaAEmpresaLocalComoPagador)
{
    EntradaTela e = Entrada(1);
    // The Itaú tab is not on screen.
    e.visivelAntes = [](const QString&) { return false; };
    // Codes 30 and 31 take this company as payer, codes 01 and 11 do not. A payer that is already
    // in the row wins over it.
    e.empresaLocal = [] { return std::optional<EmpresaLocal>{{QStringLiteral("FRIGORIFICO"), QStringLiteral("J"), QStringLiteral("11222333000181")}}; };
    const struct {
        const char* codigo;
        const char* pagadorAntes;
        const char* pagadorDepois;
    } casos[] = {{"30", "", "FRIGORIFICO"}, {"31", "", "FRIGORIFICO"}, {"01", "", ""}, {"11", "", ""},
                 {"31", "JA INFORMADO", "JA INFORMADO"}};
    for (const auto& caso : casos) {
        LinhaEmMapa linha;
        // The column is created only for a case with a previous payer, so the others start without
        // it, like a row where nothing was entered.
        if (*caso.pagadorAntes)
            linha.colunas[QStringLiteral("RAZAO_SOCIAL_PAGADOR")] = QString::fromUtf8(caso.pagadorAntes);
        Deriva(e, linha, caso.codigo);
        EXPECT_EQ(linha.colunas.value(QStringLiteral("RAZAO_SOCIAL_PAGADOR")), QString::fromUtf8(caso.pagadorDepois))
            << caso.codigo;
        // True only if the derivation itself filled the payer. For JA INFORMADO it is false, so
        // number and type must stay empty too: the company's data goes in as a group and is never
        // mixed with a payer typed by hand.
        const bool preenchido = !*caso.pagadorAntes && *caso.pagadorDepois;
        EXPECT_EQ(linha.colunas.value(QStringLiteral("CNPJ_CPF_PAGADOR")),
                  preenchido ? QStringLiteral("11222333000181") : QString()) << caso.codigo;
        EXPECT_EQ(linha.colunas.value(QStringLiteral("TIPO_PESSOA_PAGADOR")), preenchido ? QStringLiteral("J") : QString())
            << caso.codigo;
    }
}

TEST(TelaModalidade, BancosDeListaUsamSuasRotinasEPadroes)
{
    LinhaEmMapa linha;
    // The derivation receives a pointer to this variable and writes the current code back through
    // it, so it must outlive the call. It starts at 30 and ends at 01.
    QString anterior = QStringLiteral("30");
    // A barcode type left over from before. It must be gone once the new row has moved from code
    // 30 to 01.
    linha.colunas[QStringLiteral("ID_TIPO_CODBAR")] = QStringLiteral("7");
    EntradaTela e = Entrada(41, EstadoLinha::Insercao);
    e.modalidadeAnterior = &anterior;
    const TelaModalidade tela = Deriva(e, linha, "01");
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(tela.tela.has_value());
    EXPECT_EQ(tela.tela->pagina, QStringLiteral("tabBanrisulContaCorrente"));
    EXPECT_EQ(linha.colunas.value(QStringLiteral("ID_TIPO_CODBAR")), QString());
    EXPECT_EQ(anterior, QStringLiteral("01"));
}

// --- small choices of the bank tabs ---

TEST(EscolhasBancoModalidade, TipoDeContaDoDocVaiParaDoisDigitos)
{
    // The third value is the return of the function, which tells whether the row was changed. An
    // empty type becomes 01 and a single digit gets a leading zero, while a type with two digits
    // is left alone and returns false.
    const std::tuple<const char*, const char*, bool> casos[] = {
        {"", "01", true}, {"1", "01", true}, {"2", "02", true}, {"02", "02", false}, {"13", "13", false}};
    for (const auto& [antes, depois, mudou] : casos) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("TIPO_CONTA")] = QString::fromUtf8(antes);
        // This call changes the row, so it has to come before the check of the column.
        EXPECT_EQ(AjustaTipoContaDoc(linha), mudou) << antes;
        EXPECT_EQ(linha.colunas.value(QStringLiteral("TIPO_CONTA")), QString::fromUtf8(depois)) << antes;
    }
}

TEST(EscolhasBancoModalidade, FgtsSoEmEdicaoEContribuinteSoNaLinhaNova)
{
    // A row that is only being viewed reacts to nothing and returns false. In edit and insert the
    // return is true, but the taxpayer type 2 is set only on a new row with FGTS at 1.
    const std::tuple<EstadoLinha, const char*, bool, const char*> casos[] = {
        {EstadoLinha::Consulta, "1", false, ""},
        {EstadoLinha::Edicao, "1", true, ""},
        {EstadoLinha::Insercao, "1", true, "2"},
        {EstadoLinha::Insercao, "0", true, ""},
    };
    for (const auto& [estado, fgts, reconfigura, contribuinte] : casos) {
        LinhaEmMapa linha;
        linha.colunas[QStringLiteral("PAGAMENTO_FGTS")] = QString::fromUtf8(fgts);
        EXPECT_EQ(MudaPagamentoFgts(linha, estado), reconfigura);
        EXPECT_EQ(linha.colunas.value(QStringLiteral("TIPO_CONTRIBUINTE")), QString::fromUtf8(contribuinte));
    }
}

// The click depends on the code in the row. With 03 it is refused and the Pix key is emptied, with
// 45, the code that brings up the Pix tab, the key stays and nothing is refused.
TEST(EscolhasBancoModalidade, CamaraPixSoComTransferenciaPix)
{
    LinhaEmMapa linha;
    linha.colunas[QStringLiteral("MODALIDADE_PAGAMENTO")] = QStringLiteral("03");
    linha.colunas[QStringLiteral("CHAVE_PIX")] = QStringLiteral("CHAVE");
    linha.colunas[QStringLiteral("TIPO_CHAVE")] = QStringLiteral("02");
    CliqueCamaraCompensacao clique = ClicaCamaraCompensacao(true, true, linha, EstadoLinha::Edicao);
    // The message is read through the optional on the next line, so the test must stop here if
    // there was no refusal.
    ASSERT_TRUE(clique.recusa.has_value());
    EXPECT_EQ(clique.recusa->mensagem, kRecusaPixCamara);
    EXPECT_EQ(clique.pixHabilitado, std::optional<bool>(true));
    EXPECT_EQ(linha.colunas.value(QStringLiteral("CHAVE_PIX")), QString());

    LinhaEmMapa pix;
    pix.colunas[QStringLiteral("MODALIDADE_PAGAMENTO")] = QStringLiteral("45");
    pix.colunas[QStringLiteral("CHAVE_PIX")] = QStringLiteral("CHAVE");
    clique = ClicaCamaraCompensacao(true, true, pix, EstadoLinha::Edicao);
    EXPECT_FALSE(clique.recusa.has_value());
    EXPECT_EQ(pix.colunas.value(QStringLiteral("CHAVE_PIX")), QStringLiteral("CHAVE"));

    // Safra's page: the Banrisul group is not the one clicked; only the key goes.
    LinhaEmMapa safra;
    safra.colunas[QStringLiteral("MODALIDADE_PAGAMENTO")] = QStringLiteral("TED");
    safra.colunas[QStringLiteral("CHAVE_PIX")] = QStringLiteral("CHAVE");
    clique = ClicaCamaraCompensacao(false, false, safra, EstadoLinha::Edicao);
    // An optional without a value means that the click says nothing about the Pix controls. That
    // is different from false, which would disable them.
    EXPECT_FALSE(clique.pixHabilitado.has_value());
    EXPECT_FALSE(clique.recusa.has_value());
    EXPECT_EQ(safra.colunas.value(QStringLiteral("CHAVE_PIX")), QString());
}

TEST(EscolhasBancoModalidade, CodigoInssSemLinhaLimpaIdEDescricao)
{
    // Static storage lets the lambda write it without a capture. It records the code last asked
    // for, and -1 stands for a reader that was not called.
    static qint64 lido = -1;
    const LeParametroInss le = [](qint64 codigo) -> std::optional<ParametroInss> {
        lido = codigo;
        if (codigo == 2100)
            return ParametroInss{QStringLiteral("8601"), QStringLiteral("Empresas em Geral CNPJ")};
        return std::nullopt;
    };
    LinhaEmMapa linha;
    linha.colunas[QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")] = QStringLiteral("2100");
    EXPECT_FALSE(SaiCodigoPagamentoInss(linha, le).has_value());
    EXPECT_EQ(linha.colunas.value(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")), QStringLiteral("8601"));

    // The row still holds the id and description of 2100 from the successful lookup, so there is
    // something to clear. The code just typed stays in the row; only what was derived from it
    // goes.
    linha.colunas[QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")] = QStringLiteral("9999");
    const TalvezRecusa recusa = SaiCodigoPagamentoInss(linha, le);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->mensagem, QStringLiteral("Atenção! \rCódigo de Pagamento não localizado!"));
    EXPECT_EQ(linha.colunas.value(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")), QString());
    EXPECT_EQ(linha.colunas.value(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")), QString());
    EXPECT_EQ(linha.colunas.value(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")), QStringLiteral("9999"));

    // Empty and 0 both mean that no code was given. They are accepted without a refusal, and the
    // reader must not be called for them.
    for (const char* nada : {"", "0"}) {
        // Reset in each round, because the variable still holds 9999 from the failed lookup.
        lido = -1;
        linha.colunas[QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")] = QString::fromUtf8(nada);
        EXPECT_FALSE(SaiCodigoPagamentoInss(linha, le).has_value());
        EXPECT_EQ(lido, -1) << nada;
    }
}

}  // namespace
