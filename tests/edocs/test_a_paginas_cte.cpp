// The CT-e and trip pages of TF_eDoc driven headless against the fake
// manager: the lists and their marks, the selection, the romaneio and trip
// link, the tab switch, observations, undoing the billing, the XML export,
// the pre-send check and the freight letters' incoming invoices.
#include "src/edocs/U_eDocObservacao.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/printing/api/DocumentosViagem.h"
#include "src/foundation/data/ConsultaSql.h"
#include "tests/edocs/CTeFixture.h"
#include "tests/support/SessaoConcorrente.h"
#include "tests/edocs/ServicoBoletosWebTeste.h"
#include "tests/support/FalhaInjetada.h"
#include "tests/edocs/PdfTeste.h"
#include "tests/support/ShellGravado.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/foundation/forms/U_Preview.h"

#include "platform/ui/data/DBGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;
using teste_edoc::CTeFixture;

namespace {

class PaginasCTeTest : public CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        manager_.Responde("/ManagerAPIWeb/cte/status", "cStat=107|Servico em Operacao");
        manager_.Responde("/ManagerAPIWeb/cte/modo", "10/05/2025 10:00:00");
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        CTeFixture::TearDown();
    }

    bool Visivel(QWidget* pagina) { return janela_->PageControl1->isTabVisible(janela_->PageControl1->indexOf(pagina)); }

    // The CT-e page opened and looked at while the window is shown.
    void AbreCTe(ScriptedDialogs& dialogos, std::function<void(TF_eDoc&)> dentro)
    {
        dialogos->AnswerModal<TF_eDoc>([dentro](TF_eDoc& j) {
            dentro(j);
            return mrCancel;
        });
        janela_->gerenciarCTe();
    }

    // The CT-e page's list open, as the entry routine leaves it, unshown.
    void PreparaCTe()
    {
        ScriptedDialogs dialogos;
        AbreCTe(dialogos, [](TF_eDoc&) {});
    }

    void Marca(platform::db::Query& q, std::initializer_list<int> ids)
    {
        for (q.First(); !q.Eof(); q.Next()) {
            const bool marcar = std::find(ids.begin(), ids.end(), q.FieldByName("ID_CTE")->AsInteger()) != ids.end();
            q.Edit();
            q.FieldByName("SEL")->SetAsInteger(marcar ? 1 : 0);
            q.Post();
        }
        q.First();
    }

    QStringList Coluna(platform::db::Query& q, const char* campo)
    {
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next())
            valores << q.FieldByName(QString::fromLatin1(campo))->AsString();
        q.First();
        return valores;
    }

    QString Log() { return janela_->RichProgresso->toPlainText(); }

    TF_eDoc* janela_ = nullptr;
};

TEST_F(PaginasCTeTest, PaginaCTeListaOsFechadosEMarcaOsQueOManagerPodeReceber)
{
    ScriptedDialogs dialogos;
    AbreCTe(dialogos, [this](TF_eDoc& j) {
        EXPECT_TRUE(Visivel(j.TabSheetCTe));
        for (QWidget* p : {j.TabSheetNFe, j.TabSheetViagem, j.TabSheetRomaneio, j.TabSheetMDFe, j.TabSheetNFSe,
                           j.TabSheetOrdemCompra})
            EXPECT_FALSE(Visivel(p));
        EXPECT_EQ(j.PageControl1->currentWidget(), j.TabSheetCTe);
        EXPECT_EQ(j.LblDanfeDacte->text(), QStringLiteral("DACTE"));
        EXPECT_TRUE(j.btnDocumentos->isVisibleTo(&j));
        for (QPushButton* b : {j.BtnCertificados, j.btnTermoCompromisso, j.btnComprovantes, j.btnExportaRomaneio,
                               j.btnEncerra, j.btnObservacoesCompraGado, j.btnObservacoesRomaneio})
            EXPECT_FALSE(b->isVisibleTo(&j)) << b->objectName().toStdString();
        for (QPushButton* b : {j.btnObservacoesViagem, j.btnDesfazerFaturamentoCTe, j.b_SelecionarTodos})
            EXPECT_TRUE(b->isVisibleTo(&j)) << b->objectName().toStdString();
        EXPECT_FALSE(j.Pnl_Impressao->isVisibleTo(&j));
        // 15 is open: not listed. 14 is a manual category in P: listed unmarked.
        EXPECT_EQ(Coluna(j.Q_Cte, "NUMERO_DOCUMENTO"),
                  (QStringList{"12", "13", "14", "16", "17", "18"}));
        EXPECT_EQ(Coluna(j.Q_Cte, "SEL"), (QStringList{"0", "1", "0", "1", "1", "1"}));
        EXPECT_EQ(j.Q_Cte.FieldByName("CNPJ")->AsString(), QStringLiteral("99888777000166"));
        EXPECT_EQ(j.Q_Cte.FieldByName("TIPO_CTE")->AsString(), QStringLiteral("Normal"));
        EXPECT_EQ(j.Q_Cte.FieldByName("PROTOCOLO")->AsString(), QStringLiteral("135240000099999 - 09/05/2024 16:00:00"));
        // The first registration of the carrier's own insurance.
        EXPECT_EQ(j.Q_Cte.FieldByName("NUMERO_AVERBACAO")->AsString(), QStringLiteral("0601AVERB"));
        EXPECT_EQ(j.Q_Cte.FieldByName("SITUACAO_AVERBACAO")->AsString(), QStringLiteral("Aut"));
        for (const char* campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
            EXPECT_EQ(j.Q_Cte.FieldByName(QString::fromLatin1(campo))->DisplayFormat, QStringLiteral("#,0.00"));
        EXPECT_EQ(j.Cliente().ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(manager_.Porta()));
        // The document number stands in the grid's fifth column.
        EXPECT_EQ(j.GridCTe->Columns()[4]->FieldName(), QStringLiteral("NUMERO_DOCUMENTO"));
        EXPECT_EQ(j.comboModo->count(), korva::edoc::ModosEmissaoCTe().size());
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

TEST_F(PaginasCTeTest, ListasVaziasAvisamENaoAbremAJanela)
{
    struct Caso {
        std::function<void(TF_eDoc&)> entrada;
        const char* aviso;
    };
    const Caso casos[] = {
        {[](TF_eDoc& j) { j.gerenciarCTe(); }, "Nenhum documento eletrônico (Próprio) a ser gerenciado"},
        {[](TF_eDoc& j) { j.gerenciarViagem(); }, "Nenhum documento eletrônico a ser gerenciado"},
    };
    ListaChave(15, {604});  // only the open CT-e
    ListaChave(14, {});
    for (const Caso& c : casos) {
        // A modal show would be an unscripted question.
        ScriptedDialogs dialogos;
        c.entrada(*janela_);
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.aviso)});
    }
}

TEST_F(PaginasCTeTest, SelecaoSaoAsMarcasQueAGradeMostra)
{
    PreparaCTe();
    Marca(janela_->Q_Cte, {602, 605, 607});
    platform::db::Query& selecao = janela_->selecionarCTe();
    EXPECT_EQ(Coluna(selecao, "NUMERO_DOCUMENTO"), (QStringList{"13", "16", "18"}));
    // A filter hides 16: its mark does not count.
    janela_->Q_Cte.SetFilter(QStringLiteral("NUMERO_DOCUMENTO <> 16"));
    janela_->Q_Cte.SetFiltered(true);
    EXPECT_EQ(Coluna(janela_->selecionarCTe(), "NUMERO_DOCUMENTO"), (QStringList{"13", "18"}));
    EXPECT_TRUE(janela_->abaCTeAtiva());
}

TEST_F(PaginasCTeTest, MarcasDaGradeDecidemOsBotoes)
{
    PreparaCTe();
    TF_eDoc& j = *janela_;
    const QList<QPushButton*> documentos{j.btnEnvia, j.btnResolve, j.btnCancela, j.btnReenvia, j.btnExporta,
                                         j.btnInutiliza, j.btnDocumentos};
    // Only paper CT-e: print and preview alone, even after buttons were on.
    for (QPushButton* b : {j.btnEncerra, j.BtnCertificados})
        b->setEnabled(true);
    Marca(j.Q_Cte, {605});
    j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    EXPECT_TRUE(j.btnImprime->isEnabled());
    EXPECT_TRUE(j.btnPreview->isEnabled());
    for (QPushButton* b : documentos + QList<QPushButton*>{j.btnEncerra, j.BtnCertificados})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(j.btnTermoCompromisso->isVisibleTo(&j));
    // An electronic one last on the page: the document actions.
    Marca(j.Q_Cte, {605, 606});
    j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    for (QPushButton* b : documentos)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Nothing marked: none.
    Marca(j.Q_Cte, {});
    j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    for (QPushButton* b : documentos + QList<QPushButton*>{j.btnImprime, j.btnPreview})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Issued outside the system: cancel stays possible.
    Marca(j.Q_Cte, {607});
    j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    EXPECT_TRUE(j.btnCancela->isEnabled());
}

TEST_F(PaginasCTeTest, TiqueNaGradeSegueASelecao)
{
    PreparaCTe();
    TF_eDoc& j = *janela_;
    Marca(j.Q_Cte, {});
    // The user ticks the paper CT-e 16 (fourth row) in the grid's selection column.
    QAbstractItemModel* modelo = j.GridCTe->model();
    const QModelIndex celula = modelo->index(3, 0);
    ASSERT_TRUE(modelo->setData(celula, Qt::Checked, Qt::CheckStateRole));
    emit j.GridCTe->clicked(celula);
    EXPECT_EQ(j.Q_Cte.State(), platform::db::DataSetState::Browse);
    EXPECT_TRUE(j.btnImprime->isEnabled());
    EXPECT_FALSE(j.btnEnvia->isEnabled());
    EXPECT_EQ(Coluna(j.Q_CTeSelecionado, "NUMERO_DOCUMENTO"), QStringList{"16"});
    // Only the selection column is the user's to change.
    EXPECT_FALSE(modelo->setData(modelo->index(3, 4), QStringLiteral("99")));
}

TEST_F(PaginasCTeTest, TiqueNaGradeDaViagemSegueASelecao)
{
    ListaChave(14, {801});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([this](TF_eDoc& j) {
        Marca(j.Q_Viagem, {});
        QAbstractItemModel* modelo = j.GridViagem->model();
        const QModelIndex celula = modelo->index(0, 0);
        // The trip's CT-e 19 ticked: it is the selection and the document actions are on.
        EXPECT_TRUE(modelo->setData(celula, Qt::Checked, Qt::CheckStateRole));
        emit j.GridViagem->clicked(celula);
        EXPECT_EQ(j.Q_Viagem.State(), platform::db::DataSetState::Browse);
        EXPECT_EQ(Coluna(j.Q_CTeSelecionado, "NUMERO_DOCUMENTO"), QStringList{"19"});
        for (QPushButton* b : {j.btnEnvia, j.btnResolve, j.btnImprime, j.btnDocumentos})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // Unticked: nothing selected, no action.
        EXPECT_TRUE(modelo->setData(celula, Qt::Unchecked, Qt::CheckStateRole));
        emit j.GridViagem->clicked(celula);
        EXPECT_TRUE(j.Q_CTeSelecionado.IsEmpty());
        for (QPushButton* b : {j.btnEnvia, j.btnResolve, j.btnImprime, j.btnDocumentos})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        return mrCancel;
    });
    janela_->gerenciarViagem();
}

TEST_F(PaginasCTeTest, AverbarSeguroDaPaginaCTe)
{
    ScriptedDialogs dialogos;
    AbreCTe(dialogos, [this](TF_eDoc& j) {
        EXPECT_TRUE(j.btnAverbarSeguro->isVisible());
        EXPECT_FALSE(j.btnAverbarSeguroManual->isVisible());
        Marca(j.Q_Cte, {});
        j.RichProgresso->append(QStringLiteral("antigo"));
        // What the two buttons allowed whenever the run wrote to the log.
        QStringList enquantoRoda;
        const auto ligacao = QObject::connect(j.RichProgresso, &QTextEdit::textChanged, [&] {
            enquantoRoda << QStringLiteral("%1%2").arg(j.btnAverbarSeguro->isEnabled()).arg(j.btnAverbarSeguroManual->isEnabled());
        });
        j.btnAverbarSeguro->click();
        QObject::disconnect(ligacao);
        // The log starts anew with the registration's first line.
        const QString log = j.RichProgresso->toPlainText();
        EXPECT_TRUE(log.startsWith(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."))) << log.toStdString();
        ASSERT_FALSE(enquantoRoda.isEmpty());
        EXPECT_EQ(enquantoRoda.count(QStringLiteral("00")), enquantoRoda.size()) << enquantoRoda.join(',').toStdString();
        EXPECT_TRUE(j.btnAverbarSeguro->isEnabled());
    });
}

TEST_F(PaginasCTeTest, AverbarSeguroComCTeMarcadosMantemAPrimeiraLinhaAposOStatus)
{
    ScriptedDialogs dialogos;
    AbreCTe(dialogos, [this](TF_eDoc& j) {
        Marca(j.Q_Cte, {601, 602});
        manager_.LimpaPedidos();
        j.btnAverbarSeguro->click();
        // The ticked CT-e make the run ask the status, whose refresh clears the log.
        int status = 0;
        for (const auto& p : manager_.Pedidos())
            status += p.caminho == "/ManagerAPIWeb/cte/status";
        EXPECT_EQ(status, 1);
        const QString log = j.RichProgresso->toPlainText();
        EXPECT_TRUE(log.startsWith(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."))) << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Consultando Status do Serviço..."))) << log.toStdString();
    });
}

TEST_F(PaginasCTeTest, AverbarSeguroDaPaginaDaViagemRodaSobreAViagem)
{
    ListaChave(14, {801});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([this](TF_eDoc& j) {
        EXPECT_TRUE(j.btnAverbarSeguroManual->isVisible());
        EXPECT_FALSE(j.btnAverbarSeguro->isVisible());
        EXPECT_EQ(j.btnAverbarSeguroManual->text(), QStringLiteral("Averbar Seguro"));
        Marca(j.Q_Viagem, {608});
        j.RichProgresso->append(QStringLiteral("antigo"));
        manager_.LimpaPedidos();
        j.btnAverbarSeguroManual->click();
        // The trip's ticked CT-e make a list, so the status is asked first.
        int status = 0;
        for (const auto& p : manager_.Pedidos())
            status += p.caminho == "/ManagerAPIWeb/cte/status";
        EXPECT_EQ(status, 1);
        const QString log = j.RichProgresso->toPlainText();
        EXPECT_TRUE(log.startsWith(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."))) << log.toStdString();
        return mrCancel;
    });
    janela_->gerenciarViagem();
}

TEST_F(PaginasCTeTest, EnviaDaPaginaCTeSemMarcaSoAvisa)
{
    PreparaCTe();
    janela_->PageControl1->setCurrentWidget(janela_->TabSheetCTe);
    Marca(janela_->Q_Cte, {});
    ScriptedDialogs dialogos;
    EXPECT_NO_THROW(janela_->btnEnviaClick());
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral("Atenção! Selecione um CTe para prosseguir! ")});
    EXPECT_TRUE(manager_.Pedidos().size() <= 2u);  // the certificate and mode requests of the opening only
}

TEST_F(PaginasCTeTest, ExportarAutorizadaETipadaRecusaENomeiaATipada)
{
    PreparaCTe();
    Marca(janela_->Q_Cte, {601, 602});
    ScriptedDialogs dialogos;
    platform::db::Query& selecao = janela_->selecionarCTe();
    selecao.First();
    EXPECT_THROW(janela_->verificaSelecaoExportaXMLCTe(selecao), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList{QStringLiteral(
                                     "A(s) CTe(s) 13 selecionada(s) não podem ser exportadas! Somente é permitido "
                                     "exportar XML de CTes Autorizadas ou Canceladas! ")});
    Marca(janela_->Q_Cte, {601});
    platform::db::Query& so = janela_->selecionarCTe();
    so.First();
    EXPECT_NO_THROW(janela_->verificaSelecaoReenviarEmailCTe(so));
}

TEST_F(PaginasCTeTest, ExportaXmlGravaOArquivoDaChave)
{
    PreparaCTe();
    const QString chave = QStringLiteral("35240599888777000166570010000000121000006019");
    manager_.Responde("/ManagerAPIWeb/cte/xml", "<cteProc>ok</cteProc>");
    QTemporaryDir pasta;
    janela_->exportarXmlCTe(chave, pasta.path());
    QFile arquivo(QDir(pasta.path()).filePath(chave + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), QByteArray("<cteProc>ok</cteProc>"));
    const auto pedidos = manager_.Pedidos();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos.back().caminho, "/ManagerAPIWeb/cte/xml");
    EXPECT_EQ(pedidos.back().consulta, "Grupo=grupo1&CNPJ=99888777000166&chavenota=" + chave.toStdString());
    EXPECT_TRUE(Log().contains(QLatin1String("Recuperando XML")));
}

TEST_F(PaginasCTeTest, ExportaXmlFalhaMostraEPassaAdiante)
{
    PreparaCTe();
    QTemporaryDir pasta;
    manager_.Responde("/ManagerAPIWeb/cte/xml", "EXCEPTION|EspdManCTeNotFound|CTe inexistente");
    ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->exportarXmlCTe(QStringLiteral("35240599888777000166570010000000121000006019"), pasta.path()),
                 std::exception);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QStringLiteral("Problemas ao exportar XML!\r")));
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    // A key that would leave the folder is refused before any request.
    manager_.LimpaPedidos();
    ScriptedDialogs outros;
    EXPECT_THROW(janela_->exportarXmlCTe(QStringLiteral("../../etc/x"), pasta.path()), std::exception);
    // The whole key is checked: a line end after it, or a header line, is no key.
    for (const char* chave : {"35240599888777000166570010000000121000006019\n", "abc\r\nX: 1"})
        EXPECT_THROW(janela_->exportarXmlCTe(QString::fromLatin1(chave), pasta.path()), std::exception) << chave;
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PaginasCTeTest, ObservacoesSoDeCTeEmDigitacao)
{
    PreparaCTe();
    struct Caso {
        std::initializer_list<int> marcadas;
        const char* aviso;
    };
    const Caso casos[] = {
        {{}, "Selecione um conhecimento para prosseguir!"},
        {{602, 601}, "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"},
    };
    for (const Caso& c : casos) {
        Marca(janela_->Q_Cte, c.marcadas);
        ScriptedDialogs dialogos;
        janela_->btnObservacoesViagemClick();
        EXPECT_EQ(dialogos->Texts(), QStringList{QString::fromUtf8(c.aviso)});
    }
    // Typed only: the observation dialog opens.
    Marca(janela_->Q_Cte, {602});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDocObservacao>([](TF_eDocObservacao&) { return platform::ui::mrCancel; });
    janela_->btnObservacoesViagemClick();
}

TEST_F(PaginasCTeTest, ValidarTagsVeSoOQueOTextoDoCTeLeva)
{
    // A third party's vehicle (owner "T") sends its owner's state; the carrier's own does not.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, capacidade_kg, tipo_veiculo, uf, tipo_proprietario,
                                   proprietario_uf)
VALUES (1, 602, 'ABC1234', 1000, 0, 'SP', 'P', 'XX'), (2, 607, 'XYZ9876', 1000, 0, 'SP', 'T', 'XX');
)SQL"));
    EXPECT_TRUE(janela_->validarTagsCTe(QStringLiteral("13"), 602)) << Log().toStdString();
    EXPECT_TRUE(Log().isEmpty()) << Log().toStdString();
    EXPECT_FALSE(janela_->validarTagsCTe(QStringLiteral("18"), 607));
    EXPECT_TRUE(Log().contains(QStringLiteral("ERRO TAG CTe 18.O campo UF do Proprietário do Veículo XYZ9876")))
        << Log().toStdString();
    // From layout 3.00 the text carries no vehicle group, only the plate as an observation.
    janela_->RichProgresso->clear();
    Executa("UPDATE korva_fis.cte SET versao_modal = '3.00' WHERE id_cte = 607");
    Executa("UPDATE korva_fis.cte_veiculo SET capacidade_kg = 1234567 WHERE id_cte = 607");
    EXPECT_TRUE(janela_->validarTagsCTe(QStringLiteral("18"), 607)) << Log().toStdString();
    EXPECT_TRUE(Log().isEmpty()) << Log().toStdString();
}

TEST_F(PaginasCTeTest, ValidarTagsEscreveNoLog)
{
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, capacidade_kg, tipo_veiculo, uf, proprietario_uf)
VALUES (1, 602, 'ABC1234', 1234567, 0, 'SP', 'SP'), (2, 607, 'XYZ9876', 123456, 0, 'sp', NULL);
UPDATE korva_fis.cte SET cst_icms = '20', reducao_base_icms = 0, base_icms = 100, aliquota_icms = 12,
                         valor_icms = 12 WHERE id_cte = 607;
)SQL"));
    // An empty red line before the first failure of the call.
    janela_->exibirLog(QStringLiteral("antes"), Qt::black);
    EXPECT_FALSE(janela_->validarTagsCTe(QStringLiteral("12"), 602));
    EXPECT_EQ(Log(), QStringLiteral("antes\n\nERRO TAG CTe 12.O campo Capacidade (KG) do Veículo ABC1234 ultrapassou 6 "
                                    "caracteres."));
    janela_->RichProgresso->clear();
    // 123456 passes; a reduction of 0.00 does not.
    EXPECT_FALSE(janela_->validarTagsCTe(QStringLiteral("18"), 607));
    EXPECT_EQ(Log(), QStringLiteral("ERRO TAG CTe 18.O campo Alíquota Redução ICMS deverá ser preenchido."));
    janela_->RichProgresso->clear();
    Executa("UPDATE korva_fis.cte SET reducao_base_icms = 10 WHERE id_cte = 607");
    EXPECT_TRUE(janela_->validarTagsCTe(QStringLiteral("18"), 607));
    EXPECT_TRUE(Log().isEmpty());
    // No vehicle (a complement CT-e lists none): a black line, and it passes.
    EXPECT_TRUE(janela_->validarTagsCTe(QStringLiteral("17"), 606));
    EXPECT_EQ(Log(), QStringLiteral("ERRO CTE: 17. É necessário informar um veículo."));
    EXPECT_FALSE(janela_->Q_TagsCTe.Active());
    EXPECT_FALSE(janela_->Q_TagsCTeVeiculos.Active());
    // The outage words are logged in red.
    janela_->RichProgresso->clear();
    EXPECT_TRUE(janela_->verificarSefazParalisado(QStringLiteral("108 - Servico Paralisado Momentaneamente")));
    EXPECT_EQ(Log(), QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"));
    EXPECT_FALSE(janela_->verificarSefazParalisado(QStringLiteral("108")));
}

TEST_F(PaginasCTeTest, RomaneioComViagemMostraAPaginaDaViagem)
{
    ListaChave(14, {700, 701});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([this](TF_eDoc& j) {
        EXPECT_TRUE(Visivel(j.TabSheetRomaneio));
        EXPECT_TRUE(Visivel(j.TabSheetViagem));
        EXPECT_EQ(j.v_sequencial_romaneio_viagem, 700);
        EXPECT_EQ(j.v_id_viagem_romaneio, 801);
        EXPECT_EQ(Coluna(j.Q_Viagem, "NUMERO_DOCUMENTO"), QStringList{"19"});
        // Scrolling within the same load list asks nothing again.
        j.Q_VerificaFat_NFe_CTe.Close();
        j.Q_Romaneio.First();
        j.Q_Romaneio.Next();
        EXPECT_EQ(j.Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 700);
        EXPECT_FALSE(j.Q_VerificaFat_NFe_CTe.Active());
        // Scrolling to a romaneio without trips keeps the last trip.
        EXPECT_TRUE(j.Q_Romaneio.Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 701));
        EXPECT_TRUE(j.Q_VerificaFat_NFe_CTe.Active());
        EXPECT_EQ(j.v_sequencial_romaneio_selecionado, 701);
        EXPECT_EQ(j.v_sequencial_romaneio_viagem, 700);
        // The user's switch to the trip page: the trip's CT-e and the CT-e modes.
        manager_.LimpaPedidos();
        j.PageControl1->setCurrentWidget(j.TabSheetViagem);
        EXPECT_TRUE(j.abaCTeAtiva());
        EXPECT_EQ(Coluna(j.Q_Viagem, "NUMERO_DOCUMENTO"), QStringList{"19"});
        EXPECT_EQ(j.LblDanfeDacte->text(), QStringLiteral("DACTE"));
        for (QPushButton* b : {j.btnDocumentos, j.btnPreview, j.btnExporta, j.btnInutiliza, j.btnDesfazerFaturamentoCTe,
                               j.btnAverbarSeguroManual})
            EXPECT_TRUE(b->isVisibleTo(&j)) << b->objectName().toStdString();
        for (QPushButton* b : {j.btnComprovantes, j.btnTermoCompromisso, j.btnEncerra, j.BtnCertificados, j.btnAverbarSeguro})
            EXPECT_FALSE(b->isVisibleTo(&j)) << b->objectName().toStdString();
        EXPECT_EQ(j.comboModo->count(), korva::edoc::ModosEmissaoCTe().size());
        bool status = false;
        for (const auto& p : manager_.Pedidos())
            status = status || p.caminho == "/ManagerAPIWeb/cte/status";
        EXPECT_TRUE(status);
        // Back on the romaneio page.
        j.PageControl1->setCurrentWidget(j.TabSheetRomaneio);
        EXPECT_FALSE(j.abaCTeAtiva());
        EXPECT_EQ(j.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
        EXPECT_TRUE(j.btnComprovantes->isVisibleTo(&j));
        EXPECT_FALSE(j.btnDesfazerFaturamentoCTe->isVisibleTo(&j));
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

TEST_F(PaginasCTeTest, PaginaDaViagemPelasViagensDaLista)
{
    ListaChave(14, {801});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([this](TF_eDoc& j) {
        EXPECT_TRUE(Visivel(j.TabSheetViagem));
        EXPECT_FALSE(Visivel(j.TabSheetCTe));
        EXPECT_EQ(Coluna(j.Q_Viagem, "NUMERO_DOCUMENTO"), QStringList{"19"});
        EXPECT_EQ(Coluna(j.Q_Viagem, "ID_CTE_VIAGEM"), QStringList{"801"});
        Marca(j.Q_Viagem, {608});
        EXPECT_EQ(Coluna(j.selecionarCTe(), "ID_CTE"), QStringList{"608"});
        return mrCancel;
    });
    janela_->gerenciarViagem();
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

TEST_F(PaginasCTeTest, MarcasVoltamNaViagemAoLadoDoRomaneio)
{
    // Authorised, so the list does not tick it by itself.
    Executa("UPDATE korva_fis.cte SET situacao = 'A' WHERE id_cte = 608");
    ListaChave(14, {700});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([this](TF_eDoc& j) {
        j.PageControl1->setCurrentWidget(j.TabSheetViagem);
        Marca(j.Q_Viagem, {608});
        platform::db::Query& selecao = j.selecionarCTe();
        Marca(j.Q_Viagem, {});
        j.marcarCTeSelecionados(selecao);
        EXPECT_EQ(Coluna(j.Q_Viagem, "SEL"), QStringList{"1"});
        return mrCancel;
    });
    janela_->gerenciarRomaneio();
}

// The billing undo through the server's own routines: each CT-e given has
// titles receivable; an undone CT-e is back in typing, open, without them.
class DesfazerFaturamentoTest : public PaginasCTeTest {
protected:
    void SetUp() override
    {
        PaginasCTeTest::SetUp();
        Executa(QStringLiteral(R"SQL(
DELETE FROM korva_fis.cte_titulo_receber WHERE sequencial_titulo_receber BETWEEN 9600 AND 9609;
DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 9600 AND 9609;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber) VALUES (9602), (9605), (9606), (9608);
INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES
    (602, 9602), (605, 9605), (606, 9606), (608, 9608);
)SQL"));
    }

    // "id:situation:closed:titles" of the CT-e given, in id order.
    QString Estado(const QString& ids)
    {
        return Valor(QStringLiteral(
                         "SELECT string_agg(c.id_cte || ':' || c.situacao || ':' || c.fechado || ':' || "
                         "(SELECT count(*) FROM korva_fis.cte_titulo_receber l JOIN korva_fin.titulo_receber t "
                         "ON t.sequencial_titulo_receber = l.sequencial_titulo_receber WHERE l.id_cte = c.id_cte), "
                         "',' ORDER BY c.id_cte) FROM korva_fis.cte c WHERE c.id_cte IN (%1)")
                         .arg(ids));
    }
};

TEST_F(DesfazerFaturamentoTest, CTeDaPaginaPelaRotinaDoCTe)
{
    PreparaCTe();
    Marca(janela_->Q_Cte, {602, 605});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    janela_->btnDesfazerFaturamentoCTeClick();
    // The two marked undone; 606 and the trip's 608 keep their titles.
    EXPECT_EQ(Estado("602,605,606,608"), QStringLiteral("602:D:0:0,605:D:0:0,606:P:1:1,608:D:1:1"));
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (9602, 9605)"),
              QStringLiteral("0"));
    EXPECT_EQ(dialogos->Texts(), (QStringList{QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"),
                                              QStringLiteral("Processamento Concluído!")}));
    // The page read again: the undone CT-e, open now, left it.
    EXPECT_EQ(Coluna(janela_->Q_Cte, "ID_CTE"), (QStringList{"601", "603", "606", "607"}));
    EXPECT_TRUE(janela_->btnEnvia->isEnabled());
}

TEST_F(DesfazerFaturamentoTest, NaoConfirmadoNadaMuda)
{
    PreparaCTe();
    Marca(janela_->Q_Cte, {602});
    ScriptedDialogs dialogos;
    dialogos->Answer(mrNo);
    janela_->btnDesfazerFaturamentoCTeClick();
    EXPECT_EQ(Estado("602"), QStringLiteral("602:D:1:1"));
}

TEST_F(DesfazerFaturamentoTest, RomaneioComViagemDesfazSoOCTeMarcado)
{
    // A second CT-e on the same trip must stay billed: the CT-e is given, not the trip.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           valor_total_carga, situacao, codigo_empresa, id_categoria_cte, tipo_cte, forma_emissao,
                           fechado, id_cte_viagem)
VALUES (609, 20, 1, 'CTe', DATE '2024-05-10', 300, 3000, 'D', 1, 1, 0, 1, 1, 801);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber) VALUES (9609);
INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (609, 9609);
)SQL"));
    ListaChave(14, {700});
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_eDoc>([this](TF_eDoc& j) {
        j.PageControl1->setCurrentWidget(j.TabSheetViagem);
        Marca(j.Q_Viagem, {608});
        j.btnDesfazerFaturamentoCTeClick();
        return mrCancel;
    });
    dialogos->Answer(mrYes);
    janela_->gerenciarRomaneio();
    EXPECT_EQ(Estado("608,609"), QStringLiteral("608:D:0:0,609:D:1:1"));
}

TEST_F(DesfazerFaturamentoTest, ParaNoPrimeiroQueFalhaEGuardaOsAnteriores)
{
    Executa("UPDATE korva_fis.cte SET situacao = 'D' WHERE id_cte = 606");
    ListaChave(15, {602, 605, 606});
    PreparaCTe();
    Marca(janela_->Q_Cte, {602, 606, 605});
    // The server refuses to put 606 back in typing, after it removed its titles.
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte"),
                                     QStringLiteral("NEW.id_cte = 606"));
    ScriptedDialogs dialogos;
    dialogos->Answer(mrYes);
    EXPECT_THROW(janela_->btnDesfazerFaturamentoCTeClick(), std::exception);
    // 13 (602) and 16 (605) come before 17 (606) on the page: they stay undone;
    // 606 keeps its titles (its undo rolled back whole).
    EXPECT_EQ(Estado("602,605,606"), QStringLiteral("602:D:0:0,605:D:0:0,606:D:1:1"));
    EXPECT_TRUE(janela_->btnEnvia->isEnabled());
    // The page read again: the CT-e still closed, marked again.
    EXPECT_EQ(Coluna(janela_->Q_Cte, "ID_CTE"), QStringList{"606"});
    EXPECT_EQ(Coluna(janela_->Q_Cte, "SEL"), QStringList{"1"});
}

TEST_F(DesfazerFaturamentoTest, SemPermissaoDeFaturarCTeAvisa)
{
    Executa("UPDATE korva_rh.funcionario SET cte_permitir_faturar = 0");
    PreparaCTe();
    Marca(janela_->Q_Cte, {602});
    ScriptedDialogs dialogos;
    EXPECT_THROW(janela_->btnDesfazerFaturamentoCTeClick(), platform::EAbort);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts()[0].startsWith(QStringLiteral("O seu Usuário não tem Permissão para Manifestar")));
    EXPECT_EQ(Estado("602"), QStringLiteral("602:D:1:1"));
}

class CartaFreteTest : public PaginasCTeTest {
protected:
    void SetUp() override
    {
        PaginasCTeTest::SetUp();
        Executa(QStringLiteral(R"SQL(
UPDATE korva_fis.cte SET subcontratado_id_entidade = 55 WHERE id_cte IN (601, 602);
INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao) VALUES
    (9001, 601, 800.00), (9002, 602, 150.25);
)SQL"));
    }

    QString Notas()
    {
        return Valor("SELECT string_agg(sequencial_carta_frete || ':' || valor_total || ':' || situacao, ',' "
                     "ORDER BY sequencial_carta_frete) FROM korva_mat.nota_entrada");
    }

public:
    // The lists as the freight-letter printing leaves them.
    void Cartas(std::initializer_list<int> nuncaImpressas, std::initializer_list<int> impressas)
    {
        ListaChave(6, nuncaImpressas);
        ListaChave(5, impressas);
        janela_->Q_CartaFrete.Close();
        janela_->Q_CartaFrete.Open();
        janela_->Q_CartaFreteImpressa.Close();
        janela_->Q_CartaFreteImpressa.Open();
    }
};

TEST_F(CartaFreteTest, NotaDeEntradaDasCartasNovasEDasImpressasSemNota)
{
    Cartas({601}, {602});
    janela_->geraNotaEntradaCartaFrete();
    EXPECT_EQ(Notas(), QStringLiteral("9001:800.00:A,9002:150.25:A"));
    // Again: a letter printed before that has its invoice gets no second one.
    Cartas({}, {601, 602});
    janela_->geraNotaEntradaCartaFrete();
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada"), QStringLiteral("2"));
}

// Two clerks close the documents dialog of the same CT-e: the other's
// invoice, made but not yet committed, holds the letter; this one waits and
// then makes none, so the carrier's bill is entered once.
TEST_F(CartaFreteTest, DuasSessoesNaMesmaCartaUmaSoNotaDeEntrada)
{
    Cartas({601}, {});
    korva::test::SessaoConcorrente outro;
    outro.Executa("BEGIN; SELECT pkg_cte.gerar_nota_entrada_carta_frete(601)");
    outro.AoBloquear(korva::test::PidDe(Data_Base()), "COMMIT");
    janela_->geraNotaEntradaCartaFrete();
    EXPECT_EQ(outro.Aguarda(), "");
    EXPECT_TRUE(outro.ViuBloqueio()) << "the invoice did not wait for the other clerk's";
    EXPECT_EQ(Notas(), QStringLiteral("9001:800.00:A"));
}

TEST_F(CartaFreteTest, DepoisDoDialogoDeDocumentos)
{
    PreparaCTe();
    Marca(janela_->Q_Cte, {601});
    // The documents dialog prints the letter of 601 for the first time.
    struct DocumentosImprimem : korva::impressao::DocumentosViagem {
        CartaFreteTest* teste;
        explicit DocumentosImprimem(CartaFreteTest* t) : teste(t) {}
        void ImprimeDocumentosViagem() override { teste->Cartas({601}, {}); }
    } documentos(this);
    korva::impressao::RegistraDocumentosViagem(&documentos);
    const teste_edoc::ServicoBoletosWebTeste boletos;
    janela_->btnDocumentosClick();
    korva::impressao::RegistraDocumentosViagem(nullptr);
    EXPECT_EQ(Notas(), QStringLiteral("9001:800.00:A"));
}

TEST_F(CartaFreteTest, ListasFechadasNadaGeram)
{
    janela_->geraNotaEntradaCartaFrete();
    EXPECT_TRUE(Notas().isEmpty());
}

TEST_F(CartaFreteTest, FalhaNaGravacaoNadaGravaEChegaAoChamador)
{
    Cartas({601, 602}, {});
    korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_mat.nota_entrada"),
                                     QStringLiteral("NEW.sequencial_carta_frete = 9002"));
    EXPECT_THROW(janela_->geraNotaEntradaCartaFrete(), std::exception);
    // The first letter's invoice stands on its own; the refused one is not there.
    EXPECT_EQ(Notas(), QStringLiteral("9001:800.00:A"));
}

}  // namespace

namespace {

// What a CT-e's titles took: the receipts of the title, or its own received value.
TEST_F(CartaFreteTest, ValorRecebidoDeTodasAsFormas)
{
    Executa("UPDATE korva_fin.titulo_receber SET valor_recebido = 25.50 WHERE sequencial_titulo_receber = 2");
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.valor_recebido_todos(2)"), QStringLiteral("25.50"));
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.valor_recebido_todos(3)"), QStringLiteral("0"));
    EXPECT_EQ(Valor("SELECT pkg_titulo_receber.valor_recebido_todos(999)"), QStringLiteral("0"));
}

}  // namespace

// Imprime on the CT-e page: the authorised one printed by the manager, the
// typed one named in the warning.
namespace {
TEST_F(PaginasCTeTest, ImprimeDaPaginaCTe)
{
    manager_.Responde("/ManagerAPIWeb/cte/imprime", "OK");
    ScriptedDialogs dialogos;
    AbreCTe(dialogos, [this, &dialogos](TF_eDoc& j) {
        Marca(j.Q_Cte, {601, 602});
        manager_.LimpaPedidos();
        dialogos->ClearShown();
        j.btnImprime->click();
        std::vector<std::string> consultas;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == "/ManagerAPIWeb/cte/imprime")
                consultas.push_back(p.consulta);
        EXPECT_EQ(consultas, std::vector<std::string>{"ChaveNota=35240599888777000166570010000000121000006019"
                                                      "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"});
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{QStringLiteral("Os Documentos 13 não serão impressos pois não se encontram Autorizados, "
                                             "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!")});
        EXPECT_TRUE(j.btnImprime->isEnabled());
    });
}
}  // namespace

// Preview on the CT-e page: the authorised CT-e's PDF fetched and opened as
// the "Dactes" file; the typed one goes to the conference list (key 5), none
// to the manual list (key 25).
namespace {
TEST_F(PaginasCTeTest, PreviewDaPaginaCTeAbreOPdfEListaAConferencia)
{
    korva::test::ShellGravado shell;
    korva::ShellScope escopo(shell);
    QTemporaryDir fontes;
    const std::string chave = "35240599888777000166570010000000121000006019";
    manager_.Responde("/ManagerAPIWeb/cte/imprime?ChaveNota=" + chave + "&url=1",
                      "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/pdf/dacte.pdf");
    manager_.Responde("/pdf/dacte.pdf", {teste_edoc::Pdf(fontes.path(), QStringLiteral("DACTE12")), "application/pdf"});
    ScriptedDialogs dialogos;
    int previas = 0;
    AbreCTe(dialogos, [this, &shell, &previas, &dialogos](TF_eDoc& j) {
        Marca(j.Q_Cte, {601, 602});
        j.RichProgresso->clear();
        // CT-e 602 is not the manager's to preview: its DACTE conference is.
        dialogos->AnswerModal<TF_Preview>([&previas](TF_Preview&) {
            ++previas;
            return platform::ui::mrCancel;
        });
        j.btnPreview->click();
        EXPECT_EQ(previas, 1);
        ASSERT_EQ(shell.abertos.size(), 1);
        EXPECT_TRUE(QFileInfo(shell.abertos[0]).fileName().startsWith(QStringLiteral("Dactes")));
        EXPECT_TRUE(QFile::exists(shell.abertos[0]));
        QFile::remove(shell.abertos[0]);
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("SELECT string_agg(chave || ':' || numero, ',' ORDER BY chave, numero) AS l "
                                  "FROM korva.clausula_in WHERE chave IN (5, 25)");
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("l"))->AsString(), QStringLiteral("5:602"));
        EXPECT_TRUE(j.btnPreview->isEnabled());
    });
}

// Imprime on the CT-e page whose manager refuses: the manager's error is
// shown, no success message, the buttons come back.
TEST_F(PaginasCTeTest, ImprimeDaPaginaCTeComOManagerRecusando)
{
    manager_.Responde("/ManagerAPIWeb/cte/imprime", "EXCEPTION|E|Impressora indisponivel");
    ScriptedDialogs dialogos;
    AbreCTe(dialogos, [this, &dialogos](TF_eDoc& j) {
        Marca(j.Q_Cte, {601});
        dialogos->ClearShown();
        j.btnImprime->click();
        const QString mostrado = dialogos->Texts().join(QLatin1Char('|'));
        EXPECT_TRUE(mostrado.contains(QStringLiteral("Impressora indisponivel"))) << mostrado.toStdString();
        EXPECT_FALSE(mostrado.contains(QStringLiteral("Documentos impressos na impressora padrão!")));
        EXPECT_TRUE(j.btnImprime->isEnabled());
        EXPECT_TRUE(j.btnPreview->isEnabled());
    });
}
}  // namespace
