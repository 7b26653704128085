// The payment modality window opened from the title detail, and its serial
// bar-code reader fed through a pseudo-terminal.
#include "tests/payables/ComplementosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/payables/U_ConfiguraLeitor.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <functional>

namespace {

using namespace platform::ui;
using korva::titulo_pagar::LeitorCodigoBarra;
using korva::titulo_pagar::ParametroLeitor;
using platform::ui::testing::ScriptedDialogs;

// A pseudo-terminal: the reader opens the slave, the test writes to the master.
class Pty {
public:
    Pty()
    {
        char nome[128] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) == 0)
            caminho_ = QString::fromLocal8Bit(nome);
    }
    ~Pty()
    {
        if (mestre_ >= 0)
            ::close(mestre_);
        if (escravo_ >= 0)
            ::close(escravo_);
    }
    const QString& Caminho() const { return caminho_; }
    void Envia(const QByteArray& dados) { ASSERT_EQ(::write(mestre_, dados.constData(), dados.size()), dados.size()); }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

const QString kCodigoBarra = QStringLiteral("23791100000000123451234567890123456789012345");

class JanelaModalidadeTest : public teste_titulo_pagar::ComplementosFixture {
protected:
    void SetUp() override
    {
        ComplementosFixture::SetUp();
        Executa(QStringLiteral(
            "TRUNCATE korva_fin.titulo_pagar_modalidade, korva_fin.item_pagamento_eletronico, korva_pcp.parametro_balanca;"
            "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES "
            "  (237, 'Banco Bradesco', 'CNAB 240', 'bradesco'), (1, 'Banco do Brasil', 'CNAB 240', 'brasil'), "
            "  (104, 'Caixa', NULL, NULL);"
            "UPDATE korva_mat.fornecedor SET codigo_banco = '341', codigo_agencia = '1234', "
            "  conta_corrente_fornecedor = '98765', digito_conta_corrente = '4', tipo_chave = '02', "
            "  chave_pix = 'PAGAR@FAZENDA.COM.BR' WHERE codigo_fornecedor = 100"));
        // A species without a required cost distribution, so the detail closes freely.
        Titulo(10, QStringLiteral("M-1"), QStringLiteral("1000"), QStringLiteral("sequencial_especie_titulo = 2"));
        lista_ = CreateForm<TF_Titulo_Pagar>(nullptr);
        auto& q = lista_->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(10);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
        for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
        q.Open();
    }
    void TearDown() override
    {
        delete lista_;
        ComplementosFixture::TearDown();
    }

    // The workstation's reader on `porta`.
    void LeitorNaEstacao(const QString& porta)
    {
        Executa(QStringLiteral("INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                               "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                               "controle_fluxo_leitor) VALUES (%1, '%2', '%3', 9600, 8, '1', 'Nenhum', 'Nenhum')")
                    .arg(korva::RetornaEmpresa().toInt())
                    .arg(korva::RetornaNomeMaquina().toUpper(), porta));
    }

    // Opens the title and, from its "Modalidade Pagamento" tab, a new row.
    // `fechamento`: the answer to the detail's own question on closing, if it asks.
    void NovaModalidade(ScriptedDialogs& dialogos,
                        const std::function<ModalResult(TF_Titulo_Pagar_Detalhe_Modalidade&)>& janela,
                        ModalResult fechamento = mrNone)
    {
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
            return mrCancel;
        });
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>(janela);
        if (fechamento != mrNone)
            dialogos->Answer(fechamento);
        lista_->B_AlteraClick();
    }

    static void Banco(TF_Titulo_Pagar_Detalhe_Modalidade& m, const char* banco)
    {
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsString(QLatin1String(banco));
        m.DBEdit2Exit();
    }

    // Leaves the window without saving.
    static ModalResult Desiste()
    {
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.Cancel();
        return mrCancel;
    }

    static QString AbaVisivel(TF_Titulo_Pagar_Detalhe_Modalidade& m)
    {
        QStringList visiveis;
        for (int i = 0; i < m.PageControl1->count(); ++i)
            if (m.PageControl1->isTabVisible(i))
                visiveis << m.PageControl1->widget(i)->objectName();
        return visiveis.join(u',');
    }

    TF_Titulo_Pagar* lista_ = nullptr;
};

TEST_F(JanelaModalidadeTest, PixDoBradescoGravaALinhaComAChaveDoFornecedor)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabBradescoCNAB240"));
        auto* forma = m.findChild<DBComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco"));
        forma->setFocus();  // as a user choosing the launch form leaves the bank edit
        forma->setCurrentIndex(18);
        emit forma->activated(18);
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});
    EXPECT_EQ(Valor(QStringLiteral(
                  "SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, "
                  "tipo_chave, chave_pix, coalesce(codigo_banco_fornecedor, '-'), tipo_conta, finalidade_doc, "
                  "sequencial_titulo_pagar) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("237|45|Pix Transferência|1000.00|02|PAGAR@FAZENDA.COM.BR|-|01|01|10"));
}

TEST_F(JanelaModalidadeTest, ChavePixInvalidaNaoGrava)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        auto* forma = m.findChild<DBComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco"));
        forma->setCurrentIndex(18);
        emit forma->activated(18);
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        linha.FieldByName("TIPO_CHAVE")->SetAsString(QStringLiteral("03"));
        linha.FieldByName("CHAVE_PIX")->SetAsString(QStringLiteral("1234567890"));
        EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
}

TEST_F(JanelaModalidadeTest, ChaveTelefoneSoTomaDigitosComOCodigoDoPais)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        linha.FieldByName("TIPO_CHAVE")->SetAsString(QStringLiteral("01"));
        linha.FieldByName("CHAVE_PIX")->Clear();
        auto* memo = m.findChild<DBMemo*>(QStringLiteral("DBM_chave_pix"));
        QTest::keyClicks(memo, QStringLiteral("a67x999887766123"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("+5567999887766"));
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, DevolucaoGravaALinhaSemOBotaoNovo)
{
    lista_->utiliza_devolucao = 1;
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.B_Novo->isEnabled());
        Banco(m, "1");
        auto* forma = m.findChild<DBComboBox*>(QStringLiteral("dbFormaLancamento"));
        forma->setCurrentIndex(2);
        emit forma->activated(2);
        m.B_GravaClick();
        return mrOk;
    }, mrNo);  // the title itself is left unsaved
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, "
                                   "descricao_modalidade, finalidade_doc) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("1|03|DOC/TED - Documento de Crédito|20"));
}

TEST_F(JanelaModalidadeTest, AbaDoBradescoSegueOLeiaute)
{
    Executa(QStringLiteral("UPDATE korva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "237");
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabBradesco"));
        Banco(m, "1");
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabBrasil"));
        // A bank without electronic payment is refused and hides every tab.
        EXPECT_THROW(Banco(m, "104"), platform::EAbort);
        EXPECT_EQ(AbaVisivel(m), QString());
        return Desiste();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("0"));
}

TEST_F(JanelaModalidadeTest, HsbcAbreNaPaginaDoCodigoSemAlterarALinha)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (399, 'HSBC');"
        "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
        "modalidade_pagamento, codigo_banco_modalidade, codigo_banco_fornecedor, descricao_modalidade) VALUES "
        "(1, 10, 1000, '31', 399, '399', 'Liquidação de Títulos em Carteira em outros Bancos')"));
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& d) {
        d.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
        return mrCancel;
    });
    dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe_Modalidade>([](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_EQ(AbaVisivel(m), QStringLiteral("TabHSBC"));
        auto* paginas = m.findChild<QTabWidget*>(QStringLiteral("pgcTabHSBC"));
        EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        EXPECT_FALSE(paginas->isTabVisible(0));
        EXPECT_EQ(paginas->tabText(1), QStringLiteral("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
        // Showing the page changed nothing: the payee bank 399 stays.
        EXPECT_EQ(F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString(),
                  QStringLiteral("399"));
        return Desiste();
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(dialogos->Texts(), QStringList{});
}

TEST_F(JanelaModalidadeTest, FavorecidoCadastradoTravaAContaDoFavorecido)
{
    const auto travadas = [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        QStringList campos;
        for (auto* edit : m.findChildren<DBEdit*>())
            if (edit->ReadOnly() && edit->objectName().endsWith(u"_TabCreditoCCItau"))
                campos << edit->DataField();
        return campos.join(u',');
    };
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&travadas](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_EQ(travadas(m), QString());
        EXPECT_TRUE(m.B_AtualizaCadForn->isEnabled());
        return Desiste();
    });
    Executa(QStringLiteral("UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 104"));
    lista_->Q_TituloPagar.Close();
    lista_->Q_TituloPagar.Open();
    NovaModalidade(dialogos, [&travadas](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_EQ(travadas(m), QStringLiteral("CODIGO_BANCO_FORNECEDOR,CODIGO_AGENCIA_FORNECEDOR,"
                                              "DIGITO_AGENCIA_FORNECEDOR,CONTA_CORRENTE_FORNECEDOR,"
                                              "DIGITO_CONTA_FORNECEDOR"));
        EXPECT_FALSE(m.B_AtualizaCadForn->isEnabled());
        return Desiste();
    });
}

TEST_F(JanelaModalidadeTest, ValorAcimaDoTituloNaoGrava)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "VALUES (1, 10, 600, '01', 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        EXPECT_EQ(linha.FieldByName("VALOR")->AsString(), QStringLiteral("400.00"));
        Banco(m, "1");
        linha.FieldByName("VALOR")->SetAsString(QStringLiteral("400.01"));
        EXPECT_THROW(m.B_GravaClick(), platform::EAbort);
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("O valor a pagar não pode ser maior que o valor do título!")});
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar_modalidade")), QStringLiteral("1"));
}

TEST_F(JanelaModalidadeTest, SicoobTomaOCodigoDaListaDoBanco)
{
    Executa(QStringLiteral(
        "INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) "
        "  VALUES (756, 'Sicoob', 'CNAB 240', 'sicoob');"
        "INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao) VALUES "
        "  (756, 'M', '01', 'Crédito em Conta Corrente'), (756, 'M', '16', 'Tributo - DARF Normal'),"
        "  (756, 'M', '31', 'Pagamento de Títulos de Outros Bancos'), (41, 'M', '99', 'Outro banco')"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        Banco(m, "756");
        auto* lista = m.findChild<DBComboBox*>(QStringLiteral("DBLkC_ModalidadeSicoob"));
        EXPECT_EQ(lista->Items(), (QStringList{QStringLiteral("Crédito em Conta Corrente"),
                                               QStringLiteral("Pagamento de Títulos de Outros Bancos"),
                                               QStringLiteral("Tributo - DARF Normal")}));
        lista->setCurrentIndex(2);
        emit lista->activated(2);
        auto* paginas = m.findChild<QTabWidget*>(QStringLiteral("pgcTbSSicoob"));
        EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("TbSTributoSicoob"));
        m.B_GravaClick();
        return mrOk;
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, "
                                   "descricao_modalidade, codigo_banco) FROM korva_fin.titulo_pagar_modalidade")),
              QStringLiteral("756|16|Tributo - DARF Normal|756"));
}

TEST_F(JanelaModalidadeTest, AdicionaSoEnquantoFaltaLancar)
{
    Executa(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                           "sequencial_titulo_pagar, valor, modalidade_pagamento, codigo_banco_modalidade) "
                           "VALUES (1, 10, 600, '01', 1), (2, 10, 400, '01', 1)"));
    const auto adiciona = [this] {
        ScriptedDialogs dialogos;
        bool habilitado = false;
        dialogos->AnswerModal<TF_Titulo_Pagar_Detalhe>([&habilitado](TF_Titulo_Pagar_Detalhe& d) {
            korva::ReabreQuery(d.Q_Titulo_Modalidade);
            habilitado = d.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->isEnabled();
            return mrCancel;
        });
        lista_->B_AlteraClick();
        return habilitado;
    };
    EXPECT_FALSE(adiciona());
    // A rejected electronic payment no longer covers its part.
    Executa(QStringLiteral("INSERT INTO korva_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                           "sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) VALUES (1, 10, 2, 'R')"));
    EXPECT_TRUE(adiciona());
}

TEST_F(JanelaModalidadeTest, EnterCortaOBoletoPeloLeiauteDoFavorecido)
{
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco', 1);"
        "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, "
        "  descricao, posicao, tamanho, tipo) VALUES (1, 1, 1, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),"
        "  (2, 1, 2, 'NOSSO_NUMERO', 'Nosso número', 26, 11, 0), (3, 1, 3, 'CAMPO_LIVRE', 'Livre', 20, 25, 0)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(1);
        QLineEdit* edit = m.EditCodigoBarra(237);
        edit->setText(kCodigoBarra.left(40));
        emit edit->returnPressed();
        EXPECT_TRUE(linha.FieldByName("NOSSO_NUMERO")->IsNull());
        edit->setText(kCodigoBarra);
        emit edit->returnPressed();
        EXPECT_EQ(linha.FieldByName("VALOR_DOCUMENTO")->AsString(), QStringLiteral("123.45"));
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), kCodigoBarra.mid(25, 11));
        EXPECT_EQ(linha.FieldByName("CAMPO_LIVRE")->AsString(), kCodigoBarra.mid(19, 25));
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                                         "parametrização desse banco!\rExistem campos parametrizados que vão até a "
                                         "posição 44 e o código de barras informado possui apenas 40 posições.")});
}

TEST_F(JanelaModalidadeTest, GradeDoBoletoCortadoMostraEDevolveOsCampos)
{
    Executa(QStringLiteral(
        "TRUNCATE korva_fin.tipo_codbar CASCADE;"
        "INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) "
        "  VALUES (1, 237, 'Bradesco', 1);"
        "INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, "
        "  descricao, posicao, tamanho, tipo) VALUES (1, 1, 1, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),"
        "  (2, 1, 2, 'NOSSO_NUMERO', 'Nosso número', 26, 5, 0), (3, 1, 3, 'NOSSO_NUMERO', 'Nosso número', 31, 6, 0),"
        "  (4, 1, 1, 'CAMPO_LIVRE', 'Livre', 1, 3, 1)"));
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        QTableWidget* grade = m.GradeDoBanco(237);
        EXPECT_NE(grade, nullptr);
        if (!grade)
            return Desiste();
        m.CarregaCamposCodigoBarra();  // no layout yet: the grid stays closed
        EXPECT_EQ(grade->rowCount(), 0);
        linha.FieldByName("ID_TIPO_CODBAR")->SetAsInteger(1);
        QLineEdit* edit = m.EditCodigoBarra(237);
        edit->setText(kCodigoBarra);
        emit edit->returnPressed();
        // Two fields of one column make one grid row; the typeable-line field is not listed.
        const auto celulas = [grade] {
            QStringList texto;
            for (int l = 0; l < grade->rowCount(); ++l)
                texto << grade->item(l, 0)->text() + u'=' + grade->item(l, 1)->text() + u'>' + grade->item(l, 2)->text();
            return texto;
        };
        EXPECT_EQ(celulas(), (QStringList{QStringLiteral("Nosso número=") + kCodigoBarra.mid(25, 11) +
                                              QStringLiteral(">NOSSO_NUMERO"),
                                          QStringLiteral("Valor=123.45>VALOR_DOCUMENTO")}));
        // Editing a value writes it to the row's column.
        grade->item(0, 1)->setText(QStringLiteral("77"));
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), QStringLiteral("77"));
        // Saving writes every row back; a blank clears the column.
        {
            const QSignalBlocker semAviso(grade);
            grade->item(0, 1)->setText(QStringLiteral("88"));
            grade->item(1, 1)->setText(QStringLiteral(" "));
        }
        m.SetaValorCampoBoleto(true);
        EXPECT_EQ(linha.FieldByName("NOSSO_NUMERO")->AsString(), QStringLiteral("88"));
        EXPECT_TRUE(linha.FieldByName("VALOR_DOCUMENTO")->IsNull());
        // The layout group picks the typeable-line fields.
        grade->parentWidget()->findChild<QComboBox*>()->setCurrentIndex(1);
        EXPECT_EQ(celulas(), QStringList{QStringLiteral("Livre= >CAMPO_LIVRE")});
        return Desiste();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}

TEST_F(JanelaModalidadeTest, SaidaDoBoletoConfereSoAsModalidadesValidadas)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        QLineEdit* edit = m.EditCodigoBarra(237);
        QString errado = kCodigoBarra;
        errado[4] = u'9';
        edit->setText(errado);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &saida);  // "01": not checked
        linha.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("31"));
        QApplication::sendEvent(edit, &saida);
        QFocusEvent janela(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(edit, &janela);  // a message box taking the focus is no exit
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador "
                                                            "do Código de Barras não confere!")});
}

TEST_F(JanelaModalidadeTest, SaidaDaContaPreencheBlocosValorEVencimento)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        auto& linha = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
        Banco(m, "237");
        QLineEdit* conta = m.EditCodigoBarraConta(237);
        conta->setText(QStringLiteral("85850000001234512342027011512345678901234560"));
        EXPECT_FALSE(m.SaidaCodigoBarraConta(conta));
        conta->setText(QStringLiteral("85850000001234512342027011512345678901234567"));
        EXPECT_TRUE(m.SaidaCodigoBarraConta(conta));
        EXPECT_EQ(linha.FieldByName("VALOR")->AsString(), QStringLiteral("123.45"));
        EXPECT_EQ(linha.FieldByName("DATA_VENCIMENTO_BOLETO")->AsString(), QStringLiteral("15/01/2027"));
        EXPECT_EQ(linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString().size(), 48);
        EXPECT_EQ(linha.FieldByName("LINHA_DIGITAVEL_BLOCO1")->AsString(),
                  linha.FieldByName("LINHA_DIGITAVEL_BOLETO")->AsString().left(12));
        EXPECT_EQ(linha.FieldByName("CODIGO_BARRA_BOLETO")->AsString(),
                  QStringLiteral("85850000001234512342027011512345678901234567"));
        return Desiste();
    });
    ASSERT_EQ(dialogos->Texts().size(), 1);
}

TEST(LeitorCodigoBarra, PacotesTerminamEmCrLf)
{
    Pty pty;
    ASSERT_FALSE(pty.Caminho().isEmpty());
    LeitorCodigoBarra leitor;
    QSignalSpy conexao(&leitor, &LeitorCodigoBarra::Conexao);
    ParametroLeitor parametro{pty.Caminho(), 19200, 7, QStringLiteral("2"), QStringLiteral("Par"), QStringLiteral("Nenhum")};
    ASSERT_TRUE(leitor.Abre(parametro));
    EXPECT_EQ(leitor.Porta().baudRate(), 19200);
    EXPECT_EQ(leitor.Porta().dataBits(), QSerialPort::Data7);
    EXPECT_EQ(leitor.Porta().parity(), QSerialPort::EvenParity);
    EXPECT_EQ(conexao.count(), 1);

    QSignalSpy pacotes(&leitor, &LeitorCodigoBarra::Pacote);
    pty.Envia("  " + kCodigoBarra.toLatin1().left(20));
    pty.Envia(kCodigoBarra.toLatin1().mid(20) + " \r\n8360000\r");
    QTRY_COMPARE(pacotes.count(), 1);
    EXPECT_EQ(pacotes[0][0].toString(), kCodigoBarra);
    pty.Envia("0001\r\n");
    QTRY_COMPARE(pacotes.count(), 2);
    EXPECT_EQ(pacotes[1][0].toString(), QStringLiteral("8360000\r0001"));

    leitor.Fecha();
    EXPECT_EQ(conexao.count(), 2);
    EXPECT_FALSE(leitor.Abre(ParametroLeitor{QStringLiteral("/dev/nao-existe")}));
}

TEST(LeitorCodigoBarra, ValoresForaDaListaMantemAPorta)
{
    QSerialPort porta;
    porta.setBaudRate(9600);
    porta.setDataBits(QSerialPort::Data8);
    porta.setFlowControl(QSerialPort::HardwareControl);
    korva::titulo_pagar::AjustaPorta(porta, {QStringLiteral("/dev/x"), 1200, 9, QStringLiteral("1.5"),
                                             QStringLiteral("Qualquer"), QStringLiteral("Qualquer")});
    EXPECT_EQ(porta.baudRate(), 9600);
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data8);
    EXPECT_EQ(porta.stopBits(), QSerialPort::OneAndHalfStop);
    EXPECT_EQ(porta.parity(), QSerialPort::SpaceParity);
    EXPECT_EQ(porta.flowControl(), QSerialPort::HardwareControl);
}

TEST_F(JanelaModalidadeTest, CodigoLidoVaiParaAEntradaDoBancoPagador)
{
    Pty pty;
    LeitorNaEstacao(pty.Caminho());
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&pty](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_TRUE(m.ComPortLeitor.Conectado());
        Banco(m, "237");
        pty.Envia(kCodigoBarra.toLatin1() + "\r\n");
        EXPECT_TRUE(QTest::qWaitFor([&m] { return m.EditCodigoBarra(237)->text() == kCodigoBarra; }));
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("11"));
        pty.Envia("836000000015\r\n");
        EXPECT_TRUE(QTest::qWaitFor([&m] { return m.EditCodigoBarraConta(237)->text() == u"836000000015"; }));
        EXPECT_EQ(m.EditCodigoBarra(237)->text(), kCodigoBarra);
        F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade.FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsString(QStringLiteral("104"));
        pty.Envia(kCodigoBarra.toLatin1() + "\r\n");
        QTest::qWait(200);
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!")});
}

TEST_F(JanelaModalidadeTest, BotaoLeitorReabreAPortaComOQueFoiEscolhido)
{
    Pty pty;
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [&](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.ComPortLeitor.Conectado());
        dialogos->AnswerModal<TF_ConfiguraLeitor>([&pty](TF_ConfiguraLeitor& c) {
            EXPECT_EQ(c.cmbVelocidade->currentText(), QStringLiteral("9600"));
            c.edtPorta->setText(pty.Caminho());
            c.cmbVelocidade->setCurrentText(QStringLiteral("19200"));
            c.cmbParidade->setCurrentText(QStringLiteral("Ímpar"));
            c.B_OK->click();
            return mrOk;
        });
        m.B_Leitor->click();
        EXPECT_TRUE(m.ComPortLeitor.Conectado());
        EXPECT_EQ(m.ComPortLeitor.Porta().baudRate(), 19200);
        EXPECT_EQ(m.ComPortLeitor.Porta().parity(), QSerialPort::OddParity);
        return Desiste();
    });
    // Nothing was stored for the workstation.
    EXPECT_EQ(Valor(QStringLiteral("SELECT count(*) FROM korva_pcp.parametro_balanca")), QStringLiteral("0"));
}

TEST_F(JanelaModalidadeTest, SemParametroDaEstacaoNaoAbreOLeitorNemAvisa)
{
    ScriptedDialogs dialogos;
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.ComPortLeitor.Conectado());
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(), QStringList{});

    LeitorNaEstacao(QStringLiteral("/dev/nao-existe"));
    NovaModalidade(dialogos, [](TF_Titulo_Pagar_Detalhe_Modalidade& m) {
        EXPECT_FALSE(m.ComPortLeitor.Conectado());
        return Desiste();
    });
    EXPECT_EQ(dialogos->Texts(),
              QStringList{QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas "
                                         "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!")});
}

}  // namespace
