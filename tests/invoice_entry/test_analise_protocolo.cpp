/*
 * Drives the invoice detail dialog against database rows and checks two of its features, the
 * send-to-analysis toggle and the payment protocol, plus the mask function that formats title
 * numbers. The dialog tests save a note, force its state with raw SQL, then open it through Altera
 * with a callback that clicks and inspects controls. Scripted answers must be queued before the
 * click that raises the question. The protocol is also opened directly as an object, so that its
 * query and laid-out text can be read without a preview.
 */
#include "tests/invoice_entry/FechamentoFixture.h"

#include "platform/report/PageItems.h"
#include "src/foundation/forms/U_Preview.h"
#include "src/invoice_entry/ProtocoloPagamento.h"

#include <QToolButton>

namespace teste_nota_entrada {
namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

class AnaliseProtocoloTest : public FechamentoFixture {
protected:
    // Gives the current and previous state as one string, such as "O/D". The coalesce matters
    // because concatenating a NULL would make the whole result NULL. There is no WHERE, so the
    // tests using it work with note 700 alone.
    QString SituacaoEAnterior()
    {
        return Valor("SELECT situacao || '/' || coalesce(situacao_anterior, '-') FROM korva_mat.nota_entrada");
    }
};

TEST_F(AnaliseProtocoloTest, EnviarParaAnaliseGuardaASituacaoEDeixaSoAConferencia)
{
    GravaNota(700);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'D'");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* botao = d.Controle<QToolButton>("b_EnviarAnalise");
        ASSERT_EQ(botao->text(), "Enviar para Análise");
        dialogos->Answer(mrNo);
        botao->click();
        // Read while the dialog is still open: answering No must leave the row untouched.
        EXPECT_EQ(SituacaoEAnterior(), "D/-");
        dialogos->Answer(mrYes);
        botao->click();
        EXPECT_EQ(botao->text(), "Desfazer Envio");
        // The toggle stays enabled so the sending can be undone, while saving is blocked.
        EXPECT_TRUE(botao->isEnabled());
        EXPECT_FALSE(d.Controle("B_Grava")->isEnabled());
        EXPECT_EQ(d.b_conferir_nota->text(), "&Fechar Nota");
    });
    EXPECT_EQ(SituacaoEAnterior(), "O/D");
}

TEST_F(AnaliseProtocoloTest, DesfazerEnvioRecusadoComResolucaoNoConsole)
{
    GravaNota(700);
    // The note starts as already sent, with V to return to, and has a divergence in state N, which
    // makes the undo refuse.
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'O', situacao_anterior = 'V';"
            "INSERT INTO korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, "
            "descricao, tipo, tipo_divergencia, situacao) VALUES (1, 700, 'Preço', 'A', 'NO', 'N')");
    {
        ScriptedDialogs dialogos;
        Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            auto* botao = d.Controle<QToolButton>("b_EnviarAnalise");
            ASSERT_EQ(botao->text(), "Desfazer Envio");
            dialogos->Answer(mrYes);
            botao->click();
            // Text 0 is the confirmation and text 1 the refusal. value(1) yields an empty string
            // if no second text came, so the test fails by comparison instead of going out of
            // range.
            EXPECT_EQ(dialogos->Texts().value(1), "É necessário desfazer a Resolução no Console de Divergências Compras "
                                                  "Suprimentos antes de Desfazer o Envio!");
            EXPECT_EQ(botao->text(), "Desfazer Envio");
        });
    }
    EXPECT_EQ(SituacaoEAnterior(), "O/V");

    // The divergence state is the only data changed between the two attempts, so it alone accounts
    // for the undo now succeeding.
    Executa("UPDATE korva_mat.nota_entrada_divergencia SET situacao = 'P'");
    delete lista_;
    // Cleared so the pointer does not dangle before the dialog is opened again.
    lista_ = nullptr;
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->Answer(mrYes);
        d.Controle<QToolButton>("b_EnviarAnalise")->click();
        EXPECT_EQ(d.Controle<QToolButton>("b_EnviarAnalise")->text(), "Enviar para Análise");
    });
    // Undoing restores V from the previous state and sets that column back to NULL.
    EXPECT_EQ(SituacaoEAnterior(), "V/-");
}

TEST_F(AnaliseProtocoloTest, ProtocoloSemTitulosAvisa)
{
    GravaNota(700);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
    ScriptedDialogs dialogos;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.btnProtocolo->click();
        // Comparing the whole list also proves that no other message appeared.
        EXPECT_EQ(dialogos->Texts(), QStringList{"Não existe Protocolo a ser impresso!"});
    });
}

// The texts of the protocol's first page.
QStringList TextosDaPagina(platform::report::Report& relatorio)
{
    QStringList textos;
    for (const auto& item : relatorio.LaidOut(0).items)
        if (const auto* texto = std::get_if<platform::report::TextItem>(&item.content))
            textos << texto->text;
    return textos;
}

TEST_F(AnaliseProtocoloTest, ProtocoloUmaBandaPorTituloDaNota)
{
    GravaNota(700);
    Executa("UPDATE korva_mat.nota_entrada SET situacao = 'F'");
    // Only title 1 qualifies: title 2 belongs to the note but has origin A, and title 3 belongs to
    // note 701. Hence the record count of 1 below.
    Executa("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, valor_titulo, "
            "sequencial_nota_entrada, data_vencimento, origem) VALUES "
            "(1, '0010010000700', 1234.5, 700, DATE '2026-04-10', 'M'),"
            "(2, 'AUTO', 10, 700, DATE '2026-04-01', 'A'),"
            "(3, 'OUTRA', 10, 701, DATE '2026-04-01', 'M')");
    ScriptedDialogs dialogos;
    QStringList textos;
    int titulos = 0;
    Altera(dialogos, 700, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Registered before the click because the preview is modal; the handler marks that it ran
        // and returns mrOk.
        dialogos->AnswerModal<TF_Preview>([&](TF_Preview&) {
            titulos = -1;
            return mrOk;
        });
        d.btnProtocolo->click();
    });
    EXPECT_EQ(titulos, -1);  // the preview was shown

    korva::nota_entrada::TProtocoloPagamento protocolo;
    ASSERT_TRUE(protocolo.Abre(700));
    EXPECT_EQ(protocolo.Q_Protocolo.RecordCount(), 1);
    textos = TextosDaPagina(protocolo.ppProtocolo);
    EXPECT_TRUE(textos.contains("Protocolo de Pagamento"));
    EXPECT_TRUE(textos.contains("1.234,50"));
    EXPECT_TRUE(textos.contains("0010010000700"));

    Executa("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
    // A second object is opened after the configuration change; the same number now prints through
    // the mask, 0010010000700 becoming 001-001-0000700.
    korva::nota_entrada::TProtocoloPagamento carimbado;
    ASSERT_TRUE(carimbado.Abre(700));
    EXPECT_TRUE(TextosDaPagina(carimbado.ppProtocolo).contains("001-001-0000700- "));
}

// The payee is the title's favoured supplier, else its own supplier; its
// salesman and bank print only when it has them.
TEST_F(AnaliseProtocoloTest, ProtocoloComVendedorEBancoDoFavorecido)
{
    GravaNota(700);
    GravaNota(701);
    // The bank is upserted because code 341 may already exist. Supplier 103 has a salesman and
    // bank, supplier 100 has neither. Title 1 names 103 as favoured; title 2 has NULL and falls
    // back to 100.
    Executa(R"SQL(INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Banco Itaú')
    ON CONFLICT (codigo_banco) DO UPDATE SET nome = EXCLUDED.nome;
UPDATE korva_mat.fornecedor SET nome_vendedor = 'Carlos Prado', codigo_banco = 341, codigo_agencia = '1234',
       digito_agencia = '5', conta_corrente = '98765', digito_conta_corrente = '0' WHERE codigo_fornecedor = 103;
UPDATE korva_mat.fornecedor SET nome_vendedor = NULL, codigo_banco = 0 WHERE codigo_fornecedor = 100;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, valor_titulo, sequencial_nota_entrada,
                                    data_vencimento, origem, codigo_fornecedor, codigo_favorecido) VALUES
    (1, 'T1', 10, 700, DATE '2026-04-10', 'M', 100, 103), (2, 'T2', 10, 701, DATE '2026-04-10', 'M', 100, NULL))SQL");
    struct Caso {
        qint64 nota;
        bool favorecido;
    };
    for (const Caso caso : {Caso{700, true}, Caso{701, false}}) {
        SCOPED_TRACE(caso.nota);
        korva::nota_entrada::TProtocoloPagamento protocolo;
        ASSERT_TRUE(protocolo.Abre(caso.nota));
        const QStringList textos = TextosDaPagina(protocolo.ppProtocolo);
        // One list serves both cases: every label and value must be present for note 700 and
        // absent for 701. contains matches a whole item, so "1234" is not found inside a longer
        // text.
        for (const char* texto : {"Vendedor:", "Carlos Prado", "Banco:", "341 - Banco Itaú", "Agência:", "1234",
                                  "Conta:", "98765"})
            EXPECT_EQ(textos.contains(QString::fromUtf8(texto)), caso.favorecido) << texto;
        EXPECT_TRUE(textos.contains("Fazenda Boa Vista") || textos.contains("100 - Fazenda Boa Vista"));
    }
}

TEST(AplicaMascara, PreencheAsPosicoesEmOrdem)
{
    using korva::nota_entrada::AplicaMascara;
    // Both 0 and # consume one character, and hyphens are copied. Thirteen digits fill the 3+3+7
    // positions exactly.
    EXPECT_EQ(AplicaMascara("0010010000700", "000-###-#######", u'_'), "001-001-0000700");
    // Five digits fill 001 and 00; the remaining positions take the filler while the hyphens still
    // print.
    EXPECT_EQ(AplicaMascara("00100", "000-###-#######", u'_'), "001-00_-_______");
    EXPECT_EQ(AplicaMascara("", "#", u' '), " ");
}

}  // namespace
}  // namespace teste_nota_entrada
