/*
 * Drives the receipts list and the withholding panel as real widgets against rows inserted through
 * SQL, and checks cell texts, totals, sort order and emitted signals. Each list test builds its
 * own list, opens it on the id of a payment-kind row, and reads results back through the list's
 * query, grid and edits. User actions are imitated by calling the grid's title-click handler or
 * emitting editingFinished by hand. Messages go to a scripted dialog service, so tests can assert
 * their wording, or that none appeared.
 */
#include "platform/ui/ScriptedDialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/PainelRetencao.h"
#include "tests/settlement/TiposBaixaFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace korva::liquidacao;
using platform::Decimal;

namespace {

// Kind 3 (cheques) of transaction 900 holds three cheques of 100.00, 250.00
// and 50.00 under row 70; kind 10 (conversion) two titles under row 71.
class ListaRecebimentosTeste : public teste_tipos_baixa::TiposBaixaFixture {
protected:
    // The base set-up runs before the inserts, which refer to transaction 900 without creating it
    // here. Rows 70 and 71 go in ahead of the receipts that carry their ids. Row 70 stores 380.00,
    // its three cheques of 400.00 less the 20.00 of change.
    void SetUp() override
    {
        TiposBaixaFixture::SetUp();
        escopo_ = std::make_unique<platform::ui::DialogServiceScope>(dialogos_);
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor,
                                            valor_troco_cheque)
     VALUES (70, 900, 3, 380.00, 20.00), (71, 900, 10, 300.00, 0);
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, codigo_banco,
                                             codigo_agencia, numero_conta, numero_cheque, valor)
     VALUES (1, 70, 237, '0001', '555', '000200', 100.00), (2, 70, 1, '0002', '444', '000100', 250.00),
            (3, 70, 341, '0003', '333', '000300', 50.00);
INSERT INTO korva_fin.transacao_recebimento (id_transacao_recebimento, id_transacao_tipo_baixa, codigo_empresa,
                                             numero_titulo, data_vencimento, valor, mora_diaria)
     VALUES (4, 71, 1, 'CV-2', DATE '2024-08-01', 120.00, 0.1234), (5, 71, 1, 'CV-1', DATE '2024-07-01', 180.00, 0);
)SQL"));
    }
    void TearDown() override
    {
        escopo_.reset();
        TiposBaixaFixture::TearDown();
    }

    // Moves the query's cursor as a side effect. linha counts from 0 while SetRecNo counts from 1,
    // so linha 1 reads the second record. The result is the formatted display text, which is why
    // callers compare with "250,00" and not with a number.
    static QString Celula(ListaRecebimentos& lista, int linha, const char* campo)
    {
        auto& q = lista.Consulta();
        q.SetRecNo(linha + 1);
        return platform::ui::DisplayText(*q.FieldByName(QLatin1String(campo)));
    }

    // Declared before escopo_, which is built from it, so that it also outlives the scope when
    // members are destroyed in reverse order.
    platform::ui::ScriptedDialogService dialogos_;
    std::unique_ptr<platform::ui::DialogServiceScope> escopo_;
};

}  // namespace

TEST_F(ListaRecebimentosTeste, ChequesDoTipoComTotalMenosOTroco)
{
    ListaRecebimentos lista(ListaRecebimentos::Conteudo::Cheques);
    EXPECT_EQ(lista.title(), QStringLiteral(" C&heques "));
    QStringList titulos;
    for (int i = 0; i < lista.Grade()->Columns().Count(); ++i)
        titulos << lista.Grade()->Columns()[i]->Title().Caption();
    EXPECT_EQ(titulos, (QStringList{"Banco", "Agência", "Conta", "Cheque", "Valor"}));

    lista.Abre(70, Decimal::Parse(u"20.00"));
    // ASSERT stops the test here on a wrong count, before a cell is read by position.
    ASSERT_EQ(lista.Consulta().RecordCount(), 3);
    EXPECT_EQ(Celula(lista, 1, "VALOR"), QStringLiteral("250,00"));
    // 400.00 of cheques, 20.00 given back
    EXPECT_EQ(lista.ValorTotal(), Decimal::Parse(u"380.00"));
    EXPECT_EQ(lista.Total()->text(), QStringLiteral("380,00"));

    // A new change amount alone refreshes the total, with no second Abre: 400.00 less zero gives
    // 400,00.
    lista.AtualizaTotal(Decimal());
    EXPECT_EQ(lista.Total()->text(), QStringLiteral("400,00"));
}

TEST_F(ListaRecebimentosTeste, TipoSemLinhaMostraListaVaziaETotalZero)
{
    ListaRecebimentos lista(ListaRecebimentos::Conteudo::Cheques);
    // No receipt inserted here belongs to id 0, so the query opens empty and the total must still
    // read 0,00.
    lista.Abre(0, Decimal());
    EXPECT_TRUE(lista.Vazia());
    EXPECT_EQ(lista.Total()->text(), QStringLiteral("0,00"));
}

TEST_F(ListaRecebimentosTeste, CliqueNoTituloOrdenaEInverteMantendoOTipo)
{
    ListaRecebimentos lista(ListaRecebimentos::Conteudo::Cheques);
    lista.Abre(70, Decimal());
    // The cheques were inserted as 000200, 000100, 000300, so neither end of the sort matches
    // insertion order: the first click must bring 000100 to the top and the second 000300.
    platform::ui::GridColumn& cheque = *lista.Grade()->Columns()[3];
    lista.Grade()->OnTitleClick(cheque);
    EXPECT_EQ(Celula(lista, 0, "NUMERO_CHEQUE"), QStringLiteral("000100"));
    lista.Grade()->OnTitleClick(cheque);
    EXPECT_EQ(Celula(lista, 0, "NUMERO_CHEQUE"), QStringLiteral("000300"));
    // still only the kind's own cheques
    EXPECT_EQ(lista.Consulta().RecordCount(), 3);

    // reopened after a change of the list, the chosen order stays
    lista.Abre(70, Decimal());
    EXPECT_EQ(Celula(lista, 0, "NUMERO_CHEQUE"), QStringLiteral("000300"));
    EXPECT_TRUE(dialogos_.Shown().empty());
}

TEST_F(ListaRecebimentosTeste, TitulosDeConversaoComSeusFormatos)
{
    ListaRecebimentos lista(ListaRecebimentos::Conteudo::Conversoes);
    EXPECT_EQ(lista.title(), QStringLiteral(" &Títulos "));
    EXPECT_EQ(lista.Grade()->Columns()[1]->Title().Caption(), QStringLiteral("Número Título"));
    lista.Abre(71, Decimal());
    ASSERT_EQ(lista.Consulta().RecordCount(), 2);
    EXPECT_EQ(Celula(lista, 0, "MORA_DIARIA"), QStringLiteral("0,1234"));
    EXPECT_EQ(lista.Total()->text(), QStringLiteral("300,00"));

    // CV-2 was on the first row until now, as its 0,1234 showed; the click has to bring CV-1 up.
    lista.Grade()->OnTitleClick(*lista.Grade()->Columns()[3]);
    EXPECT_EQ(Celula(lista, 0, "NUMERO_TITULO"), QStringLiteral("CV-1"));
}

TEST_F(ListaRecebimentosTeste, TrocoSoComCaixaEDigitadoAvisaOValor)
{
    ListaRecebimentos lista(ListaRecebimentos::Conteudo::Cheques);
    lista.Abre(70, Decimal::Parse(u"20.00"));
    // isHidden reports the widget's own hidden flag. isVisible would be false throughout, because
    // the list itself is never shown.
    EXPECT_TRUE(lista.Troco()->isHidden());
    lista.MostraTroco(true);
    EXPECT_FALSE(lista.Troco()->isHidden());
    EXPECT_EQ(lista.Troco()->text(), QStringLiteral("20,00"));

    QSignalSpy digitado(&lista, &ListaRecebimentos::trocoDigitado);
    // setText does not emit editingFinished, so the signal is raised by hand. The dot groups
    // thousands and the comma marks decimals: "1.005,5" arrives as 1005.50.
    lista.Troco()->setText(QStringLiteral("1.005,5"));
    emit lista.Troco()->editingFinished();
    ASSERT_EQ(digitado.size(), 1);
    EXPECT_EQ(digitado.at(0).at(0).value<Decimal>(), Decimal::Parse(u"1005.50"));

    // Unparsable text produces a message and no signal, so the spy stays at the one emission from
    // before.
    lista.Troco()->setText(QStringLiteral("abc"));
    emit lista.Troco()->editingFinished();
    EXPECT_EQ(digitado.size(), 1);
    EXPECT_EQ(dialogos_.Texts().value(0), QStringLiteral("'abc' não é um valor numérico válido"));
}

TEST_F(ListaRecebimentosTeste, RetencaoAvisaSoQuandoMudaECapturaDataInvalida)
{
    PainelRetencao painel;
    EXPECT_EQ(painel.title(), QStringLiteral("Compensação com Comprovante de Retenção"));
    painel.Mostra(QStringLiteral("CR-1"), QDate(2024, 6, 3), QString());
    EXPECT_EQ(painel.DataPagamento()->text(), QStringLiteral("03/06/2024"));
    QSignalSpy digitada(&painel, &PainelRetencao::retencaoDigitada);
    emit painel.Comprovante()->editingFinished();
    EXPECT_EQ(digitada.size(), 0);  // nothing changed

    // February has no 31st, so the text matches the date format yet is rejected, with a message in
    // place of the signal.
    painel.DataPagamento()->setText(QStringLiteral("31/02/2024"));
    emit painel.DataPagamento()->editingFinished();
    EXPECT_EQ(digitada.size(), 0);
    EXPECT_EQ(dialogos_.Texts().value(0), QStringLiteral("'31/02/2024' não é uma data válida"));

    // The bad date is cleared before the next edit. An empty date is accepted and travels as an
    // invalid QDate, and the one signal carries all three fields, including the CR-1 left from
    // Mostra.
    painel.DataPagamento()->setText(QString());
    painel.Fatura()->setText(QStringLiteral("F-7"));
    emit painel.Fatura()->editingFinished();
    ASSERT_EQ(digitada.size(), 1);
    EXPECT_EQ(digitada.at(0).at(0).toString(), QStringLiteral("CR-1"));
    EXPECT_FALSE(digitada.at(0).at(1).toDate().isValid());
    EXPECT_EQ(digitada.at(0).at(2).toString(), QStringLiteral("F-7"));
}
