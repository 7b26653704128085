// The register of return reasons: the list filtered by its radio group and
// the edit dialog's defaults, display columns, locked weight break and save.
#include "tests/receivables/DevolucaoFixture.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/receivables/RegrasMotivoDevolucao.h"
#include "src/receivables/U_MotivoDevolucao.h"
#include "src/receivables/U_MotivoDevolucaoDetalhe.h"
#include "tests/support/FalhaInjetada.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_MotivoDevolucaoDetalhe;

// Drives the list window of return reasons and its edit dialog through scripted answers, then
// reads korva_ven.motivo_devolucao_venda to see what was stored. Mostra opens the list and runs a
// test's steps while it is modal; a step that opens the edit dialog registers an answer for it
// first, because B_NovoClick and B_AlteraClick return only after that dialog closes. The dialog
// edits the list's current record, so its defaults are read through the list's own query. Two
// tests use no window: one deletes by SQL, the other runs the display-column rule on a memory
// table.
class MotivoDevolucaoTest : public teste_devolucao::DevolucaoFixture {
protected:
    // The answer has to be registered before ShowModal, which blocks until the callback has run.
    // `passos` is taken by reference and is still alive then. An ASSERT inside `passos` leaves
    // just that lambda, so the checks a test makes after Mostra still run.
    void Mostra(ScriptedDialogs& dialogos, const std::function<void(TF_MotivoDevolucao&)>& passos)
    {
        std::unique_ptr<TF_MotivoDevolucao> lista(CreateForm<TF_MotivoDevolucao>(nullptr));
        dialogos->AnswerModal<TF_MotivoDevolucao>([&](TF_MotivoDevolucao& l) {
            passos(l);
            return mrCancel;
        });
        lista->ShowModal();
    }
    static QString Campo(TF_MotivoDevolucao& l, const char* nome)
    {
        return l.Q_MotivoDevolucao.FieldByName(nome)->AsString();
    }
    // Joins the codes in list order, so the order is part of what callers compare. The walk leaves
    // the query at its end: a test that then needs a certain row must Locate it.
    static QString Codigos(TF_MotivoDevolucao& l)
    {
        QStringList codigos;
        for (l.Q_MotivoDevolucao.First(); !l.Q_MotivoDevolucao.Eof(); l.Q_MotivoDevolucao.Next())
            codigos << Campo(l, "CODIGO_MOTIVO_DEVOLUCAO_VENDA");
        return codigos.join(u',');
    }
};

// The new reason gets code 100 and starts with no weight break, confirmation on and active. One
// click on each box inverts its flag, quebra_peso from 0 to 1 and confirmar_motivo from 1 to 0,
// which gives "Peso a menor|1|0|1" in the table.
TEST_F(MotivoDevolucaoTest, NovoMotivoAtivoConfirmadoSemQuebraEGravaComOFiltro)
{
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](TF_MotivoDevolucao& l) {
        EXPECT_EQ(Codigos(l), QStringLiteral("1,2"));
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            EXPECT_EQ(Campo(l, "CODIGO_MOTIVO_DEVOLUCAO_VENDA").toInt(), 100);
            EXPECT_EQ(Campo(l, "QUEBRA_PESO"), QStringLiteral("0"));
            EXPECT_EQ(Campo(l, "CONFIRMAR_MOTIVO"), QStringLiteral("1"));
            EXPECT_EQ(Campo(l, "ATIVO"), QStringLiteral("1"));
            EXPECT_EQ(Campo(l, "DESCRICAO_CONFIRMAR"), QStringLiteral("Sim"));
            EXPECT_EQ(Campo(l, "DESCRICAO_QUEBRA_PESO"), QStringLiteral("Não"));
            // A new reason may be made a weight-break one.
            EXPECT_FALSE(d.DBCheckBox1->ReadOnly());
            d.DBEdit2->setFocus();
            QTest::keyClicks(d.DBEdit2, QStringLiteral("Peso a menor"));
            d.DBCheckBox1->click();
            d.DBCheckBox2->click();
            d.B_Grava->click();
            return mrOk;
        });
        l.B_NovoClick();
        EXPECT_EQ(Codigos(l), QStringLiteral("1,2,100"));
        // Codigos left the query at its end, so row 100 is located again before its display
        // columns are read.
        ASSERT_TRUE(l.Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 100));
        EXPECT_EQ(Campo(l, "DESCRICAO_QUEBRA_PESO"), QStringLiteral("Sim"));
        EXPECT_EQ(Campo(l, "DESCRICAO_CONFIRMAR"), QStringLiteral("Não"));
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', descricao, quebra_peso, confirmar_motivo, ativo) "
                                   "FROM korva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 100")),
              QStringLiteral("Peso a menor|1|0|1"));
}

TEST_F(MotivoDevolucaoTest, ImprimeLigadoESetorGravado)
{
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](TF_MotivoDevolucao& l) {
        EXPECT_TRUE(l.B_Print->isEnabled());
        dialogos->AnswerModal<TF_MotivoDevolucaoDetalhe>([&](TF_MotivoDevolucaoDetalhe& d) {
            // Sectors by description: "Comercial" (2) before "Logística" (1).
            QStringList setores;
            for (d.Q_Setor.First(); !d.Q_Setor.Eof(); d.Q_Setor.Next())
                setores << d.Q_Setor.FieldByName("DESCRICAO")->AsString();
            EXPECT_EQ(setores, (QStringList{QStringLiteral("Comercial"), QStringLiteral("Logística")}));
            d.DBEdit2->setFocus();
            QTest::keyClicks(d.DBEdit2, QStringLiteral("Embalagem"));
            // The sector goes straight into the list's current record, which is the one the dialog
            // is editing, so B_Grava must store it together with the typed description.
            l.Q_MotivoDevolucao.FieldByName("ID_SETOR_OCORRENCIA_DEVOLUCAO")->SetAsInteger(2);
            d.B_Grava->click();
            return mrOk;
        });
        l.B_NovoClick();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT id_setor_ocorrencia_devolucao FROM korva_ven.motivo_devolucao_venda "
                                   "WHERE descricao = 'Embalagem'")),
              QStringLiteral("2"));
}

// The refusal is the database's own, with no window involved. Reason 1 is held by an order item
// and reason 2 by a return header, so each kind of reference is tried by itself.
TEST_F(MotivoDevolucaoTest, MotivoEmUsoNaoSeExclui)
{
    Executa(QStringLiteral("UPDATE korva_ven.item_pedido SET codigo_motivo_devolucao = 1 WHERE sequencial_item_pedido = 5011"));
    EXPECT_THROW(Executa(QStringLiteral("DELETE FROM korva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 1")),
                 std::exception);
    Executa(QStringLiteral("INSERT INTO korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, "
                           "codigo_motivo_devolucao) VALUES (1, 500, 2)"));
    EXPECT_THROW(Executa(QStringLiteral("DELETE FROM korva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 2")),
                 std::exception);
    // One no order names goes.
    Executa(QStringLiteral("DELETE FROM korva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 3"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(codigo_motivo_devolucao_venda::text, ',' ORDER BY 1) "
                                   "FROM korva_ven.motivo_devolucao_venda")),
              QStringLiteral("1,2"));
}

TEST(RegrasMotivoDevolucao, DescricoesSeguemAsMarcas)
{
    platform::db::MemTable motivo;
    for (const char* campo : {"QUEBRA_PESO", "CONFIRMAR_MOTIVO"})
        motivo.AddField(QLatin1String(campo), platform::db::FieldType::Integer);
    // Three characters hold either word, "Sim" or "Não".
    for (const char* campo : {"DESCRICAO_QUEBRA_PESO", "DESCRICAO_CONFIRMAR"})
        motivo.AddField(QLatin1String(campo), platform::db::FieldType::String, 3);
    motivo.CreateDataSet();
    const struct {
        int quebra, confirmar;
        const char *dq, *dc;
    } casos[] = {{0, 0, "Não", "Não"}, {1, 0, "Sim", "Não"}, {0, 1, "Não", "Sim"}, {2, 1, "Sim", "Sim"}};
    // The marks vary separately so that swapped columns would show: {1, 0} gives "Sim"/"Não" and
    // {0, 1} the reverse. A mark of 2 also reads "Sim", so the rule is not a comparison with 1.
    for (const auto& c : casos) {
        motivo.Append();
        motivo.FieldByName("QUEBRA_PESO")->SetAsInteger(c.quebra);
        motivo.FieldByName("CONFIRMAR_MOTIVO")->SetAsInteger(c.confirmar);
        // Runs between Append and Post, while the row can still be written, because the rule fills
        // two columns of the current record.
        korva::devolucao::DescricoesMotivo(motivo);
        EXPECT_EQ(motivo.FieldByName("DESCRICAO_QUEBRA_PESO")->AsString(), QString::fromUtf8(c.dq));
        EXPECT_EQ(motivo.FieldByName("DESCRICAO_CONFIRMAR")->AsString(), QString::fromUtf8(c.dc));
        motivo.Post();
    }
}

TEST_F(MotivoDevolucaoTest, InativoListaSoOsInativos)
{
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](TF_MotivoDevolucao& l) {
        l.rbInativo->click();
        EXPECT_EQ(Codigos(l), QStringLiteral("3"));
        // Saving from the dialog reopens the list with "Inativo" still chosen.
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            d.DBEdit2->setFocus();
            // Without selecting the old description first, the typed text would be added to it.
            d.DBEdit2->selectAll();
            QTest::keyClicks(d.DBEdit2, QStringLiteral("Antigo motivo"));
            d.B_Grava->click();
            return mrOk;
        });
        // Reason 3 is the one row listed, hence the record that opens. A reload that lost the
        // filter would list "1,2" afterwards.
        l.B_AlteraClick();
        EXPECT_EQ(Codigos(l), QStringLiteral("3"));
        l.rbAtivo->click();
        EXPECT_EQ(Codigos(l), QStringLiteral("1,2"));
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT descricao FROM korva_ven.motivo_devolucao_venda "
                                   "WHERE codigo_motivo_devolucao_venda = 3")),
              QStringLiteral("Antigo motivo"));
}

// Reason 1 is stored without a weight break and reason 2 with one, so the box opens free and clear
// for 1, locked and ticked for 2. Each code gets its own script and list window, so nothing
// carries over from the first pass.
TEST_F(MotivoDevolucaoTest, QuebraDePesoGravadaFicaTravada)
{
    for (int codigo : {1, 2}) {
        ScriptedDialogs dialogos;
        Mostra(dialogos, [&](TF_MotivoDevolucao& l) {
            ASSERT_TRUE(l.Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), codigo));
            dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
                EXPECT_EQ(d.DBCheckBox1->ReadOnly(), codigo == 2) << codigo;
                EXPECT_EQ(d.DBCheckBox1->isChecked(), codigo == 2);
                d.Cancela();
                return mrCancel;
            });
            l.B_AlteraClick();
        });
    }
}

// A failed save must keep the dialog open with the injected message shown, and the table must
// still hold its three reasons.
TEST_F(MotivoDevolucaoTest, FalhaNaGravacaoNadaGrava)
{
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_ven.motivo_devolucao_venda"));
    ScriptedDialogs dialogos;
    Mostra(dialogos, [&](TF_MotivoDevolucao& l) {
        dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
            d.DBEdit2->setFocus();
            QTest::keyClicks(d.DBEdit2, QStringLiteral("Novo"));
            d.B_Grava->click();
            EXPECT_TRUE(d.IsShowingModal());
            // The unsaved record is still being edited here, so it is cancelled before the
            // callback ends.
            d.Cancela();
            return mrCancel;
        });
        l.B_NovoClick();
    });
    EXPECT_TRUE(dialogos->Texts().join(u'|').contains(falha.Mensagem()));
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_ven.motivo_devolucao_venda")), QStringLiteral("3"));
}

}  // namespace
