/*
 * Drives the cheque window of a settlement end to end: a click on the entry's buttons opens the
 * dialog, a queued script fills or inspects it, and the result is read back from the database with
 * plain SQL. The fixture owns one scripted dialog service, one cheque list and one entry object,
 * and the context given to the dialog is rebuilt from them on request. Answers have to be queued
 * before the click, because the dialog and its message boxes run inside that click. Expectations
 * inside a script run just when the dialog really opens, so several tests also check afterwards
 * that the answers were used or that the script was reached. Two tests go below the window: one
 * uses the reader object by itself on a pseudo-terminal, the other emits a packet at a dialog that
 * was never shown.
 */
#include "platform/ui/ScriptedDialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/LeitorCheque.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/EntradaChequesLiquidacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/RegrasChequeLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Cheque.h"
#include "tests/settlement/TiposBaixaFixture.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/support/Pty.h"

#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"

#include "platform/core/Exceptions.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>

using namespace korva::liquidacao;
using platform::Decimal;
using platform::ui::ModalResult;

namespace {

// Kind 3 (cheques) of transaction 900 is 500.00 under row 72 with one cheque
// of 300.00; company 1 has a post-dated cheque 237/1234/555/200.
class ChequeLiquidacaoTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // The base fixture comes first because the SQL below adds to its data (transaction 900 is not
    // created here). The list is opened after the inserts so that it starts with the 300.00 cheque
    // loaded.
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        escopo_ = std::make_unique<platform::ui::DialogServiceScope>(dialogos_);
        // Emptying parametro_balanca means that no workstation has a reader until a test inserts a
        // row. Setting the sequence to 100 makes the next generated id 101, clear of the seeded id
        // 1 and sorted after it in Cheques().
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fin.cheque_pre CASCADE;
DELETE FROM korva_pcp.parametro_balanca;
INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor,
                                            valor_troco_cheque)
     VALUES (72, 900, 3, 500.00, 0);
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, codigo_banco,
                                             codigo_agencia, numero_conta, numero_cheque, valor)
     VALUES (1, 72, 1, '0002', '444', '000100', 300.00);
INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_banco, codigo_agencia, conta,
                                  numero_cheque, valor)
     VALUES (1, 1, 237, '1234', '555', '200', 10.00);
UPDATE korva.config_korva SET utiliza_leitor_cheque = 0;
SELECT setval('korva_fin.sq_transacao_recebimento', 100);
)SQL"));
        lista_ = std::make_unique<ListaRecebimentos>(ListaRecebimentos::Conteudo::Cheques);
        lista_->Abre(72, Decimal());
        // The lambda captures the fixture and builds the context when called, not here. A titulo_
        // set later in a test, or a total changed by an earlier cheque, is therefore seen by the
        // next dialog.
        entrada_ = new EntradaChequesLiquidacao(*lista_, [this] {
            cheque::ContextoCheque c;
            c.idTipoBaixa = 72;
            c.valorTipo = Decimal::Parse(u"500.00");
            // The total comes from the list, while the 500.00 above is fixed and must match the
            // valor inserted for row 72. With the seeded cheque this leaves 500.00 - 300.00 =
            // 200.00 to receive.
            c.totalRecebido = lista_->ValorTotal();
            c.empresa = 1;
            c.dataBaixa = QDate(2024, 6, 10);
            c.estacao = QStringLiteral("CAIXA1");
            c.tituloReceber = titulo_;
            return std::optional<cheque::ContextoCheque>(c);
        });
    }
    // Takes things down in the reverse of SetUp: the list goes before the base fixture on whose
    // data it was opened.
    void TearDown() override
    {
        lista_.reset();
        escopo_.reset();
        TiposBaixaFixture::TearDown();
    }

    // Writes to the dataset fields, not to the edit controls, so it works while the edits are
    // read-only and fires no exit handler. A test that needs an exit handler calls it itself.
    static void Digita(TF_Liquidacao_Titulo_Detalhe_Cheque& d, const char* banco, const char* agencia, const char* conta,
                       const char* numero)
    {
        auto& q = *d.MainTable;
        q.FieldByName("CODIGO_BANCO")->SetAsString(QLatin1String(banco));
        q.FieldByName("CODIGO_AGENCIA")->SetAsString(QLatin1String(agencia));
        q.FieldByName("NUMERO_CONTA")->SetAsString(QLatin1String(conta));
        q.FieldByName("NUMERO_CHEQUE")->SetAsString(QLatin1String(numero));
    }

    // Folds the stored cheques of row 72 into one string, in id order, such as "1/000100=300.00
    // 341/000300=200.00". It reads the table and not lista_, so it shows what was really saved.
    // With no rows string_agg yields NULL, which the delete test expects to come back as an empty
    // string.
    QString Cheques() { return Valor("SELECT string_agg(codigo_banco || '/' || numero_cheque || '=' || valor, ' ' "
                                     "ORDER BY id_transacao_recebimento) FROM korva_fin.transacao_recebimento "
                                     "WHERE id_transacao_tipo_baixa = 72"); }

    // Declared before escopo_, which is built on it, so that member destruction, running in
    // reverse order, removes the scope first.
    platform::ui::ScriptedDialogService dialogos_;
    std::unique_ptr<platform::ui::DialogServiceScope> escopo_;
    std::unique_ptr<ListaRecebimentos> lista_;
    EntradaChequesLiquidacao* entrada_ = nullptr;
    qint64 titulo_ = 0;  // the detail window's current title
};

TEST_F(ChequeLiquidacaoTeste, NovoChequePropoeOQueFaltaEGravaNaHora)
{
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes do Cheque"));
        auto& q = *d.MainTable;
        // The proposed amount is what the kind still lacks: 500.00 less the 300.00 already
        // received.
        EXPECT_EQ(q.FieldByName("VALOR")->AsDecimal(), Decimal::Parse(u"200.00"));
        EXPECT_EQ(q.FieldByName("ID_TRANSACAO_TIPO_BAIXA")->AsLargeInt(), 72);
        // The issue date starts as the context's dataBaixa, not as today's date, which keeps the
        // test independent of the clock.
        EXPECT_EQ(q.FieldByName("DATA_EMISSAO")->AsDateTime().date(), QDate(2024, 6, 10));
        // Without the reader the bank data are typed and the bar code is closed.
        EXPECT_FALSE(d.DBEdit_Banco->ReadOnly());
        EXPECT_TRUE(d.DBEdit_Codigo_Barra->ReadOnly());
        EXPECT_FALSE(d.B_Codigo_Barra->isEnabled());
        Digita(d, "341", "0003", "333", "000300");
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    entrada_->b_novo_cheque->click();
    // The list is not saved separately: the new row is in the table as soon as the dialog is done.
    // The proposed 200.00 was stored untouched, which brings the total to 500.00.
    EXPECT_EQ(Cheques(), QStringLiteral("1/000100=300.00 341/000300=200.00"));
    EXPECT_EQ(lista_->ValorTotal(), Decimal::Parse(u"500.00"));
    EXPECT_EQ(dialogos_.PendingAnswers(), 0);
}

// A new cheque takes the company's cheque species and the current title's
// cost object; the original due date typed on insert becomes the due date;
// saving looks the branch and species keys up from the codes.
TEST_F(ChequeLiquidacaoTeste, NovoChequeLevaEspecieEObjetoDoTituloEGravaAsChaves)
{
    // An UPDATE that matches no row raises no error, so title 5001 and the parameters row of
    // company 1 must already exist. If either were absent, the proposals checked below would fail
    // instead of this call.
    Executa(QStringLiteral("INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (7, 'Fazenda Sul');"
                           "UPDATE korva_fin.titulo_receber SET codigo_objeto_custo = 7 WHERE sequencial_titulo_receber = 5001;"
                           "UPDATE korva_fin.parametros SET sequencial_especie_cheque = 2 WHERE codigo_empresa = 1"));
    // Has to be set before the click, since the context copies it when the dialog is opened.
    titulo_ = 5001;
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        auto& q = *d.MainTable;
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsLargeInt(), 2);
        EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), QStringLiteral("DP"));
        EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE")->AsString(), QStringLiteral("Duplicata"));
        EXPECT_EQ(q.FieldByName("CODIGO_OBJETO_CUSTO")->AsLargeInt(), 7);
        EXPECT_EQ(q.FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), QStringLiteral("Fazenda Sul"));
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDate(2024, 7, 1).startOfDay());
        // Setting the field from code moves no focus, so the exit handler that carries 2024-07-01
        // over to DATA_VENCIMENTO is called by hand.
        d.DBDate_Vencimento_Original->OnExit();
        EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO")->AsDateTime().date(), QDate(2024, 7, 1));
        Digita(d, "1", "0002", "333", "000300");
        // The species typed over the proposed one decides the stored key.
        q.FieldByName("CODIGO_ESPECIE")->SetAsString(QStringLiteral("DM"));
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    entrada_->b_novo_cheque->click();
    // Expected parts in order: branch key 2, found from bank 1 and branch 0002; species key 1,
    // from the typed DM and not the proposed key 2 (DP); cost object 7 from the title; and the due
    // date copied from the original one.
    EXPECT_EQ(Valor("SELECT sequencial_agencia || '/' || sequencial_especie_titulo || '/' || codigo_objeto_custo || '/' || "
                    "to_char(data_vencimento, 'YYYY-MM-DD') FROM korva_fin.transacao_recebimento "
                    "WHERE numero_cheque = '000300'"),
              QStringLiteral("2/1/7/2024-07-01"));
}

// The issue date can be changed only when the configuration allows it.
TEST_F(ChequeLiquidacaoTeste, EmissaoTravadaSalvoSeAConfiguracaoPermite)
{
    // The value 2 shows that the field opens on exactly 1, not on any non-zero setting. The values
    // are SQL text so that NULL can be put into the UPDATE as it stands.
    const struct {
        const char* valor;
        bool travada;
    } casos[] = {{"NULL", true}, {"0", true}, {"2", true}, {"1", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        Executa(QStringLiteral("UPDATE korva.config_korva SET alterar_emissao_cheque = %1").arg(QLatin1String(caso.valor)));
        dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([&](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
            EXPECT_EQ(d.DBDate_Emissao->ReadOnly(), caso.travada);
            return platform::ui::mrCancel;
        });
        // Cancelling a new cheque raises a question, and this answers it. The check for pending
        // answers then proves that both the dialog and the question came up in each round.
        dialogos_.Answer(platform::ui::mrNo);
        entrada_->b_novo_cheque->click();
        EXPECT_EQ(dialogos_.PendingAnswers(), 0);
    }
}

// A serial reader whose port cannot be opened is reported in a box.
TEST_F(ChequeLiquidacaoTeste, PortaDoLeitorQueNaoAbreAvisaNoDialogo)
{
    // The row is written for the company given by RetornaEmpresa(), not for the context's empresa,
    // and for CAIXA1, the workstation named in the context.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
                           "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor) "
                           "VALUES (%1, 'CAIXA1', '/dev/nao-existe', 'S')")
                .arg(korva::RetornaEmpresa().toLongLong()));
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([this](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        EXPECT_FALSE(d.Leitor.Conectado());
        // The text is already there when the script gets control, so the port is tried while the
        // dialog is opening. Comparing the whole list also proves that this was the single
        // message.
        EXPECT_EQ(dialogos_.Texts(),
                  QStringList{QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\r"
                                             "Verifique as suas configurações no cadastro de parâmetros ou no botão "
                                             "\"Leitor\" desta Tela!")});
        return platform::ui::mrCancel;
    });
    // Answers follow the order in which the boxes appear: mrOk for the port message, then mrNo for
    // the question on leaving without saving.
    dialogos_.Answer(platform::ui::mrOk);
    dialogos_.Answer(platform::ui::mrNo);
    entrada_->b_novo_cheque->click();
}

// Each case breaks one rule. The first uses a cheque stored nowhere, so the zero amount alone can
// refuse it; the duplicates carry 10, so the zero check cannot hide them. Number comparison makes
// 01234/000555/0200 equal to the stored 1234/555/200, and 2/444/100 equal to 0002/444/000100.
TEST_F(ChequeLiquidacaoTeste, RecusasNaoGravamNada)
{
    struct Caso {
        const char *banco, *agencia, *conta, *numero, *valor;
        QString mensagem;
    };
    const Caso casos[] = {
        {"341", "3", "3", "3", "0", cheque::kValorZero},
        // stored as a post-dated cheque: compared as numbers
        {"237", "01234", "000555", "0200", "10", cheque::kChequeRepetido},
        // already under this kind
        {"1", "2", "444", "100", "10", cheque::kChequeRepetido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // The last two cases expect the same message. Without clearing, the text left by the
        // second would let the third pass even if nothing had been refused.
        dialogos_.ClearShown();
        dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([&c](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
            Digita(d, c.banco, c.agencia, c.conta, c.numero);
            d.MainTable->FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(QString::fromLatin1(c.valor)));
            d.B_GravaClick();
            return platform::ui::mrCancel;
        });
        dialogos_.Answer(platform::ui::mrNo);  // leaving without saving
        entrada_->b_novo_cheque->click();
        EXPECT_TRUE(dialogos_.Texts().contains(c.mensagem)) << dialogos_.Texts().join(" | ").toStdString();
        EXPECT_EQ(Cheques(), QStringLiteral("1/000100=300.00"));
        // Drops answers that a round did not use, so that they cannot reply to a box of the next
        // one.
        dialogos_.ClearAnswers();
    }
}

TEST_F(ChequeLiquidacaoTeste, FalhaAoGravarNaoDeixaNada)
{
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.transacao_recebimento"));
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        // The amount is left at the proposed 200.00 and the cheque is no duplicate, so the entry
        // gets past those checks and reaches the write that is made to fail.
        Digita(d, "341", "3", "3", "3");
        d.B_GravaClick();
        return platform::ui::mrCancel;
    });
    dialogos_.Answer(platform::ui::mrNo);  // leaving without saving
    entrada_->b_novo_cheque->click();
    // The texts are joined before searching because the injected message may be just a part of
    // what the box shows; a lookup in the list would need an entry equal to it.
    EXPECT_TRUE(dialogos_.Texts().join(" ").contains(falha.Mensagem())) << dialogos_.Texts().join(" | ").toStdString();
    EXPECT_EQ(Cheques(), QStringLiteral("1/000100=300.00"));
}

TEST_F(ChequeLiquidacaoTeste, ExcluiOChequeConfirmado)
{
    // Queued first, since the question is asked inside the click and the row is deleted on a yes.
    dialogos_.Answer(platform::ui::mrYes);
    entrada_->b_exclui_cheque->click();
    EXPECT_TRUE(dialogos_.Texts().contains(QStringLiteral("Deseja excluir registro?")));
    EXPECT_EQ(Cheques(), QString());
    // The seeded cheque was the only one, so the open list must be empty as well, not just the
    // table.
    EXPECT_TRUE(lista_->Vazia());
}

TEST_F(ChequeLiquidacaoTeste, PacoteDoLeitorPreencheOChequeECurtoDemaisAvisa)
{
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([this](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        auto& q = *d.MainTable;
        // Without < and > the packet leaves 30 digits, stored as the bar code. Of these, 1 to 3
        // give the bank 237, 4 to 7 the branch 1234, 12 to 17 read 001234 as the cheque number,
        // and 24 to 29 give the account 345678.
        d.ComDataPacket1Packet(QStringLiteral("23712340<0180012345>700123456789"));
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("237"));
        EXPECT_EQ(q.FieldByName("CODIGO_AGENCIA")->AsString(), QStringLiteral("1234"));
        EXPECT_EQ(q.FieldByName("NUMERO_CHEQUE")->AsString(), QStringLiteral("001234"));
        EXPECT_EQ(q.FieldByName("NUMERO_CONTA")->AsString(), QStringLiteral("345678"));
        EXPECT_EQ(q.FieldByName("CODIGO_BARRA")->AsString(), QStringLiteral("237123400180012345700123456789"));
        EXPECT_TRUE(dialogos_.Texts().isEmpty());
        // Too short for the number: bank and branch set, the rest stays.
        d.ComDataPacket1Packet(QStringLiteral("3419876001"));
        // The failed read is not rolled back: the ten characters supply 341 and 9876, while the
        // number still belongs to the packet before. A short packet can thus leave data of two
        // cheques in the row.
        EXPECT_EQ(dialogos_.Texts(), QStringList{cheque::kErroLeitura});
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("341"));
        EXPECT_EQ(q.FieldByName("CODIGO_AGENCIA")->AsString(), QStringLiteral("9876"));
        EXPECT_EQ(q.FieldByName("NUMERO_CHEQUE")->AsString(), QStringLiteral("001234"));
        // A bar code of 29 or 31 characters is refused on leaving the field; empty passes.
        for (int tamanho : {29, 31}) {
            // The list is compared as a whole, so texts of the earlier read or round must go
            // first.
            dialogos_.ClearShown();
            q.FieldByName("CODIGO_BARRA")->SetAsString(QString(tamanho, QLatin1Char('1')));
            EXPECT_FALSE(d.DBEdit_Codigo_BarraExit());
            EXPECT_EQ(dialogos_.Texts(), QStringList{cheque::kTamanhoCodigoBarra});
        }
        q.FieldByName("CODIGO_BARRA")->SetAsString(QString());
        EXPECT_TRUE(d.DBEdit_Codigo_BarraExit());
        return platform::ui::mrCancel;
    });
    dialogos_.Answer(platform::ui::mrNo);  // leaving without saving
    entrada_->b_novo_cheque->click();
}

TEST_F(ChequeLiquidacaoTeste, ComLeitorOsDadosDoBancoVemDoCodigoDeBarra)
{
    // Only the switch is turned on. SetUp emptied the workstation table, which gives the case of a
    // reader in use with no port configured.
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1"));
    // No row for the workstation: no port and no message; the line is typed
    // after unlocking the field.
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([this](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
        EXPECT_TRUE(dialogos_.Texts().isEmpty());
        EXPECT_FALSE(d.Leitor.Conectado());
        // isHidden() tells whether the button itself was hidden; isVisible() would also depend on
        // its window being on screen.
        EXPECT_FALSE(d.B_Porta->isHidden());
        EXPECT_TRUE(d.DBEdit_Banco->ReadOnly());
        EXPECT_TRUE(d.DBEdit_Conta->ReadOnly());
        EXPECT_FALSE(d.B_Banco->isEnabled());
        EXPECT_TRUE(d.DBEdit_Codigo_Barra->ReadOnly());
        EXPECT_TRUE(d.B_Codigo_Barra->isEnabled());
        d.B_Codigo_BarraClick();
        EXPECT_FALSE(d.DBEdit_Codigo_Barra->ReadOnly());
        auto& q = *d.MainTable;
        // This line carries a leading < and a closing colon. Both are dropped with the inner
        // marks, leaving the same 30-digit layout, so the account is again 345678 although the raw
        // text is shifted by one character.
        q.FieldByName("CODIGO_BARRA")->SetAsString(QStringLiteral("<34112340<0180012345>700123456789:"));
        EXPECT_TRUE(d.DBEdit_Codigo_BarraExit());
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("341"));
        EXPECT_EQ(q.FieldByName("NUMERO_CONTA")->AsString(), QStringLiteral("345678"));
        EXPECT_EQ(q.FieldByName("CODIGO_BARRA")->AsString(), QStringLiteral("341123400180012345700123456789"));
        EXPECT_TRUE(d.DBEdit_Codigo_Barra->ReadOnly()) << "locked again once left";
        return platform::ui::mrCancel;
    });
    dialogos_.Answer(platform::ui::mrNo);
    entrada_->b_novo_cheque->click();
}

TEST_F(ChequeLiquidacaoTeste, LeitorSerialAbertoNoDialogoPreencheOChequeEFechaAoSair)
{
    // The pseudo-terminal plays the serial device: its path goes into the workstation's row, and
    // what the test sends arrives at the port opened by the dialog.
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    Executa(QStringLiteral("UPDATE korva.config_korva SET utiliza_leitor_cheque = 1;"
                           "INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, "
                           "bits_parada_leitor, paridade_leitor) VALUES (%1, 'CAIXA1', '%2', 'S', '1', 'Nenhum')")
                .arg(korva::RetornaEmpresa().toLongLong())
                .arg(pty.Caminho()));
    TF_Liquidacao_Titulo_Detalhe_Cheque* aberto = nullptr;
    dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([&](TF_Liquidacao_Titulo_Detalhe_Cheque& d) -> ModalResult {
        aberto = &d;
        EXPECT_TRUE(d.Leitor.Conectado());
        EXPECT_EQ(d.Lbl_Leitor->toolTip(), QStringLiteral("Leitor Ativado"));
        EXPECT_TRUE(d.DBEdit_Codigo_Barra->ReadOnly());
        EXPECT_TRUE(d.B_Codigo_Barra->isEnabled());
        // The bytes 02 and 03 frame the packet, as a start and an end of text.
        pty.Envia("\x02<23712340<0180012345>700123456789:\x03");
        auto& q = *d.MainTable;
        // Waits up to 300 x 10 ms, about 3 seconds. qWait() keeps the event loop running, without
        // which the port would deliver nothing; the loop ends early once the account is filled.
        for (int i = 0; i < 300 && q.FieldByName("NUMERO_CONTA")->AsString() != u"345678"; ++i)
            QTest::qWait(10);
        EXPECT_EQ(q.FieldByName("NUMERO_CONTA")->AsString(), QStringLiteral("345678"));
        EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("237"));
        EXPECT_TRUE(dialogos_.Texts().isEmpty());
        // Closed from within the script, while the dialog object still exists, so that the state
        // of its reader can be checked afterwards.
        d.Close();
        EXPECT_FALSE(d.Leitor.Conectado());
        return platform::ui::mrCancel;
    });
    dialogos_.Answer(platform::ui::mrNo);
    entrada_->b_novo_cheque->click();
    // Proves that the script ran, and with it the checks inside. The pointer is just compared, not
    // followed, as the dialog may be gone by now.
    EXPECT_NE(aberto, nullptr);
}

// A packet that arrives while the dialog is not the window in front is dropped.
TEST_F(ChequeLiquidacaoTeste, PacoteComODialogoFechadoNaoMexeNaLinha)
{
    // Declared before the dialog bound to it, so it is destroyed after the dialog.
    platform::db::DataSource fonte(&lista_->Consulta());
    TF_Liquidacao_Titulo_Detalhe_Cheque d(nullptr);
    d.Vincula(fonte, cheque::ContextoCheque{});
    // The signal is emitted directly, so no port is needed. The dialog was built and bound but not
    // shown, and the packet's bank 237 differs from the row's 1, so any write would be noticed.
    emit d.Leitor.Pacote(QStringLiteral("23712340<0180012345>700123456789"));
    EXPECT_EQ(lista_->Consulta().FieldByName("CODIGO_BANCO")->AsString(), QStringLiteral("1"));
    // Browse shows that the row was not even put into edit mode, which an unchanged value alone
    // would not prove.
    EXPECT_EQ(lista_->Consulta().State(), platform::db::DataSetState::Browse);
    EXPECT_TRUE(dialogos_.Texts().isEmpty());
}

TEST_F(ChequeLiquidacaoTeste, LeitorSerialDaEstacaoAbreComOsPadroes)
{
    korva::test::Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    korva::LeitorCheque leitor;
    // No row for the workstation: no port, nothing raised.
    EXPECT_EQ(leitor.Configura(1, QStringLiteral("CAIXA1")), korva::LeitorCheque::Tipo::Nenhum);
    EXPECT_FALSE(leitor.Conectado());
    // One row for each outcome: CAIXA1 is a serial reader on the pseudo-terminal, CAIXA2 has type
    // L and no port, and CAIXA3 names a device that cannot be opened.
    Executa(QStringLiteral("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, tipo_leitor, "
                           "bits_parada_leitor, paridade_leitor) VALUES (1, 'CAIXA1', '%1', 'S', '1', 'Nenhum'), "
                           "(1, 'CAIXA2', NULL, 'L', NULL, NULL), (1, 'CAIXA3', '/dev/nao-existe', 'S', NULL, NULL)")
                .arg(pty.Caminho()));
    EXPECT_EQ(leitor.Configura(1, QStringLiteral("CAIXA2")), korva::LeitorCheque::Tipo::Teclado);
    // Used directly, the reader throws, whereas the dialog turns the failure into a message box.
    // The same object is then configured for CAIXA1, so a failed attempt must leave it usable.
    EXPECT_THROW(leitor.Configura(1, QStringLiteral("CAIXA3")), platform::Exception);
    ASSERT_EQ(leitor.Configura(1, QStringLiteral("CAIXA1")), korva::LeitorCheque::Tipo::Serial);
    EXPECT_TRUE(leitor.Conectado());
    // Speed and data bits not named by the row keep the reader's own.
    EXPECT_EQ(leitor.Porta().baudRate(), 2400);
    EXPECT_EQ(leitor.Porta().dataBits(), QSerialPort::Data7);
    EXPECT_EQ(leitor.Porta().parity(), QSerialPort::NoParity);
    EXPECT_EQ(leitor.Porta().stopBits(), QSerialPort::OneStop);
    // DTR and RTS are held low once open.
    EXPECT_FALSE(leitor.Linhas().dtr);
    EXPECT_FALSE(leitor.Linhas().rts);
    // The spy has to be connected before the bytes are sent, as it records just the signals
    // emitted from then on.
    QSignalSpy pacotes(&leitor, &korva::LeitorCheque::Pacote);
    pty.Envia("\x02<23712340<0180012345>700123456789:\x03");
    QTRY_COMPARE(pacotes.count(), 1);
    // The framing bytes, the leading < and the closing colon are gone, but the inner < and >
    // remain. This is the form of text that the dialog tests hand over as a packet.
    EXPECT_EQ(pacotes[0][0].toString(), QStringLiteral("23712340<0180012345>700123456789"));
}

}  // namespace

// A cheque dated outside the years the system holds (issue, original due or
// due date) is refused before it is stored.
TEST_F(ChequeLiquidacaoTeste, DataForaDoIntervaloNaoGrava)
{
    // One field per case, so that a check absent for any of the three dates would show. The first
    // date is too early, the other two too late.
    struct Caso {
        const char* campo;
        QDate data;
    } casos[] = {{"DATA_EMISSAO", QDate(1899, 12, 31)},
                 {"DATA_VENCIMENTO_ORIGINAL", QDate(2100, 1, 1)},
                 {"DATA_VENCIMENTO", QDate(9999, 12, 31)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        dialogos_.ClearShown();
        dialogos_.AnswerModal<TF_Liquidacao_Titulo_Detalhe_Cheque>([&c](TF_Liquidacao_Titulo_Detalhe_Cheque& d) {
            Digita(d, "341", "3", "3", "3");
            // A non-zero amount and a cheque not stored anywhere leave the date as the reason for
            // the refusal.
            d.MainTable->FieldByName("VALOR")->SetAsDecimal(Decimal::Parse(u"10"));
            // Written to the field without calling the exit handler, so the original due date is
            // not carried over to the due date and each case changes one date.
            d.MainTable->FieldByName(QLatin1String(c.campo))->SetAsDateTime(c.data.startOfDay());
            d.B_GravaClick();
            return platform::ui::mrCancel;
        });
        dialogos_.Answer(platform::ui::mrNo);  // leaving without saving
        entrada_->b_novo_cheque->click();
        EXPECT_TRUE(dialogos_.Texts().contains(korva::liquidacao::kDataInvalida))
            << dialogos_.Texts().join(" | ").toStdString();
        EXPECT_EQ(Cheques(), QStringLiteral("1/000100=300.00"));
        dialogos_.ClearAnswers();
    }
}
