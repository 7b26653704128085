// The boleto issue's rules without a window, and the financial library's bases.
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "src/receivables/C_DetailGrid7.h"
#include "src/receivables/RegrasBoletoTitulo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace b = korva::titulo_receber::boleto;
using platform::db::Field;

namespace {

// A fixed today keeps the date comparisons independent of the day the tests run.
const QDate kHoje(2024, 5, 10);

// An empty string means the choices are accepted. Nine characters are refused and ten pass, and
// the sending flag only changes which refusal text is given. A missing base date is reported
// first: the last row also has an empty justification, yet gets kSemDataBase.
TEST(RegrasBoleto, EscolhasDaImpressao)
{
    struct Caso {
        QDate base;
        QString justificativa;
        bool envio;
        QString recusa;
    } casos[] = {
        {kHoje, QStringLiteral("123456789"), false, b::kJustificativaCurta},
        {kHoje, QStringLiteral("1234567890"), false, QString()},
        {kHoje, QStringLiteral("123456789"), true, b::kJustificativaCurtaEnvio},
        {QDate(), QStringLiteral("justificativa longa"), false, b::kSemDataBase},
        {QDate(), QString(), true, b::kSemDataBase},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(b::RecusaEscolhas(c.base, c.justificativa, c.envio), c.recusa) << c.justificativa.toStdString();
    // The table compares against the constants themselves, so a changed wording would go unnoticed
    // there; this check pins the literal text.
    EXPECT_EQ(b::kJustificativaCurta,
              QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
}

// The base date is the later of today and the due date, and an invalid QDate falls back to today.
// With today at 10 May, a due date of 20 May gives 20 May and one of 1 May gives 10 May.
TEST(RegrasBoleto, DataBaseDoValorAtualizado)
{
    const QDate futuro(2024, 5, 20), passado(2024, 5, 1);
    EXPECT_EQ(b::DataBaseValorAtualizado(kHoje, futuro), futuro);
    EXPECT_EQ(b::DataBaseValorAtualizado(kHoje, kHoje), kHoje);
    EXPECT_EQ(b::DataBaseValorAtualizado(kHoje, passado), kHoje);
    EXPECT_EQ(b::DataBaseValorAtualizado(kHoje, QDate()), kHoje);

    // A first due date still ahead bounds the base date; else today does.
    EXPECT_EQ(b::RecusaDataBase(2, kHoje, futuro, futuro), QString());
    // The limit itself is allowed: with the first due date on 20 May, a base of 20 May passes and
    // 19 May is refused. Once that due date is past, today takes its place, so 9 May is refused
    // and 10 May passes.
    EXPECT_EQ(b::RecusaDataBase(2, kHoje, futuro, QDate(2024, 5, 19)), b::kBaseAntesVencimento);
    EXPECT_EQ(b::RecusaDataBase(2, kHoje, passado, QDate(2024, 5, 9)), b::kBaseAntesHoje);
    EXPECT_EQ(b::RecusaDataBase(2, kHoje, passado, kHoje), QString());
    // Only the updated value checks its base date.
    EXPECT_EQ(b::RecusaDataBase(0, kHoje, futuro, QDate(2024, 1, 1)), QString());
}

// The type must match exactly, case included: "pa" and the single letter "P" don't go through the
// web service.
TEST(RegrasBoleto, CaminhoENossoNumero)
{
    for (const char* tipo : {"PM", "PA"})
        EXPECT_TRUE(b::PeloServicoWeb(QLatin1String(tipo))) << tipo;
    for (const char* tipo : {"", "CN", "pa", "P"})
        EXPECT_FALSE(b::PeloServicoWeb(QLatin1String(tipo))) << tipo;
    // A null value and a lone "." both count as having no number yet. Leading zeros don't make a
    // number empty.
    EXPECT_TRUE(b::PrecisaNossoNumero(QVariant()));
    EXPECT_TRUE(b::PrecisaNossoNumero(QVariant(QStringLiteral("."))));
    EXPECT_FALSE(b::PrecisaNossoNumero(QVariant(QStringLiteral("0000123"))));
}

TEST(RegrasBoleto, ConfirmacaoNoSingularENoPlural)
{
    EXPECT_EQ(b::TextoConfirmacaoLote(1), QStringLiteral("Confirma a geração do boleto do Título selecionado?"));
    EXPECT_EQ(b::TextoConfirmacaoLote(2), QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"));
}

// The end of the batch run: nothing when every title was served; otherwise
// the number of titles left without a boleto, then each message with its title.
TEST(RegrasBoleto, AvisoDosTitulosSemBoleto)
{
    const QString homologacao = QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta");
    // An empty list yields an empty text, which lets a caller tell that there is nothing to show.
    EXPECT_EQ(b::AvisoTitulosNaoAtendidos({}), QString());
    EXPECT_EQ(b::AvisoTitulosNaoAtendidos({{"NF 8002/1", homologacao}}),
              QStringLiteral("O boleto do título NF 8002/1 não foi gerado:\nNF 8002/1: ") + homologacao);
    // Two messages of one title still name one title.
    EXPECT_EQ(b::AvisoTitulosNaoAtendidos({{"NF 8002/1", "a"}, {"NF 8002/1", "b"}}),
              QStringLiteral("O boleto do título NF 8002/1 não foi gerado:\nNF 8002/1: a\nNF 8002/1: b"));
    // With two different titles the heading turns plural and carries the count, while the lines
    // below keep the order of the list and end without a trailing line break.
    EXPECT_EQ(b::AvisoTitulosNaoAtendidos({{"NF 8002/1", "a"}, {"777", b::kTituloLiquidado}}),
              QStringLiteral("Os boletos de 2 títulos não foram gerados:\nNF 8002/1: a\n777: ") + b::kTituloLiquidado);
}

// Provides a small in-memory table with three integer fields and one posted row, reached through a
// data source. The table is declared before the source that points to it, so C++ destroys the
// source first and it never outlives its table.
class BaseForm7 : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* nome : {"ID", "CHAVE2", "NOME"})
            dados.AddField(QLatin1String(nome), platform::db::FieldType::Integer);
        dados.CreateDataSet();
        dados.Append();
        // Only ID gets a value. The tests look at field flags and at grid columns, so the other
        // two fields can stay unset.
        dados.FieldByName("ID")->SetAsInteger(1);
        dados.Post();
        fonte.SetDataSet(&dados);
    }
    platform::db::MemTable dados;
    platform::db::DataSource fonte;
};

TEST_F(BaseForm7, SetFlagKeyDeDuasChaves)
{
    // The hidden flag is added on purpose, to show that a field outside the key keeps its
    // unrelated flags when SetFlagKey runs.
    dados.FieldByName("NOME")->ProviderFlags = Field::pfInUpdate | Field::pfInWhere | Field::pfHidden;
    // The key is given as "id" while the field is named "ID", so the lookup has to ignore case.
    TCF_Global_Form7::SetFlagKey(dados, {QStringLiteral("id"), QStringLiteral("CHAVE2")});
    const unsigned chave = Field::pfInUpdate | Field::pfInWhere | Field::pfInKey;
    EXPECT_EQ(dados.FieldByName("ID")->ProviderFlags, chave);
    EXPECT_EQ(dados.FieldByName("CHAVE2")->ProviderFlags, chave);
    // Only in-where is lost.
    EXPECT_EQ(dados.FieldByName("NOME")->ProviderFlags, unsigned(Field::pfInUpdate | Field::pfHidden));
}

// SetFlagField replaces the whole set of flags instead of adding to it, and clears Required as
// well. A name with no matching field is passed over without stopping the call.
TEST_F(BaseForm7, SetFlagFieldTrocaAsFlagsETiraOObrigatorio)
{
    dados.FieldByName("NOME")->Required = true;
    TCF_Global_Form7::SetFlagField(dados, {QStringLiteral("NOME"), QStringLiteral("NAO_EXISTE")}, Field::pfHidden);
    EXPECT_EQ(dados.FieldByName("NOME")->ProviderFlags, unsigned(Field::pfHidden));
    EXPECT_FALSE(dados.FieldByName("NOME")->Required);
    // A field left out of the list keeps its initial flags, which are in-update and in-where.
    EXPECT_EQ(dados.FieldByName("ID")->ProviderFlags, unsigned(Field::pfInUpdate | Field::pfInWhere));
}

TEST_F(BaseForm7, EnterNaUltimaColunaVoltaAPrimeiraEForaDaGradeAvanca)
{
    // The unique_ptr owns the form, and the widgets below take the form as parent, so Qt deletes
    // them with it and they need no delete of their own.
    std::unique_ptr<TCF_DetailGrid7> form(platform::ui::CreateForm<TCF_DetailGrid7>(nullptr));
    auto* edit = new QLineEdit(form.get());
    auto* grade = new platform::ui::DBGrid(form.get());
    auto* depois = new QLineEdit(form.get());
    for (QWidget* w : std::initializer_list<QWidget*>{edit, grade, depois})
        form->Layout()->addWidget(w);
    grade->SetDataSource(&fonte);
    form->show();
    // Pending events are handled first so that the form is really on show before focus is set and
    // keys are sent.
    QCoreApplication::processEvents();

    // Index 2 is the last of the three columns, so Enter wraps to 0, and the next Enter makes an
    // ordinary step to 1.
    grade->SetSelectedIndex(2);
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->SelectedIndex(), 0);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->SelectedIndex(), 1);

    // Outside the grid Enter acts like Tab: focus moves to the next widget in creation order,
    // which is the grid.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), grade);
}

TEST(BaseDetailGrid7, BotoesEMenus)
{
    std::unique_ptr<TCF_DetailGrid7> form(platform::ui::CreateForm<TCF_DetailGrid7>(nullptr));
    EXPECT_EQ(form->B_Novo->text(), QStringLiteral("&Novo"));
    EXPECT_EQ(form->B_Grava->toolTip(), QStringLiteral("Gravar e fechar a tela"));
    EXPECT_EQ(form->Sair1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_EQ(form->Modifica1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    int mostrou = 0;
    // The handler is set while the form is still hidden, so the count of 1 checked below comes
    // from the menu's click alone and not from a real show.
    form->OnShow = [&] { ++mostrou; };
    form->Novo1->trigger();  // clicks Novo, which runs the show handler again
    EXPECT_EQ(mostrou, 1);
    // The form has to be visible before the exit button is clicked, or the last check would pass
    // without the button doing anything.
    form->show();
    QCoreApplication::processEvents();
    form->B_Sair->click();
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
