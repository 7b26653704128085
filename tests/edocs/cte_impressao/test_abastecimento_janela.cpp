// Fuel-supply orders printed from the real e-document window on its CT-e page.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/printing/U_eDocImpressaoDocumentos.h"
#include "tests/edocs/cte_impressao/JanelaCTeFixture.h"
#include "tests/edocs/SaidaTeste.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

using platform::ui::testing::ScriptedDialogs;
using teste_cte_impressao::SaidaTeste;

namespace {

// CT-e 31 (trip 310: orders 7003 full tank, 7001 of 180 litres, 7002 cancelled) and
// CT-e 32 (trip 320: order 7004 already invoiced) on the CT-e page.
class AbastecimentoJanelaTest : public teste_cte_impressao::JanelaCTeFixture<teste_edoc::EDocFixture> {
protected:
    // Order 7003 is stored as row 1 and 7001 as row 2, so a listing by row id would differ from
    // one by order number. Trip 320 has no issue date, vehicle or driver, and its only order
    // carries an entry-invoice number.
    void SetUp() override
    {
        // Readies the database before the script runs and before the window is created on it.
        EDocFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.categoria_cte, korva_fis.cte_viagem, korva_fis.cte_viagem_abastecimento,
         korva_fis.cte_veiculo, korva_fis.cte_motorista, korva_mat.fornecedor, korva_mat.material CASCADE;
DELETE FROM korva_ven.entidade WHERE id_entidade = 7031;
INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, fone) VALUES (7031, 'Transportes Campo Largo', '11222333000144', '4433221100');
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema) VALUES (1, 'Própria', 0);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, situacao, fechado, forma_emissao, codigo_empresa,
                           id_categoria_cte, tipo_cte, data_emissao, emitente_id_entidade) VALUES
    (31, 31, 1, 'A', 1, 1, 1, 1, 0, DATE '2024-05-09', 7031),
    (32, 32, 1, 'A', 1, 1, 1, 1, 0, DATE '2024-05-09', 7031);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (70, 'Posto Trevo');
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (80, 'ÓLEO DIESEL S10');
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa) VALUES (50, 31, 'ABC1D23');
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (60, 31, 'João Pereira', '12345678901');
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, data_emissao) VALUES (310, 31, DATE '2024-05-09'), (320, 32, NULL);
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
        data_cancelamento, sequencial_nota_entrada, codigo_fornecedor, quantidade, completar_tanque, codigo_material,
        id_cte_veiculo, id_cte_motorista, gerente) VALUES
    (1, 7003, 310, NULL, NULL, 70, NULL, 1, 80, 50, 60, 'Carlos Lima'),
    (2, 7001, 310, NULL, NULL, 70, 180, 0, 80, 50, 60, 'Carlos Lima'),
    (3, 7002, 310, DATE '2024-05-01', NULL, 70, 90, 0, 80, 50, 60, NULL),
    (4, 7004, 320, NULL, 99, 70, 50, 0, 80, NULL, NULL, NULL);
)SQL"));
        // The window is opened last, once the rows are in, and from here on its reports go to
        // saida_.
        AbreJanelaCTe(saida_);
    }

    // The window holds a pointer to this member, which stays valid because TearDown deletes the
    // window before the fixture's members are destroyed.
    SaidaTeste saida_;
};

// Start of each order's title, with the trailing space that separates it from the number; filter()
// matches it as a substring, so one hit stands for one printed order.
const QString kTitulo = QStringLiteral("ORDEM DE ABASTECIMENTO Nº ");

// Of the four orders stored, two are still open, and both belong to CT-e 31.
TEST_F(AbastecimentoJanelaTest, PreviewDasOrdensAbertasDaViagem)
{
    // CT-e 32 is marked as well, to show that its invoiced order 7004 adds nothing and raises no
    // warning while another CT-e has orders to print.
    Seleciona({31, 32});
    ScriptedDialogs dialogos;
    janela_->previewAbastecimentoViagem(false);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    ASSERT_EQ(saida_.envios.size(), 1u);
    const auto& envio = saida_.envios[0];
    EXPECT_TRUE(envio.visualiza);
    // The orders come out by number, 7001 before 7003, although they were stored the other way
    // round. The cancelled 7002 and the invoiced 7004 are missing.
    EXPECT_EQ(envio.textos.filter(kTitulo), (QStringList{kTitulo + "7001", kTitulo + "7003"}));
    // Each of these texts is expected once per order, hence 2 for the two orders. The count
    // compares whole texts, so a label such as "CNPJ: " must be part of the same item as its
    // value.
    for (const QString& texto :
         {QStringLiteral("Transportes Campo Largo"), QStringLiteral("CNPJ: 11222333000144"),
          QStringLiteral("Fone: 4433221100"), QStringLiteral("Posto Trevo"), QStringLiteral("ABC1D23"),
          QStringLiteral("Motorista: João Pereira"), QStringLiteral("CPF: 12345678901"),
          QStringLiteral("ÓLEO DIESEL S10"), QStringLiteral("Carlos Lima"), QStringLiteral("09/05/2024")})
        EXPECT_EQ(envio.textos.count(texto), 2) << texto.toStdString();
    // Order 7001 has a quantity of 180 and prints it; order 7003 has no quantity but the full-tank
    // flag, and prints the instruction in its place.
    EXPECT_EQ(envio.textos.count(QStringLiteral("180 LITROS")), 1);
    EXPECT_EQ(envio.textos.count(QStringLiteral("COMPLETAR O TANQUE")), 1);
    // The print button has to be usable again once the preview returns.
    EXPECT_TRUE(janela_->btnImprime->isEnabled());

    janela_->previewAbastecimentoViagem(true);  // straight to the printer
    // The output keeps adding to the same list, so the second report is entry 1 and the preview
    // stays at entry 0.
    ASSERT_EQ(saida_.envios.size(), 2u);
    EXPECT_FALSE(saida_.envios[1].visualiza);
}

TEST_F(AbastecimentoJanelaTest, SemOrdensAvisaENaoImprime)
{
    // The only order of CT-e 32 is already invoiced, which leaves nothing to print.
    Seleciona({32});
    ScriptedDialogs dialogos;
    janela_->previewAbastecimentoViagem(false);
    // The user gets exactly this one message, and no empty report reaches the output.
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Não foi Encontrado Dados para a Impressão!")});
    EXPECT_TRUE(saida_.envios.empty());
}

// An output that throws on each report, as happens when no printer can take it.
class SaidaRecusada : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    void Envia(platform::report::Report&, bool, QObject*) override
    {
        throw platform::Exception(QStringLiteral("Nenhuma impressora instalada."));
    }
};

TEST_F(AbastecimentoJanelaTest, PreviewQueFalhaReabilitaOsBotoes)
{
    Seleciona({31});
    SaidaRecusada recusada;
    // Replaces the output given when the window was opened; the selection made above stays as it
    // is.
    janela_->SaidaComprovantes = &recusada;
    ScriptedDialogs dialogos;
    // The exception must still reach the caller, and the button must be enabled again on that path
    // too, or the page would stay blocked after a failed print.
    EXPECT_THROW(janela_->previewAbastecimentoViagem(false), platform::Exception);
    EXPECT_TRUE(janela_->btnImprime->isEnabled());
}

TEST_F(AbastecimentoJanelaTest, PeloFormularioRegistrado)
{
    Seleciona({31});
    ScriptedDialogs dialogos;
    if (F_eDoc != janela_)
        GTEST_SKIP() << "the window is not the registered one";
    // Calls through the registered form interface instead of the window pointer. The report
    // arriving in saida_ shows that the call ended in this same window.
    korva::edoc::FormularioEDocRegistrado().previewAbastecimentoViagem(false);
    ASSERT_EQ(saida_.envios.size(), 1u);
    EXPECT_TRUE(saida_.envios[0].visualiza);
}

// Without an output of its own the window previews in TF_Preview, its buttons off meanwhile.
TEST_F(AbastecimentoJanelaTest, PreviewNaJanelaDeVisualizacao)
{
    Seleciona({31});
    // With no output set, the report goes to the preview window, which the script below has to
    // answer.
    janela_->SaidaComprovantes = nullptr;
    ScriptedDialogs dialogos;
    QStringList previas;
    // Starts as true so that the final check for false can only pass if the preview really opened
    // and the button was off at that moment.
    bool botoesDuranteAPrevia = true;
    // The callback runs while the preview is up, the one moment when the disabled button can be
    // observed; it then closes the window with mrCancel.
    dialogos->AnswerModal<TF_Preview>([this, &previas, &botoesDuranteAPrevia](TF_Preview& p) {
        previas << p.windowTitle();
        botoesDuranteAPrevia = janela_->btnImprime->isEnabled();
        return platform::ui::mrCancel;
    });
    janela_->previewAbastecimentoViagem(false);
    // A list with a single title also shows that the preview opened just once.
    EXPECT_EQ(previas, QStringList{QStringLiteral("Visualização")});
    EXPECT_FALSE(botoesDuranteAPrevia);
    EXPECT_TRUE(janela_->btnImprime->isEnabled());
}

// As the host reaches both: "Documentos" on the CT-e page, the trip documents
// window with "Carta Frete" and "Abastecimento" ticked, printed.
TEST_F(AbastecimentoJanelaTest, PelaImpressaoDeDocumentosDaViagem)
{
    // Gives CT-e 31 a subcontracted party and freight letter 131, which the seeded rows lack, so
    // that it has a letter to print next to its fuel orders.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET subcontratado_id_entidade = 900 WHERE id_cte = 31;"
                           "INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao) "
                           "VALUES (131, 31, 800.00)"));
    Seleciona({31});
    ScriptedDialogs dialogos;
    QString caixas;
    dialogos->AnswerModal<TF_eDocImpressaoDocumentos>([&caixas](TF_eDocImpressaoDocumentos& j) {
        // Writes one character per box, in the order contract, declaration, freight letter, fuel:
        // '-' for a disabled box, 'X' for a ticked one and 'o' for one left unticked. The expected
        // "--XX" thus means the first two are disabled and the last two ticked.
        for (const QCheckBox* c : {j.chkContrato, j.chkDeclaracao, j.chkCartaFrete, j.chkAbastecimento})
            caixas += !c->isEnabled() ? u'-' : c->isChecked() ? u'X' : u'o';
        // The printing happens inside the callback, while the window is still open; mrCancel
        // afterwards only closes it.
        j.B_ImprimeClick();
        return platform::ui::mrCancel;
    });
    janela_->btnDocumentosClick();
    EXPECT_EQ(caixas, QStringLiteral("--XX"));
    // One report for the freight letter and one for the fuel orders, sent in that order.
    ASSERT_EQ(saida_.envios.size(), 2u);
    EXPECT_FALSE(saida_.envios[0].visualiza);
    // The letter number appears once on each of its three copies, all within a single report.
    EXPECT_EQ(saida_.envios[0].textos.count(QStringLiteral("Nº 131")), 3);
    EXPECT_EQ(saida_.envios[1].textos.filter(kTitulo), (QStringList{kTitulo + "7001", kTitulo + "7003"}));
    // Only the presence of the closing message is checked, so further messages would not fail the
    // test.
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Processo Concluído!")));
}

}  // namespace
