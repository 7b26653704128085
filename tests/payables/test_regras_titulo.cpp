// The defaults of a new title, the checks before it is stored, the delete
// guard, the change rule and the issue-date window.
#include "tests/payables/TituloPagarFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"

using namespace teste_titulo_pagar;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The parameterised suites below derive from this class, so they share its helpers. A test changes
// the open dataset through Campo, posts it with q_->Post or Grava, then reads the table with
// Valor, so what it checks is the stored row and not the dataset's copy.
class RegrasTituloTest : public ListaFixture {
protected:
    // A new title that passes every check: supplier 100, due 20/05/2024.
    void NovoTitulo()
    {
        // Nothing is stored under number 1 here, and Insert then starts the new row. Tests that
        // edit a stored title pass the number they gave to GravaTitulo instead.
        Abre("S", "S", "S", 1);
        q_->Insert();
        Campo("NUMERO_TITULO")->SetAsString(QStringLiteral("NF-77"));
        // Code and name are both filled because the checks look at them separately: clearing the
        // name alone is enough for a refusal, as the first row of Checagens shows.
        Campo("CODIGO_FORNECEDOR")->SetAsInteger(100);
        Campo("RAZAO_SOCIAL_FORNECEDOR")->SetAsString(QStringLiteral("Fazenda Boa Vista"));
        Campo("VALOR")->SetAsDecimal(platform::Decimal(1500));
        // A QDateTime built from a valid date and a null QTime stands at midnight, so these fields
        // hold plain days.
        Campo("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDateTime(QDate(2024, 5, 20), QTime()));
        Campo("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2024, 5, 20), QTime()));
    }

    // The post is refused with exactly these messages and the row stays in edit.
    void EsperaRecusa(const QStringList& mensagens)
    {
        // The script has to exist before Post, or the messages would not be collected. Since it is
        // local to this call, its list holds just the messages of this one attempt, and comparing
        // the whole list also catches an extra message or a wrong order.
        ScriptedDialogs dialogos;
        EXPECT_THROW(q_->Post(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), mensagens);
        // Not being in Browse covers both uses: a new row stays in insert and an opened title
        // stays in edit. A caller that wants to go on must cancel the row first.
        EXPECT_NE(q_->State(), platform::db::DataSetState::Browse);
    }

    // Counts the rows of the table, so a row that is only pending in the dataset is not included.
    int Gravados() { return Valor("SELECT count(*) FROM korva_fin.titulo_pagar").toInt(); }
};

// The values come from several places: the number, the company, its parameters and the kinds
// granted to the user. Each one is checked right after Insert, before any field is set.
TEST_F(RegrasTituloTest, DefaultsDeUmTituloNovo)
{
    // This row must be there before Insert, because the local company 2 and its name are taken
    // from it. Company 1 is the title's own company.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (1, 2)");
    Abre("S", "S", "S", 1);
    q_->Insert();
    // The number is given on Insert and not on storing. Other tests depend on that: they write
    // rows for title 1001 while it is still unsaved.
    EXPECT_EQ(Campo("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 1001);
    EXPECT_EQ(Campo("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_EMPRESA")->AsString(), QStringLiteral("Frigorífico Teste Ltda"));
    EXPECT_EQ(Campo("CODIGO_EMPRESA_LOCAL")->AsInteger(), 2);
    EXPECT_EQ(Campo("RAZAO_SOCIAL_LOCAL")->AsString(), QStringLiteral("Frigorífico Oriental SA"));
    EXPECT_EQ(Campo("ORIGEM")->AsString(), QStringLiteral("D"));
    EXPECT_EQ(Campo("USUARIO_CRIACAO")->AsString(), QStringLiteral("POSTGRES"));
    EXPECT_EQ(Campo("MODALIDADE_PAGAMENTO")->AsString(), QStringLiteral("00"));
    EXPECT_EQ(Campo("CODIGO_ESPECIE")->AsString(), QStringLiteral("DUP"));
    EXPECT_EQ(Campo("DESC_TIPO_DESCONTO")->AsString(), QStringLiteral("%"));
    EXPECT_EQ(Campo("CODIGO_INDICE")->AsInteger(), 1);
    EXPECT_EQ(Campo("DESCRICAO_INDICE")->AsString(), QStringLiteral("Real"));
    EXPECT_EQ(Campo("MULTA")->AsDecimal(), platform::Decimal(0));
    // The default issue date is the same day that closes the accepted window in JanelaEmissaoTest,
    // so the two must move together if the date of the fixture changes.
    EXPECT_EQ(Campo("DATA_EMISSAO")->AsDateTime().date(), QDate(2024, 5, 10));
}

// The default kind is picked among those granted to the user: DUP wins when present, TIT comes
// next, and with no grant at all the field stays null and does not block the insert.
TEST_F(RegrasTituloTest, EspeciePreferidaSemDupETit)
{
    // Kind 1 is DUP, the id that the stored title carries in the next test. With its grant gone
    // the choice falls to TIT.
    Executa("DELETE FROM korva_fin.especie_titulo_usuario WHERE id_especie_titulo = 1");
    Abre("S", "S", "S", 1);
    q_->Insert();
    EXPECT_EQ(Campo("CODIGO_ESPECIE")->AsString(), QStringLiteral("TIT"));
    Executa("DELETE FROM korva_fin.especie_titulo_usuario");
    // The dataset is not opened again between the two inserts, so the second result shows that the
    // grants are read at each Insert. A choice remembered from the opening would still give TIT.
    q_->Cancel();
    q_->Insert();
    EXPECT_TRUE(Campo("CODIGO_ESPECIE")->IsNull());
    EXPECT_EQ(Campo("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 0);
}

TEST_F(RegrasTituloTest, GravaOTituloNovoComOsCamposDerivados)
{
    NovoTitulo();
    // The payee is set before the account exists, and the stored title still ends up with account
    // 70. The account is therefore looked up while storing, not when the payee is entered.
    Campo("CODIGO_FAVORECIDO")->SetAsInteger(104);
    // The account links entities 10 and 14, while the title holds the codes 100 and 104. The match
    // goes through the entity ids, so a lookup by code would miss it.
    Executa("INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
            "id_entidade_favorecido, codigo_banco, conta) VALUES (70, 10, 14, 341, '1234')");
    Grava();
    // In SQL a null operand makes the whole concatenation null, so one missing derived column
    // fails the comparison. The discount shown as % is stored as P, and the bank number becomes a
    // single dot although nothing was entered for it.
    EXPECT_EQ(Valor("SELECT numero_titulo || '/' || valor || '/' || sequencial_especie_titulo || '/' || tipo_desconto"
                    " || '/' || numero_titulo_banco || '/' || id_conta_corrente_entidade || '/' || multa"
                    " FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1001"),
              QStringLiteral("NF-77/1500.00/1/P/./70/0.00"));
}

// One way to spoil a valid title and the single message it must give. The nome has blanks and
// accents, which GoogleTest does not take in a test name, so the suite names its tests by index.
struct Recusa {
    const char* nome;
    std::function<void(ListaFixture&)> prepara;
    QString mensagem;
};

class RecusaTest : public RegrasTituloTest, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaTest, RecusaComAMensagemENaoGravaNada)
{
    // The valid title comes first and prepara then changes it, which leaves that change as the
    // sole cause of the refusal. The one-element list also requires that no second check adds its
    // own message.
    NovoTitulo();
    GetParam().prepara(*this);
    EsperaRecusa({GetParam().mensagem});
    EXPECT_EQ(Gravados(), 0);
}

// Texts are compared exactly, so the trailing blanks and the blank before some exclamation marks
// belong to the expected value. Suppliers 101 and 102 are both refused as inactive, but by
// different checks with different messages.
INSTANTIATE_TEST_SUITE_P(
    Checagens, RecusaTest,
    ::testing::Values(
        Recusa{"sem fornecedor", [](ListaFixture& f) { f.Campo("RAZAO_SOCIAL_FORNECEDOR")->Clear(); },
               QStringLiteral("Fornecedor inexistente ou inativo!")},
        Recusa{"fornecedor inativo", [](ListaFixture& f) { f.Campo("CODIGO_FORNECEDOR")->SetAsInteger(102); },
               QStringLiteral("ATENÇÃO: Este fornecedor está inativo !")},
        Recusa{"entidade inativa", [](ListaFixture& f) { f.Campo("CODIGO_FORNECEDOR")->SetAsInteger(101); },
               QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! ")},
        Recusa{"desconto sem data", [](ListaFixture& f) { f.Campo("DESCONTO")->SetAsInteger(5); },
               QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                              "Desconto. Por favor, verifique!")},
        Recusa{"espécie não concedida", [](ListaFixture& f) { f.Campo("CODIGO_ESPECIE")->SetAsString("REC"); },
               QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!")},
        Recusa{"empresa não permitida", [](ListaFixture& f) { f.Campo("CODIGO_EMPRESA")->SetAsInteger(3); },
               QStringLiteral("Empresa não permitida para este usuário! ")},
        Recusa{"local de cobrança não permitido",
               [](ListaFixture& f) { f.Campo("CODIGO_EMPRESA_LOCAL")->SetAsInteger(3); },
               QStringLiteral("Local de Cobrança não permitido para este usuário! ")},
        Recusa{"contrato não informado", [](ListaFixture& f) { f.Campo("ORIGEM")->SetAsString("T"); },
               QStringLiteral("É necessário informar o contrato !")},
        Recusa{"contrato de outro fornecedor",
               [](ListaFixture& f) {
                   // Contract 9 belongs to supplier 104 while the title has supplier 100. The
                   // contract type is inserted first because the contract refers to it.
                   korva::test::ExecSql("INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, tipo) VALUES (1, 'FO');"
                                        "INSERT INTO korva_fin.contrato (id_contrato, codigo_fornecedor, "
                                        "  id_tipo_contrato) VALUES (9, 104, 1)");
                   // Origin T alone is already refused for lack of a contract, as the case above
                   // shows. Giving contract 9 gets past that check and reaches the one on its
                   // supplier.
                   f.Campo("ORIGEM")->SetAsString("T");
                   f.Campo("ID_CONTRATO")->SetAsInteger(9);
               },
               QStringLiteral("Este contrato não pertence a este fornecedor !")},
        Recusa{"matrícula não numérica",
               [](ListaFixture& f) {
                   // With origin C the document is taken as an enrolment number. 12A is no number
                   // and must end in the ordinary message, not in a conversion error from the
                   // database.
                   f.Campo("ORIGEM")->SetAsString("C");
                   f.Campo("DOCUMENTO")->SetAsString("12A");
               },
               QStringLiteral("A matrícula informada não pertence a mesma empresa do título!")}),
    [](const auto& info) { return std::to_string(info.index); });

// The accepting side of the enrolment check. Enrolment 55 leads to grade 1 and from there to
// course 1, and the title keeps company 1 from its defaults.
TEST_F(RegrasTituloTest, MatriculaDaEmpresaPassa)
{
    Executa("INSERT INTO korva_acad.curso VALUES (1, 'Zootecnia', 1); INSERT INTO korva_acad.serie VALUES (1, 1, '1º');"
            "INSERT INTO korva_acad.matricula (id_matricula, id_serie) VALUES (55, 1)");
    NovoTitulo();
    Campo("ORIGEM")->SetAsString(QStringLiteral("C"));
    Campo("DOCUMENTO")->SetAsString(QStringLiteral("55"));
    Grava();
    EXPECT_EQ(Gravados(), 1);
}

// The rebate is computed on storing from the occurrences of the title, and whatever was typed in
// the field is replaced.
TEST_F(RegrasTituloTest, AbatimentoESomaDasOcorrencias)
{
    Executa("INSERT INTO korva_fin.ocorrencia_pagar VALUES (1, 'Abatimento', 'N', 'A', 'A', 1), "
            "(2, 'Outra', 'N', 'A', 'A', 0)");
    NovoTitulo();
    // A value far from the real sum, so that a typed rebate getting through would show at once.
    Campo("ABATIMENTO")->SetAsInteger(999);
    // The amounts are text: one has a decimal comma, one a decimal point and a leading blank. Both
    // must be read, giving 10.5 + 4.5 = 15.00. The 100 belongs to occurrence 2, which does not
    // count as a rebate. The rows must be in place before Grava, when the sum is taken.
    Executa("INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
            "codigo_ocorrencia, complemento) VALUES (1, 1001, 1, '10,5'), (2, 1001, 1, ' 4.5'), (3, 1001, 2, '100')");
    Grava();
    EXPECT_EQ(Valor("SELECT abatimento FROM korva_fin.titulo_pagar"), QStringLiteral("15.00"));
}

TEST_F(RegrasTituloTest, FavorecidoDeTituloAprovadoNaoMuda)
{
    // The fourth argument sets further columns of the stored row, here the approval that locks the
    // payee.
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "situacao_aprovacao = 'A'");
    Abre("S", "S", "S", 5);
    q_->Edit();
    EXPECT_EQ(Campo("SITUACAO")->AsString(), QStringLiteral("Aprovado"));
    Campo("CODIGO_FAVORECIDO")->SetAsInteger(104);
    EsperaRecusa({QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                                 "desfaça o processo de aprovação!")});

    // The approval changed by another clerk: the title read again takes the payee.
    Executa("UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'V'");
    // The refused row is still in edit, so it is cancelled before the title is opened again. The
    // new opening picks up V, which no longer locks the payee.
    q_->Cancel();
    Abre("S", "S", "S", 5);
    q_->Edit();
    Campo("CODIGO_FAVORECIDO")->SetAsInteger(104);
    Grava();
    EXPECT_EQ(Valor("SELECT codigo_favorecido FROM korva_fin.titulo_pagar"), QStringLiteral("104"));
}

// Guards text that is longer than usual: changing another field must write the 600 characters back
// whole, and a later change of the text itself must still replace it.
TEST_F(RegrasTituloTest, ObservacaoLongaNaoECortadaAoAlterar)
{
    GravaTitulo(5, "DATE '2024-05-20'", "NULL", "observacao = repeat('x', 600)");
    Abre("S", "S", "S", 5);
    q_->Edit();
    Campo("VALOR")->SetAsInteger(1200);
    Grava();
    EXPECT_EQ(Valor("SELECT length(observacao) || '/' || valor FROM korva_fin.titulo_pagar"), QStringLiteral("600/1200.00"));
    // Editing goes on in the same dataset without opening it again, so the row must still be
    // usable after a store.
    q_->Edit();
    Campo("OBSERVACAO")->SetAsString(QStringLiteral("curta"));
    Grava();
    EXPECT_EQ(Valor("SELECT observacao FROM korva_fin.titulo_pagar"), QStringLiteral("curta"));
}

TEST_F(RegrasTituloTest, EdicaoLeAAprovacaoEOVencimentoGravados)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    Abre("S", "S", "S", 5);
    // Changed after the opening, so the dataset still holds the old values. Edit must fetch the
    // stored ones, or the user would work on an outdated approval and due date.
    Executa("UPDATE korva_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento = DATE '2024-06-01'");
    q_->Edit();
    EXPECT_EQ(Campo("SITUACAO_APROVACAO")->AsString(), QStringLiteral("V"));
    // The readable text is derived from the approval code, so it has to follow the fresh V as
    // well.
    EXPECT_EQ(Campo("SITUACAO")->AsString(), QStringLiteral("Vistado"));
    EXPECT_EQ(Campo("DATA_VENCIMENTO")->AsDateTime().date(), QDate(2024, 6, 1));
}

// An issue date and whether the title may be stored with it.
struct JanelaEmissao {
    QDate emissao;
    bool aceita;
};

class JanelaEmissaoTest : public RegrasTituloTest, public ::testing::WithParamInterface<JanelaEmissao> {};

TEST_P(JanelaEmissaoTest, TresDiasAte10DeMaio)
{
    // Three days back from 10/05/2024 gives 07/05/2024. Both ends are accepted, so the suite tries
    // 7 and 10, then 6 and 11 as the nearest days outside.
    Executa("INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)");
    NovoTitulo();
    Campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(GetParam().emissao, QTime()));
    if (GetParam().aceita) {
        Grava();
        EXPECT_EQ(Gravados(), 1);
    } else {
        // The message quotes the computed limits, so it checks the calculation of the window as
        // well as the refusal.
        EsperaRecusa({QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre 07/05/2024 e 10/05/2024")});
        EXPECT_EQ(Gravados(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Datas, JanelaEmissaoTest,
                         ::testing::Values(JanelaEmissao{QDate(2024, 5, 7), true}, JanelaEmissao{QDate(2024, 5, 10), true},
                                           JanelaEmissao{QDate(2024, 5, 6), false},
                                           JanelaEmissao{QDate(2024, 5, 11), false}));

TEST_F(RegrasTituloTest, JanelaDeEmissaoSoParaTituloNovoDeOutrasDespesas)
{
    // The window parameter is set so that a false answer below can only come from the origin or
    // from the title being already stored.
    Executa("INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)");
    NovoTitulo();
    EXPECT_TRUE(regras_->habilitarDataEmissao(T()));
    // The same row is asked again after a change of origin: the default D allows the date, P does
    // not, with no post in between.
    Campo("ORIGEM")->SetAsString(QStringLiteral("P"));
    EXPECT_FALSE(regras_->habilitarDataEmissao(T()));
    q_->Cancel();
    GravaTitulo(5, "DATE '2024-05-20'");
    Abre("S", "S", "S", 5);
    q_->Edit();
    EXPECT_FALSE(regras_->habilitarDataEmissao(T()));
}

struct Exclusao {
    const char* tipo;
    int aprovacaoPagamento;
    QString mensagem;  // empty: deleted
};

// Each run stores title 5 with one approval row of the given type and then tries to delete it.
class ExclusaoTest : public RegrasTituloTest, public ::testing::WithParamInterface<Exclusao> {};

TEST_P(ExclusaoTest, LinhasDeAprovacaoImpedemAExclusao)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = %1").arg(GetParam().aprovacaoPagamento));
    GravaTitulo(5, "DATE '2024-05-20'");
    // Only the approval table gets a row. The title's own situacao_aprovacao is not set here, so
    // the guard has to look at this table.
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (5, '%1', 'CHEFE', now())")
                .arg(QLatin1String(GetParam().tipo)));
    Abre("S", "S", "S", 5);
    ScriptedDialogs dialogos;
    if (GetParam().mensagem.isEmpty()) {
        // Delete acts on the dataset alone. ApplyUpdates has to send it to the database and Commit
        // has to close the transaction before the count can be relied on.
        platform::db::Transaction transacao(Data_Base());
        q_->Delete();
        q_->ApplyUpdates();
        transacao.Commit();
        EXPECT_EQ(Gravados(), 0);
    } else {
        // The guard stops Delete itself, so no update is ever applied and the row is still
        // counted.
        EXPECT_THROW(q_->Delete(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{GetParam().mensagem});
        EXPECT_EQ(Gravados(), 1);
    }
}

// The first and last rows differ only in the setting: the same approval of type A blocks with 1
// and lets the title go with 0. The other types each have their own message.
INSTANTIATE_TEST_SUITE_P(
    Tipos, ExclusaoTest,
    ::testing::Values(Exclusao{"A", 1, QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!")},
                      Exclusao{"V", 1, QStringLiteral("Atenção! Não é permitido excluir um título já vistado!")},
                      Exclusao{"R", 1, QStringLiteral("Atenção! Não é permitido excluir um título reprovado!")},
                      Exclusao{"A", 0, QString()}));

// Title 5 has no approval row and can be edited whatever the parameters say. Title 6 has one, so
// its answer depends on altera_titulo_pagar.
TEST_F(RegrasTituloTest, AlteracaoDeTituloAprovadoDependeDaEmpresa)
{
    GravaTitulo(5, "DATE '2024-05-20'");
    GravaTitulo(6, "DATE '2024-05-20'");
    Executa("INSERT INTO korva_fin.titulo_pagar_aprovacao VALUES (6, 'V', 'CHEFE', now())");
    Abre("S", "S", "S", 5);
    EXPECT_TRUE(regras_->TituloEditavel(T()));
    Abre("S", "S", "S", 6);
    EXPECT_FALSE(regras_->TituloEditavel(T()));
    // So far company 1 had no parameter row, and that already counted as a no, the same as this
    // explicit 0. The title is not opened again for the later answers, so the parameter must be
    // read at each call.
    Executa("INSERT INTO korva_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 0)");
    EXPECT_FALSE(regras_->TituloEditavel(T()));
    Executa("UPDATE korva_fin.parametros SET altera_titulo_pagar = 1");
    EXPECT_TRUE(regras_->TituloEditavel(T()));
}

}  // namespace
