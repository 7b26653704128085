/*
 * Drives the record dialog TF_Detail_Grid through AlteraRegistro, NovoRegistro and
 * ConsultaRegistro, and through a bare ShowModal with no dataset. A test first queues a lambda
 * that plays the user, then calls the entry point, which runs the dialog modally and hands it to
 * that lambda. Checks inside the lambda see the table while the dialog is up; checks after the
 * call see what the dialog left behind in the shared in-memory table.
 */
#include "src/payments/cheques/C_Detail_Grid.h"

#include "platform/db/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using platform::db::DataSetState;
using platform::db::FieldType;
using platform::db::MemTable;
using platform::ui::testing::ScriptedDialogs;

class DetailGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tabela.AddField(QStringLiteral("NOMINAL"), FieldType::String, 40);
        tabela.Open();
        // One posted record gives the edit test a row to change and makes a later count of 2 mean
        // exactly one insert.
        tabela.AppendRecords({{QStringLiteral("Ana")}});
        dialogo.reset(platform::ui::CreateForm<TF_Detail_Grid>(nullptr));
        // The field is a child of the dialog, so Qt deletes it with the dialog and `campo` only
        // borrows it.
        campo = new QLineEdit(dialogo.get());
        dialogo->FirstTabField = campo;
    }
    QString Nominal() { return tabela.FieldByName("NOMINAL")->AsString(); }

    ScriptedDialogs dialogos;
    MemTable tabela;
    std::unique_ptr<TF_Detail_Grid> dialogo;
    QLineEdit* campo = nullptr;
};

TEST_F(DetailGridTest, AlteraGravaNoOKECancelaAoFecharSemOK)
{
    dialogos->AnswerModal<TF_Detail_Grid>([&](TF_Detail_Grid& d) {
        EXPECT_EQ(tabela.State(), DataSetState::Edit);
        tabela.FieldByName("NOMINAL")->SetAsString(QStringLiteral("Ana Maria"));
        d.B_OKClick();
        return d.GetModalResult();
    });
    dialogo->AlteraRegistro(tabela);
    EXPECT_EQ(tabela.State(), DataSetState::Browse);
    EXPECT_EQ(Nominal(), QStringLiteral("Ana Maria"));

    // The close box without OK drops the edit.
    dialogos->AnswerModal<TF_Detail_Grid>([&](TF_Detail_Grid& d) {
        tabela.FieldByName("NOMINAL")->SetAsString(QStringLiteral("Outra"));
        d.Close();
        return platform::ui::mrCancel;
    });
    dialogo->AlteraRegistro(tabela);
    EXPECT_EQ(tabela.State(), DataSetState::Browse);
    EXPECT_EQ(Nominal(), QStringLiteral("Ana Maria"));
}

TEST_F(DetailGridTest, NovoInsereUmAposOutroEConsultaDesabilitaTudoMenosOK)
{
    dialogos->AnswerModal<TF_Detail_Grid>([&](TF_Detail_Grid& d) {
        tabela.FieldByName("NOMINAL")->SetAsString(QStringLiteral("Beto"));
        d.B_OKClick();
        EXPECT_EQ(tabela.State(), DataSetState::Insert);  // the next record, dialog still open
        d.B_CancelaClick();
        return d.GetModalResult();
    });
    dialogo->NovoRegistro(tabela);
    // Ana plus Beto make 2: OK posts Beto and opens a further blank record, which the cancel then
    // drops instead of posting.
    EXPECT_EQ(tabela.RecordCount(), 2);

    dialogos->AnswerModal<TF_Detail_Grid>([&](TF_Detail_Grid& d) {
        EXPECT_FALSE(campo->isEnabled());
        EXPECT_TRUE(d.B_OK->isEnabled());
        EXPECT_EQ(tabela.State(), DataSetState::Browse);
        d.B_OKClick();
        return d.GetModalResult();
    });
    dialogo->ConsultaRegistro(tabela);
}

TEST_F(DetailGridTest, SemDatasetAvisaEFechaSemTerminar)
{
    dialogos->AnswerModal<TF_Detail_Grid>([&](TF_Detail_Grid& d) {
        return d.GetModalResult();
    });
    // Shown without an entry point, the dialog has no table to work on, hence the single warning.
    dialogo->ShowModal();
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Procedimento inválido de ativação do formulário.")})
        << dialogos->Texts().join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(dialogo->Caption(), QStringLiteral("Inserir o nome"));
}

}  // namespace
