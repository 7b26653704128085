// The older invoice detail: what it makes when created, what the situation,
// the document model and the entry category let the clerk change, and
// what the category writes into the header.
#include "tests/invoice_entry/TelaAntigaFixture.h"

#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBLookupComboBox.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/invoice_entry/U_Consulta_Divergencia_Detalhe.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Anexos.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Custo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Documentos.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Ordem.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao.h"
#include "src/invoice_entry/U_Nota_Entrada_Frete.h"
#include "src/invoice_items/api/JanelasItem.h"
#include "tests/invoice_entry/FormularioItemTeste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Entry categories of the tests, beside the reference rows' 1 to 9.
const char* const kCategorias = R"SQL(
INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, especie_padrao,
                                            serie_padrao) VALUES
    (6, '06', 'Nota Fiscal de Energia Elétrica', 0, 'NFEE', '1'),
    (66, '66', 'Nota Fiscal de Energia Elétrica Eletrônica', 1, 'NF3E', '1');
INSERT INTO korva_mat.modalidade_transporte VALUES (977, '01', 'Rodoviário', 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, solicitar_boletim_ocorrencia,
     exige_ordem_abastecimento, contrato_despesa, exige_ordem_compra_animais, credito_icms_ativo_permanente,
     nfe_produtor_rural, tipo_frete, id_modalidade_transporte, validar_emissao_ordem_compra) VALUES
    (20, 'Devolução com boletim', 1, 1, 0, 0, 0, 'S', 2, 1, 0, 0, 0, 0, 0, NULL, NULL, NULL),
    (21, 'Combustível', 1, 0, 0, 0, 0, 'S', 2, 0, 1, 0, 0, 0, 0, NULL, NULL, NULL),
    (22, 'Contrato de despesa', 1, 0, 0, 0, 0, 'S', 2, 0, 0, 1, 0, 0, 0, NULL, NULL, NULL),
    (23, 'Gado com ordem de animais', 1, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 1, 0, 0, NULL, NULL, NULL),
    (24, 'Crédito de ICMS do ativo', 1, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 0, 1, 0, NULL, NULL, 1),
    (25, 'NF-e de entrada própria', 1, 0, 1, 0, 0, 'S', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL),
    (26, 'NF-e de devolução própria', 1, 1, 1, 0, 0, 'S', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL),
    (27, 'NF-e de produtor rural', 1, 1, 1, 0, 0, 'S', 1, 0, 0, 0, 0, 0, 1, NULL, NULL, NULL),
    (28, 'Compra em NF-e', 1, 0, 0, 0, 0, 'S', 1, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL),
    (29, 'Frete em CT-e', 1, 0, 0, 0, 0, 'S', 3, 0, 0, 0, 0, 0, 0, 'F', 977, NULL),
    (30, 'Energia', 1, 0, 0, 0, 0, 'S', 6, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL),
    (31, 'Complemento restrito', 1, 0, 0, 1, 1, 'S', 2, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL);
UPDATE korva_ven.parametros SET especie_materia_prima = 'NFE', especie_devolucao_saida = 'NFD',
       especie_nfe_ent_produtor_rural = 'NFP';
)SQL";

// Builds on the older-screen fixture with entry categories 20 to 31. A test either stores an
// invoice first and opens it with Altera, or starts one with Novo and chooses a category; the
// expectations run in the callback, on the open detail. Results that outlast the dialog, such as
// shown texts or stored rows, are checked after it.
class DetalheTelaAntigaTest : public TelaAntigaFixture {
protected:
    void SetUp() override
    {
        // The base runs first because the script below fills and updates tables it does not
        // create, and its category rows point to document models by id.
        TelaAntigaFixture::SetUp();
        Executa(QString::fromUtf8(kCategorias));
    }

    // A stored open invoice of category `categoria` (company 1, supplier 100).
    void NotaDaCategoria(qint64 chave, int categoria, const QString& extras = {})
    {
        // GravaNota stores the row and the update then moves it to the category. The extras are
        // raw SQL assignments appended to the same SET: category 30 with "id_modelo_documento_efd
        // = 6" gives "SET sequencial_categoria_entrada = 30, id_modelo_documento_efd = 6". They
        // must hold no place marker such as %1, since the key is substituted after them.
        GravaNota(chave);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = %1%2 "
                               "WHERE sequencial_nota_entrada = %3")
                    .arg(categoria)
                    .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras)
                    .arg(chave));
    }

    // The category chosen in a new invoice, as leaving its edit does.
    static void EscolheCategoria(TF_Nota_Entrada_Detalhe& d, int categoria)
    {
        // The field is written first because the exit handler takes no category argument. Calling
        // the handler directly lets a test pass through the same category twice without moving the
        // focus.
        d.CabecalhoNota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsInteger(categoria);
        d.DBEdit28Exit(d.Controle("DBEdit28"));
    }

    // isHidden reads the widget's own state. A control on a tab that is not in front is not
    // visible, yet does not count as hidden here.
    static bool Oculto(TF_Nota_Entrada_Detalhe& d, const char* nome) { return d.Controle(nome)->isHidden(); }
    // isEnabled is also false when a parent widget is disabled, so a false result may come from
    // the panel around the control and not from the control itself.
    static bool Ativo(TF_Nota_Entrada_Detalhe& d, const char* nome) { return d.Controle(nome)->isEnabled(); }
};

// Needs no fixture: the position is computed from the screen width alone, so widths the test
// screen does not have can be checked too.
TEST(PosicaoDetalheNotaEntrada, TelaDe780A820PixelsPoeNoTopoSenaoCentraliza)
{
    struct Caso {
        int largura;
        // Empty when the width gets no fixed position.
        std::optional<QPoint> posicao;
    };
    // The pairs 779/780 and 820/821 stand on both sides of each limit. Both limits belong to the
    // range: 780 and 820 give (11, 1), while 779 and 821 give nothing, so a strict comparison in
    // place of an inclusive one fails here.
    for (const Caso& c : {Caso{779, std::nullopt}, Caso{780, QPoint(11, 1)}, Caso{800, QPoint(11, 1)},
                          Caso{820, QPoint(11, 1)}, Caso{821, std::nullopt}, Caso{1366, std::nullopt}})
        EXPECT_EQ(PosicaoDetalheNotaEntrada(c.largura), c.posicao) << c.largura;
}

// Puts a recording factory in place while the list is made, checks what was created along with it,
// then deletes the list and checks that the item form was destroyed and the sub-dialog globals are
// null again.
TEST_F(DetalheTelaAntigaTest, CriacaoFazOsSubdialogosEOFormularioDoItemELiberaOsComALista)
{
    // Item form whose destructor raises a flag, which makes its release visible to the test.
    struct Formulario : FormularioItemTeste {
        // Points into the factory object and not into the form, so the flag can still be read once
        // the form is gone.
        bool* liberado;
        explicit Formulario(bool* l) : liberado(l) {}
        ~Formulario() override { *liberado = true; }
    };
    // Factory that keeps the address of the detail it is given and hands out the flagged form.
    // Ownership of the form passes to the caller through the unique_ptr.
    struct Janelas : korva::itens_entrada::JanelasItem {
        bool liberado = false;
        // Borrowed pointer; it is read before the list is deleted and must not be used after that.
        korva::itens_entrada::DetalheDoItem* detalhe = nullptr;
        std::unique_ptr<korva::itens_entrada::FormularioItemEntrada> CriaFormulario(
            korva::itens_entrada::DetalheDoItem& d) override
        {
            detalhe = &d;
            return std::make_unique<Formulario>(&liberado);
        }
        void MostraRegrasImposto(double, double, double) override {}
    } janelas;
    // The registry is global. The earlier factory is kept and put back as soon as the list exists,
    // because this one lives on the test's stack and must not stay registered for later tests.
    auto* anteriores = korva::itens_entrada::registro::janelas;
    korva::itens_entrada::RegistraJanelasItem(&janelas);
    ScriptedDialogs dialogos;
    auto& lista = Lista();
    korva::itens_entrada::RegistraJanelasItem(anteriores);

    ASSERT_NE(F_Nota_Entrada_Detalhe, nullptr);
    // Copies the pointers as they are now, each with its expected caption. Captions are compared
    // exactly, so the space at the end of "Nota Entrada Tributação Detalhe " counts.
    const std::pair<platform::ui::Form*, const char*> subdialogos[] = {
        {F_Nota_Entrada_Frete, "Rateio de Frete"},
        {F_Nota_Entrada_Detalhe_Ordem, "Detalhes Ordem Compra"},
        {F_Nota_Entrada_Detalhe_Outra_Tributacao, "Detalhes Imposto"},
        {F_Consulta_Divergencia_Detalhe, "Detalhes Divergências"},
        {F_Nota_Entrada_Detalhe_Custo, "Detalhes Distribuição Financeira"},
        {F_Nota_Entrada_Detalhe_Historico_Equipamento, "Detalhes Histórico do Equipamento"},
        {F_Nota_Entrada_Detalhe_Tributacao, "Nota Entrada Tributação Detalhe "},
        {F_Nota_Entrada_Detalhe_Documentos, "Detalhes Documentos Relacionados"},
        {F_Nota_Entrada_Detalhe_Anexos, "Detalhes Anexos"},
    };
    for (const auto& [janela, legenda] : subdialogos) {
        // Stops the test on a missing dialog, since the next checks dereference the pointer.
        ASSERT_NE(janela, nullptr) << legenda;
        EXPECT_EQ(janela->Caption(), QString::fromUtf8(legenda));
        // With no Qt parent these windows are not deleted through Qt's object tree, so their
        // release has to be done explicitly. The null checks at the end of the test cover that.
        EXPECT_EQ(janela->parent(), nullptr) << legenda;
    }
    EXPECT_NE(F_Nota_Entrada_Detalhe->F_Nota_Entrada_Detalhe_Item, nullptr);
    // The item form reads the invoice the detail holds.
    ASSERT_NE(janelas.detalhe, nullptr);
    // Compares addresses: the item form must see the list's own dataset, not another one holding
    // the same values.
    EXPECT_EQ(&janelas.detalhe->CabecalhoNota(), &lista.Q_Nota_Entrada);
    EXPECT_EQ(F_Nota_Entrada_Detalhe->Caption(), "Detalhes Nota Entrada");

    // The deletion is the step under test. The fixture's pointer is set to null at once, as it
    // would otherwise dangle, and deleting a null pointer later does nothing.
    delete lista_;
    lista_ = nullptr;
    EXPECT_TRUE(janelas.liberado);
    // Reads the globals again instead of reusing the array above, whose copied pointers still hold
    // the old addresses.
    for (platform::ui::Form* janela :
         std::initializer_list<platform::ui::Form*>{F_Nota_Entrada_Frete, F_Nota_Entrada_Detalhe_Ordem,
                                                    F_Nota_Entrada_Detalhe_Outra_Tributacao, F_Consulta_Divergencia_Detalhe,
                                                    F_Nota_Entrada_Detalhe_Custo,
                                                    F_Nota_Entrada_Detalhe_Historico_Equipamento,
                                                    F_Nota_Entrada_Detalhe_Tributacao, F_Nota_Entrada_Detalhe_Documentos,
                                                    F_Nota_Entrada_Detalhe_Anexos})
        EXPECT_EQ(janela, nullptr);
}

// Checks on a real window what the width function promises, so it depends on the screen the tests
// run with.
TEST_F(DetalheTelaAntigaTest, JanelaFeitaNumaTelaDe780A820FicaNoTopo)
{
    ScriptedDialogs dialogos;
    // The returned list is not needed; making it also makes the detail whose position is read
    // below.
    Lista();
    const int largura = QGuiApplication::primaryScreen()->geometry().width();
    // Outside 780 to 820 there is no fixed position to compare with, so the test is skipped and
    // not failed. The width test above covers those sizes.
    if (largura < 780 || largura > 820)
        GTEST_SKIP() << "a tela do teste tem " << largura << " pixels";
    EXPECT_EQ(F_Nota_Entrada_Detalhe->pos(), QPoint(11, 1));
}

// Opens two new invoices: one with the list's starting company, then one for company 2, to show
// that the initial series depends on the company.
TEST_F(DetalheTelaAntigaTest, NovaNotaTemOsPadroesEAEmpresaDoUruguaiComecaNaSerieA)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_EQ(Campo(d, "TIPO_FRETE")->AsString(), "C");
        EXPECT_EQ(Campo(d, "SITUACAO")->AsString(), "A");
        EXPECT_EQ(Campo(d, "ORIGEM")->AsString(), "M");
        EXPECT_EQ(Campo(d, "CODIGO_INDICE")->AsInteger(), 1);
        // Null here and "A" for company 2 below: the series is the default that differs between
        // the two.
        EXPECT_TRUE(Campo(d, "SERIE")->IsNull());
        EXPECT_EQ(d.auxT, 0);
        // A new invoice takes its category and currency here.
        for (const char* nome : {"DBEdit28", "b_categoria", "DBEdit31", "DBEdit5", "b_empresa"})
            EXPECT_TRUE(Ativo(d, nome)) << nome;
    });
    auto& lista = Lista();
    // Finds the company by its code in the item data, so the order of the combo's rows does not
    // matter.
    lista.Combo_Empresa->setCurrentIndex(lista.Combo_Empresa->findData(2));
    // The answer is registered before the click, because the click opens the detail modally and
    // the test gets no control back until it closes.
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe>([](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_EQ(Campo(d, "CODIGO_EMPRESA")->AsInteger(), 2);
        EXPECT_EQ(Campo(d, "SERIE")->AsString(), "A");
        Descarta(d);
        return mrCancel;
    });
    lista.B_NovoClick();
}

// Stores one invoice for each situation, then opens them in turn and compares the commands with
// the table.
TEST_F(DetalheTelaAntigaTest, SituacaoDecideLegendaEdicaoProtocoloEBaixa)
{
    struct Caso {
        char situacao;
        // Includes the "&" that marks the shortcut letter on the button.
        const char* legenda;
        bool conferir;
        // Decides two things below: whether Panel1 is enabled and whether DBEdit7 accepts typing.
        bool editavel;
        bool protocolo;
        bool baixa;
    };
    // A, D and V are editable and offer to close; F, C and R are locked and offer to reopen.
    // Within those groups V alone allows the write-off, F alone allows the protocol, and C and R
    // disable even the reopen button.
    const Caso casos[] = {
        {'A', "&Fechar Nota", true, true, false, false},   {'D', "&Fechar Nota", true, true, false, false},
        {'V', "&Fechar Nota", true, true, false, true},    {'F', "&Reabrir Nota", true, false, true, false},
        {'C', "&Reabrir Nota", false, false, false, false}, {'R', "&Reabrir Nota", false, false, false, false},
    };
    // Incremented before use, so the six cases get keys 101 to 106 in table order.
    qint64 chave = 100;
    for (const Caso& c : casos) {
        GravaNota(++chave);
        Executa(QStringLiteral("UPDATE korva_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada = %2")
                    .arg(QLatin1Char(c.situacao))
                    .arg(chave));
    }
    // Goes back to the start so that the second loop meets the keys in the same order: 101 is
    // again 'A' and 106 is again 'R'.
    chave = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        ScriptedDialogs dialogos;
        Altera(dialogos, ++chave, [&c, &dialogos](TF_Nota_Entrada_Detalhe& d) {
            if (c.situacao == 'D')
                dialogos->Answer(mrYes);  // leave an invoice with divergences
            EXPECT_EQ(d.b_conferir_nota->text(), QLatin1String(c.legenda));
            // The menu item carries the same words without the shortcut mark; mid(1) turns
            // "&Fechar Nota" into "Fechar Nota".
            EXPECT_EQ(d.FecharNota1->text(), QLatin1String(c.legenda).mid(1));
            EXPECT_EQ(d.b_conferir_nota->isEnabled(), c.conferir);
            EXPECT_EQ(d.Controle("Panel1")->isEnabled(), c.editavel);
            EXPECT_EQ(d.Controle<DBEdit>("DBEdit7")->isReadOnly(), !c.editavel);
            EXPECT_EQ(d.btnProtocolo->isEnabled(), c.protocolo);
            EXPECT_EQ(d.Protocolo1->isEnabled(), c.protocolo);
            EXPECT_EQ(d.b_baixar->isEnabled(), c.baixa);
            EXPECT_EQ(d.BaixarDivergncias1->isEnabled(), c.baixa);
            // Stays disabled in all six situations, also in F, where b_conferir_nota is the
            // control that offers to reopen.
            EXPECT_FALSE(d.b_reabrir->isEnabled());
            // Read-only still lets the clerk open an item or a cost line.
            if (!c.editavel) {
                EXPECT_TRUE(Ativo(d, "b_modifica_item"));
                EXPECT_TRUE(Ativo(d, "b_ModificaCusto"));
            }
            // An existing invoice keeps its category and currency.
            EXPECT_FALSE(Ativo(d, "DBEdit28"));
            EXPECT_FALSE(Ativo(d, "b_categoria"));
        });
    }
}

// Contract fields and purchase orders stay open with divergences, not with warnings.
TEST_F(DetalheTelaAntigaTest, DivergenciasMantemContratoEOrdemAdvertenciasNao)
{
    // The two invoices differ in situation alone, D for 40 and V for 41, so a difference in the
    // controls comes from the situation.
    GravaNota(40);
    GravaNota(41);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'D' WHERE sequencial_nota_entrada = 40;"
            "UPDATE korva_mat.nota_entrada SET situacao = 'V' WHERE sequencial_nota_entrada = 41");
    for (const auto& caso : {std::pair{40, true}, std::pair{41, false}}) {
        // Plain constants that the callback can capture; before C++20 a lambda cannot capture
        // structured bindings.
        const auto chave = caso.first;
        const auto aberto = caso.second;
        SCOPED_TRACE(chave);
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [aberto, chave, &dialogos](TF_Nota_Entrada_Detalhe& d) {
            if (chave == 40)
                dialogos->Answer(mrYes);  // leave an invoice with divergences
            for (const char* nome : {"edtContrato", "btnContrato", "edtParcela", "btnParcela", "edtDataVencimento",
                                     "b_add_ordem"})
                EXPECT_EQ(Ativo(d, nome), aberto) << nome;
        });
    }
}

// Both invoices are imported and one is also closed. Import locks the ordinary fields but leaves
// DBEdit27 open, and closing takes that away too.
TEST_F(DetalheTelaAntigaTest, NotaImportadaAbertaSoDeixaOIpi)
{
    GravaNota(50);
    GravaNota(51);
    Executa("UPDATE korva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada IN (50, 51);"
            "UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 51");
    for (const auto& caso : {std::pair{50, true}, std::pair{51, false}}) {
        const auto chave = caso.first;
        const auto ipi = caso.second;
        SCOPED_TRACE(chave);
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [ipi](TF_Nota_Entrada_Detalhe& d) {
            EXPECT_TRUE(d.Controle<DBEdit>("DBEdit7")->isReadOnly());
            // Typing needs both conditions, a field that is not read-only and an enabled control.
            // For invoice 50 both hold; for 51 at least one fails.
            EXPECT_EQ(!d.Controle<DBEdit>("DBEdit27")->isReadOnly() && Ativo(d, "DBEdit27"), ipi);
            EXPECT_FALSE(Ativo(d, "b_add_item"));
            EXPECT_FALSE(Ativo(d, "b_add_ordem"));
        });
    }
}

// Three invoices: 60 has neither a title nor an item, 61 has a title and 62 has an item. Either
// one is enough to lock the identification.
TEST_F(DetalheTelaAntigaTest, ItemOuTituloTravamAIdentificacaoDaNota)
{
    GravaNota(60);
    GravaNota(61);
    GravaNota(62);
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada) VALUES (6001, 61);"
            "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) "
            "VALUES (6201, 62, 10)");
    for (const auto& caso : {std::pair{60, false}, std::pair{61, true}, std::pair{62, true}}) {
        const auto chave = caso.first;
        const auto travada = caso.second;
        SCOPED_TRACE(chave);
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [travada](TF_Nota_Entrada_Detalhe& d) {
            // Checked for the free invoice as well, where these controls must be enabled;
            // otherwise a control that is disabled for another reason would pass unnoticed.
            for (const char* nome : {"DBEdit1", "DBEdtCNPJPessoa", "DBEdit31", "DBEdit2", "DBEdit3", "DBEdit25",
                                     "DBEdit30", "DBDateEdit2"})
                EXPECT_EQ(Ativo(d, nome), !travada) << nome;
            // The number follows the category edit, which an existing invoice locks.
            EXPECT_FALSE(Ativo(d, "DBEdit4"));
        });
    }
}

TEST_F(DetalheTelaAntigaTest, ModeloDeEnergiaMostraAAbaEPreencheSoOQueEstaVazio)
{
    // These are the defaults for company 1: connection type 02 and voltage group 05. They differ
    // from the stored 3 and 0, so the result shows where a value came from.
    Executa("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) "
            "VALUES (1, '02', '05')");
    NotaDaCategoria(70, 30, "id_modelo_documento_efd = 6, codigo_grupo_tensao = '3'");
    NotaDaCategoria(71, 30, "id_modelo_documento_efd = 6, codigo_grupo_tensao = '0'");
    // A stored 3 is kept, while a stored 0 counts as empty and becomes 05. The connection type is
    // not set by either update and ends as 02 in both.
    for (const auto& caso : {std::pair{70, "3"}, std::pair{71, "05"}}) {
        const auto chave = caso.first;
        const auto tensao = caso.second;
        SCOPED_TRACE(chave);
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [tensao](TF_Nota_Entrada_Detalhe& d) {
            EXPECT_TRUE(AbaVisivel(d.PageControl2, "tbsEnergia"));
            EXPECT_EQ(Campo(d, "CODIGO_GRUPO_TENSAO")->AsString(), QLatin1String(tensao));
            EXPECT_EQ(Campo(d, "CODIGO_TIPO_LIGACAO")->AsString(), "02");
            // Another model: both fields at 0 and the tab gone; with no other
            // lower tab the lower page control goes too.
            Campo(d, "CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
            // The model was changed directly in the field, so the two steps are called by hand.
            // The energy tab is settled first, because whether the lower page control stays
            // depends on the tabs still showing.
            d.HabilitaAbaEnergia();
            d.exibePageControlInferior();
            EXPECT_EQ(Campo(d, "CODIGO_GRUPO_TENSAO")->AsString(), "0");
            EXPECT_EQ(Campo(d, "CODIGO_TIPO_LIGACAO")->AsString(), "0");
            EXPECT_FALSE(AbaVisivel(d.PageControl2, "tbsEnergia"));
            EXPECT_TRUE(d.PageControl2->isHidden());
        });
    }
}

// Uses category 28 for both a new and a stored invoice, so what differs between the two halves is
// whether the invoice already exists.
TEST_F(DetalheTelaAntigaTest, ConsultaDaChaveSoParaNotaNovaDeModelo55)
{
    // Turns the query on; with no WHERE it applies to whatever parameter rows there are.
    Executa("UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1");
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 28);
        EXPECT_TRUE(Ativo(d, "DBEdit_ChaveAcessoNFe"));
        EXPECT_FALSE(Oculto(d, "PnConsultaChaveAcesso"));
        EXPECT_TRUE(d.TimerSefaz->isActive());
        // QTimer counts in milliseconds, so this is six seconds.
        EXPECT_EQ(d.TimerSefaz->interval(), 6000);
    });
    // The document model is set on the invoice row too, so the hidden panel cannot be explained by
    // a stored invoice with another model.
    NotaDaCategoria(80, 28, "id_modelo_documento_efd = 1");
    Altera(dialogos, 80, [](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_TRUE(Oculto(d, "PnConsultaChaveAcesso"));
        EXPECT_FALSE(d.TimerSefaz->isActive());
    });
}

// Follows one new invoice through three passes: a CT-e category that fixes the freight, the same
// model again, and then an NF-e.
TEST_F(DetalheTelaAntigaTest, CTeTravaOTipoDeFreteDaCategoriaENFeLibera)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        EscolheCategoria(d, 29);
        EXPECT_EQ(Campo(d, "CODIGO_MODELO_DOCUMENTO")->AsString(), "57");
        EXPECT_TRUE(AbaVisivel(d.PageControl2, "tbsTransporte"));
        // A new invoice starts with "C", so "F" shows that the category's own freight type was
        // written.
        EXPECT_EQ(Campo(d, "TIPO_FRETE")->AsString(), "F");
        EXPECT_EQ(Campo(d, "ID_MODALIDADE_TRANSPORTE")->AsInteger(), 977);
        // The category row stores just the id 977; the code 01 comes from that row of the
        // transport mode table.
        EXPECT_EQ(Campo(d, "CODIGO_MODALIDADE_TRANSPORTE")->AsString(), "01");
        EXPECT_FALSE(Ativo(d, "Pn_ModalidadeFrete"));
        EXPECT_FALSE(Ativo(d, "Pn_ModalidadeTransporte"));
        EXPECT_EQ(d.Controle<platform::ui::DBEdit>("DBEdit18")->isHidden(), false);
        // The same category again on the same model leaves what the clerk typed.
        Campo(d, "TIPO_FRETE")->SetAsString("C");
        // The model is still 57, so this pass must not write the category's "F" over the "C" set
        // just before.
        d.ConfiguraTransporteModelo();
        EXPECT_EQ(Campo(d, "TIPO_FRETE")->AsString(), "C");
        // An NF-e unlocks both settings and writes nothing.
        Campo(d, "CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
        // Here the model has changed. The locks go, but the freight type stays "C", so unlocking
        // does not restore or clear a value.
        d.ConfiguraTransporteModelo();
        EXPECT_TRUE(Ativo(d, "Pn_ModalidadeFrete"));
        EXPECT_TRUE(Ativo(d, "Pn_ModalidadeTransporte"));
        EXPECT_EQ(Campo(d, "TIPO_FRETE")->AsString(), "C");
    });
}

// Each purchase mode shows its own group of the data tab's lower area, and
// no group of an earlier category stays.
TEST_F(DetalheTelaAntigaTest, CadaModoDeCompraMostraSeuGrupo)
{
    // One category with the group it shows and the flags the detail must then hold.
    struct Caso {
        int categoria;
        const char* grupo;
        // Compared as numbers with the detail's own flags. Category 23 has all three at 0: its
        // animal order requirement shows in the group alone.
        int boletim, abastecimento, contrato;
    };
    // The order matters, as the cases run one after the other in the same dialog. Category 1 comes
    // last and must bring GroupBox1 back after four categories that hid it.
    const Caso casos[] = {
        {20, "GroupBox6", 1, 0, 0},           {21, "gbOrdemAbastecimento", 0, 1, 0},
        {22, "grbContratoDespesas", 0, 0, 1}, {23, "groupOrdemCompraAnimais", 0, 0, 0},
        {1, "GroupBox1", 0, 0, 0},
    };
    const char* grupos[] = {"GroupBox1", "GroupBox6", "gbOrdemAbastecimento", "grbContratoDespesas",
                            "groupOrdemCompraAnimais"};
    ScriptedDialogs dialogos;
    Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.categoria);
            EscolheCategoria(d, c.categoria);
            // All five groups are checked after each choice, so one left over from the category
            // before fails. The string_view makes this a comparison of text; two const char
            // pointers would compare addresses.
            for (const char* grupo : grupos)
                EXPECT_EQ(Oculto(d, grupo), std::string_view(grupo) != c.grupo) << grupo;
            EXPECT_EQ(d.solicita_boletim_ocorrencia, c.boletim);
            EXPECT_EQ(d.exige_ordem_abastecimento, c.abastecimento);
            EXPECT_EQ(d.contrato_despesa, c.contrato);
            // Follows the police report flag: enabled for category 20 and disabled for the others.
            EXPECT_EQ(Ativo(d, "SpeedButton8"), c.boletim == 1);
        }
        // The return category's partner is the client.
        EscolheCategoria(d, 20);
        EXPECT_EQ(d.LegendaParceiro(), "Cliente");
        EXPECT_EQ(d.CampoParceiro(), "CODIGO_CLIENTE");
        // Goes back to a category that is not a return, to show that the partner is worked out
        // again and does not stay with the client.
        EscolheCategoria(d, 1);
        EXPECT_EQ(d.LegendaParceiro(), "Fornecedor");
    });
}

// The company's own NF-e takes its number from GERAR_NUMERO_NFE by kind, at
// every pass through the category, and locks its identification.
TEST_F(DetalheTelaAntigaTest, NFePropriaNumeradaPorTipoACadaPassagemDaCategoria)
{
    // The highest stored numbers are 41 in series 1, 7 in series 2 and 925 in series 920. The
    // first numbers expected are one above: 42, 8 and 926.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie) VALUES "
            "(1, 41, 1, '1'), (2, 7, 1, '2'), (3, 925, 1, '920')");
    struct Caso {
        int categoria;
        const char* especie;
        const char* serie;
        int numero;
    };
    // NE in the raw-material series, DS in the return series, NEP (a rural
    // producer's, whether or not a return) in the producer's series.
    const Caso casos[] = {{25, "NFe", "1", 42}, {26, "NFe", "2", 8}, {27, "NFe", "920", 926}};
    // The rows added in the loop remain for the cases that follow. Each case uses a series of its
    // own, so taking 42 in series 1 does not move the 8 expected in series 2.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        ScriptedDialogs dialogos;
        Novo(dialogos, [&](TF_Nota_Entrada_Detalhe& d) {
            EscolheCategoria(d, c.categoria);
            EXPECT_EQ(Campo(d, "NOTA_ENTRADA")->AsInteger(), c.numero);
            // A new invoice starts with origin "M", so the category pass itself must have written
            // "D".
            EXPECT_EQ(Campo(d, "ORIGEM")->AsString(), "D");
            EXPECT_EQ(Campo(d, "SERIE")->AsString(), QLatin1String(c.serie));
            // Model 55 ends as "NFe" whatever species the parameters gave.
            EXPECT_EQ(Campo(d, "ESPECIE")->AsString(), QLatin1String(c.especie));
            for (const char* nome : {"DBEdit2", "DBEdit3", "DBEdit4", "DBEdit25", "DBEdit30"})
                EXPECT_FALSE(Ativo(d, nome)) << nome;
            // Another number taken meanwhile: the next pass asks again.
            korva::test::ExecSql(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, "
                                                "codigo_empresa, serie) VALUES (%1, %2, 1, '%3')")
                                     .arg(100 + c.categoria)
                                     .arg(c.numero)
                                     .arg(QLatin1String(c.serie))
                                     .toStdString());
            // The number given a moment ago is now stored in the same series, so the same category
            // moves on by one: 42 becomes 43, 8 becomes 9 and 926 becomes 927.
            EscolheCategoria(d, c.categoria);
            EXPECT_EQ(Campo(d, "NOTA_ENTRADA")->AsInteger(), c.numero + 1);
        });
    }
}

TEST_F(DetalheTelaAntigaTest, DevolucaoComNumeracaoControladaNumeraSoONumeroVazio)
{
    // Runs after the fixture's script and so replaces the species "NFE" set there. The test stores
    // no outgoing note in series 5, which makes 1 the first free number.
    Executa("UPDATE korva_ven.parametros SET controla_numeracao_nota = 1, utiliza_nfe = 0, serie_materia_prima = '5', "
            "especie_materia_prima = 'NFD'");
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        // Null is the empty state that asks for a number; clearing it first makes the starting
        // point certain.
        Campo(d, "NOTA_ENTRADA")->Clear();
        EscolheCategoria(d, 2);
        // No earlier note of that species and series: the first number.
        EXPECT_EQ(Campo(d, "NOTA_ENTRADA")->AsInteger(), 1);
        // A number already present is kept on the next pass, unlike the company's own NF-e, which
        // is numbered again each time.
        Campo(d, "NOTA_ENTRADA")->SetAsInteger(333);
        EscolheCategoria(d, 2);
        EXPECT_EQ(Campo(d, "NOTA_ENTRADA")->AsInteger(), 333);
    });
}

TEST_F(DetalheTelaAntigaTest, CreditoDoAtivoZeraECongelaOsCincoValores)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        // A value other than zero in all five fields, so that the zeros expected below must have
        // been written by the category.
        for (const char* valor : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
            Campo(d, valor)->SetAsInteger(10);
        EscolheCategoria(d, 24);
        for (const char* valor : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
            EXPECT_EQ(Campo(d, valor)->AsInteger(), 0) << valor;
        for (const char* edit : {"DBEdit7", "DBEdit8", "DBEdit9", "DBEdit29", "DBEdit10"})
            EXPECT_FALSE(Ativo(d, edit)) << edit;
        for (const char* botao : {"b_add_vencimento", "b_modifica_vencimento", "b_exclui_vencimento"})
            EXPECT_FALSE(Ativo(d, botao)) << botao;
        // The menu command has to be disabled along with the buttons, or titles could still be
        // added from the menu.
        EXPECT_FALSE(d.Adiciona2->isEnabled());
        // Comes from validar_emissao_ordem_compra, which the script sets to 1 for category 24 and
        // leaves null for its other categories.
        EXPECT_TRUE(d.validar_emissao_compra());
        // Another category gives the values and titles back.
        EscolheCategoria(d, 1);
        EXPECT_TRUE(Ativo(d, "DBEdit7"));
        EXPECT_TRUE(Ativo(d, "b_add_vencimento"));
        EXPECT_FALSE(d.validar_emissao_compra());
    });
    // Opening such an invoice again zeroes its values again.
    NotaDaCategoria(90, 24, "total_produtos = 5, valor_total = 5");
    // The row holds 5 in two totals. Nothing in the callback chooses a category, so the zeros come
    // from opening the invoice.
    Altera(dialogos, 90, [](TF_Nota_Entrada_Detalhe& d) {
        EXPECT_EQ(Campo(d, "TOTAL_PRODUTOS")->AsInteger(), 0);
        EXPECT_EQ(Campo(d, "VALOR_TOTAL")->AsInteger(), 0);
    });
}

// A category the user may not choose, typed by hand, is still applied, with
// no name; the origin invoice of a complement stays as the header holds it.
TEST_F(DetalheTelaAntigaTest, CategoriaRestritaAplicadaSemNomeEOrigemDoComplementoFica)
{
    ScriptedDialogs dialogos;
    Novo(dialogos, [](TF_Nota_Entrada_Detalhe& d) {
        // The origin is filled in before any category is chosen, so the test can tell a value that
        // was kept from one that was never there.
        Campo(d, "NOTA_COMPLEMENTO")->SetAsInteger(123);
        Campo(d, "SERIE_COMPLEMENTO")->SetAsString("1");
        // Category 31 both accepts complements and checks the user's permission, and the test
        // grants none. The name stays null, yet the origin field appears, so the rest of the
        // category was applied.
        EscolheCategoria(d, 31);
        EXPECT_TRUE(Campo(d, "NOME_CATEGORIA")->IsNull());
        EXPECT_FALSE(Oculto(d, "dbNFOrigem"));
        EXPECT_EQ(Campo(d, "NOTA_COMPLEMENTO")->AsInteger(), 123);
        // A category that does not exist leaves the origin too.
        EscolheCategoria(d, 999);
        EXPECT_EQ(Campo(d, "NOTA_COMPLEMENTO")->AsInteger(), 123);
        EXPECT_EQ(Campo(d, "SERIE_COMPLEMENTO")->AsString(), "1");
        // A category without complements hides and empties the origin.
        EscolheCategoria(d, 1);
        EXPECT_TRUE(Oculto(d, "dbNFOrigem"));
        EXPECT_TRUE(Campo(d, "NOTA_COMPLEMENTO")->IsNull());
    });
}

// Opens a plain invoice and an imported one with the same property, and turns the property panel
// on and then off in each.
TEST_F(DetalheTelaAntigaTest, PropriedadeRuralAltaOPainelESemElaOEsvazia)
{
    GravaNota(97);
    GravaNota(98);
    // Property 5 is of supplier 100's entity: the show keeps it.
    Executa("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
            "VALUES (5, 'Fazenda Boa Vista', 10);"
            "UPDATE korva_mat.nota_entrada SET id_propriedade_rural = 5 WHERE sequencial_nota_entrada IN (97, 98);"
            "UPDATE korva_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 98");
    // 97 is the plain invoice and may change its property; 98 is marked as imported and may not.
    for (const auto& caso : {std::pair{97, true}, std::pair{98, false}}) {
        const auto chave = caso.first;
        const auto editavel = caso.second;
        SCOPED_TRACE(chave);
        ScriptedDialogs dialogos;
        Altera(dialogos, chave, [editavel](TF_Nota_Entrada_Detalhe& d) {
            d.ExibePropriedadeRural(true);
            // The panel grows by 15 pixels to make room for the property and returns to 133
            // without it.
            EXPECT_EQ(d.Controle("Panel1")->height(), 148);
            EXPECT_FALSE(Oculto(d, "panel_propriedade"));
            // An imported invoice keeps the property it came with.
            EXPECT_EQ(Ativo(d, "DBEdit32"), editavel);
            EXPECT_EQ(Ativo(d, "b_propriedade"), editavel);
            EXPECT_EQ(Campo(d, "ID_PROPRIEDADE_RURAL")->AsInteger(), 5);
            d.ExibePropriedadeRural(false);
            EXPECT_EQ(d.Controle("Panel1")->height(), 133);
            EXPECT_TRUE(Oculto(d, "panel_propriedade"));
            // Turning the panel off empties the field for the imported invoice as well, although
            // its property could not be edited.
            EXPECT_TRUE(Campo(d, "ID_PROPRIEDADE_RURAL")->IsNull());
        });
    }
}

TEST_F(DetalheTelaAntigaTest, F3NaCategoriaDeNotaExistenteNaoFazNada)
{
    GravaNota(95);
    // Declared outside the callback so that the recorded texts can still be read once the detail
    // has closed.
    ScriptedDialogs dialogos;
    Altera(dialogos, 95, [](TF_Nota_Entrada_Detalhe& d) {
        // May live on the stack: sendEvent delivers it before returning and does not take
        // ownership, while a posted event would have to be allocated.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // Sent straight to the control, so it needs no focus. Event filters on the edit receive
        // the key even though an existing invoice has the edit disabled.
        QApplication::sendEvent(d.Controle("DBEdit28"), &f3);
    });
    // Nothing but the dialog was shown.
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

// The commands later parts of the register bring say so, and do nothing.
TEST_F(DetalheTelaAntigaTest, ComandoAindaNaoDisponivelDizQueNaoEstaNaTelaAntiga)
{
    GravaNota(96);
    ScriptedDialogs dialogos;
    Altera(dialogos, 96, [](TF_Nota_Entrada_Detalhe& d) {
        // click() does nothing on a disabled button, so the message expected below also shows that
        // the command was enabled.
        d.Controle<QToolButton>("b_add_vencimento")->click();
        d.b_conferir_nota->click();
    });
    // Compares the whole list, so the order of the two clicks counts and an additional message
    // fails the test.
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"A função \"Adiciona Título a Pagar\" ainda não está disponível na tela antiga de Notas "
                           "Fiscais de Entrada. Utilize a tela \"Notas Fiscais de Entrada\".",
                           "A função \"Fechar Nota\" ainda não está disponível na tela antiga de Notas Fiscais de "
                           "Entrada. Utilize a tela \"Notas Fiscais de Entrada\"."}));
    // Confirms in the database that the command ended with its message and stored no title.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = 96").toInt(), 0);
}

}  // namespace
