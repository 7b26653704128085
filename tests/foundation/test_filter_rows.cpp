#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_FiltroGlobal2.h"
#include "tests/foundation/FornecedoresDeTeste.h"

#include <memory>

using platform::ui::Form;
using platform::ui::mrCancel;
using platform::ui::mrOk;
using platform::ui::testing::ScriptedDialogs;

namespace {

struct Linha {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2;
};

}  // namespace

class FiltroGlobal2 : public FornecedoresDeTeste {
protected:
    void SetUp() override
    {
        FornecedoresDeTeste::SetUp();
        lista_.SQL() << QStringLiteral("SELECT codigo, nome, cadastro FROM teste_fornecedor")
                     << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("WHERE codigo < 5")
                     << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY codigo");
        lista_.Open();
        dialogo_.reset(platform::ui::CreateForm<TF_FiltroGlobal2>());
    }

    // Runs the dialog with these rows typed and OK pressed.
    void Filtra(std::initializer_list<Linha> linhas)
    {
        dialogs_->AnswerModal<TF_FiltroGlobal2>([linhas](TF_FiltroGlobal2& f) {
            for (const Linha& linha : linhas) {
                f.Q_Criterio.Append();
                f.Q_Criterio.FieldByName(QStringLiteral("CONECTOR"))->SetAsString(QString::fromUtf8(linha.conector));
                f.Q_Criterio.FieldByName(QStringLiteral("CAMPO"))->SetAsString(QString::fromUtf8(linha.campo));
                f.Q_Criterio.FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QString::fromUtf8(linha.operador));
                f.Q_Criterio.FieldByName(QStringLiteral("VALOR1"))->SetAsString(QString::fromUtf8(linha.valor1));
                f.Q_Criterio.FieldByName(QStringLiteral("VALOR2"))->SetAsString(QString::fromUtf8(linha.valor2));
                f.Q_Criterio.Post();
            }
            f.B_OKClick();
            return platform::ui::mrNone;
        });
        dialogo_->Filtro(lista_);
    }

    QList<int> Codigos()
    {
        QList<int> codigos;
        for (lista_.First(); !lista_.Eof(); lista_.Next())
            codigos << lista_.FieldByName(QStringLiteral("CODIGO"))->AsInteger();
        return codigos;
    }

    platform::db::Query lista_{&banco_};
    std::unique_ptr<TF_FiltroGlobal2> dialogo_;
    ScriptedDialogs dialogs_;
};

TEST_F(FiltroGlobal2, TheOrExampleBindsItsParameters)
{
    Filtra({{"E", "CODIGO", "IGUAL", "1", ""}, {"OU", "NOME", "CONTENDO", "A", ""}});
    ASSERT_TRUE(dialogo_->OK);
    const QStringList linhas = lista_.SQL().Lines();
    EXPECT_EQ(linhas, (QStringList{"SELECT codigo, nome, cadastro FROM teste_fornecedor", "/* Clausula WHERE */",
                                   "WHERE ", "  \"codigo\" = :FILTRO_1", "OR  \"nome\" LIKE :FILTRO_2",
                                   "/* Clausula ORDER BY */", "ORDER BY codigo"}));
    EXPECT_EQ(lista_.ParamByName(QStringLiteral("FILTRO_1"))->AsString(), "1");
    EXPECT_EQ(lista_.ParamByName(QStringLiteral("FILTRO_2"))->AsString(), "%A%");
    EXPECT_TRUE(lista_.Active());
    EXPECT_EQ(Codigos(), (QList<int>{1, 2, 3, 5}));
}

TEST_F(FiltroGlobal2, NoRowsDropTheFormerWhereAndShowEveryRow)
{
    Filtra({});
    ASSERT_TRUE(dialogo_->OK);
    EXPECT_EQ(lista_.SQL().Lines(), (QStringList{"SELECT codigo, nome, cadastro FROM teste_fornecedor",
                                                 "/* Clausula ORDER BY */", "ORDER BY codigo"}));
    EXPECT_EQ(dialogo_->QryTeste.SQL().Lines().constLast(), "WHERE 1 = 0");
    EXPECT_EQ(Codigos(), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(FiltroGlobal2, OperatorsTable)
{
    struct Caso {
        Linha linha;
        QList<int> codigos;
    };
    const Caso casos[] = {
        {{"E", "NOME", "IGUAL", "Transportes D'Avila", ""}, {2}},
        {{"E", "CODIGO", "DIFERENTE", "1", ""}, {2, 3, 4, 5}},
        {{"E", "CODIGO", "MAIOR IGUAL", "4", ""}, {4, 5}},
        {{"E", "CODIGO", "MENOR", "2", ""}, {1}},
        {{"E", "NOME", "INICIADO", "Serra", ""}, {5}},
        {{"E", "NOME", "FINALIZADO", "Azul", ""}, {1}},
        {{"E", "CODIGO", "ENTRE", "2", "4"}, {2, 3, 4}},
        {{"E", "CODIGO", "DENTRO", "1, 3,5", ""}, {1, 3, 5}},
        {{"E", "CADASTRO", "NULO", "", ""}, {5}},
        {{"E", "CADASTRO", "MAIOR", "01/01/2024", ""}, {1, 4}},
        {{"E", "CADASTRO", "INICIADO", "31/12", ""}, {3}},
    };
    for (const Caso& caso : casos) {
        dialogo_.reset(platform::ui::CreateForm<TF_FiltroGlobal2>());
        Filtra({caso.linha});
        EXPECT_TRUE(dialogo_->OK) << caso.linha.operador;
        EXPECT_EQ(Codigos(), caso.codigos) << caso.linha.campo << " " << caso.linha.operador;
    }
}

TEST_F(FiltroGlobal2, ARejectedCriterionLeavesTheListAsItWas)
{
    const QStringList antes = lista_.SQL().Lines();
    Filtra({{"E", "CODIGO", "MAIOR", "abc", ""}});
    EXPECT_FALSE(dialogo_->OK);
    EXPECT_EQ(dialogs_->Texts(), QStringList{"Erro no Critério de Seleção!"});
    EXPECT_EQ(lista_.SQL().Lines(), antes);
}

TEST_F(FiltroGlobal2, AnUnreadableDateStopsTheFilter)
{
    const QStringList antes = lista_.SQL().Lines();
    EXPECT_THROW(Filtra({{"E", "CADASTRO", "IGUAL", "31/02/2024", ""}}), platform::EAbort);
    EXPECT_FALSE(dialogo_->OK);
    EXPECT_EQ(dialogs_->Texts(), QStringList{"Data Inválida!\n\rFormato válido : DD/MM/AAAA"});
    EXPECT_EQ(lista_.SQL().Lines(), antes);
}

TEST_F(FiltroGlobal2, CancelChangesNothing)
{
    const QStringList antes = lista_.SQL().Lines();
    dialogs_->AnswerModal([](Form&) { return mrCancel; });
    dialogo_->Filtro(lista_);
    EXPECT_FALSE(dialogo_->OK);
    EXPECT_EQ(lista_.SQL().Lines(), antes);
}

TEST_F(FiltroGlobal2, NewRowsAndOperatorChangesKeepTheValuesConsistent)
{
    dialogs_->AnswerModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& f) {
        f.Q_Criterio.Append();
        EXPECT_EQ(f.Q_Criterio.FieldByName(QStringLiteral("CONECTOR"))->AsString(), "E");
        EXPECT_EQ(f.Q_Criterio.FieldByName(QStringLiteral("OPERADOR"))->AsString(), "IGUAL");
        EXPECT_EQ(f.Q_Criterio.FieldByName(QStringLiteral("CAMPO"))->AsString(), "CODIGO");
        EXPECT_EQ(f.DBEdit1->maxLength(), 40);
        EXPECT_TRUE(f.DBEdit2->ReadOnly());
        f.Q_Criterio.FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QStringLiteral("ENTRE"));
        EXPECT_FALSE(f.DBEdit2->ReadOnly());
        f.Q_Criterio.FieldByName(QStringLiteral("VALOR1"))->SetAsString(QStringLiteral("1"));
        f.Q_Criterio.FieldByName(QStringLiteral("VALOR2"))->SetAsString(QStringLiteral("2"));
        f.Q_Criterio.FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QStringLiteral("MAIOR"));
        EXPECT_TRUE(f.Q_Criterio.FieldByName(QStringLiteral("VALOR2"))->IsNull());
        EXPECT_EQ(f.Q_Criterio.FieldByName(QStringLiteral("VALOR1"))->AsString(), "1");
        f.Q_Criterio.FieldByName(QStringLiteral("OPERADOR"))->SetAsString(QStringLiteral("NULO"));
        EXPECT_TRUE(f.Q_Criterio.FieldByName(QStringLiteral("VALOR1"))->IsNull());
        EXPECT_TRUE(f.DBEdit1->ReadOnly());
        return mrCancel;
    });
    dialogo_->Filtro(lista_);
}
