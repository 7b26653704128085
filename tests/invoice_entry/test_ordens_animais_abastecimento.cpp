// Cattle purchase orders and refuelling orders an incoming invoice pays.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/invoice_entry/OrdensAnimaisAbastecimento.h"

#include <QToolButton>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::Form;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Cattle orders 501 (on invoice 10), 502 (on invoice 11), 503 (free), 504
// (no value); refuelling order 7 has a free row, a row of another invoice and
// a cancelled row; order 8 belongs to another supplier.
const char* const kOrdens = R"SQL(
TRUNCATE korva_pec.ordem_compra_gado, korva_mat.nota_entrada_ordem_compra_gado, korva_fis.cte_viagem_abastecimento,
         korva_fis.cte_viagem;
INSERT INTO korva_ven.entidade (id_entidade, ativa, nome) VALUES (50, 1, 'João Pecuarista');
INSERT INTO korva_pec.pecuarista (id_pecuarista, nome) VALUES (5, 'João Pecuarista');
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, id_entidade)
    VALUES (60, 'Fazenda Santa Rita', 5, 50);
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total, data_emissao) VALUES
    (501, 60, 1000, DATE '2026-02-01'), (502, 60, 2000, DATE '2026-02-02'),
    (503, 60, 3000, DATE '2026-02-03'), (504, 60, NULL, DATE '2026-02-04');
INSERT INTO korva_mat.nota_entrada_ordem_compra_gado VALUES (1, 10, 501), (2, 11, 502);
INSERT INTO korva_fis.cte_viagem VALUES (70, DATE '2026-02-10'), (71, DATE '2026-02-11');
INSERT INTO korva_fis.cte_viagem_abastecimento VALUES
    (1, 7, 70, 100, NULL, NULL), (2, 7, 71, 100, NULL, 11), (3, 7, 71, 100, DATE '2026-02-12', NULL),
    (4, 8, 70, 103, NULL, NULL), (5, 9, 71, 100, NULL, 10);
SELECT setval('korva_mat.sq_nota_entrada_ord_comp_gado', 100);
)SQL";

class OrdensAnimaisAbastecimentoTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // Both invoices have to exist before the script runs, since its links and refuelling rows
        // refer to 10 and 11.
        GravaNota(10);
        GravaNota(11);
        Executa(QString::fromUtf8(kOrdens));
    }

    // Runs a lookup with its one parameter and returns a column as text in the query's own order,
    // so comparing the list checks the sorting as well as the selection.
    QStringList Coluna(const QString& sql, const char* nome, const QString& parametro, const QVariant& valor)
    {
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(sql);
        q.ParamByName(parametro)->SetValue(valor);
        q.Open();
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << q.FieldByName(QString::fromUtf8(nome))->AsString();
        return valores;
    }

    // Picks the lookup row whose `coluna` is `valor`.
    static void Escolhe(ScriptedDialogs& dialogos, const char* coluna, int valor)
    {
        // The answer runs later, when the lookup opens, so the arguments are captured by value.
        // The cast to a reference throws if some other form opens instead, and Locate leaves the
        // cursor on the row that mrOk then takes.
        dialogos->AnswerModal([coluna, valor](Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_TRUE(pesquisa.Query.Locate(QString::fromUtf8(coluna), valor));
            return platform::ui::mrOk;
        });
    }
};

}  // namespace

TEST_F(OrdensAnimaisAbastecimentoTest, PesquisaDeGadoOmiteAsDaNotaESemValor)
{
    // For invoice 10 its own order 501 and the valueless 504 drop out. Order 502 stays although
    // invoice 11 already has it, and the later issue date comes first.
    EXPECT_EQ(Coluna(SQLPesquisaOrdemCompraAnimais(), "Número", "SEQUENCIAL_NOTA_ENTRADA", 10),
              (QStringList{"503", "502"}));
    // Invoice 12 has no orders, so nothing is left out for it; the first row is again 503, whose
    // 3000 is shown with a thousands separator.
    EXPECT_EQ(Coluna(SQLPesquisaOrdemCompraAnimais(), "Valor", "SEQUENCIAL_NOTA_ENTRADA", 12).first(),
              QStringLiteral("3,000.00"));
}

TEST_F(OrdensAnimaisAbastecimentoTest, AbastecimentoLigaSoAsLinhasOferecidas)
{
    // Of supplier 100's rows, 2 and 5 are on invoices and 3 is cancelled, which leaves row 1 of
    // trip 70; row 4 belongs to supplier 103.
    EXPECT_EQ(Coluna(SQLPesquisaOrdemAbastecimento(), "Viagem", "CODIGO_FORNECEDOR", 100), QStringList{"70"});
    // Linking goes by order number, yet order 7 also has rows that were not offered: row 2 has to
    // keep invoice 11 and the cancelled row 3 has to stay unlinked.
    VinculaOrdemAbastecimento(7, 100, 12);
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_viagem_abastecimento || ':' || coalesce(sequencial_nota_entrada::text, '-'),"
                    " ' ' ORDER BY id_cte_viagem_abastecimento) FROM korva_fis.cte_viagem_abastecimento WHERE codigo_ordem_abastecimento = 7"),
              QStringLiteral("1:12 2:11 3:-"));
    // Unlinking takes the row's id, 1, and not the order number 7. Trip 70 is then offered again,
    // as before the link.
    DesvinculaOrdemAbastecimento(1, 12);
    EXPECT_EQ(Coluna(SQLPesquisaOrdemAbastecimento(), "Viagem", "CODIGO_FORNECEDOR", 100), QStringList{"70"});
}

// The category demands an order, but an order can only be linked to a saved invoice. Adding the
// first order therefore has to save the header without that check, while an ordinary save is still
// refused.
TEST_F(OrdensAnimaisAbastecimentoTest, NotaDeCategoriaDeGadoGravadaAntesDaPrimeiraOrdem)
{
    const QString exige =
        QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
    // Invoice 11 moves to category 9 and loses its only order, 502, so it starts out in the state
    // the category forbids.
    Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 9 WHERE sequencial_nota_entrada = 11;"
            "DELETE FROM korva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 11");
    ScriptedDialogs dialogos;
    Altera(dialogos, 11, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.CabecalhoNota().Edit();
        d.CabecalhoNota().FieldByName("OBSERVACOES")->SetValue(QStringLiteral("antes da ordem"));
        // Without an order the plain save is refused.
        EXPECT_ANY_THROW(d.GravaCabecalho());
        EXPECT_TRUE(dialogos->Texts().contains(exige));
        // The change is made again so that the header has unsaved data at the moment the order is
        // added; the stored text is checked after the window closes.
        d.CabecalhoNota().Edit();
        d.CabecalhoNota().FieldByName("OBSERVACOES")->SetValue(QStringLiteral("antes da ordem"));
        Escolhe(dialogos, "Número", 503);
        d.OrdensAnimais->btnAdicionaOcClick();
        EXPECT_EQ(d.OrdensAnimais->qryOrdCompAnimais.RecordCount(), 1);
        EXPECT_EQ(d.OrdensAnimais->qryOrdCompAnimais.FieldByName("PECUARISTA")->AsString(), QStringLiteral("João Pecuarista"));
        // Whatever the button does to get the header saved, the check has to be switched on again
        // once the order is in.
        EXPECT_TRUE(d.valida_ordem_compra_animais);
    });
    EXPECT_EQ(Valor("SELECT observacoes FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11"),
              QStringLiteral("antes da ordem"));
    EXPECT_EQ(Valor("SELECT id_ordem_compra_gado FROM korva_mat.nota_entrada_ordem_compra_gado "
                    "WHERE sequencial_nota_entrada = 11"),
              QStringLiteral("503"));
}

// Cattle orders and refuelling orders share one window here. Each removal asks first and takes
// effect in the database at once, which the counts read before the window closes show.
TEST_F(OrdensAnimaisAbastecimentoTest, ExcluirPerguntaEApagaNaHora)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& ordens = *d.OrdensAnimais;
        ASSERT_EQ(ordens.qryOrdCompAnimais.RecordCount(), 1);
        // Answers are queued before the click, because the click itself opens the question and
        // needs its reply.
        dialogos->Answer(platform::ui::mrNo);
        ordens.btnExcluiOcClick();
        // The count covers both invoices: links 1 and 2 from the script. After No both remain,
        // after Yes only the one of invoice 11.
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_ordem_compra_gado"), QStringLiteral("2"));
        dialogos->Answer(platform::ui::mrYes);
        ordens.btnExcluiOcClick();
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_ordem_compra_gado"), QStringLiteral("1"));
        // An empty list asks nothing.
        ordens.btnExcluiOcClick();

        // The single row is refuelling row 5, order 9, which the script already placed on invoice
        // 10.
        ASSERT_EQ(ordens.Q_OrdemAbastecimento.RecordCount(), 1);
        EXPECT_EQ(ordens.Q_OrdemAbastecimento.FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->DisplayFormat, QStringLiteral("#00000"));
        // Order 7 brings in its one free row, so the list grows from one to two.
        Escolhe(dialogos, "Abastecimento", 7);
        ordens.btnAdicionaOrdemAbastecimentoClick();
        EXPECT_EQ(ordens.Q_OrdemAbastecimento.RecordCount(), 2);
        // Order 7 comes first and is removed again.
        dialogos->Answer(platform::ui::mrYes);
        ordens.btnExcluiOrdemAbastecimentoClick();
        EXPECT_EQ(ordens.Q_OrdemAbastecimento.RecordCount(), 1);
    });
    // Only row 5 is left: removing order 7 cleared the invoice from row 1 and did not touch order
    // 9.
    EXPECT_EQ(Valor("SELECT string_agg(id_cte_viagem_abastecimento::text, ' ' ORDER BY 1) "
                    "FROM korva_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada = 10"),
              QStringLiteral("5"));
    EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?")));
}
