/*
 * Tests the printing rules that need no database: confirming the invoice number, custom paper
 * forms, the pipeline names a template may use, and the Brazilian way of writing values. The
 * number check is tested as a function and then through its dialog. The form tests share state
 * held outside the fixture, which is cleared before and after each of them.
 */
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/core/Exceptions.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/RegrasNumeroNota.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace korva::impressao;

// The result is the refusal to show, or nullopt when the number is accepted. With 123 expected,
// "123,0" passes because the text is compared as a number with a decimal comma.
TEST(NumeroNota, OnlyTheExpectedNumberPasses)
{
    const QString divergente = QStringLiteral(
        "O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das Notas (123). "
        "Por favor, verifique!");
    const struct {
        const char* digitado;
        std::optional<QString> recusa;
    } casos[] = {
        {"123", std::nullopt},
        {"123,0", std::nullopt},
        {"124", divergente},
        {"", QStringLiteral("É necessário informar o número da Nota!")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecusaNumeroNota(QString::fromUtf8(c.digitado), 123), c.recusa) << c.digitado;
    // Text that is no number gives an exception, not a refusal message.
    EXPECT_ANY_THROW(RecusaNumeroNota(QStringLiteral("12a"), 123));
}

TEST(NumeroNota, TheDialogClosesWithOkOnlyOnTheRightNumber)
{
    platform::ui::testing::ScriptedDialogs dialogos;
    TF_eDocValidaNumeroNota janela;
    EXPECT_EQ(janela.Caption(), QStringLiteral("Formulário de Confirmação"));
    // The caller sets the expected number before the user confirms.
    janela.v_numero_nota = 123;

    // The first click comes with the field still empty, so it brings the message about the missing
    // number; the second reports 124 against 123.
    janela.SpeedButton2Click();
    janela.Edit1->setText(QStringLiteral("124"));
    janela.SpeedButton2Click();
    EXPECT_EQ(dialogos->Texts(),
              QStringList({QStringLiteral("É necessário informar o número da Nota!"),
                           QStringLiteral("O Número de Documento informado (124) não corresponde com a Sequencia "
                                          "correta de Numeração das Notas (123). Por favor, verifique!")}));
    // After two refusals the dialog must not count as confirmed, or the caller would go on with a
    // wrong number.
    EXPECT_NE(janela.GetModalResult(), platform::ui::mrOk);

    janela.Edit1->setText(QStringLiteral("123"));
    janela.SpeedButton2Click();
    EXPECT_EQ(janela.GetModalResult(), platform::ui::mrOk);
}

// Gives the form tests a printer whose name each test can change.
class FormularioPapelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EsqueceFormularios();
        // Reads the member whenever it is called, so a test changes the printer just by assigning
        // to it. It refers to this fixture and must therefore be removed in TearDown.
        DefineImpressoraDaAplicacao([this] { return impressora; });
    }
    void TearDown() override
    {
        EsqueceFormularios();
        DefineImpressoraDaAplicacao({});
    }
    QString impressora = QStringLiteral("MATRICIAL");
};

TEST_F(FormularioPapelTest, TheCustomFormIsTheNextJobsPageOnly)
{
    DefineFormularioPersonalizado(QStringLiteral("Custom"), 18, 18);
    EXPECT_EQ(TomaFormularioPendente(QStringLiteral("OUTRA")), std::nullopt);  // another printer's job
    // Still available after the request from OUTRA, so a job for another printer does not use the
    // form up.
    EXPECT_EQ(TomaFormularioPendente(QStringLiteral("MATRICIAL")), QSizeF(180, 180));
    EXPECT_EQ(TomaFormularioPendente(QStringLiteral("MATRICIAL")), std::nullopt);  // the job after it

    // A form of the same name is replaced; selecting it serves one more job.
    DefineFormularioPersonalizado(QStringLiteral("Custom"), 21, 14);
    // Uses up the new form, so the selection below has to bring it back by name. The size of 210 x
    // 140 mm then shows that 21 x 14 cm replaced the earlier 18 x 18.
    TomaFormularioPendente(QStringLiteral("MATRICIAL"));
    SelecionaFormulario(QStringLiteral("Custom"));
    EXPECT_EQ(TomaFormularioPendente(QStringLiteral("MATRICIAL")), QSizeF(210, 140));
    EXPECT_THROW(SelecionaFormulario(QStringLiteral("Outro")), platform::Exception);
}

// Defining a form without a printer passes quietly, while selecting one reports an error.
TEST_F(FormularioPapelTest, WithoutAPrinterNothingHappens)
{
    impressora.clear();
    EXPECT_NO_THROW(DefineFormularioPersonalizado(QStringLiteral("Custom"), 18, 18));
    EXPECT_EQ(FormularioPendente(), std::nullopt);
    try {
        SelecionaFormulario(QStringLiteral("Custom"));
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("OpenPrinter() failed."));
    }
}

TEST(ModeloLayout, PipelinesOtherThanTheQueriesAreRefused)
{
    // The second field names a pipeline other than its band's, which is allowed as long as that
    // pipeline is known too.
    const QByteArray certo = R"(<report-template version="1"><band kind="detail" pipeline="RBpp_ItemNota">
<field name="DESCRICAO"/><field pipeline="RBpp_NotaFiscal" name="NUMERO_DOCUMENTO"/></band></report-template>)";
    EXPECT_EQ(LeModeloLayout(certo).bands.size(), 1u);
    // The first text has the wrong name on the band, the second on a field, so both places must be
    // checked. The message has to tell the user how a name is formed.
    for (const QByteArray& errado :
         {QByteArray(R"(<report-template version="1"><band kind="detail" pipeline="Q_ItemNota"/></report-template>)"),
          QByteArray(R"(<report-template version="1"><band kind="title"><field pipeline="RBpp_Outro" name="X"/>)"
                     R"(</band></report-template>)")}) {
        try {
            LeModeloLayout(errado);
            ADD_FAILURE() << errado.constData();
        } catch (const platform::Exception& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("\"RBpp_\" mais o nome da consulta"))) << e.Message().toStdString();
        }
    }
}

// The format is written with a comma for thousands and a point for decimals, but the output swaps
// them: 1234.5 becomes 1.234,50. A null value prints as empty text, not as 0,00.
TEST(ModeloLayout, FieldsAreWrittenTheBrazilianWay)
{
    EXPECT_EQ(FormataCampoLayout(QVariant(1234.5), QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormataCampoLayout(QVariant(QDate(2024, 3, 5)), QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(FormataCampoLayout(QVariant(), QStringLiteral("#,##0.00")), QString());
}
