#include "tests/payments/PagamentoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/payments/FiltroTitulosAbertos.h"
#include "src/payments/RecusaBaixa.h"
#include "src/payments/RegrasLinhaBaixa.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "platform/ui/data/DBEdit.h"
#include "tests/support/FalhaInjetada.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace {

using namespace korva::pagamento;
using platform::ui::testing::ScriptedDialogs;

// Accounts of company 1: 3 is a parent of 3101 and 3102; 3999 is inactive.
// The parameters put fine and late interest into surcharge 1, expenses and
// boleto fee into surcharge 2, rebate and early discount into discount 1.
const char* const kContas = R"SQL(
TRUNCATE korva_fis.conta_contabil, korva_fis.filial, korva_ger.pagamento_fatura_wf, korva_fin.transacao_pagamento,
         korva_fin.temp_transacao_titulo_pagar_dados;
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa) VALUES
    (10, 1, '3', 'Despesas financeiras', NULL, 1),
    (11, 1, '3101', 'Juros e multas pagos', 10, 1),
    (12, 1, '3102', 'Despesas bancárias', 10, 1),
    (13, 1, '4101', 'Descontos obtidos', NULL, 1),
    (14, 1, '4102', 'Abatimentos obtidos', NULL, 1),
    (15, 1, '3999', 'Conta encerrada', NULL, 0);
UPDATE korva_fin.parametros
   SET pag_acrescimo1 = 11, pag_acrescimo2 = 12, pag_desconto1 = 13, pag_desconto2 = 14,
       pag_acrescimo1_multa = 1, pag_acrescimo1_mora = 1, pag_acrescimo2_outros = 1,
       pag_desconto1_abatimento = 1, pag_desconto1_desconto_ate = 1
 WHERE codigo_empresa = 1;
)SQL";

const QString kSemMarcas = QStringLiteral("Não foi selecionado Títulos para realizar a baixa.");

class BaixaPagamentoTest : public teste_pagamento::PagamentoFixture {
protected:
    void SetUp() override
    {
        PagamentoFixture::SetUp();
        Executa(QString::fromUtf8(kContas));
    }

    void TearDown() override
    {
        delete janela_;
        PagamentoFixture::TearDown();
    }

    TF_Pagamento_Titulo_Novo& Abre(const QString& tipo = QStringLiteral("1"))
    {
        janela_ = platform::ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
        F_Pagamento_Titulo_Novo = janela_;
        janela_->Show();
        janela_->Edit2->setText(tipo);
        janela_->Edit2Exit();
        janela_->AbreDialogoBaixa = [this](const EntregaBaixa& e) {
            entregas_.push_back(e);
            linhasEntregues_ = janela_->Q_Pagamento_Titulo.RecordCount();
            nominal_ = janela_->Q_TransacaoPag.FieldByName(QStringLiteral("NOMINAL"))->AsString();
            emEdicao_ = janela_->Q_TransacaoPag.State() == platform::db::DataSetState::Edit;
            moedaDescrita_ = janela_->Q_DescIndice.Active() ? janela_->Q_DescIndice.FieldByName(QStringLiteral("DESCRICAO"))->AsString()
                                                            : QString();
        };
        return *janela_;
    }

    void DigitaChave(qint64 chave)
    {
        janela_->Edit1->SetValue(double(chave));
        janela_->Edit1Exit();
    }

    void ListaFornecedor(qint64 fornecedor)
    {
        janela_->ComboBox1->setCurrentIndex(CriterioFornecedor);
        janela_->ComboBox1Change();
        janela_->Edit3->SetValue(double(fornecedor));
        janela_->Edit3Exit();
    }

    void Marca(qint64 chave)
    {
        auto& q = janela_->Q_Titulo_Aberto;
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO"))->SetAsInteger(1);
        q.Post();
    }

    // On the library's session, which alone sees its work rows.
    QString NaLib(const QString& sql) { return korva::sql::Valor(sql).toString(); }

    int Conta(const char* tabela)
    {
        return korva::sql::Valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))).toInt();
    }

    void NadaEscrito()
    {
        EXPECT_EQ(Conta("korva_fin.transacao_pagamento"), 0);
        EXPECT_EQ(Conta("korva_fin.temp_transacao_titulo_pagar"), 0);
        EXPECT_TRUE(entregas_.empty());
    }

    TF_Pagamento_Titulo_Novo* janela_ = nullptr;
    std::vector<EntregaBaixa> entregas_;
    int linhasEntregues_ = -1;
    QString nominal_;
    bool emEdicao_ = false;
    QString moedaDescrita_;
};

TEST_F(BaixaPagamentoTest, TituloAtrasadoComEncargosDaOsValoresDaLinha)
{
    // Due Friday 31/05, paid Monday 03/06: three days late.
    Titulo(1, QStringLiteral("2024-05-31"),
           QStringLiteral("multa = 20, mora_diaria = 1, despesas = 5, taxa_boleto = 2.5, abatimento = 0"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    janela.SpeedButton3->click();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(entregas_.size(), 1u);
    const EntregaBaixa& e = entregas_.front();
    EXPECT_EQ(e.Label9, QStringLiteral("1.030,50"));
    EXPECT_EQ(e.operacao, QStringLiteral("N"));
    EXPECT_EQ(e.moedaDialogo, 1);
    EXPECT_EQ(moedaDescrita_, QStringLiteral("Real"));
    EXPECT_EQ(linhasEntregues_, 1);
    EXPECT_TRUE(emEdicao_);
    EXPECT_EQ(nominal_, Valor(QStringLiteral("SELECT substr(korva_fin.descricao_titulo(1), 1, 40)")));

    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws(';', id_transacao_pagamento, codigo_empresa, codigo_empresa_local, codigo_tipo_baixa, "
                  "to_char(data, 'DD/MM/YYYY')) FROM korva_fin.transacao_pagamento")),
              QStringLiteral("%1;1;1;1;03/06/2024").arg(e.transacao));
    // Zero amounts keep no account.
    EXPECT_EQ(NaLib(QStringLiteral(
                  "SELECT concat_ws(';', id_transacao_pagamento, sequencial_titulo_pagar, valor_bruto, acrescimo1, acrescimo2, "
                  "desconto1, desconto2, valor_liquido, coalesce(conta_acrescimo1, -1), coalesce(conta_acrescimo2, -1), "
                  "coalesce(conta_desconto1, -1), coalesce(conta_desconto2, -1), moeda_pagamento, valor_cotacao, "
                  "valor_aberto, valor_bruto2, codigo_tipo_baixa) FROM korva_fin.temp_transacao_titulo_pagar")),
              QStringLiteral("%1;1;1000.00;23.00;7.50;0.00;0.00;1030.50;11;12;-1;-1;1;1.000000;1000.00;1000.00;1")
                  .arg(e.transacao));
    // The supplier's tax number went to list 9.
    EXPECT_EQ(NaLib(QStringLiteral("SELECT string_agg(caracter, ',') FROM korva.clausula_in WHERE chave = 9")),
              QStringLiteral("22333444000190"));
}

// A title in a currency outside the configured ones (euro, at 5,50) keeps its
// open value in euros: the list says so (INDICE_VLR_ABERTO 3) and the row
// paid from an account in reais converts it, 200,00 euros being 1.100,00.
TEST_F(BaixaPagamentoTest, TituloEmEuroPagoEmReaisConverteOAberto)
{
    Titulo(1, QStringLiteral("2024-06-03"), QStringLiteral("codigo_indice = 3, valor = 200"));
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_baixa_conta_default;"
        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');"
        "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 341, '0123', 'Centro');"
        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, "
        "nome, codigo_indice) VALUES (7, 1, 1, '4455', 'Conta real', 1);"
        "INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente) "
        "VALUES (1, NULL, 7)"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    EXPECT_EQ(janela.Q_Titulo_Aberto.FieldByName(QStringLiteral("INDICE_VLR_ABERTO"))->AsInteger(), 3);
    janela.SpeedButton3->click();
    ASSERT_EQ(entregas_.size(), 1u);
    EXPECT_EQ(entregas_.front().Label9, QStringLiteral("1.100,00"));
    EXPECT_EQ(NaLib(QStringLiteral("SELECT concat_ws(';', valor_bruto, valor_aberto, valor_liquido, moeda_pagamento, "
                                   "valor_cotacao) FROM korva_fin.temp_transacao_titulo_pagar")),
              QStringLiteral("1100.00;1100.00;1100.00;1;5.500000"));
}

TEST_F(BaixaPagamentoTest, ChaveSemMarcasPagaTodasAsChavesNumaTransacao)
{
    for (qint64 chave : {1, 2, 3})
        Titulo(chave, QStringLiteral("2024-05-20"), chave == 2 ? QStringLiteral("valor = 250.25") : QString());
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    for (qint64 chave : {1, 2, 3})
        DigitaChave(chave);
    janela.SpeedButton3Click();
    ASSERT_EQ(entregas_.size(), 1u);
    EXPECT_EQ(entregas_.front().Label9, QStringLiteral("2.250,25"));
    EXPECT_EQ(linhasEntregues_, 3);
    EXPECT_EQ(Conta("korva_fin.transacao_pagamento"), 1);
    EXPECT_EQ(NaLib(QStringLiteral("SELECT string_agg(DISTINCT id_transacao_pagamento::text, ',') || ':' || "
                                   "string_agg(sequencial_titulo_pagar::text, ',' ORDER BY sequencial_titulo_pagar) "
                                   "FROM korva_fin.temp_transacao_titulo_pagar")),
              QStringLiteral("%1:1,2,3").arg(entregas_.front().transacao));
    // The list is refreshed: with the key list emptied it shows nothing.
    EXPECT_EQ(janela.Q_Titulo_Aberto.RecordCount(), 0);
    EXPECT_EQ(janela.Q_Pagamento_Titulo.SQL().Text(), janela.sql_anterior);
}

TEST_F(BaixaPagamentoTest, RecusasAntesDeQualquerLinha)
{
    Executa(QStringLiteral("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
                           "VALUES (200, 'Curtume Sul', '55666777000180')"));
    const QString pendente = QStringLiteral(
        "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de aprovação.");
    const QString fornecedores =
        QStringLiteral("ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor. Por favor "
                       "selecione apenas títulos do mesmo fornecedor!\"");
    const struct {
        const char* nome;
        const char* tipo;
        const char* preparo;
        QString mensagem;
    } casos[] = {
        {"tipo vazio", "", "", QStringLiteral("Tipo baixa inválido !")},
        {"tipo inexistente", "99", "", QStringLiteral("Tipo baixa inválido !")},
        {"cancelamento pendente", "1",
         "INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao) "
         "VALUES (1, 1, 'P')",
         pendente},
        {"sem parâmetros", "1", "DELETE FROM korva_fin.parametros WHERE codigo_empresa = 1",
         QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!")},
        {"dois fornecedores no país 5860", "1",
         "UPDATE korva.config_korva SET codigo_pais_empresa = 5860; "
         "UPDATE korva_fin.titulo_pagar SET codigo_fornecedor = 200 WHERE sequencial_titulo_pagar = 2",
         fornecedores},
        {"banco obrigatório", "1", "UPDATE korva.config_korva SET obrigatorio_banco_pagar = 1",
         QStringLiteral("Título NF-1, não possui banco portador, processamento cancelado !")},
        {"conta pai", "1", "UPDATE korva_fin.parametros SET pag_acrescimo1 = 10",
         QStringLiteral("A conta acréscimo 1 não é do último nível !")},
        {"conta inativa", "1", "UPDATE korva_fin.parametros SET pag_desconto2 = 15",
         QStringLiteral("ATENÇÃO: Conta Desconto 2 não está ativa. Por Favor, selecione outra.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Executa(QString::fromUtf8(teste_pagamento::kDadosBase));
        Executa(QString::fromUtf8(kContas));
        Titulo(1, QStringLiteral("2024-05-20"));
        Titulo(2, QStringLiteral("2024-05-20"));
        if (*c.preparo)
            Executa(QString::fromUtf8(c.preparo));
        delete janela_;
        entregas_.clear();
        auto& janela = Abre(QString::fromLatin1(c.tipo));
        ScriptedDialogs dialogos;
        DigitaChave(1);
        DigitaChave(2);
        EXPECT_THROW(janela.SpeedButton3Click(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
        NadaEscrito();
    }
}

TEST_F(BaixaPagamentoTest, NadaMarcadoNaoDeixaCabecalho)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    Titulo(2, QStringLiteral("2024-05-20"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    ListaFornecedor(100);
    ASSERT_EQ(janela.Q_Titulo_Aberto.RecordCount(), 2);
    EXPECT_THROW(janela.SpeedButton3Click(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{kSemMarcas});
    NadaEscrito();
    // Only what is marked is paid.
    Marca(2);
    janela.SpeedButton3Click();
    EXPECT_EQ(NaLib(QStringLiteral("SELECT string_agg(sequencial_titulo_pagar::text, ',') "
                                   "FROM korva_fin.temp_transacao_titulo_pagar")),
              QStringLiteral("2"));
}

TEST_F(BaixaPagamentoTest, AntecipadoRecusaQualquerTituloMarcadoENomeiaOPrimeiro)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    Titulo(2, QStringLiteral("2024-06-20"));
    Titulo(3, QStringLiteral("2024-06-25"));
    Titulo(4, QStringLiteral("2024-06-25"), QStringLiteral("pagamento_antecipado_liberado = 1"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    ListaFornecedor(100);
    Marca(2);
    Marca(3);
    // The cursor stands on a title due in the past; the marked ones are still tested.
    janela.Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1);
    EXPECT_THROW(janela.SpeedButton3Click(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Operação não permitida! O Título NF-2 não está liberado para pagamento "
                                         "antecipado ou a ocorrência de liberação não está aprovada!")});
    NadaEscrito();

    // A released title and early payment allowed by the company both pass.
    ListaFornecedor(100);
    Marca(4);
    janela.SpeedButton3Click();
    EXPECT_EQ(entregas_.size(), 1u);
    // The flags are read again when the criteria are filled.
    Executa(QStringLiteral("UPDATE korva_fin.parametros SET permite_pagamento_antecipado = 1"));
    janela.preencheFiltroCriterio();
    ListaFornecedor(100);
    Marca(3);
    janela.SpeedButton3Click();
    EXPECT_EQ(entregas_.size(), 2u);
}

TEST_F(BaixaPagamentoTest, FalhaNaSegundaLinhaNaoDeixaCabecalhoNemLinhas)
{
    for (qint64 chave : {1, 2, 3})
        Titulo(chave, QStringLiteral("2024-05-20"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    for (qint64 chave : {1, 2, 3})
        DigitaChave(chave);
    {
        korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.temp_transacao_titulo_pagar_dados"),
                                         QStringLiteral("NEW.sequencial_titulo_pagar = 2"));
        EXPECT_THROW(janela.SpeedButton3Click(), platform::Exception);
    }
    NadaEscrito();
}

TEST_F(BaixaPagamentoTest, ServidorRecusaOTipoComAMensagemCombinada)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    // The routine's own insert refused.
    korva::test::FalhaInjetada falha(korva::BancoCompartilhado(), QStringLiteral("korva_fin.transacao_pagamento"));
    try {
        janela.SpeedButton3Click();
        FAIL() << "no error";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().contains(falha.Mensagem())) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\r\rProblemas ao gerar a transação de Pagamento.\r"
                                                        "Pesquise o título e informe os dados da Baixa para tentar "
                                                        "novamente!")));
    }
    NadaEscrito();
}

TEST_F(BaixaPagamentoTest, ExecutarBaixaRespondeSeOTituloFoiBaixado)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    // The dialog that posts is later work: the title stays open.
    EXPECT_FALSE(janela.executarBaixa(1));
    EXPECT_EQ(entregas_.size(), 1u);
    janela.Edit2->clear();
    DigitaChave(1);
    EXPECT_FALSE(janela.executarBaixa(1));
}

TEST_F(BaixaPagamentoTest, DetalheAcrescentaTituloComAsContasPadraoEGravaSoComTitulo)
{
    using Detalhe = TF_Pagamento_Titulo_Novo_Baixa_Detalhe;
    Titulo(1, QStringLiteral("2024-05-20"));
    Titulo(2, QStringLiteral("2024-05-31"), QStringLiteral("multa = 20, despesas = 5"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    int tagSemTitulo = -1, tagComTitulo = -1;
    janela.AbreDialogoBaixa = [&](const EntregaBaixa&) {
        // As the write-off dialog's "Adiciona" prepares it.
        std::unique_ptr<Detalhe> d(platform::ui::CreateForm<Detalhe>(nullptr));
        d->Vincula(janela);
        d->v_filtro_titulo_pagar = QStringLiteral("1,");
        d->v_cgc_fornecedor = QStringLiteral("22333444000190");
        d->v_codigo_indice = 1;
        d->v_codigoFornecedorAnterior = 100;
        d->SetTag(9);
        dialogos->AnswerModal<Detalhe>([](Detalhe& f) {
            f.B_GravaClick();
            return platform::ui::mrCancel;
        });
        d->NovoRegistro(janela.Q_Pagamento_Titulo);
        tagSemTitulo = int(d->Tag());
        EXPECT_EQ(NaLib(QStringLiteral("SELECT count(*) FROM korva_fin.temp_transacao_titulo_pagar")), QStringLiteral("1"));

        d->SetTag(9);
        dialogos->AnswerModal<Detalhe>([](Detalhe& f) {
            f.CBox_Criterio->setCurrentIndex(0);
            f.Edt_Criterio->setText(QStringLiteral("2"));
            f.Edt_CriterioExit();
            EXPECT_EQ(f.DBEdit7->text(), QStringLiteral("20,00"));
            EXPECT_EQ(f.DBEdit11->text(), QStringLiteral("3101"));
            EXPECT_EQ(f.DBEdit12->text(), QStringLiteral("3102"));
            EXPECT_EQ(f.DBEdit13->text(), QString());
            EXPECT_EQ(f.DBEdit19->text(), QStringLiteral("1.025,00"));
            f.B_GravaClick();
            return platform::ui::mrOk;
        });
        d->NovoRegistro(janela.Q_Pagamento_Titulo);
        tagComTitulo = int(d->Tag());
        EXPECT_EQ(janela.Q_Pagamento_Titulo.RecordCount(), 2);
    };
    janela.SpeedButton3Click();
    EXPECT_EQ(tagSemTitulo, 0);
    EXPECT_EQ(tagComTitulo, 1);
    EXPECT_EQ(NaLib(QStringLiteral("SELECT concat_ws(';', acrescimo1, conta_acrescimo1, acrescimo2, conta_acrescimo2, "
                                   "coalesce(conta_desconto1, -1), valor_liquido) FROM korva_fin.temp_transacao_titulo_pagar "
                                   "WHERE sequencial_titulo_pagar = 2")),
              QStringLiteral("20.00;11;5.00;12;-1;1025.00"));
}

TEST_F(BaixaPagamentoTest, ContaPadraoDoTipoEmMoedaQueNaoPagaRecusa)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_baixa_conta_default;"
        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú');"
        "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
        "VALUES (1, 341, '0123', 'Centro');"
        "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, "
        "nome, codigo_indice) VALUES (7, 1, 1, '4455', 'Conta euro', 3);"
        "INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente) "
        "VALUES (1, NULL, 7)"));
    auto& janela = Abre();
    ScriptedDialogs dialogos;
    DigitaChave(1);
    EXPECT_THROW(janela.SpeedButton3Click(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Não pode ser utilizada para pagamento a moeda cadastrada na \r    Conta: 4455-Conta "
                                         "euro\r    Banco: 341-Itaú\r  Agência: 0123-Centro\rUtilizar a(s) moeda(s) \r1-Real\r"
                                         "2-Dólar\r")});
    NadaEscrito();
    // An account in reais pays in reais.
    Executa(QStringLiteral("UPDATE korva_fin.conta_corrente SET codigo_indice = 1 WHERE sequencial_conta_corrente = 7"));
    DigitaChave(1);
    janela.SpeedButton3Click();
    ASSERT_EQ(entregas_.size(), 1u);
    EXPECT_EQ(janela.indice_conta_default, 1);
}

TEST(RegrasLinhaBaixa, TetoSoNaEdicao)
{
    using platform::Decimal;
    const Decimal lido = Decimal::Parse(QStringLiteral("1000"));
    const Decimal maior = Decimal::Parse(QStringLiteral("1000.01"));
    EXPECT_NO_THROW(ValidaTetoLiquido(true, false, maior, lido));
    EXPECT_NO_THROW(ValidaTetoLiquido(false, true, maior, lido));
    EXPECT_NO_THROW(ValidaTetoLiquido(true, true, lido, lido));
    try {
        ValidaTetoLiquido(true, true, maior, lido);
        FAIL();
    } catch (const RecusaBaixa& r) {
        EXPECT_EQ(r.Message(), QStringLiteral("Operação não permitida! O valor líquido do título não pode ser maior que o "
                                              "valor calculado R$ 1.000,00!"));
    }
}

// Bad input of a write-off row, named, in the order of the row; the date
// bounds themselves pass.
TEST(RegrasLinhaBaixa, ValorNegativoOuDataForaDe1900A2099)
{
    using platform::Decimal;
    const QString dataInvalida = QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.");
    auto valores = [](const char* b, const char* a1, const char* a2, const char* d1, const char* d2) {
        return ValoresDigitados{Decimal::Parse(QString::fromLatin1(b)), Decimal::Parse(QString::fromLatin1(a1)),
                                Decimal::Parse(QString::fromLatin1(a2)), Decimal::Parse(QString::fromLatin1(d1)),
                                Decimal::Parse(QString::fromLatin1(d2))};
    };
    const struct {
        ValoresDigitados valores;
        QDate data;
        QString recusa;
    } casos[] = {
        {valores("1000", "0", "0", "0", "0"), QDate(1900, 1, 1), {}},
        {valores("0", "0", "0", "0", "0"), QDate(2099, 12, 31), {}},
        {valores("1000", "0", "0", "0", "0"), QDate(), {}},
        {valores("-0.01", "0", "0", "0", "0"), QDate(2024, 6, 3), QStringLiteral("O Valor Bruto da baixa não pode ser negativo!")},
        {valores("1000", "-5", "0", "0", "0"), QDate(2024, 6, 3), QStringLiteral("O Acréscimo 1 da baixa não pode ser negativo!")},
        {valores("1000", "0", "-5", "0", "0"), QDate(2024, 6, 3), QStringLiteral("O Acréscimo 2 da baixa não pode ser negativo!")},
        {valores("1000", "0", "0", "-5", "-1"), QDate(2024, 6, 3), QStringLiteral("O Desconto 1 da baixa não pode ser negativo!")},
        {valores("1000", "0", "0", "0", "-1"), QDate(1, 1, 1), QStringLiteral("O Desconto 2 da baixa não pode ser negativo!")},
        {valores("1000", "0", "0", "0", "0"), QDate(1899, 12, 31), dataInvalida},
        {valores("1000", "0", "0", "0", "0"), QDate(2100, 1, 1), dataInvalida},
        {valores("1000", "0", "0", "0", "0"), QDate(9999, 12, 31), dataInvalida},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString() + " " + c.recusa.toStdString());
        try {
            ValidaEntradaLinha(c.valores, c.data);
            EXPECT_TRUE(c.recusa.isEmpty());
        } catch (const RecusaBaixa& r) {
            EXPECT_EQ(r.Message(), c.recusa);
            EXPECT_EQ(r.Caixa(), CaixaRecusa::Erro);
        }
    }
}

// A base date outside 1900-2099 is refused before any transaction is prepared.
TEST_F(BaixaPagamentoTest, DataBaseForaDoIntervaloNaoPreparaNada)
{
    Titulo(1, QStringLiteral("2024-05-20"));
    auto& janela = Abre();
    DigitaChave(1);
    for (const QDate data : {QDate(1, 1, 1), QDate(2100, 1, 1)}) {
        SCOPED_TRACE(data.year());
        janela.DateEdit3->SetDate(data);
        ScriptedDialogs dialogos;
        EXPECT_THROW(janela.SpeedButton3Click(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Data inválida! Informe uma data entre 01/01/1900 e 31/12/2099.")});
        NadaEscrito();
    }
}

TEST_F(BaixaPagamentoTest, ContasDaLinhaPorNumero)
{
    // A head office's active leaf account serves its branch.
    Executa(QStringLiteral("INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1); "
                           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, ativa) "
                           "VALUES (20, 2, '5101', 1), (21, 3, '6101', 1)"));
    const auto chaves = ValidaContasLinha({QStringLiteral("3101"), QStringLiteral("0"), QString(), QStringLiteral("5101")}, 1, 1);
    EXPECT_EQ(chaves[0], 11);
    EXPECT_FALSE(chaves[1]);
    EXPECT_FALSE(chaves[2]);
    EXPECT_EQ(chaves[3], 20);
    // Another company's account is not active here.
    try {
        ValidaContasLinha({QString(), QStringLiteral("6101"), QString(), QString()}, 1, 1);
        FAIL();
    } catch (const RecusaBaixa& r) {
        EXPECT_EQ(r.Message(), QStringLiteral("ATENÇÃO: Conta Acréscimo 2 não está ativa. Por Favor, selecione outra."));
    }
}

}  // namespace
