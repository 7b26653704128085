#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/receivables/api/ListaTitulosReceber.h"
#include "src/settlement/AberturasLiquidacao.h"
#include "src/settlement/ComboCriterio.h"
#include "src/settlement/SelecaoTitulos.h"
#include "src/settlement/RegrasLiquidacaoTitulo.h"
#include "src/settlement/U_Liquidacao_Titulo.h"
#include "src/settlement/U_Liquidacao_Titulo_Seleciona_Titulo.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace korva::liquidacao;

namespace {

// Shows which title the list was asked to show, and what the currency rows
// were at that moment.
class ListaFalsa : public korva::titulo_receber::ListaTitulosReceber {
public:
    // The currency rows are counted inside the call, since a count taken after the click could not
    // tell whether they were cleared before or after the title was shown.
    void MostraTituloSomenteLeitura(QObject*, qint64 chave) override
    {
        mostrado = chave;
        moedasAoMostrar = korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")).toInt();
    }
    qint64 mostrado = 0;
    // Starts at -1 so that a list that was never called cannot pass for one called with zero
    // currency rows.
    int moedasAoMostrar = -1;
};

// Titles 5001 (1,000.00) and 5002 approved, 5003 unapproved, 5004 of local
// company 2, 5005 approved in dollars; all of customer 100, company 1.
class JanelaLiquidacaoTeste : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        // Without agreements or company parameters the criterion combo starts with its basic
        // entries, and without pending cancellations no title is refused. Tests that need one of
        // these insert it themselves.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ger.recebimento_fatura_wf, korva_pdv.parametro_empresa, korva_pdv.convenio CASCADE;
UPDATE korva.config_korva SET utiliza_fechamento_viagem = 0, codigo_pais_empresa = 55, utiliza_caixa_financeira = 0;
)SQL"));
        const QString vence = QStringLiteral("DATE '2024-06-01'");
        // The last argument holds column assignments that override the fixture's defaults. 5001
        // keeps the default amount of 1,000.00, while 5002 is set to 500.
        GravaTitulo(5001, vence, QStringLiteral("NULL"), QStringLiteral("situacao_aprovacao = 'A'"));
        GravaTitulo(5002, vence, QStringLiteral("NULL"), QStringLiteral("situacao_aprovacao = 'A', valor = 500"));
        // Approval is deliberately not set here, and the number 777 is what the refusal message
        // must quote.
        GravaTitulo(5003, vence, QStringLiteral("NULL"), QStringLiteral("numero_titulo = '777'"));
        GravaTitulo(5004, vence, QStringLiteral("NULL"), QStringLiteral("situacao_aprovacao = 'A', codigo_empresa_local = 2"));
        GravaTitulo(5005, vence, QStringLiteral("NULL"), QStringLiteral("situacao_aprovacao = 'A', codigo_indice = 2, valor = 10"));
        korva::titulo_receber::RegistraListaTitulosReceber(&lista_);
        // Stands in for the detail window and copies what the origin and list 2 hold at the moment
        // of opening. The lambda captures this, so TearDown has to unregister it before the
        // fixture goes away.
        RegistraDetalheLiquidacao([this](QObject*, OrigemLiquidacao& origem) {
            ++detalhesAbertos_;
            localNoDetalhe_ = origem.EmpresaLocal();
            dataNoDetalhe_ = origem.DataBase();
            lista2NoDetalhe_ = Lista(2);
        });
    }

    void TearDown() override
    {
        // The window is deleted before the two registrations are withdrawn, so nothing it does
        // while closing finds them missing. Deleting is harmless when a test never called Abre, as
        // the pointer is then null.
        delete janela_;
        RegistraDetalheLiquidacao({});
        korva::titulo_receber::RegistraListaTitulosReceber(nullptr);
        TituloReceberFixture::TearDown();
    }

    TF_Liquidacao_Titulo& Abre()
    {
        janela_ = platform::ui::CreateForm<TF_Liquidacao_Titulo>(nullptr);
        // The global pointer is set before Show, so code that runs on showing already finds the
        // window through it.
        F_Liquidacao_Titulo = janela_;
        janela_->Show();
        return *janela_;
    }

    void Criterio(korva::liquidacao::Criterio criterio)
    {
        // The criterion's numeric value is used as the combo index, so the enum and the combo
        // entries must keep the same order. The change handler is then called by hand.
        janela_->ComboBox1->setCurrentIndex(int(criterio));
        janela_->ComboBox1Change();
    }

    void DigitaChave(qint64 chave)
    {
        // Setting the value does not join the title; the exit handler does. A refused key makes
        // that handler throw EAbort, so refusal tests call it themselves inside EXPECT_THROW.
        janela_->EdtChave->SetValue(double(chave));
        janela_->EdtChaveExit();
    }

    // Returns the keys in row order, or an empty list while no query exists. It moves the window's
    // own cursor and leaves it on the first row, so a caller that depends on the current title
    // must not call it in between.
    QList<qint64> Listados()
    {
        QList<qint64> chaves;
        if (!janela_->Q_Titulo_Aberto)
            return chaves;
        auto& q = *janela_->Q_Titulo_Aberto;
        for (q.First(); !q.Eof(); q.Next())
            chaves << q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        q.First();
        return chaves;
    }

    static QString Lista(int n)
    {
        // Sorted by number, so this shows which keys are in the list but not the order they were
        // written in; ListaNaOrdem answers that. An empty list gives a null result, which compares
        // equal to QString().
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) "
                                                "FROM korva.clausula_in WHERE chave = :N"),
                                 {{"N", n}})
            .toString();
    }

    // List n in the order its keys were written.
    static QString ListaNaOrdem(int n)
    {
        return korva::sql::Valor(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY ordem) "
                                                "FROM korva.clausula_in WHERE chave = :N"),
                                 {{"N", n}})
            .toString();
    }

    // Marks the grid rows of these keys, in this order.
    void Marca(const QList<qint64>& chaves)
    {
        // Row positions are taken before the selection is touched, and the rows are then selected
        // one by one because their marking order matters to the caller.
        const QList<qint64> linhas = Listados();
        auto* grade = janela_->grdTitulos;
        grade->selectionModel()->clearSelection();
        for (qint64 chave : chaves) {
            const int linha = int(linhas.indexOf(chave));
            // A fatal assertion in a helper leaves only the helper. The test goes on, which is why
            // a caller may want to check the number of selected rows afterwards.
            ASSERT_GE(linha, 0) << chave;
            grade->SelectRow(linha);
        }
    }

    // The currency rows of the library's session (the table shows each session its own).
    static int Moedas()
    {
        return korva::sql::Valor(QStringLiteral("SELECT count(*) FROM korva_fin.temp_moeda_liquidacao")).toInt();
    }

    TF_Liquidacao_Titulo* janela_ = nullptr;
    platform::ui::testing::ScriptedDialogs dialogos_;
    ListaFalsa lista_;
    int detalhesAbertos_ = 0;
    qint64 localNoDetalhe_ = 0;
    QDate dataNoDetalhe_;
    QString lista2NoDetalhe_;
};

}  // namespace

TEST_F(JanelaLiquidacaoTeste, AbreNaChaveComFilialDaSessaoTodasAsEmpresasEDataDoServidor)
{
    // A row is planted first, since the zero count at the end would prove nothing if the table had
    // been empty all along.
    korva::sql::Executa(QStringLiteral("INSERT INTO korva_fin.temp_moeda_liquidacao (chave, moeda) VALUES (1, 1)"));
    ASSERT_EQ(Moedas(), 1);
    auto& j = Abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Liquidação de Títulos"));
    EXPECT_EQ(j.EmpresaLocal(), 1);
    // Zero stands for all companies, while the local company comes from the session.
    EXPECT_EQ(j.Empresa(), 0);
    EXPECT_EQ(j.DataBase(), QDate(2024, 5, 10));
    EXPECT_TRUE(j.dtBase->isReadOnly()) << "the employee may not move the base date";
    EXPECT_EQ(j.CriterioAtual(), Criterio::Chave);
    EXPECT_TRUE(j.EdtChave->isVisible());
    EXPECT_FALSE(j.EdtTexto->isVisible());
    EXPECT_FALSE(j.b_executa->isVisible());
    EXPECT_FALSE(j.b_caixa->isVisible());
    EXPECT_FALSE(j.b_baixar->isEnabled());
    EXPECT_EQ(j.LbNacional->text(), QStringLiteral("Valor Total Aberto (R$) "));
    EXPECT_EQ(j.LbEstrangeira1->text(), QStringLiteral("Valor Total Aberto (US$) "));
    EXPECT_EQ(j.PanelTotais->height(), 54);
    EXPECT_EQ(Moedas(), 0) << "showing clears the currency rows";
}

// A second foreign currency not configured gets no total, and no caption
// shows an empty "()"; a currency without a symbol shows the caption alone.
TEST_F(JanelaLiquidacaoTeste, TotalSemMoedaOuSemCifraNaoMostraParentesesVazios)
{
    // The setting is changed before Abre, because the window decides on showing which totals are
    // visible.
    Executa(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira2 = NULL"));
    auto& j = Abre();
    EXPECT_TRUE(j.LbEstrangeira1->isVisible());
    EXPECT_FALSE(j.LbEstrangeira2->isVisible());
    EXPECT_FALSE(j.TotalEstrangeira2->isVisible());
    // The hidden label is checked too: an empty "()" must not be left in its text even where the
    // user cannot see it.
    for (const QLabel* rotulo : {j.LbNacional, j.LbEstrangeira1, j.LbEstrangeira2})
        EXPECT_FALSE(rotulo->text().contains(QStringLiteral("()"))) << rotulo->objectName().toStdString();
    EXPECT_EQ(korva::liquidacao::TextoTotalAberto(QString()), QStringLiteral("Valor Total Aberto"));
    EXPECT_EQ(korva::liquidacao::TextoTotalAberto(QStringLiteral("€")), QStringLiteral("Valor Total Aberto (€) "));
}

TEST_F(JanelaLiquidacaoTeste, SemMoedaEstrangeiraOsTotaisTemUmaLinhaECaixaApareceComCaixaFinanceira)
{
    Executa(QStringLiteral("UPDATE korva.config_korva SET moeda_estrangeira1 = NULL, utiliza_caixa_financeira = 1;"
                           "UPDATE korva_rh.funcionario SET alterar_data_base_liquidacao = 1"));
    auto& j = Abre();
    EXPECT_FALSE(j.LbEstrangeira1->isVisible());
    EXPECT_FALSE(j.TotalEstrangeira1->isVisible());
    // One line of totals gives a height of 22, against 54 when foreign currencies are configured.
    EXPECT_EQ(j.PanelTotais->height(), 22);
    EXPECT_TRUE(j.b_caixa->isVisible());
    EXPECT_FALSE(j.dtBase->isReadOnly());
}

TEST_F(JanelaLiquidacaoTeste, ChavesJuntamTitulosUltimoPrimeiroComTotais)
{
    auto& j = Abre();
    DigitaChave(5002);
    DigitaChave(5001);
    DigitaChave(5005);
    // The last key typed comes first, so typing 5002, 5001, 5005 lists them in reverse.
    EXPECT_EQ(Listados(), (QList<qint64>{5005, 5001, 5002}));
    // The national total adds 1,000.00 and 500.00. The 10.00 of title 5005 is in currency 2 and
    // goes to the first foreign total without being converted into this one.
    EXPECT_EQ(j.TotalNacional->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(j.TotalEstrangeira1->text(), QStringLiteral("10,00"));
    EXPECT_TRUE(j.b_baixar->isEnabled());
    EXPECT_TRUE(j.b_detalhes->isEnabled());
    // The key field returns to zero after a join, ready for the next key.
    EXPECT_EQ(j.EdtChave->Value(), 0.0);
    EXPECT_EQ(Moedas(), 3);
    EXPECT_EQ(korva::sql::Valor(QStringLiteral("SELECT moeda FROM korva_fin.temp_moeda_liquidacao WHERE chave = 5005"))
                  .toInt(),
              2);
}

TEST_F(JanelaLiquidacaoTeste, ChaveRecusadaMostraAMensagemENaoJunta)
{
    const struct {
        qint64 chave;
        const char* mensagem;
    } casos[] = {
        {5004, "Título receber inexistente nesta empresa ou já liquidado!"},
        {9999, "Título receber inexistente nesta empresa ou já liquidado!"},
        {5003, "Não é permitdo realizar a Liquidação do Título 777 porque a Nota de Saída vinculada a ele não está "
               "Autorizada!"},
    };
    Abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chave);
        // Shown messages pile up across cases, so they are cleared for the exact comparison with a
        // single text to hold.
        dialogos_->ClearShown();
        janela_->EdtChave->SetValue(double(caso.chave));
        EXPECT_THROW(janela_->EdtChaveExit(), platform::EAbort);
        EXPECT_EQ(dialogos_->Texts(), QStringList{QString::fromUtf8(caso.mensagem)});
    }
    // Neither list 1 nor the grid may keep a trace of a refused key.
    EXPECT_EQ(Lista(1), QString());
    EXPECT_TRUE(Listados().isEmpty());
}

TEST_F(JanelaLiquidacaoTeste, TrocarDeCriterioLargaOsJuntadosEMostraOsControlesDele)
{
    auto& j = Abre();
    DigitaChave(5001);
    Criterio(Criterio::Cliente);
    // The keys joined under the old criterion leave list 1 as well as the grid, so they cannot
    // slip into a later run.
    EXPECT_EQ(Lista(1), QString());
    EXPECT_TRUE(Listados().isEmpty());
    EXPECT_FALSE(j.b_baixar->isEnabled());
    EXPECT_TRUE(j.EdtCodigo->isVisible());
    EXPECT_TRUE(j.EdtMes->isVisible());
    EXPECT_EQ(j.LblData->text(), QStringLiteral("Mês &Vencimento"));
    EXPECT_FALSE(j.EdtChave->isVisible());
    j.EdtCodigo->SetValue(100);
    j.EdtCodigoExit();
    EXPECT_EQ(j.LblNome->text(), QStringLiteral("SILVA CARNES LTDA"));
    j.EdtMes->setValue(0);
    j.b_executaClick();
    // The three are 5001, 5002 and 5005. Title 5003 is not approved and 5004 belongs to local
    // company 2.
    EXPECT_EQ(Listados().size(), 3) << "month 0: every due date of the client in local company 1";
    j.EdtMes->setValue(5);
    j.b_executaClick();
    EXPECT_TRUE(Listados().isEmpty()) << "none falls due in May";
}

TEST_F(JanelaLiquidacaoTeste, PeriodoAoContrarioERecusadoEDiaUnicoRoda)
{
    auto& j = Abre();
    Criterio(Criterio::Periodo);
    EXPECT_TRUE(j.b_executa->isVisible());
    j.DataInicial->SetDate(QDate(2024, 6, 2));
    j.DataFinal->SetDate(QDate(2024, 6, 1));
    j.b_executaClick();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Data Inicial não pode ser maior que Data Final !")});
    // The refusal also clears the initial date. The final date is kept, so entering 1 June as the
    // initial date below is enough to make a valid one-day period.
    EXPECT_FALSE(j.DataInicial->Date().isValid());
    EXPECT_TRUE(Listados().isEmpty());
    j.DataInicial->SetDate(QDate(2024, 6, 1));
    j.b_executaClick();
    EXPECT_EQ(Listados().size(), 3);
}

TEST_F(JanelaLiquidacaoTeste, ConvenioSoComParametrosPdvEAgenteDesconhecidoELimpo)
{
    auto& j = Abre();
    j.ComboBox1DropDown();
    EXPECT_EQ(j.ComboBox1->count(), 9);
    Executa(QStringLiteral("INSERT INTO korva_pdv.parametro_empresa (codigo_empresa) VALUES (1);"
                           "INSERT INTO korva_pdv.convenio (id_convenio, id_entidade_agente) VALUES (1, 10)"));
    // Opened twice on purpose: the agreement entry must be added once, giving 10 items and not 11.
    j.ComboBox1DropDown();
    j.ComboBox1DropDown();
    ASSERT_EQ(j.ComboBox1->count(), 10);
    EXPECT_EQ(j.ComboBox1->itemText(9), QStringLiteral("Convênio"));
    Criterio(Criterio::Convenio);
    EXPECT_EQ(j.LblData->text(), QStringLiteral("&Vencimento"));
    j.EdtCodigo->SetValue(999);
    j.EdtCodigoExit();
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Convênio não cadastrado.")});
    // An unknown code is wiped from the field after the message, without an exception, so the next
    // code can be typed straight away.
    EXPECT_EQ(j.EdtCodigo->Value(), 0.0);
    j.EdtCodigo->SetValue(200);
    j.EdtCodigoExit();
    EXPECT_EQ(j.LblNome->text(), QStringLiteral("Agente Ativo"));
}

TEST_F(JanelaLiquidacaoTeste, BaixarSemSelecaoRecusaEComSelecaoAbreODetalheComALista2)
{
    auto& j = Abre();
    DigitaChave(5001);
    DigitaChave(5002);
    // Unmarks whatever rows are selected after the joins, so that the first click meets an empty
    // selection.
    for (int linha : j.grdTitulos->SelectedRows())
        j.grdTitulos->SelectRow(linha, false);
    EXPECT_THROW(j.b_baixarClick(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Selecione o registro !")});
    EXPECT_EQ(detalhesAbertos_, 0);
    j.b_selecionaClick();
    EXPECT_EQ(j.grdTitulos->SelectedRows().size(), 2);
    j.b_baixarClick();
    EXPECT_EQ(detalhesAbertos_, 1);
    // Lista sorts by number, so this checks the contents of list 2 and leaves the order to a later
    // test.
    EXPECT_EQ(lista2NoDetalhe_, QStringLiteral("5001,5002"));
    EXPECT_EQ(localNoDetalhe_, 1);
    EXPECT_EQ(dataNoDetalhe_, QDate(2024, 5, 10));
    EXPECT_TRUE(j.grdTitulos->SelectedRows().isEmpty()) << "the selection is cleared before the detail";
}

TEST_F(JanelaLiquidacaoTeste, BaixaPendenteDeAprovacaoNaoAbreODetalhe)
{
    // Situation 'P' on a cancellation of 5001 is what blocks its settlement.
    Executa(QStringLiteral("INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao) VALUES (1, 5001, 'P')"));
    auto& j = Abre();
    DigitaChave(5001);
    j.b_selecionaClick();
    EXPECT_THROW(j.b_baixarClick(), platform::EAbort);
    EXPECT_EQ(dialogos_->Texts(), QStringList{QStringLiteral("Atenção! Operação não permitida! O  título com Chave \"5001\" "
                                                             "possui uma baixa por cancelamento pendente de aprovação.")});
    EXPECT_EQ(detalhesAbertos_, 0);
}

TEST_F(JanelaLiquidacaoTeste, DetalhesLimpaAsMoedasEMostraOTituloAtual)
{
    auto& j = Abre();
    DigitaChave(5002);
    ASSERT_GT(Moedas(), 0);
    j.b_detalhesClick();
    EXPECT_EQ(lista_.mostrado, 5002);
    // Zero and not -1: the list was called, and the currency rows were already gone by then.
    EXPECT_EQ(lista_.moedasAoMostrar, 0);
}

TEST_F(JanelaLiquidacaoTeste, FecharLimpaAsMoedas)
{
    auto& j = Abre();
    DigitaChave(5001);
    ASSERT_GT(Moedas(), 0);
    j.close();
    EXPECT_EQ(Moedas(), 0);
}

TEST_F(JanelaLiquidacaoTeste, SairDaDataBaseRecarregaOsValoresNaNovaData)
{
    // The employee is allowed to move the base date, and currency 2 gets a rate of 6 on 10 June,
    // the date the test moves to.
    Executa(QStringLiteral("UPDATE korva_rh.funcionario SET alterar_data_base_liquidacao = 1;"
                           "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, DATE '2024-06-10', 6)"));
    auto& j = Abre();
    DigitaChave(5005);
    const QString antes = j.Q_Titulo_Aberto->FieldByName("TC_VALOR")->AsString();
    j.dtBase->SetDate(QDate(2024, 6, 10));
    j.DataBaseExit();
    // The reload keeps the joined title and changes only its values.
    EXPECT_EQ(Listados(), QList<qint64>{5005});
    EXPECT_NE(j.Q_Titulo_Aberto->FieldByName("TC_VALOR")->AsString(), antes);
    EXPECT_EQ(j.TcValor(), platform::Decimal::Parse(u"6"));
}

TEST_F(JanelaLiquidacaoTeste, NumeroSemIgualAbreASelecaoDosQueComecamComEleOuRecusa)
{
    // The numbers become "NF10-5001" and "NF10-5002", so "NF10" equals neither but is the
    // beginning of both.
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = 'NF10-' || sequencial_titulo_receber "
                           "WHERE sequencial_titulo_receber IN (5001, 5002)"));
    auto& j = Abre();
    Criterio(Criterio::NumeroTitulo);
    ASSERT_TRUE(j.EdtTexto->isVisible());
    dialogos_->AnswerModal<TF_Liquidacao_Titulo_Seleciona_Titulo>([](TF_Liquidacao_Titulo_Seleciona_Titulo& f) {
        f.b_selecionar_todos->click();
        f.B_OK->click();
        // Passes on the result that the OK click set, so the form's own closing logic is exercised
        // too.
        return f.GetModalResult();
    });
    // The blanks around the number must be ignored, or no title would begin with the text.
    j.EdtTexto->setText(QStringLiteral(" NF10 "));
    j.EdtTextoExit();
    EXPECT_EQ(Listados(), (QList<qint64>{5002, 5001}));
    EXPECT_TRUE(j.EdtTexto->text().isEmpty());

    j.EdtTexto->setText(QStringLiteral("XYZ"));
    EXPECT_THROW(j.EdtTextoExit(), platform::EAbort);
    // Only the last message is compared, since the texts were not cleared after the first search.
    EXPECT_EQ(dialogos_->Texts().last(), QStringLiteral("Título receber inexistente nesta empresa ou já foi liquidado!"));
    EXPECT_EQ(Listados().size(), 2) << "the list stays as it was";
}

TEST_F(JanelaLiquidacaoTeste, LocalEscolhidaPassaParaEmpresaEEmpresaVoltaParaChave)
{
    auto& j = Abre();
    Criterio(Criterio::Periodo);
    j.DBLookupComboBox1->setCurrentIndex(j.DBLookupComboBox1->findData(2));
    j.DBLookupComboBox1CloseUp();
    // Choosing local company 2 also moves the company filter from 0 to 2 and leaves the criterion
    // alone, unlike the company combo below, which goes back to the key.
    EXPECT_EQ(j.Empresa(), 2);
    EXPECT_EQ(j.CriterioAtual(), Criterio::Periodo);
    j.DBLookupComboBox2CloseUp();
    EXPECT_EQ(j.CriterioAtual(), Criterio::Chave);
    EXPECT_TRUE(j.EdtChave->isVisible());
}

TEST_F(JanelaLiquidacaoTeste, F9RodaSoComOBotaoVisivelEInsertJuntaAChave)
{
    auto& j = Abre();
    QTest::keyClick(&j, Qt::Key_F9);
    EXPECT_TRUE(Listados().isEmpty()) << "no run button under \"Chave\"";
    // The exit handler is not called here, so the title can only have been joined by the action.
    j.EdtChave->SetValue(5001);
    j.InsereTitulos->trigger();
    EXPECT_EQ(Listados(), QList<qint64>{5001});

    Criterio(Criterio::Periodo);
    j.DataInicial->SetDate(QDate(2024, 6, 1));
    j.DataFinal->SetDate(QDate(2024, 6, 1));
    QTest::keyClick(&j, Qt::Key_F9);
    EXPECT_EQ(Listados().size(), 3);
}

TEST_F(JanelaLiquidacaoTeste, BaixarSegueAOrdemEmQueOsTitulosForamMarcados)
{
    // Rows show the last key typed first: 5002 on top, then 5001.
    const struct {
        QList<qint64> marcados;
        const char* lista2;
    } casos[] = {
        {{5001, 5002}, "5001,5002"},
        {{5002, 5001}, "5002,5001"},
    };
    auto& j = Abre();
    DigitaChave(5001);
    DigitaChave(5002);
    ASSERT_EQ(Listados(), (QList<qint64>{5002, 5001}));
    for (const auto& caso : casos) {
        Marca(caso.marcados);
        ASSERT_EQ(j.grdTitulos->SelectedRows().size(), 2);
        // The counter and the copied list are reset so the second case cannot pass on values left
        // by the first.
        detalhesAbertos_ = 0;
        lista2NoDetalhe_.clear();
        // Replaces the callback from SetUp, whose sorted reading of list 2 would hide the order
        // under test.
        RegistraDetalheLiquidacao([this](QObject*, OrigemLiquidacao&) {
            ++detalhesAbertos_;
            lista2NoDetalhe_ = ListaNaOrdem(2);
        });
        j.b_baixarClick();
        EXPECT_EQ(detalhesAbertos_, 1);
        EXPECT_EQ(lista2NoDetalhe_, QString::fromLatin1(caso.lista2));
    }
}

TEST_F(JanelaLiquidacaoTeste, ARecusaDoPrimeiroTituloMarcadoEAQueAparece)
{
    // Both titles are pending, so either could be refused; the message then reveals which one was
    // checked first.
    Executa(QStringLiteral("INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao) "
                           "VALUES (1, 5001, 'P'), (2, 5002, 'P')"));
    const auto pendente = [](qint64 chave) {
        return QStringLiteral("Atenção! Operação não permitida! O  título com Chave \"%1\" "
                              "possui uma baixa por cancelamento pendente de aprovação.")
            .arg(chave);
    };
    const QList<qint64> ordens[] = {{5001, 5002}, {5002, 5001}};
    auto& j = Abre();
    DigitaChave(5001);
    DigitaChave(5002);
    for (const auto& marcados : ordens) {
        dialogos_->ClearShown();
        Marca(marcados);
        EXPECT_THROW(j.b_baixarClick(), platform::EAbort);
        // With 5002 marked first the message must name 5002, though 5001 has the lower key.
        // Exactly one text also shows that checking stops at the first refusal.
        EXPECT_EQ(dialogos_->Texts(), QStringList{pendente(marcados.first())});
        EXPECT_EQ(Lista(2), QString()) << "nothing goes into list 2 before the refusal";
    }
    EXPECT_EQ(detalhesAbertos_, 0);
}
