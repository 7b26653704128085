// The work rows' datasets (posted rows, bank movement, currency texts and
// withholding) and the write-off detail's title look-up and key filter.
#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/FieldText.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "tests/support/FalhaInjetada.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_Pagamento_Titulo_Novo_Baixa_Detalhe;

// The base fixture must already hold a parameter row for company 1, since the UPDATE only edits
// it. Additions then post to account code 11 and discounts to code 13. A screen shows the account
// number and a stored row keeps the code, so the tests expect "4101" in a field and 13 in a table
// for the same account. Tables that reference one another can only be emptied together, hence the
// single TRUNCATE.
const char* const kPreparo = R"SQL(
TRUNCATE korva_fis.conta_contabil, korva_fis.filial, korva_ger.pagamento_fatura_wf, korva_fin.transacao_pagamento,
         korva_fin.temp_transacao_titulo_pagar_dados, korva_fin.pagamento_fatura, korva_fin.transacao_pagar_efetuada,
         korva_fin.transacao_titulo_pagar, korva_fis.parametro_retencao_iva, korva_fin.credito_pagar_identificado;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, ativa) VALUES
    (11, 1, '3101', 'Juros e multas pagos', 1), (13, 1, '4101', 'Descontos obtidos', 1);
UPDATE korva_fin.parametros
   SET pag_acrescimo1 = 11, pag_desconto1 = 13, pag_acrescimo1_multa = 1, pag_desconto1_permite_valor = 1,
       pag_desconto1_permite_conta = 1
 WHERE codigo_empresa = 1;
)SQL";

// Compared whole against the first message shown, including the carriage return in the middle.
const QString kNaoAutorizado =
    QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou não autorizado para pagamento!");

class LinhasBaixaTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    // The base set-up goes first, because the script changes parameters that it does not create
    // itself.
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kPreparo));
    }

    // Prepares a payment of title 1 and, as the write-off dialog's "Adiciona"
    // does, looks one more title up by `criterio` and `texto` and saves. The
    // work rows the payment ends with; `dialogos` keeps the messages shown.
    int AcrescentaNoDetalhe(ScriptedDialogs& dialogos, int criterio, const QString& texto)
    {
        // Title 1 must have been inserted by the caller before this point, as the payment is
        // started from it.
        auto& janela = Abre(QStringLiteral("1"));
        DigitaChave(1);
        // Stays -1 when the hook never runs, so a dialog that failed to open cannot pass for a
        // payment with zero rows.
        int linhas = -1;
        // The hook runs inside SpeedButton3Click, in place of the window's own write-off dialog.
        // It captures locals of this call by reference, so it is valid only while the click below
        // is running.
        janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
            std::unique_ptr<Detalhe> d(platform::ui::CreateForm<Detalhe>(nullptr));
            d->Vincula(janela);
            d->v_filtro_titulo_pagar = QStringLiteral("1,");
            d->v_cgc_fornecedor = QStringLiteral("22333444000190");
            d->v_codigo_indice = 1;
            d->v_codigoFornecedorAnterior = 100;
            d->SetTag(9);
            // The script must be queued before NovoRegistro, which shows the form modally and
            // would otherwise find no answer waiting.
            dialogos->AnswerModal<Detalhe>([&](Detalhe& f) {
                f.CBox_Criterio->setCurrentIndex(criterio);
                f.Edt_Criterio->setText(texto);
                try {
                    // Setting the text from code moves no focus, so the exit handler is called by
                    // hand. A refused look-up may leave through EAbort; swallowing it lets the
                    // script go on to the save, and the outcome is then read from the row count
                    // and the messages.
                    f.Edt_CriterioExit();
                } catch (const platform::EAbort&) {
                }
                f.B_GravaClick();
                return platform::ui::mrOk;
            });
            d->NovoRegistro(janela.Q_Pagamento_Titulo);
            // Counted while the hook is still running, before the click finishes with the work
            // rows. The condition leaves out rows that never received a title key.
            linhas = korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_transacao_titulo_pagar "
                                                      "WHERE sequencial_titulo_pagar > 0"))
                         .toInt();
        };
        janela.SpeedButton3Click();
        return linhas;
    }
};

// A remittance of kind `tipo` paid on `data` holding `titulo` with `retorno`.
QString Remessa(int sequencial, const char* tipo, const char* data, int titulo, const char* retorno)
{
    // The item key is the remittance number times 100 plus the title, so remittance 20 gives 2001
    // for title 1 and 2002 for title 2; titles must stay below 100 to keep keys apart. ON CONFLICT
    // lets two calls share one remittance header while each adds its own item. The date is passed
    // before the kind because %2 is the date and %3 the kind. A null `retorno` becomes an unquoted
    // SQL NULL, meaning no reply yet.
    return QStringLiteral("INSERT INTO korva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, data_pagamento, "
                          "situacao, tipo) VALUES (%1, 1, DATE '%2', 'A', '%3') ON CONFLICT DO NOTHING; "
                          "INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_titulo_pagar, "
                          "retorno, sequencial_pagamento) VALUES (%4, %5, %6, %1);")
        .arg(sequencial)
        .arg(QLatin1String(data), QLatin1String(tipo))
        .arg(sequencial * 100 + titulo)
        .arg(titulo)
        .arg(retorno ? QStringLiteral("'%1'").arg(QLatin1String(retorno)) : QStringLiteral("NULL"));
}

// Each case starts a payment with title 1 and then tries to add title 2. Acceptance shows as two
// work rows and no message; refusal leaves the row of title 1 and shows the refusal text.
TEST_F(LinhasBaixaTest, ConsultaDoTituloAcrescentadoRetemRemessaEExigeLiberacao)
{
    const QString liberacao = QStringLiteral("UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 1 "
                                             "WHERE codigo_empresa = 1;");
    // With the release switch on, title 1 needs an approved item of its own. Each release case
    // carries this one, so that only title 2 decides the result.
    const QString liberaTitulo1 = Remessa(20, "C", "2024-06-03", 1, "O");
    // The last case uses remittance 21 on purpose. Reusing 20 would hit the existing header, keep
    // its date of 2024-06-03 and turn the case into an accepted one. The wallet balance case
    // repeats the refused remittance and changes only valor_carteira, which is enough to let the
    // title through.
    struct Caso {
        const char* nome;
        QString preparo;
        bool aceito;
    } casos[] = {
        {"livre", QString(), true},
        {"em remessa eletrônica sem retorno", Remessa(10, "E", "2024-06-01", 2, nullptr), false},
        {"remessa eletrônica recusada pelo banco", Remessa(10, "E", "2024-06-01", 2, "R"), true},
        {"em remessa mas com saldo em carteira",
         Remessa(10, "E", "2024-06-01", 2, nullptr) +
             QStringLiteral("UPDATE korva_fin.titulo_pagar SET valor_carteira = 10 WHERE sequencial_titulo_pagar = 2;"),
         true},
        {"liberação sem remessa de pagamento do dia", liberacao + liberaTitulo1, false},
        {"liberação com a remessa aprovada do dia", liberacao + liberaTitulo1 + Remessa(20, "C", "2024-06-03", 2, "O"), true},
        {"liberação com remessa de outro dia",
         liberacao + liberaTitulo1 + Remessa(21, "C", "2024-06-04", 2, "O"), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The release switch is set back to 0 because a former case may have left it on, and the
        // titles go so that the same keys can be inserted again.
        Executa(QStringLiteral("TRUNCATE korva_fin.titulo_pagar, korva_fin.item_pagamento_eletronico, "
                               "korva_fin.pagamento_eletronico, korva_fin.transacao_pagamento CASCADE; "
                               "UPDATE korva_fin.parametros SET utiliza_liberacao_pagamento = 0;"));
        // Work rows left from the previous case would be added to the count.
        NaSessao(QStringLiteral("DELETE FROM korva_fin.temp_transacao_titulo_pagar"));
        Titulo(1, QStringLiteral("2024-05-20"));
        Titulo(2, QStringLiteral("2024-05-20"));
        if (!caso.preparo.isEmpty())
            Executa(caso.preparo);
        ScriptedDialogs dialogos;
        // Criterion 0 looks the title up by its key, here 2.
        const int linhas = AcrescentaNoDetalhe(dialogos, 0, QStringLiteral("2"));
        EXPECT_EQ(linhas, caso.aceito ? 2 : 1);
        if (caso.aceito)
            EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ(dialogos->Texts().value(0), kNaoAutorizado);
        // The next round opens a window of its own. Clearing the pointer keeps later code from
        // reaching the deleted one.
        delete janela_;
        janela_ = nullptr;
    }
}

// Titles 2 and 3 share the number NF-X, but title 2 sits in an electronic remittance without a
// reply and is refused. The look-up by number, criterion 1, has to skip it and take title 3. The
// value of 300 proves which of the two was taken, since the other titles are worth 1000.
TEST_F(LinhasBaixaTest, NumeroRepetidoTomaOPrimeiroTituloQueAConsultaAceita)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    Titulo(2, QStringLiteral("2024-05-20"), QStringLiteral("numero_titulo = 'NF-X'"));
    Titulo(3, QStringLiteral("2024-05-20"), QStringLiteral("numero_titulo = 'NF-X', valor = 300"));
    Executa(Remessa(10, "E", "2024-06-01", 2, nullptr));
    ScriptedDialogs dialogos;
    EXPECT_EQ(AcrescentaNoDetalhe(dialogos, 1, QStringLiteral("NF-X")), 2);
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar || ':' || valor_bruto, ',' "
                                               "ORDER BY sequencial_titulo_pagar) FROM korva_fin.temp_transacao_titulo_pagar"))
                  .toString(),
              QStringLiteral("1:1000.00,3:300.00"));
}

TEST_F(LinhasBaixaTest, TituloAcrescentadoComecaNaMoedaDoPagamentoETrocarOCriterioOEsquece)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    Titulo(2, QStringLiteral("2024-05-20"));
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    DigitaChave(1);
    QStringList vistos;
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
        std::unique_ptr<Detalhe> d(platform::ui::CreateForm<Detalhe>(nullptr));
        d->Vincula(janela);
        // Differs from the currency of title 2, which is 1, so that the move from the payment's
        // currency to the title's own is visible.
        d->v_Indice_titulo = 3;
        d->SetTag(9);
        dialogos->AnswerModal<Detalhe>([&](Detalhe& f) {
            auto& linha = janela.Q_Pagamento_Titulo;
            // Reads the dataset row and not the form's controls, so the checks cover what would be
            // saved.
            auto texto = [&linha](const char* campo) { return linha.FieldByName(QLatin1String(campo))->AsString(); };
            vistos << texto("CODIGO_INDICE");
            f.CBox_Criterio->setCurrentIndex(0);
            f.Edt_Criterio->setText(QStringLiteral("2"));
            f.Edt_CriterioExit();
            vistos << texto("CODIGO_INDICE") << texto("SEQUENCIAL_TITULO_PAGAR") + QLatin1Char(';') + texto("VALOR_BRUTO");
            // Gives "11" when both the description and the due date were filled in; their contents
            // are not compared.
            vistos << QString::number(!texto("DESCRICAO_TITULO").isEmpty()) + QString::number(!texto("DATA_VENCIMENTO").isEmpty());
            f.CBox_Criterio->setCurrentIndex(1);
            // QComboBox emits activated only for a choice made by the user, not for
            // setCurrentIndex, so the signal that clears the looked-up title is sent by hand.
            emit f.CBox_Criterio->activated(1);
            vistos << f.Edt_Criterio->text() + QLatin1Char(';') + texto("VALOR_BRUTO") + QLatin1Char(';') +
                          texto("DESCRICAO_TITULO") + QLatin1Char(';') + texto("DATA_VENCIMENTO");
            // Cancel drops the row being edited and CancelUpdates the cached changes, so the
            // abandoned entry does not reach the rest of the click.
            linha.Cancel();
            linha.CancelUpdates();
            return platform::ui::mrCancel;
        });
        d->NovoRegistro(janela.Q_Pagamento_Titulo);
    };
    janela.SpeedButton3Click();
    // The final ";;;" is four empty values joined: criterion text, gross value, description and
    // due date were cleared together.
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2;1000.00"),
                                   QStringLiteral("11"), QStringLiteral(";;;")}));
}

// Keys are sent one by one because setText would bypass the key filter. Under criterion 0 the text
// "12a-3 ,4" loses the letter, the hyphen, the space and the comma and leaves 1234. Under
// criterion 1, or with nothing selected (-1), the text goes in unchanged.
TEST_F(LinhasBaixaTest, CriterioChaveSoDeixaPassarDigitosEApagar)
{
    Abre(QStringLiteral("1"));
    std::unique_ptr<Detalhe> d(platform::ui::CreateForm<Detalhe>(nullptr));
    d->Vincula(*janela_);
    struct Caso {
        int criterio;
        QString digitado;
        QString fica;
    } casos[] = {
        {0, QStringLiteral("12a-3 ,4"), QStringLiteral("1234")},
        {1, QStringLiteral("12a-3 ,4"), QStringLiteral("12a-3 ,4")},
        {-1, QStringLiteral("x9"), QStringLiteral("x9")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.criterio);
        d->CBox_Criterio->setCurrentIndex(caso.criterio);
        d->Edt_Criterio->clear();
        QTest::keyClicks(d->Edt_Criterio, caso.digitado);
        EXPECT_EQ(d->Edt_Criterio->text(), caso.fica);
    }
    // Backspace is not a digit, so a filter that let only digits through would block it. From "45"
    // with the cursor at the end, "4" must remain.
    d->CBox_Criterio->setCurrentIndex(0);
    d->Edt_Criterio->setText(QStringLiteral("45"));
    d->Edt_Criterio->setCursorPosition(2);
    QTest::keyClick(d->Edt_Criterio, Qt::Key_Backspace);
    EXPECT_EQ(d->Edt_Criterio->text(), QStringLiteral("4"));
}

TEST_F(LinhasBaixaTest, LinhasMostramValorNaMascaraDaMoedaEContamAsCifras)
{
    // Three decimals for currency 3 make its mask distinguishable: 200 reads "200,000", where the
    // comma is the decimal separator, while currency 1 keeps two decimals and shows "1.234,50".
    Executa(QStringLiteral("UPDATE korva_fin.indice SET mascara = ',0.000' WHERE codigo_indice = 3"));
    Titulo(1, QStringLiteral("2024-05-20"), QStringLiteral("valor = 1234.5"));
    Titulo(3, QStringLiteral("2024-05-20"), QStringLiteral("codigo_indice = 3, valor = 200"));
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    DigitaChave(1);
    DigitaChave(3);
    QStringList textos, transacao;
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
        auto& linhas = janela.Q_Pagamento_Titulo;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            // The value is formatted twice, by ValorGetText and through the field's display text,
            // and both must agree. Next come the currency count, the currency of the open value
            // and the discounts. The count is 2 on both rows because the titles are in currencies
            // 1 and 3.
            const auto* valor = linhas.FieldByName(QStringLiteral("VALOR"));
            textos << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(TF_Pagamento_Titulo_Novo::ValorGetText(linhas), platform::ui::DisplayText(*valor),
                               linhas.FieldByName(QStringLiteral("CIFRAS_SELECIONADAS"))->AsString(),
                               linhas.FieldByName(QStringLiteral("INDICE_VLR_ABERTO"))->AsString(),
                               linhas.FieldByName(QStringLiteral("DESCONTOS"))->AsString());
        }
        // Reopening runs the query again, so the dataset shows the rows as they are at this
        // moment.
        auto& q = janela.Q_Transacao;
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            transacao << QStringLiteral("%1 %2 %3")
                             .arg(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsString(),
                                  platform::ui::DisplayText(*q.FieldByName(QStringLiteral("VALOR"))),
                                  q.FieldByName(QStringLiteral("CIFRAS_SELECIONADAS"))->AsString());
    };
    janela.SpeedButton3Click();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("1.234,50 1.234,50 2 1 0.00"), QStringLiteral("200,000 200,000 2 3 0.00")}));
    EXPECT_EQ(transacao, (QStringList{QStringLiteral("1 1.234,50 2"), QStringLiteral("3 200,000 2")}));
}

TEST_F(LinhasBaixaTest, Pais5860DescontaARetencaoDoIvaELancaPelasLinhasEfetuadas)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET codigo_pais_empresa = 5860; "
                           "INSERT INTO korva_fis.parametro_retencao_iva (codigo_empresa, percentual_retencao) VALUES (1, 10)"));
    Titulo(2, QStringLiteral("2024-05-31"));
    auto& janela = Abre(QStringLiteral("2"));
    ScriptedDialogs dialogos;
    DigitaChave(2);
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        // The withholding is discount 1 and cannot be typed over.
        EXPECT_FALSE(d.DBEdit9->isEnabled());
        EXPECT_EQ(d.DBEdit9->text(), QStringLiteral("100,00"));
        // Recomputes the net value from the fields; 1000.00 less 100.00 gives 900.00.
        d.Atualiza_Valor();
        EXPECT_EQ(d.DBEdit19->text(), QStringLiteral("900,00"));
        EXPECT_EQ(d.DBEdit13->text(), QStringLiteral("4101"));
        d.B_GravaClick();
        return platform::ui::mrOk;
    });
    janela.SpeedButton3Click();
    // The same amounts are checked on the invoice payment and on the posted row. There, -1 stands
    // for a null addition account: although account 11 is configured, it is not stored when there
    // is no addition.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', desconto1, valor_liquido) FROM korva_fin.pagamento_fatura")),
              QStringLiteral("100.00;900.00"));
    // The posted row went through the posted-rows dataset with its storing rules.
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', sequencial_titulo_pagar, desconto1, conta_desconto1, "
                                   "coalesce(conta_acrescimo1, -1), valor_liquido, moeda_pagamento, valor_cotacao) "
                                   "FROM korva_fin.transacao_titulo_pagar")),
              QStringLiteral("2;100.00;13;-1;900.00;1;1.000000"));
    // The rows were written and the cache was settled, so nothing waits for a second ApplyUpdates.
    EXPECT_FALSE(janela.Q_Transacao.UpdatesPending());
}

TEST_F(LinhasBaixaTest, CabecalhoEntregueEmEdicaoGravaPeloSeuObjetoDeAtualizacao)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    DigitaChave(1);
    // The payee expected in the header is the title's description cut to 40 characters, taken from
    // the database so that the test does not repeat how it is composed.
    const QString favorecido = korva::sql::Valor(QStringLiteral("SELECT substr(korva_fin.descricao_titulo(1), 1, 40)")).toString();
    // CommitUpdates comes last, after the database commit. When ApplyUpdates throws, it is never
    // reached, so the edited header stays pending and the same call can be repeated.
    auto gravaCabecalho = [&janela] {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        janela.Q_TransacaoPag.ApplyUpdates();
        transacao.Commit();
        janela.Q_TransacaoPag.CommitUpdates();
    };
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
        auto& cabecalho = janela.Q_TransacaoPag;
        EXPECT_TRUE(cabecalho.FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))->IsNull());
        // No Edit call precedes this, because the header is handed over already in edit state.
        cabecalho.FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("CH-123"));
        cabecalho.Post();
        {
            // The inner braces end the injected failure before the second attempt, which must
            // succeed.
            korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.transacao_pagamento"));
            EXPECT_THROW(gravaCabecalho(), platform::Exception);
        }
        // The failed attempt must leave neither payee nor document behind in the table.
        EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.transacao_pagamento "
                                                   "WHERE nominal IS NOT NULL OR documento IS NOT NULL")).toInt(), 0);
        gravaCabecalho();
    };
    janela.SpeedButton3Click();
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws(';', nominal, documento, codigo_tipo_baixa, "
                                   "to_char(data, 'DD/MM/YYYY')) FROM korva_fin.transacao_pagamento")),
              favorecido + QStringLiteral(";CH-123;1;03/06/2024"));
}

TEST_F(LinhasBaixaTest, MovimentoBancarioAbreVazioEGravaAoPostarNaEmpresaDaLinha)
{
    // The title belongs to company 2 while the remittances and parameters above use company 1, so
    // the company found in the movement shows where it came from.
    Titulo(1, QStringLiteral("2024-05-20"), QStringLiteral("codigo_empresa = 2"));
    auto& janela = Abre(QStringLiteral("1"));
    ScriptedDialogs dialogos;
    ASSERT_TRUE(janela.Q_MovimentoBancario.Active());
    EXPECT_TRUE(janela.Q_MovimentoBancario.IsEmpty());
    DigitaChave(1);
    auto& movimento = janela.Q_MovimentoBancario;
    // The company is left unset on purpose; the dataset has to fill it from the work row. Post
    // alone writes to the database here, with no ApplyUpdates, which is why a failure surfaces
    // from this call.
    auto lanca = [&](qint64 sequencial) {
        movimento.Append();
        movimento.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->SetAsInteger(sequencial);
        movimento.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(QDateTime(QDate(2024, 6, 3), QTime()));
        movimento.FieldByName(QStringLiteral("VALOR"))->SetAsString(QStringLiteral("1000"));
        movimento.FieldByName(QStringLiteral("NOMINAL"))->SetAsString(QStringLiteral("Fazenda Boa Vista"));
        movimento.Post();
    };
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
        {
            korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.movimento_bancario"));
            EXPECT_THROW(lanca(501), platform::Exception);
        }
        EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.movimento_bancario")).toInt(), 0);
        // Discards the row that failed to post, so that movement 501 is not carried along with the
        // next one.
        movimento.CancelUpdates();
        lanca(502);
    };
    janela.SpeedButton3Click();
    // Only 502 may exist, under company 2, the company of the title.
    EXPECT_EQ(Valor(QStringLiteral("SELECT string_agg(concat_ws(';', sequencial_movimento_bancario, codigo_empresa, "
                                   "valor, nominal), ',') FROM korva_fin.movimento_bancario")),
              QStringLiteral("502;2;1000.00;Fazenda Boa Vista"));
}

}  // namespace
