// The lookups of the payment modality window: paying and payee banks, the
// bank registry and the refresh of the supplier's account.
#include "tests/payables/BancosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/payables/U_Banco.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Opens the payables list on title 10 with a known set of banks. Each test then works on a new
// modality row through NovaModalidade, and the row is cancelled at the end, so what remains in the
// database is what the window itself wrote to other tables.
class ConsultasModalidadeTest : public teste_titulo_pagar::BancosFixture {
protected:
    void SetUp() override
    {
        // Has to come first: the script below updates bank 341 and supplier 100, and an UPDATE
        // that finds no row changes nothing and raises no error.
        BancosFixture::SetUp();
        // Banks 1 and 341 have both a payment layout and a remittance, so they can pay. Bank 104
        // has the layout alone and 33 has neither: they are the refused cases. Supplier 100 gets a
        // full account at bank 341, which the tests later see proposed, replaced or kept.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.titulo_pagar_modalidade;
UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 'itau' WHERE codigo_banco = 341;
INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
    (1, 'Banco do Brasil', 'CNAB 240', 'brasil'), (104, 'Caixa', 'CNAB 240', NULL), (33, 'Santander', NULL, NULL);
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
    (20, 237, 'Boleto Bradesco', 1);
UPDATE korva_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '1234', digito_agencia = '5',
       conta_corrente_fornecedor = '98765', digito_conta_corrente = '4' WHERE codigo_fornecedor = 100;
)SQL"));
        GravaTitulo(10, QStringLiteral("DATE '2024-06-10'"), QStringLiteral("NULL"), QStringLiteral("sequencial_especie_titulo = 2"));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
        auto& q = lista_->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(10);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        // Opened after the parameters are set, since they decide which titles the list holds.
        q.Open();
    }
    void TearDown() override
    {
        // The form goes before the base fixture is torn down, because its query is still open.
        delete lista_;
        BancosFixture::TearDown();
    }

    // A new modality row of title 10, driven by `janela`, then dropped.
    void NovaModalidade(ScriptedDialogs& dialogos, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& janela)
    {
        // Both answers are queued before the click at the end, since that click does not return
        // until the windows close. The detail window comes first; its SpeedButton1 opens the
        // modality window from inside this callback, which uses the second answer.
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
            return mrCancel;
        });
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>([janela](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
            janela(m);
            // Drops the unsaved row while the detail window that owns the query is still open
            // below this one.
            Linha().Cancel();
            return mrCancel;
        });
        lista_->B_AlteraClick();
    }

    // Goes through the global detail form, so it may be used only while that window is open, that
    // is, inside the callback given to NovaModalidade.
    static platform::db::Query& Linha() { return F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade; }

    // Gives the object names of the visible pages joined by commas. Hidden pages still count in
    // the tab widget, so each is asked in turn; an empty text means that no page is shown.
    static QString AbasVisiveis(TF_Titulo_Pagar_Detalhe_Modalidade& m)
    {
        QStringList visiveis;
        for (int i = 0; i < m.PageControl1->count(); ++i)
            if (m.PageControl1->isTabVisible(i))
                visiveis << m.PageControl1->widget(i)->objectName();
        return visiveis.join(u',');
    }

    // One text for the whole account, "341|1234|5|98765|4" after SetUp. concat_ws skips nulls, so
    // a column that became null would shorten the text and show up in the comparison.
    QString Fornecedor()
    {
        return Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco, codigo_agencia, digito_agencia, "
                                    "conta_corrente_fornecedor, digito_conta_corrente) FROM korva_mat.fornecedor "
                                    "WHERE codigo_fornecedor = 100"));
    }

    // Created in SetUp and deleted in TearDown; without a parent, nothing else frees it.
    TF_Titulo_Pagar* lista_ = nullptr;
};

TEST_F(ConsultasModalidadeTest, PesquisaBancoSoOfereceBancosComPagamentoEletronico)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // Queued from inside the window's own callback, before SpeedButton6Click opens the search
        // and takes it.
        dialogos->AnswerModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
            p.Query.Close();
            // The search is reopened with "%", which matches any name, so the list shows what the
            // query's own conditions let through: banks 104 and 33 are absent although they exist.
            p.Query.ParamByName(QStringLiteral("wordsearch"))->SetAsString(QStringLiteral("%"));
            p.Query.Open();
            QStringList nomes;
            for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
                nomes << p.Query.FieldByName(QStringLiteral("Nome"))->AsString();
            EXPECT_EQ(nomes.join(u','), QStringLiteral("Banco Bradesco,Banco do Brasil,Itaú"));
            // The chosen bank is the current record when the window closes with mrOk, so the
            // cursor has to be moved off the end, where the loop left it.
            p.Query.Locate(QStringLiteral("Código"), 1);
            return mrOk;
        });
        m.SpeedButton6Click();
        EXPECT_EQ(Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsInteger(), 1);
        EXPECT_EQ(AbasVisiveis(m), QStringLiteral("TabBrasil"));
        EXPECT_EQ(Linha().FieldByName(QStringLiteral("BANCO_MODALIDADE"))->AsString(), QStringLiteral("Banco do Brasil"));
        // No paying bank: no tab and no message.
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->Clear();
        // An empty code hides the page without an error, unlike an unknown bank, which aborts.
        m.DBEdit2Exit();
        EXPECT_EQ(AbasVisiveis(m), QString());
    });
    // Holds for the whole session, from opening the list to dropping the row: no message was
    // shown.
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(ConsultasModalidadeTest, BancoPagadorSemPagamentoEletronicoEscondeTodasAsAbas)
{
    // Three ways to be unable to pay: 104 has a layout but no remittance, 33 has neither, and 999
    // is not registered. All get the same message.
    for (const char* banco : {"104", "33", "999"}) {
        ScriptedDialogs dialogos;
        NovaModalidade(dialogos, [banco](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
            Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QStringLiteral("1"));
            // Bank 1 first brings its page up. Without this step the empty list of pages below
            // could simply be the starting state.
            m.DBEdit2Exit();
            Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QLatin1String(banco));
            // The abort keeps the user in the entry. The pages must be hidden before it is thrown,
            // or the page of the previous bank would stay open under a wrong code.
            EXPECT_THROW(m.DBEdit2Exit(), platform::EAbort);
            EXPECT_EQ(AbasVisiveis(m), QString()) << banco;
        });
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Banco não Localizado! Por favor, verifique!")}) << banco;
    }
}

TEST_F(ConsultasModalidadeTest, BancoDoFavorecidoPropostoAoSairDoBancoPagador)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // Cleared so that the exit has something to propose: 341 comes from the supplier's record,
        // and its name is filled in with it.
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->Clear();
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QStringLiteral("1"));
        m.DBEdit2Exit();
        EXPECT_EQ(Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString(), QStringLiteral("341"));
        EXPECT_EQ(Linha().FieldByName(QStringLiteral("BANCO_CREDITO"))->AsString(), QStringLiteral("Itaú"));
        // In insert state a payee bank already typed is kept.
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsString(QStringLiteral("237"));
        // Leaving the paying bank a second time must not put 341 back over the 237 just typed.
        m.DBEdit2Exit();
        EXPECT_EQ(Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->AsString(), QStringLiteral("237"));
    });
}

TEST_F(ConsultasModalidadeTest, BancoDoBoletoTomaOLeiautePadraoSoQuandoMuda)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QStringLiteral("1"));
        m.DBEdit2Exit();
        // The window is asked for its widgets by name, and the next assertion leaves the callback
        // if one is missing, before either pointer is used.
        auto* codigo = m.findChild<DBEdit*>(QStringLiteral("dbtCodBancoFornBB"));
        auto* nome = m.findChild<QLabel*>(QStringLiteral("lblBancoForn"));
        ASSERT_TRUE(codigo && nome);
        auto tipo = [] { return Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsString(); };
        const struct {
            const char* banco;
            const char* tipoAntes;
            const char* tipoDepois;
            const char* nome;
        } passos[] = {
            {"237", "", "20", "Banco Bradesco"},   // another bank: its default
            {"237", "11", "11", "Banco Bradesco"}, // the same bank keeps a layout chosen
            {"341", "11", "10", "Itaú"},           // another bank: its default again
            {"1", "10", "10", "Banco do Brasil"},  // a bank without a default keeps the old one
        };
        for (const auto& p : passos) {
            // An empty tipoAntes writes nothing, so the first step starts from whatever the new
            // row holds.
            if (*p.tipoAntes)
                Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsString(QLatin1String(p.tipoAntes));
            Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsString(QLatin1String(p.banco));
            m.SaidaBancoFornecedorBoleto(QStringLiteral("TabDupBancariaBB"));
            EXPECT_EQ(tipo(), QLatin1String(p.tipoDepois)) << p.banco << " " << p.tipoAntes;
            EXPECT_EQ(nome->text(), QString::fromUtf8(p.nome)) << p.banco;
        }
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(ConsultasModalidadeTest, BancoDoBoletoDesconhecidoNoBradescoCnab240AvisaESegue)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsString(QStringLiteral("11"));
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsString(QStringLiteral("777"));
        // The typed text is set next to the column, so that the edit and the row agree on bank 777
        // when the exit runs.
        m.findChild<DBEdit*>(QStringLiteral("dbtCodBancoFornBradesco"))->setText(QStringLiteral("777"));
        m.SaidaBancoFornecedorBoleto(QStringLiteral("TabDupBancariaBradesco"));
        EXPECT_EQ(m.findChild<QLabel*>(QStringLiteral("lblBancoFornBradesco"))->text(), QString());
        // A bank without a default layout keeps the one chosen.
        EXPECT_EQ(Linha().FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsString(), QStringLiteral("11"));
        // The code is remembered even though the bank was not found. Here the exit only warns; it
        // does not abort as the Sicoob account page does.
        EXPECT_EQ(m.NovoCodBanco, 777);
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Banco não encontrado. Verifique!")});
}

TEST_F(ConsultasModalidadeTest, BancoDoFornecedorDesconhecidoNaContaDoSicoobParaELimpaONome)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // A name left from an earlier bank. It has to be cleared before the abort, or the row
        // would show an old name beside code 777.
        Linha().FieldByName(QStringLiteral("BANCO_CREDITO"))->SetAsString(QStringLiteral("Antigo"));
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsString(QStringLiteral("777"));
        EXPECT_THROW(m.SaidaBancoFornecedorCredito(QStringLiteral("TbSCreditoCCSicoob")), platform::EAbort);
        EXPECT_TRUE(Linha().FieldByName(QStringLiteral("BANCO_CREDITO"))->IsNull());
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!")});
}

TEST_F(ConsultasModalidadeTest, CadastrarBancosAbreORegistro)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        dialogos->AnswerModal<TF_Banco>([](TF_Banco& b) {
            // The three banks added in SetUp plus 237 and 341: the registry lists them all,
            // including those that the payment search leaves out.
            EXPECT_EQ(b.Q_Banco.RecordCount(), 5);
            return mrCancel;
        });
        m.findChild<QToolButton*>(QStringLiteral("btnCadastraBanco"))->click();
        // Each opening uses up one answer, so the second button needs its own.
        dialogos->AnswerModal<TF_Banco>([](TF_Banco&) { return mrCancel; });
        m.findChild<QToolButton*>(QStringLiteral("SpeedButton31"))->click();  // the Sicoob boleto page's
    });
    // The global pointer has to be null again once the window is closed, so that nothing reaches a
    // form that is gone.
    EXPECT_EQ(F_Banco, nullptr);
}

TEST_F(ConsultasModalidadeTest, AtualizarFornecedorGravaContaEAuditoria)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QStringLiteral("1"));
        // All five account columns differ from the supplier's, so each one that was not copied
        // would show in the final text. The branch "0457" also shows that its leading zero is
        // kept.
        for (const auto& [coluna, valor] : {std::pair{"CODIGO_BANCO_FORNECEDOR", "237"},
                                            {"CODIGO_AGENCIA_FORNECEDOR", "0457"},
                                            {"DIGITO_AGENCIA_FORNECEDOR", "X"},
                                            {"CONTA_CORRENTE_FORNECEDOR", "555"},
                                            {"DIGITO_CONTA_FORNECEDOR", "2"}})
            Linha().FieldByName(QLatin1String(coluna))->SetAsString(QLatin1String(valor));
        // The first question is answered No and the second Yes. The single audit row counted at
        // the end proves that the No wrote nothing.
        dialogos->Answer(mrNo);
        m.B_AtualizaCadForn->click();
        dialogos->Answer(mrYes);
        m.B_AtualizaCadFornClick();
    });
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Dados atualizados!"));
    EXPECT_EQ(Fornecedor(), QStringLiteral("237|0457|X|555|2"));
    // The audit keeps the values from before the update: 341 is the supplier's old bank, not the
    // new 237.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) || '|' || min(valores_anteriores->>'codigo_banco') "
                                   "FROM korva_mat.auditoria_conta_fornecedor")),
              QStringLiteral("1|341"));
}

TEST_F(ConsultasModalidadeTest, FalhaAoAtualizarFornecedorSoMostraAFalha)
{
    // Read before the window opens, to be compared once the update has failed.
    const QString antes = Fornecedor();
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&dialogos](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QStringLiteral("1"));
        Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsString(QStringLiteral("237"));
        // Longer than the supplier's branch digit: the update fails after the audit row.
        Linha().FieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"))->SetAsString(QStringLiteral("123"));
        dialogos->Answer(mrYes);
        // The failure reaches the caller as an abort, after the message has been shown.
        EXPECT_THROW(m.B_AtualizaCadFornClick(), platform::EAbort);
    });
    EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"));
    EXPECT_EQ(Fornecedor(), antes);
    // The audit row written before the failing update is gone too, so the two stand or fall
    // together. Committing the audit on its own would leave a record of a change that never took
    // place.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_mat.auditoria_conta_fornecedor")), QStringLiteral("0"));
}

// A PIX row refreshes the supplier's key instead of its account, silently;
// a key its type refuses leaves the supplier as it was.
TEST_F(ConsultasModalidadeTest, AtualizarFornecedorNoPixGravaAChave)
{
    // Nulls are shown as "-", because concat_ws would skip them and hide which of the two columns
    // is empty.
    const auto chave = [this] {
        return Valor(QStringLiteral("SELECT concat_ws('|', coalesce(tipo_chave, '-'), coalesce(chave_pix, '-')) "
                                    "FROM korva_mat.fornecedor WHERE codigo_fornecedor = 100"));
    };
    const QString conta = Fornecedor();
    // The cases run on the same supplier in this order: the second expects the key that the first
    // one stored. Key type "03" takes 11 or 14 characters, so "52998224725" is saved and "123" is
    // refused.
    const struct {
        const char* banco;
        const char* codigo;
        const char* chave;
        QStringList textos;  // after the question
        const char* fica;
    } casos[] = {
        {"341", "45", "52998224725", {}, "03|52998224725"},
        {"341", "47", "123", {QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."),
                              QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!")},
         "03|52998224725"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        ScriptedDialogs dialogos;
        NovaModalidade(dialogos, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
            Linha().FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->SetAsString(QLatin1String(caso.banco));
            Linha().FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->SetAsString(QLatin1String(caso.codigo));
            Linha().FieldByName(QStringLiteral("TIPO_CHAVE"))->SetAsString(QStringLiteral("03"));
            Linha().FieldByName(QStringLiteral("CHAVE_PIX"))->SetAsString(QLatin1String(caso.chave));
            Linha().FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"))->SetAsString(QStringLiteral("237"));
            dialogos->Answer(mrYes);
            // An empty list of messages marks the case that must succeed; the other must abort
            // after its two messages.
            if (caso.textos.isEmpty())
                m.B_AtualizaCadFornClick();
            else
                EXPECT_THROW(m.B_AtualizaCadFornClick(), platform::EAbort);
        });
        // The first text is the confirmation question itself, so it is skipped.
        EXPECT_EQ(dialogos->Texts().mid(1), caso.textos);
        EXPECT_EQ(chave(), QLatin1String(caso.fica));
        // The row names bank 237 while the supplier has 341: a PIX row must not carry the account
        // over.
        EXPECT_EQ(Fornecedor(), conta);
    }
}

TEST_F(ConsultasModalidadeTest, BotoesDeLimparCodigoDeBarra)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        // The two buttons differ in reach. SpeedButton23 empties the edit and leaves the row's bar
        // code; SpeedButton24 empties both.
        const struct {
            const char* botao;
            const char* edit;
            const char* codigoNaLinha;
        } casos[] = {
            {"SpeedButton23", "edtCodBarSantander", "23791100000000123451234567890123456789012345"},
            {"SpeedButton24", "edtCodBarraSantanderCtaTriComCodigoBarra", ""},
        };
        for (const auto& c : casos) {
            // Stored again on each pass, so that the result for one button does not depend on what
            // the other cleared.
            Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                ->SetAsString(QStringLiteral("23791100000000123451234567890123456789012345"));
            auto* edit = m.findChild<QLineEdit*>(QLatin1String(c.edit));
            auto* botao = m.findChild<QToolButton*>(QLatin1String(c.botao));
            ASSERT_TRUE(edit && botao) << c.botao;
            // A partial code, different from the one in the row, so the empty edit afterwards is
            // due to the click.
            edit->setText(QStringLiteral("8360000000"));
            botao->click();
            EXPECT_EQ(edit->text(), QString()) << c.botao;
            EXPECT_EQ(Linha().FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))->AsString(),
                      QLatin1String(c.codigoNaLinha))
                << c.botao;
        }
    });
}

}  // namespace
