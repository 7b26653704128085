// The bank registry windows driven headless: the bank list and detail,
// statement mapping, bar-code types and their fields, and the layout copy.
#include "tests/payables/BancosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payables/U_Banco.h"
#include "src/payables/U_Banco_Detalhe.h"
#include "src/payables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "src/payables/U_Config_Boleto.h"
#include "src/payables/U_Copia_Config_Boleto.h"
#include "src/payables/U_Detalhe_Banco_Cheque.h"
#include "src/payables/U_TipoCodBar.h"
#include "tests/support/FalhaInjetada.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

// Keeps one bank list window open per test and reaches the other windows through it. A handler
// queued with AnswerModal runs while its window is open, so nested windows need nested handlers,
// each queued before the click that opens its window. The tests rely on the fixture's rows: banks
// 237 and 341, with types 10 and 11 belonging to 341 and six fields belonging to type 10.
class JanelasBancosTest : public teste_titulo_pagar::BancosFixture {
protected:
    void SetUp() override
    {
        BancosFixture::SetUp();
        lista_ = CreateForm<TF_Banco>(nullptr);
    }
    void TearDown() override
    {
        delete lista_;
        BancosFixture::TearDown();
    }

    // Opens the bank `codigo` in its detail.
    void AbreBanco(ScriptedDialogs& dialogos, double codigo, std::function<ModalResult(TF_Banco_Detalhe&)> janela)
    {
        // A failed ASSERT returns from this helper and not from the calling test, so the handler
        // is neither queued nor run and the caller carries on.
        ASSERT_TRUE(lista_->Q_Banco.Locate(QStringLiteral("CODIGO_BANCO"), codigo));
        dialogos->AnswerModal<TF_Banco_Detalhe>(std::move(janela));
        // The handler runs inside this call. By the time it returns the detail has closed, which
        // is why handlers may capture the caller's locals by reference.
        lista_->B_AlteraClick();
    }

    // Reads a field of the current bank in the list's own query. The detail window edits that same
    // record, so tests use this both to inspect and to change what the open detail will save.
    platform::db::Field* Banco(const char* coluna) { return lista_->Q_Banco.FieldByName(QLatin1String(coluna)); }

    // Deletes type 10 of bank 341 answering the questions in order.
    void ExcluiTipo(ScriptedDialogs& dialogos, std::initializer_list<ModalResult> respostas)
    {
        AbreBanco(dialogos, 341, [&](TF_Banco_Detalhe& d) {
            d.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), 10);
            // The replies are queued after the type is located and before the click, in the order
            // the questions appear: first the one about the fields, then the one about the type
            // itself.
            for (ModalResult resposta : respostas)
                dialogos->Answer(resposta);
            d.bt_ExcluirTpCodBar->click();
            d.Cancela();
            return mrCancel;
        });
    }

    // Returns "types|fields" for type 10: "1|6" means nothing was deleted, "0|0" means the type
    // and its six fields are gone.
    QString TipoECampos()
    {
        return Valor(QStringLiteral("SELECT (SELECT count(*) FROM korva_fin.tipo_codbar WHERE id_tipo_codbar = 10) || '|' || "
                                    "(SELECT count(*) FROM korva_fin.config_boleto WHERE id_tipo_codbar = 10)"));
    }

    TF_Banco* lista_ = nullptr;
};

// Types just a code and a name, and sets the initial number to 0, so the other values in the
// stored row come from the defaults for a new bank. The 0 must be raised to 1.
TEST_F(JanelasBancosTest, NovoBancoGravaComPadroesENumeroInicialUm)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Banco_Detalhe>([this](TF_Banco_Detalhe& d) {
        EXPECT_TRUE(d.Q_TipoCodBar.IsEmpty());
        EXPECT_TRUE(d.Q_HistConcBanco.IsEmpty());
        EXPECT_TRUE(d.Q_Produtos.IsEmpty());
        EXPECT_FALSE(d.DBEdit1->ReadOnly());
        // Key clicks go to the widget as a user's would, and moving the focus to the next edit is
        // what makes the previous one hand over its text.
        d.DBEdit1->setFocus();
        QTest::keyClicks(d.DBEdit1, QStringLiteral("748"));
        d.DBEdit2->setFocus();
        QTest::keyClicks(d.DBEdit2, QStringLiteral("Sicredi"));
        Banco("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsString(QStringLiteral("0"));
        d.B_GravaClick();
        return mrOk;
    });
    lista_->B_NovoClick();
    // concat_ws skips nulls, so a default left null would shorten the string and fail the
    // comparison. The brackets make the trailing space of "BOM PARA " visible.
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws('|', nome, leiaute_pagfor, numero_inicial_remessa_pagfor, banco_correspondente, "
                  "ano_quantidade_casas, '[' || descricao_vencimento || ']', tipo_numeracao_boleto, "
                  "numero_documento_boleto, linha_valor, coluna_ano_cheque3) FROM korva_fin.banco WHERE codigo_banco = 748")),
              QStringLiteral("Sicredi|CNAB 240|1|0|4|[BOM PARA ]|B|T|0|0"));
}

TEST_F(JanelasBancosTest, NumeroInicialVazioOuNegativoFicaUm)
{
    // Both turns work on the same stored bank, and the database is not reset between them: the
    // second starts from the 1 saved by the first and enters -3.
    for (const char* digitado : {"", "-3"}) {
        ScriptedDialogs dialogos;
        AbreBanco(dialogos, 237, [&](TF_Banco_Detalhe& d) {
            // An already stored record has to be put into edit state before its field can be set
            // from code; the new-bank test skips this because its record is still being inserted.
            lista_->Q_Banco.Edit();
            Banco("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsString(QLatin1String(digitado));
            d.B_GravaClick();
            return mrOk;
        });
        EXPECT_EQ(Valor(QStringLiteral("SELECT numero_inicial_remessa_pagfor FROM korva_fin.banco WHERE codigo_banco = 237")),
                  QStringLiteral("1"))
            << digitado;
    }
}

TEST_F(JanelasBancosTest, CodigoDeBancoExistenteTrazNomeEPagina)
{
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Banco_Detalhe>([this](TF_Banco_Detalhe& d) {
        d.DBEdit1->setFocus();
        QTest::keyClicks(d.DBEdit1, QStringLiteral("237"));
        // Leaving the code edit triggers the lookup, so the name and home page can be checked
        // right after the focus moves.
        d.DBEdit2->setFocus();
        EXPECT_EQ(Banco("NOME")->AsString(), QStringLiteral("Banco Bradesco"));
        EXPECT_EQ(Banco("HOME_PAGE")->AsString(), QStringLiteral("www.bradesco.com.br"));
        d.DBEdit1->setFocus();
        // Selecting the old text makes the 9 replace 237 instead of being added to it. Code 9
        // finds no bank data, and the values brought by 237 must be cleared, not left behind.
        d.DBEdit1->selectAll();
        QTest::keyClicks(d.DBEdit1, QStringLiteral("9"));
        d.DBEdit2->setFocus();
        EXPECT_TRUE(Banco("NOME")->IsNull());
        EXPECT_TRUE(Banco("HOME_PAGE")->IsNull());
        d.Cancela();
        return mrCancel;
    });
    lista_->B_NovoClick();
}

TEST_F(JanelasBancosTest, BancoHomologadoAbreComCodigoNomeECorrespondenteTravados)
{
    // The approval hangs on an account, which hangs on an agency of bank 237, so the three rows
    // are inserted in that order. Bank 341 gets none and serves as the unlocked case.
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 237, '0001');"
        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta) VALUES (10, 1, '1');"
        "INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) VALUES (1, 10);"));
    // The list's query was opened before these rows existed; reopening it makes the approval
    // visible to the windows.
    lista_->Q_Banco.Close();
    lista_->Q_Banco.Open();
    const std::pair<double, bool> casos[] = {{237, true}, {341, false}};
    for (const auto& caso : casos) {
        const double codigo = caso.first;
        const bool travado = caso.second;
        ScriptedDialogs dialogos;
        AbreBanco(dialogos, codigo, [&](TF_Banco_Detalhe& d) {
            EXPECT_EQ(d.DBEdit1->ReadOnly(), travado) << codigo;
            EXPECT_EQ(d.DBEdit2->ReadOnly(), travado) << codigo;
            EXPECT_EQ(d.DBCheckBox1->isEnabled(), !travado) << codigo;
            return mrCancel;
        });
    }
}

TEST_F(JanelasBancosTest, IspbSoAceitaOitoDigitos)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 237, [](TF_Banco_Detalhe& d) {
        d.edtIspb->setFocus();
        // The letter and the hyphen are dropped, leaving nine digits, and the ninth is cut:
        // 12a3-456789 becomes 12345678.
        QTest::keyClicks(d.edtIspb, QStringLiteral("12a3-456789"));
        EXPECT_EQ(d.edtIspb->text(), QStringLiteral("12345678"));
        d.Cancela();
        return mrCancel;
    });
}

TEST_F(JanelasBancosTest, DialogoDeChequeGuardaOQueEstavaSendoDigitado)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 237, [this, &dialogos](TF_Banco_Detalhe& d) {
        // Queued from within the bank's handler because the cheque dialog opens on top of the bank
        // detail, during the click below.
        dialogos->AnswerModal<TF_Detalhe_Banco_Cheque>([](TF_Detalhe_Banco_Cheque& c) {
            EXPECT_EQ(c.Caption(), QStringLiteral("Detalhes do Ano..."));
            c.edtLinha->setFocus();
            QTest::keyClicks(c.edtLinha, QStringLiteral("12"));
            // The focus is still in edtLinha here, so closing the dialog has to commit the pending
            // digits itself; without that the 12 would be lost.
            c.B_SairClick();
            return mrNone;
        });
        d.findChild<QPushButton*>(QStringLiteral("b_ano"))->click();
        // The dialog writes to the bank record being edited, and the value reaches the table when
        // the bank is saved by the next call.
        EXPECT_EQ(Banco("LINHA_ANO")->AsInteger(), 12);
        d.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT linha_ano FROM korva_fin.banco WHERE codigo_banco = 237")), QStringLiteral("12"));
}

// Walks one new statement line through its two refusals and then a successful save. An empty
// description stops the first save; history 600 is refused as not being a credit, while 500 is
// accepted and brings its description.
TEST_F(JanelasBancosTest, LinhaDeExtratoExigeDescricaoEHistoricoDoTipo)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 237, [this, &dialogos](TF_Banco_Detalhe& d) {
        dialogos->AnswerModal<TF_Banco_Detalhe_Extrato_Bancario>([](TF_Banco_Detalhe_Extrato_Bancario& e) {
            auto& linha = *e.MainTable;
            EXPECT_EQ(linha.FieldByName(QStringLiteral("ATUALIZA_EXTRATO"))->AsInteger(), 1);
            EXPECT_EQ(linha.FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"))->AsInteger(), 0);
            EXPECT_THROW(e.B_GravaClick(), platform::EAbort);
            linha.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsInteger(600);
            // The exit handler is called directly with the credit side, so its abort reaches
            // EXPECT_THROW instead of ending in the event handling of the window.
            EXPECT_THROW(e.SaidaHistorico(u'C'), platform::EAbort);
            linha.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->SetAsInteger(500);
            e.SaidaHistorico(u'C');
            EXPECT_EQ(linha.FieldByName(QStringLiteral("DESC_HIST_CRE"))->AsString(), QStringLiteral("DEPOSITO"));
            e.edtDescricao->setFocus();
            QTest::keyClicks(e.edtDescricao, QStringLiteral("dep dinheiro"));
            e.B_GravaClick();
            return mrOk;
        });
        d.B_AdicionaExtrato->click();
        // The bank detail is cancelled, yet the line is expected in the table afterwards: it was
        // stored by its own window and does not depend on saving the bank.
        d.Cancela();
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Campo descrição precisa ser preenchido."),
                                              QStringLiteral("Histórico Bancário não é do tipo 'Crédito'.")}));
    // The description typed in lower case is stored in upper case, and the line takes its bank
    // code, 237, from the bank that was open.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco, historico_correspondente, codigo_historico_bancario, "
                                   "atualiza_extrato) FROM korva_fin.historico_conciliacao_extrato")),
              QStringLiteral("237|DEP DINHEIRO|500|1"));
}

// Linking and unlinking a product act on the table at once. The count is therefore queried while
// the bank detail is still open, and the final cancel must not bring anything back.
TEST_F(JanelasBancosTest, ProdutoFinanceiroEntraESaiNaHora)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 237, [this, &dialogos](TF_Banco_Detalhe& d) {
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(p.Query.RecordCount(), 2);
            // The search returns its current row when closed with mrOk, so moving to code 2 is
            // what chooses the product.
            p.Query.Locate(QStringLiteral("Código"), 2);
            return mrOk;
        });
        d.B_AdicionaProdutoClick();
        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(id_produto_financeiro::text, ',') "
                                       "FROM korva_fin.banco_produto_financeiro WHERE codigo_banco = 237")),
                  QStringLiteral("2"));
        dialogos->AnswerModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
            EXPECT_EQ(p.Query.RecordCount(), 1);  // the linked product is not offered again
            return mrCancel;
        });
        d.B_AdicionaProdutoClick();
        // The yes answers the question asked before the link is removed, and has to be waiting
        // when the delete runs.
        dialogos->Answer(mrYes);
        d.B_ExcluiProdutoClick();
        d.Cancela();
        return mrCancel;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.banco_produto_financeiro")), QStringLiteral("0"));
}

// Bank 341 already has type 10 as its default. Saving a second type marked as default must abort
// with a warning, and the same window must still be able to save once the mark is removed.
TEST_F(JanelasBancosTest, SegundoTipoPadraoDoBancoERecusado)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 341, [&dialogos](TF_Banco_Detalhe& d) {
        dialogos->AnswerModal<TF_TipoCodBar>([](TF_TipoCodBar& t) {
            t.MainTable->FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Outro"));
            t.DBCheckBox1->click();
            EXPECT_THROW(t.B_GravaClick(), platform::EAbort);
            // A second click clears the mark, so the retry stores "Outro" with 0 and type 10 stays
            // the single default.
            t.DBCheckBox1->click();
            t.B_GravaClick();
            return mrOk;
        });
        d.bt_AdicionaTpCodBar->click();
        d.Cancela();
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral(
                  "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(descricao || ':' || codigo_barra_padrao, ',' ORDER BY id_tipo_codbar) "
                                   "FROM korva_fin.tipo_codbar WHERE codigo_banco = 341")),
              QStringLiteral("Boleto Itaú:1,Boleto Itaú antigo:0,Outro:0"));
}

TEST_F(JanelasBancosTest, ExcluirTipoSoApagaCamposETipoDepoisDasDuasRespostas)
{
    // The database is kept between turns, so the case that really deletes must come last; the two
    // before it must leave "1|6" for the next one to start from.
    const struct {
        std::initializer_list<ModalResult> respostas;
        const char* resta;
    } casos[] = {
        {{mrNo}, "1|6"},
        {{mrYes, mrNo}, "1|6"},  // the fields stay when the type's own question is declined
        {{mrYes, mrYes}, "0|0"},
    };
    for (const auto& c : casos) {
        ScriptedDialogs dialogos;
        ExcluiTipo(dialogos, c.respostas);
        EXPECT_EQ(TipoECampos(), QLatin1String(c.resta));
        // The question about the fields has to come first, whatever the replies. Declining it ends
        // the operation without asking about the type.
        EXPECT_EQ(dialogos->Texts().first(), QStringLiteral("Existem registros de campos para esse tipo de CodBar.\n"
                                                            "Deseja excluir eles para poder continuar?"));
    }
}

TEST_F(JanelasBancosTest, NovoCampoTomaAOrdemSeguinteETipoCodigoDeBarra)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 341, [&dialogos](TF_Banco_Detalhe& d) {
        d.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), 10);
        dialogos->AnswerModal<TF_TipoCodBar>([&dialogos](TF_TipoCodBar& t) {
            EXPECT_EQ(t.Q_ConfigBoleto.RecordCount(), 6);
            // The current row is of the other kind on purpose: the new field must still start with
            // type 0, which shows that the kind is not taken from the row under the cursor.
            t.Q_ConfigBoleto.Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), 106);  // a typeable-line field
            dialogos->AnswerModal<TF_Config_Boleto>([](TF_Config_Boleto& c) {
                auto& campo = *c.MainTable;
                // Type 10 has six fields and the next order is also 6, so the new value follows
                // the highest existing order rather than the count plus one.
                EXPECT_EQ(campo.FieldByName(QStringLiteral("ORDEM"))->AsInteger(), 6);
                EXPECT_EQ(campo.FieldByName(QStringLiteral("TIPO"))->AsInteger(), 0);
                // This edit is used just as a place to move the focus to, which makes DBEdit2 run
                // its exit check on the field name.
                auto* posicao = c.findChild<DBEdit*>(QStringLiteral("DBEdit4"));
                c.DBEdit2->setFocus();
                QTest::keyClicks(c.DBEdit2, QStringLiteral("campo_inexistente"));
                posicao->setFocus();
                // The unknown name has already been reported on leaving the edit; saving checks it
                // again and aborts, which accounts for the two identical texts expected below.
                EXPECT_THROW(c.B_GravaClick(), platform::EAbort);
                c.DBEdit2->setFocus();
                c.DBEdit2->selectAll();
                QTest::keyClicks(c.DBEdit2, QStringLiteral("carteira"));
                posicao->setFocus();
                // A recognised name is turned into upper case and also fills the description, so
                // typing "carteira" sets both to CARTEIRA.
                EXPECT_EQ(campo.FieldByName(QStringLiteral("NOME_CAMPO"))->AsString(), QStringLiteral("CARTEIRA"));
                EXPECT_EQ(campo.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("CARTEIRA"));
                c.B_GravaClick();
                return mrOk;
            });
            t.bt_Adiciona->click();
            EXPECT_EQ(t.Q_ConfigBoleto.RecordCount(), 7);
            // The list now holds seven rows, but the cursor must be back on field 106, where it
            // stood before the insertion.
            EXPECT_EQ(t.Q_ConfigBoleto.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))->AsInteger(), 106);
            return mrCancel;
        });
        d.bt_ModificaTpCodBar->click();
        d.Cancela();
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{QStringLiteral("Nome de Campo Inválido!"), QStringLiteral("Nome de Campo Inválido!")}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', ordem, nome_campo, descricao, tipo) FROM korva_fin.config_boleto "
                                   "WHERE id_tipo_codbar = 10 AND ordem = 6")),
              QStringLiteral("6|CARTEIRA|CARTEIRA|0"));
}

// Copies type 10 to a bank that does not exist and then to its own bank. The first gives one
// warning and no new row; the second gives a duplicate without the default mark and shows no box.
TEST_F(JanelasBancosTest, CopiaParaBancoInexistenteNadaCopiaEParaOMesmoDuplica)
{
    const struct {
        const char* destino;
        const char* tiposDe341;
        int avisos;
    } casos[] = {{"999", "Boleto Itaú:1,Boleto Itaú antigo:0", 1}, {"341", "Boleto Itaú:1,Boleto Itaú:0,Boleto Itaú antigo:0", 0}};
    // The refused copy runs first because the duplicate made by the other case stays in the table.
    for (const auto& c : casos) {
        ScriptedDialogs dialogos;
        AbreBanco(dialogos, 341, [&](TF_Banco_Detalhe& d) {
            d.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), 10);
            dialogos->AnswerModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& f) {
                EXPECT_EQ(f.lblBancoOrigem->text(), QStringLiteral("341 - Itaú"));
                EXPECT_EQ(f.lblTipoCodBar->text(), QStringLiteral("10 - Boleto Itaú"));
                f.edtBancoDestino->setText(QLatin1String(c.destino));
                f.B_OKClick();
                return mrNone;
            });
            d.b_copiaTpCodBar->click();
            // Copying must not move the cursor of the type list: type 10 is still the current one
            // in both cases.
            EXPECT_EQ(d.Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->AsInteger(), 10);
            d.Cancela();
            return mrCancel;
        });
        // The expected list contains accented letters, so it is decoded as UTF-8; reading it as
        // Latin-1 would split each accented letter in two. Sorting the mark in descending order
        // puts the default type ahead of its copy.
        EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(descricao || ':' || codigo_barra_padrao, ',' "
                                       "ORDER BY descricao, codigo_barra_padrao DESC) FROM korva_fin.tipo_codbar "
                                       "WHERE codigo_banco = 341")),
                  QString::fromUtf8(c.tiposDe341))
            << c.destino;
        EXPECT_EQ(dialogos->Texts().size(), c.avisos) << c.destino;
    }
}

TEST_F(JanelasBancosTest, MenuDaGradeDeTiposSoAgeComOBotaoHabilitado)
{
    ScriptedDialogs dialogos;
    AbreBanco(dialogos, 341, [&dialogos](TF_Banco_Detalhe& d) -> ModalResult {
        QAction* exclui = nullptr;
        for (QAction* acao : d.grTipoCodBar->actions())
            if (acao->text() == u"Exclui")
                exclui = acao;
        // Without this check a renamed or absent menu entry would crash on a null pointer instead
        // of giving a readable failure.
        if (!exclui) {
            ADD_FAILURE() << "no Exclui entry";
            return mrCancel;
        }
        // With the button disabled, the menu entry must do nothing. No reply is queued yet, and a
        // question asked here would raise the number of texts above the single one expected at the
        // end.
        d.bt_ExcluirTpCodBar->setEnabled(false);
        exclui->trigger();  // nothing: no question asked
        d.bt_ExcluirTpCodBar->setEnabled(true);
        dialogos->Answer(mrNo);
        exclui->trigger();
        d.Cancela();
        return mrCancel;
    });
    EXPECT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(TipoECampos(), QStringLiteral("1|6"));
}

// "Exclui" and "&Copia" with no current type warn and stop: no question, no
// copy dialog, nothing changed. Bank 237 has no type; after its only type is
// deleted the same holds.
TEST_F(JanelasBancosTest, ExcluirECopiarSemTipoAtualAvisamENadaMuda)
{
    const QString excluir = QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!");
    const QString copiar = QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!");
    // Lists every type as "bank:type", which shows a deletion as well as a move between banks.
    // string_agg over no rows gives null, hence the "-" for an empty table.
    const auto tipos = [this] {
        return Valor(QStringLiteral("SELECT coalesce(string_agg(codigo_banco || ':' || id_tipo_codbar, ',' "
                                    "ORDER BY id_tipo_codbar), '-') FROM korva_fin.tipo_codbar"));
    };
    // The boxes shown, without the windows.
    const auto Caixas = [](const ScriptedDialogService& servico) {
        // The service also records the modal windows, among them the bank detail itself. Leaving
        // those out lets the checks below address the boxes by position.
        std::vector<ShownDialog> caixas;
        for (const ShownDialog& d : servico.Shown())
            if (d.kind != DialogKind::ShowModal)
                caixas.push_back(d);
        return caixas;
    };
    // Compares the kind, caption and icon type as well as the text, so a question with the same
    // wording would not pass as a warning.
    const auto confere = [](const ShownDialog& aviso, const QString& texto) {
        EXPECT_EQ(aviso.kind, DialogKind::MessageBox);
        EXPECT_EQ(aviso.text, texto);
        EXPECT_EQ(aviso.caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(aviso.type, mtWarning);
    };
    {
        ScriptedDialogs dialogos;
        AbreBanco(dialogos, 237, [&](TF_Banco_Detalhe& d) {
            EXPECT_TRUE(d.Q_TipoCodBar.IsEmpty());
            d.bt_ExcluirTpCodBar->click();
            d.b_copiaTpCodBar->click();
            d.Cancela();
            return mrCancel;
        });
        const auto avisos = Caixas(*dialogos);
        // ASSERT and not EXPECT: with fewer boxes, the indexing that follows would read past the
        // end of the vector.
        ASSERT_EQ(avisos.size(), 2u);
        confere(avisos[0], excluir);
        confere(avisos[1], copiar);
    }
    EXPECT_EQ(tipos(), QStringLiteral("341:10,341:11"));

    // Moving type 11 gives bank 237 exactly one type, and one without fields. Its deletion
    // therefore asks a single question, and the yes queued below is enough.
    Executa(QStringLiteral("UPDATE korva_fin.tipo_codbar SET codigo_banco = 237 WHERE id_tipo_codbar = 11"));
    {
        ScriptedDialogs dialogos;
        AbreBanco(dialogos, 237, [&](TF_Banco_Detalhe& d) {
            EXPECT_EQ(d.Q_TipoCodBar.RecordCount(), 1);
            dialogos->Answer(mrYes);
            d.bt_ExcluirTpCodBar->click();
            EXPECT_TRUE(d.Q_TipoCodBar.IsEmpty());
            // The list has just become empty with the window still open, so the warnings must
            // depend on its present state and not on what was loaded when the detail opened.
            d.bt_ExcluirTpCodBar->click();
            d.b_copiaTpCodBar->click();
            d.Cancela();
            return mrCancel;
        });
        const auto avisos = Caixas(*dialogos);
        ASSERT_EQ(avisos.size(), 3u);
        EXPECT_EQ(avisos[0].text, QStringLiteral("Deseja excluir registro?"));
        confere(avisos[1], excluir);
        confere(avisos[2], copiar);
    }
    EXPECT_EQ(tipos(), QStringLiteral("341:10"));
    // All six fields belong to type 10, so the total must be unchanged after type 11 is deleted.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.config_boleto")), QStringLiteral("6"));
}

// The warning names the typed bank; a copy that fails half way leaves the
// destination bank without the type or any of its fields.
TEST_F(JanelasBancosTest, CopiaRecusadaOuInterrompidaAvisaENadaFica)
{
    // Tries to copy type 10 of bank 341 to the given bank and returns the texts shown. It has its
    // own dialog script, so each call reports just its own warnings.
    const auto copia = [this](const char* destino) {
        ScriptedDialogs dialogos;
        AbreBanco(dialogos, 341, [&](TF_Banco_Detalhe& d) {
            d.Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), 10);
            dialogos->AnswerModal<TF_Copia_Config_Boleto>([&](TF_Copia_Config_Boleto& f) {
                f.edtBancoDestino->setText(QLatin1String(destino));
                f.B_OKClick();
                return mrNone;
            });
            d.b_copiaTpCodBar->click();
            d.Cancela();
            return mrCancel;
        });
        return dialogos->Texts();
    };
    EXPECT_EQ(copia("999"),
              QStringList{QStringLiteral("Banco Destino informado (999) não encontrado !\nInforme um Banco válido!")});

    QString falhou;
    {
        // Makes the copy fail at the third field row, with type 10 having six. The inner block
        // limits the injected failure to this one copy, and it is gone before the tables are
        // checked.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fin.config_boleto"),
                                         korva::test::NaEnesimaLinha(3));
        falhou = falha.Mensagem();
        const QStringList avisos = copia("237");
        ASSERT_EQ(avisos.size(), 1);
        // The box must open with the fixed text and also carry the injected error's own message,
        // so the user sees the cause of the cancellation.
        EXPECT_TRUE(avisos.first().startsWith(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\n\n")));
        EXPECT_TRUE(avisos.first().contains(falhou)) << avisos.first().toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.tipo_codbar WHERE codigo_banco = 237")),
              QStringLiteral("0"));
    // Field rows carry their own bank code, so this count would find copied fields even if their
    // type had been removed and they had been left behind.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.config_boleto WHERE codigo_banco = 237")),
              QStringLiteral("0"));
}

}  // namespace
