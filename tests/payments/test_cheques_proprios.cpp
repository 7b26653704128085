#include "tests/payments/PagamentoFixture.h"

#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/ChequesProprios.h"
#include "src/payments/RegrasChequesProprios.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

using korva::pagamento::ChequeRateado;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

Decimal D(const char* texto) { return Decimal::Parse(QString::fromLatin1(texto)); }

TEST(RegrasChequesProprios, ValorDigitadoFicaComDuasCasasENadaOuZeroNaoEValor)
{
    struct Caso {
        const char* texto;
        std::optional<const char*> valor;
    } casos[] = {{"1.234,567", "1234.57"}, {"1000", "1000"}, {" 2.500,005 ", "2500.01"},
                 {"0", std::nullopt},      {"0,001", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}};
    for (const auto& c : casos) {
        const auto lido = korva::pagamento::LeValorCheque(QString::fromUtf8(c.texto));
        if (c.valor)
            EXPECT_EQ(lido, D(*c.valor)) << c.texto;
        else
            EXPECT_FALSE(lido) << c.texto;
    }
}

TEST(RegrasChequesProprios, RateioNumeraDoMaiorIdParaOMenorEOUltimoLevaOResto)
{
    auto r = korva::pagamento::RateiaCheques(D("2500"), D("1000"), QStringLiteral("1001"));
    ASSERT_EQ(r.size(), 3u);
    const std::pair<int, const char*> esperado[] = {{3, "1001"}, {2, "1002"}, {1, "1003"}};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].id, esperado[i].first);
        EXPECT_EQ(r[i].documento, QLatin1String(esperado[i].second));
    }
    EXPECT_EQ(r[0].valor, D("1000"));
    EXPECT_EQ(r[2].valor, D("500"));

    r = korva::pagamento::RateiaCheques(D("3000"), D("1000"), QStringLiteral("77"));
    ASSERT_EQ(r.size(), 3u);
    for (const ChequeRateado& c : r)
        EXPECT_EQ(c.valor, D("1000"));

    // A document that is no number goes unchanged on every cheque.
    r = korva::pagamento::RateiaCheques(D("100"), D("30"), QStringLiteral("-"));
    ASSERT_EQ(r.size(), 4u);
    for (const ChequeRateado& c : r)
        EXPECT_EQ(c.documento, QStringLiteral("-"));
    EXPECT_EQ(r.back().valor, D("10"));
}

TEST(RegrasChequesProprios, DecisaoESomaEmCentavosExatos)
{
    using korva::pagamento::DecisaoCheques;
    EXPECT_EQ(korva::pagamento::DecideCheques(D("2500"), D("1000")), DecisaoCheques::Rateio);
    EXPECT_EQ(korva::pagamento::DecideCheques(D("2500"), D("2500.00")), DecisaoCheques::UmCheque);
    EXPECT_EQ(korva::pagamento::DecideCheques(D("2500"), D("2500.01")), DecisaoCheques::ValorMaior);
    EXPECT_TRUE(korva::pagamento::SomaChequesConfere(D("2500.00"), D("2500")));
    EXPECT_FALSE(korva::pagamento::SomaChequesConfere(D("2500.00"), D("2499.99")));
    EXPECT_EQ(korva::pagamento::MensagemSomaCheques(D("2400"), QStringLiteral("2.500,00")),
              QStringLiteral("A somatória dos Cheques 2.400,00 deve ser igual ao valor total do Pagamento 2.500,00 . Por Favor verifique!"));
}

const char* const kContas = R"SQL(
TRUNCATE korva_fin.tipo_baixa_conta_default, korva_fin.tipo_baixa_conta_corrente, korva_fin.historico_bancario,
         korva_fin.especie_movimento, korva_fin.transacao_pagamento CASCADE;
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 1, '1234', 'Centro');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES (10, 1, 1, '12345', 'Conta Movimento', 'S', 1);
UPDATE korva_fin.parametros SET liquida_varios_cheques = 1 WHERE codigo_empresa = 1;
)SQL";

// The write-off dialog of the real window on one prepared title, with the
// own-cheque split attached as "&Baixar" attaches it.
class ChequesPropriosTest : public teste_pagamento::JanelaPagamentoFixture {
protected:
    void SetUp() override
    {
        JanelaPagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kContas));
        Titulo(1, QStringLiteral("2024-06-03"));
        auto& janela = Abre(QStringLiteral("1"));
        EntregaBaixa entrega;
        janela.AbreDialogoBaixa = [&](const EntregaBaixa& e) { entrega = e; };
        {
            ScriptedDialogs dialogos;
            DigitaChave(1);
            janela.SpeedButton3->click();
        }
        ASSERT_NE(entrega.transacao, 0);
        if (!janela.Q_Pagamento_Titulo.Active())
            janela.Q_Pagamento_Titulo.Open();
        dialogo_.reset(platform::ui::CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(janela, nullptr));
        korva::pagamento::LigaChequesProprios(*dialogo_, janela);
        auto& c = janela.Q_TransacaoPag;
        if (c.State() == platform::db::DataSetState::Browse)
            c.Edit();
        c.FieldByName(QStringLiteral("DOCUMENTO"))->SetAsString(QStringLiteral("1001"));
        dialogo_->Label9->setText(QStringLiteral("2.500,00"));
        dialogo_->pnlQtdeValorCheque->setVisible(true);
    }

    void TearDown() override
    {
        dialogo_.reset();
        JanelaPagamentoFixture::TearDown();
    }

    void DigitaValor(const QString& texto)
    {
        dialogo_->EdtValor->setText(texto);
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(dialogo_->EdtValor, &saida);
    }

    QString Linhas()
    {
        // The session's own rows, as the dialog sees them.
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(id_temp_pag_cheques || ':' || documento || ':' || valor, ' ' "
                                                "ORDER BY id_temp_pag_cheques DESC) FROM korva_fin.temp_pag_cheques"))
            .toString();
    }

    std::unique_ptr<TF_Pagamento_Titulo_Novo_Baixa> dialogo_;
};

TEST_F(ChequesPropriosTest, ValorAbaixoDoTotalDivideEmChequesNumerados)
{
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("1000"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_FALSE(dialogo_->grpCheques->isHidden());
    EXPECT_EQ(dialogo_->lblQtdCheques->text(), QStringLiteral("3"));
    EXPECT_EQ(dialogo_->EdtValor->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:1000.00 2:1002:1000.00 1:1003:500.00"));
    // The cheques add up: "&OK" may go on.
    ASSERT_TRUE(dialogo_->ConfereTotalCheques);
    EXPECT_TRUE(dialogo_->ConfereTotalCheques(*dialogo_));
}

TEST_F(ChequesPropriosTest, ValorIgualAoTotalEUmChequeSemLinhas)
{
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("2.500,00"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(dialogo_->grpCheques->isHidden());
    EXPECT_EQ(Linhas(), QString());
}

TEST_F(ChequesPropriosTest, ValorMaiorZeroOuTextoRecusadosSemDividir)
{
    const std::pair<const char*, const char*> casos[] = {
        {"3.000,00", korva::pagamento::kValorChequeMaior},
        {"0", korva::pagamento::kInformeValorCheque},
        {"abc", korva::pagamento::kInformeValorCheque},
    };
    for (const auto& [texto, mensagem] : casos) {
        ScriptedDialogs dialogos;
        DigitaValor(QString::fromUtf8(texto));
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(mensagem)}) << texto;
        EXPECT_EQ(Linhas(), QString()) << texto;
    }
}

TEST_F(ChequesPropriosTest, ChequeAlteradoNaGradeFazASomaDivergir)
{
    {
        ScriptedDialogs dialogos;
        DigitaValor(QStringLiteral("1000"));
    }
    // A grid edit, as the grid posts it: the row reaches the table at once.
    korva::sql::Executa(QStringLiteral("UPDATE korva_fin.temp_pag_cheques SET valor = 900 WHERE id_temp_pag_cheques = 3"));
    ScriptedDialogs dialogos;
    EXPECT_FALSE(dialogo_->ConfereTotalCheques(*dialogo_));
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("A somatória dos Cheques 2.400,00 deve ser igual ao valor total do Pagamento 2.500,00 . Por Favor verifique!")});
}

TEST_F(ChequesPropriosTest, PreDatadoSemVencimentoAvisaENaoDivide)
{
    dialogo_->CbDtVencimento->setChecked(true);
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("1000"));
    EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(korva::pagamento::kInformeVencimentoPre)});
    EXPECT_EQ(Linhas(), QString());
}

TEST_F(ChequesPropriosTest, ValorComTresCasasFicaComDuasEDivide)
{
    ScriptedDialogs dialogos;
    DigitaValor(QStringLiteral("1.234,567"));
    EXPECT_EQ(dialogo_->EdtValor->text(), QStringLiteral("1.234,57"));
    EXPECT_EQ(Linhas(), QStringLiteral("3:1001:1234.57 2:1002:1234.57 1:1003:30.86"));
    EXPECT_EQ(dialogo_->lblQtdCheques->text(), QStringLiteral("3"));
}

}  // namespace
