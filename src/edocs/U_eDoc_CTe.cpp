// The CT-e and trip pages: their entry routines, the tab switch, the romaneio
// and trip link, the marked CT-e as the selection, observations, undoing the
// billing of a CT-e and the XML export with its selection rules.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/edocs/RegrasCTe.h"
#include "src/edocs/SQLPaginasCTe.h"
#include "src/edocs/SQLTagsCTe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AvisosFiscais.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

using namespace korva::edoc;

namespace {

// The CT-e page and the trip page run through the same steps on two queries: ticks in the grid
// become ids in list 1, and Q_CTeSelecionado reopened on that list is the selection the actions
// work on. Which page is visible decides which query is read, so the page has to be shown before
// anything is selected. Moving through the romaneios looks up a linked trip, reveals its tab and
// remembers the romaneio, which the tab switch then uses to load the trip. Actions that change
// data reload the page afterwards and restore its ticks.
bool TemLinhas(platform::db::Query& q) { return q.Active() && !q.IsEmpty(); }

// Only ties the query to the database and gives it its text; nothing is opened, so parameters can
// still be set.
void Prepara(platform::db::Query& q, const char* nome, const QString& sql)
{
    q.SetDatabase(&Data_Base());
    q.Name = QString::fromLatin1(nome);
    q.SQL().SetText(sql);
}

void FormatosValores(platform::db::DataSet& q)
{
    // The fields exist only once the query is open, hence the AfterOpen hook. FindField gives null
    // for a column the query lacks, which lets one list of names serve queries that differ in
    // their columns.
    for (const char* campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        if (auto* f = q.FindField(QString::fromLatin1(campo)))
            f->DisplayFormat = QStringLiteral("#,0.00");
}

// The page's columns; the document number stands fifth, as in both grids.
void MontaGradeCTe(platform::ui::DBGrid& grade, platform::db::DataSource& fonte)
{
    grade.SetDataSource(&fonte);
    grade.SetOptions(platform::ui::DBGrid::Editing | platform::ui::DBGrid::AlwaysShowSelection);
    // SEL has to stay first: the click handlers in LigaAcoesCTe recognise a tick by column 0.
    const std::initializer_list<std::pair<const char*, const char*>> colunas{
        {"SEL", "Sel"},
        {"ID_CTE", "ID"},
        {"ESPECIE", "Espécie"},
        {"SERIE", "Série"},
        {"NUMERO_DOCUMENTO", "Número"},
        {"DATA_EMISSAO", "Emissão"},
        {"TIPO_CTE", "Tipo"},
        {"DESCRICAO_SITUACAO", "Situação"},
        {"DESCRICAO_FORMA_EMISSAO", "Forma de Emissão"},
        {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Prestação"},
        {"VALOR_TOTAL_CARGA", "Valor Carga"},
        {"PROTOCOLO", "Protocolo"},
        {"NUMERO_AVERBACAO", "Averbação"},
        {"SITUACAO_AVERBACAO", "Sit. Averbação"},
        {"CHAVE_ACESSO", "Chave de Acesso"}};
    for (const auto& [campo, titulo] : colunas) {
        platform::ui::GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        const bool marca = QLatin1String(campo) == QLatin1String("SEL");
        // Only the tick can be edited; the document data is read-only in the grid.
        coluna->SetReadOnly(!marca);
        // Numbers tick as 1/0.
        coluna->SetCheckBox(marca);
    }
}

// A key names one file inside the folder: no separators, no "..".
bool ChaveSegura(const QString& Chave)
{
    // The pattern must cover the whole key and needs at least one character, so "35A7" passes
    // while an empty key, "../35" and "35.xml" are refused.
    static const QRegularExpression valida(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z]+")));
    return valida.match(Chave).hasMatch();
}

}  // namespace

// Has to run before the pages are opened: it supplies the query texts, the number formats applied
// after opening, and the grid columns.
void TF_eDoc::PreparaPaginasCTe()
{
    Prepara(Q_Cte, "Q_Cte", SQLCTe());
    Prepara(Q_Viagem, "Q_Viagem", SQLViagem());
    Prepara(Q_CTeSelecionado, "Q_CTeSelecionado", SQLCTeSelecionado());
    Prepara(Q_VerificaFat_NFe_CTe, "Q_VerificaFat_NFe_CTe", SQLVerificaFatNFeCTe());
    // The pre-check reads the tag queries the CT-e's text is built from.
    Prepara(Q_TagsCTeVeiculos, "Q_TagsCTeVeiculos", korva::edoc::sql::TagsCTeVeiculos());
    Prepara(Q_TagsCTe, "Q_TagsCTe", korva::edoc::sql::TagsCTe(QString()));
    Prepara(Q_CartaFrete, "Q_CartaFrete", SQLCartaFrete(6));
    Prepara(Q_CartaFreteImpressa, "Q_CartaFreteImpressa", SQLCartaFrete(5));
    Q_Cte.AfterOpen = FormatosValores;
    Q_Viagem.AfterOpen = FormatosValores;
    MontaGradeCTe(*GridCTe, DS_Cte);
    MontaGradeCTe(*GridViagem, DS_Viagem);
}

void TF_eDoc::LigaAcoesCTe()
{
    using platform::ui::On;
    On(PageControl1, &QTabWidget::currentChanged, [this] { PageControl1Change(); });
    On(btnObservacoesViagem, &QPushButton::clicked, [this] { btnObservacoesViagemClick(); });
    On(btnDesfazerFaturamentoCTe, &QPushButton::clicked, [this] { btnDesfazerFaturamentoCTeClick(); });
    On(btnAverbarSeguro, &QPushButton::clicked, [this] { btnAverbarSeguroClick(); });
    // Both insurance buttons share one handler, because the selection it asks for already depends
    // on the visible page.
    On(btnAverbarSeguroManual, &QPushButton::clicked, [this] { btnAverbarSeguroClick(); });
    // A tick in the selection column: the selection follows at once.
    On(GridCTe, &QAbstractItemView::clicked, [this](const QModelIndex& i) {
        // Column 0 is SEL; clicks on other columns leave the selection alone.
        if (i.column() == 0)
            cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    });
    On(GridViagem, &QAbstractItemView::clicked, [this](const QModelIndex& i) {
        if (i.column() == 0)
            cxGridDBTViagemSelPropertiesEditValueChanged();
    });
    Q_Romaneio.AfterScroll = [this](platform::db::DataSet&) { Q_RomaneioAfterScroll(); };
}

namespace {

// The buttons of the CT-e and trip pages: the selection ones shown, the
// pre-printed invoice's and the other pages' hidden. Each page has its own
// insurance button (Registro the one shown, Outro the other's, hidden).
void MostraBotoesCTe(TF_eDoc& j, QPushButton* Registro, QPushButton* Outro)
{
    for (QPushButton* b : {j.btnExportaRomaneio, j.BtnCertificados, j.btnTermoCompromisso, j.btnComprovantes,
                           j.btnEncerra, j.btnObservacoesCompraGado, j.btnObservacoesRomaneio})
        b->setVisible(false);
    // The selection buttons, not the pre-printed invoice's.
    j.Panel4->setVisible(true);
    j.Pnl_Impressao->setVisible(false);
    j.Panel1->setVisible(true);
    for (QPushButton* b : {j.btnDocumentos, j.btnObservacoesViagem, j.btnDesfazerFaturamentoCTe, Registro})
        b->setVisible(true);
    // Hidden last, after the shared buttons are set, so one insurance button remains for the page.
    Outro->setVisible(false);
    j.LblDanfeDacte->setText(QStringLiteral("DACTE"));
}

}  // namespace

// The page is shown before the query opens because the selection routines go by what is visible.
// With no CT-e the user gets a warning and the window is not shown. Connection, certificate check
// and emission modes are set from the first row before ShowModal, which holds control until the
// window closes.
void TF_eDoc::gerenciarCTe()
{
    MostraSomente(TabSheetCTe);
    MostraBotoesCTe(*this, btnAverbarSeguro, btnAverbarSeguroManual);
    Q_Cte.Close();
    Q_Cte.Open();
    if (Q_Cte.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    Q_Cte.First();
    // The connection is set up for the issuer of the first row.
    ConfigurarConexaoManager(Q_Cte.FieldByName("CNPJ")->Value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(TemLinhas(Q_Parametros)
                                    ? Q_Parametros.FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString()
                                    : QString());
    carregarModosCTe();
    ShowModal();
}

void TF_eDoc::gerenciarViagem()
{
    MostraSomente(TabSheetViagem);
    MostraBotoesCTe(*this, btnAverbarSeguroManual, btnAverbarSeguro);
    Q_Viagem.Close();
    // configurarAba and habilitaEdoc_Nfe_Cte give this query the text for a single romaneio; the
    // general trip text is put back before opening.
    Q_Viagem.SQL().SetText(SQLViagem());
    Q_Viagem.Open();
    if (Q_Viagem.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    Q_Viagem.First();
    ConfigurarConexaoManager(Q_Viagem.FieldByName("CNPJ")->Value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(TemLinhas(Q_Parametros)
                                    ? Q_Parametros.FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString()
                                    : QString());
    carregarModosCTe();
    // The check takes a romaneio or a trip, with 0 for the one not used; Q_RomaneioAfterScroll
    // calls it the other way round.
    verificaDocumentosViagem(0, Q_Viagem.FieldByName("ID_CTE_VIAGEM")->AsFloat());
    ShowModal();
}

// The trip tab can be visible beside the romaneio tab without being in front, so for it being
// visible is not enough; it must also be the current tab.
bool TF_eDoc::abaCTeAtiva()
{
    return PaginaVisivel(TabSheetCTe) || (PaginaVisivel(TabSheetViagem) && PageControl1->currentWidget() == TabSheetViagem);
}

// Whenever the CT-e page is not visible the answer is the trip query, even if that one is not
// open.
platform::db::Query& TF_eDoc::PaginaCTeAtiva() { return PaginaVisivel(TabSheetCTe) ? Q_Cte : Q_Viagem; }

// List 1 is cleared first because marking only adds to it. The returned query is the shared
// Q_CTeSelecionado, so the next call replaces the rows an earlier caller still holds. With nothing
// ticked it is open and empty.
platform::db::Query& TF_eDoc::selecionarCTe()
{
    korva::LimpaClausulaIn(1);
    if (PaginaVisivel(TabSheetCTe))
        marcarSelecaoCTeAvulso();
    else
        marcarSelecaoViagem();
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    return Q_CTeSelecionado;
}

void TF_eDoc::marcarSelecaoCTeAvulso() { MarcaSelecaoDaGrade(Q_Cte); }

void TF_eDoc::marcarSelecaoViagem() { MarcaSelecaoDaGrade(Q_Viagem); }

void TF_eDoc::MarcaSelecaoDaGrade(platform::db::Query& Pagina, const char* CampoId)
{
    // A page that was never opened adds nothing, which leaves the selection empty.
    if (!Pagina.Active())
        return;
    // A tick still being edited counts.
    if (Pagina.State() == platform::db::DataSetState::Edit || Pagina.State() == platform::db::DataSetState::Insert)
        Pagina.Post();
    // The rows the grid shows (a filter hides the others), in its order.
    const platform::db::Bookmark onde = Pagina.GetBookmark();
    // Keeps the grid from following the cursor through every row. Each way out must enable the
    // controls again, hence the catch that rethrows.
    Pagina.DisableControls();
    try {
        for (Pagina.First(); !Pagina.Eof(); Pagina.Next())
            if (Pagina.FieldByName("SEL")->AsString() == QLatin1String("1"))
                korva::InsereClausulaIn(1, Pagina.FieldByName(CampoId)->AsFloat());
    } catch (...) {
        Pagina.EnableControls();
        throw;
    }
    // The row the user was on may no longer be valid after the Post above, so the bookmark is
    // tested before going back.
    if (Pagina.BookmarkValid(onde))
        Pagina.GotoBookmark(onde);
    Pagina.EnableControls();
}

void TF_eDoc::PageControl1Change()
{
    // Showing a tab from code can itself change the current tab; the flag keeps that from loading
    // the page as if the user had switched.
    if (mudandoPaginaPeloCodigo_)
        return;
    configurarAba();
}

// Sets buttons, label, connection and emission modes for the tab now in front. The tabs share the
// same buttons, so each branch states both what it shows and what it hides.
void TF_eDoc::configurarAba()
{
    QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TabSheetViagem) {
        // 0 means no romaneio with a trip has been found, and the trip query is then used as it
        // stands. Otherwise it is reloaded for that romaneio.
        if (v_sequencial_romaneio_viagem != 0) {
            Q_Viagem.Close();
            Q_Viagem.SQL().SetText(SQLViagemCteNfe());
            Q_Viagem.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(v_sequencial_romaneio_viagem);
            Q_Viagem.Open();
        }
        // Leaves before the connection is touched, since the CNPJ is read from the first trip row.
        if (!TemLinhas(Q_Viagem))
            return;
        for (QPushButton* b : {btnComprovantes, btnTermoCompromisso, btnEncerra, BtnCertificados})
            b->setVisible(false);
        for (QPushButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza, btnObservacoesViagem,
                               btnDesfazerFaturamentoCTe, btnAverbarSeguroManual})
            b->setVisible(true);
        btnAverbarSeguro->setVisible(false);
        LblDanfeDacte->setText(QStringLiteral("DACTE"));
        Q_Viagem.First();
        ConfigurarConexaoManager(Q_Viagem.FieldByName("CNPJ")->Value());
        carregarModosCTe();
        // Comes last because it relies on the connection and modes set just above.
        consultarStatusServicoCTe();
    } else if (pagina == TabSheetRomaneio) {
        for (QPushButton* b : {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
            b->setVisible(true);
        for (QPushButton* b : {btnEncerra, BtnCertificados, btnObservacoesViagem, btnDesfazerFaturamentoCTe, btnAverbarSeguro,
                               btnAverbarSeguroManual})
            b->setVisible(false);
        // The same text as on the MDF-e page.
        LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
        // A null CNPJ is passed here, as this branch reads no document row to take one from.
        ConfigurarConexaoManager(QVariant());
        carregarModosEmissao();
    } else if (pagina == TabSheetMDFe) {
        configurarAbaMDFe();
    }
}

void TF_eDoc::Q_RomaneioAfterScroll()
{
    if (!TemLinhas(Q_Romaneio))
        return;
    const int romaneio = int(Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    // Scrolling can report the same romaneio again, for example after a reload or a return to the
    // first row. Going from 41 to 41 stops here; going from 41 to 42 runs the checks.
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    // Stored before the checks run, so another scroll event on this romaneio during them returns
    // at the comparison above.
    v_sequencial_romaneio_selecionado = romaneio;
    verificaViagemRomaneio(romaneio);
    verificaDocumentosViagem(romaneio, 0);
}

// When the romaneio has a linked trip, its id and the romaneio are remembered for the tab switch,
// and the trip tab is made available.
void TF_eDoc::verificaViagemRomaneio(int SequencialRomaneio)
{
    Q_VerificaFat_NFe_CTe.Close();
    Q_VerificaFat_NFe_CTe.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(SequencialRomaneio);
    Q_VerificaFat_NFe_CTe.Open();
    if (Q_VerificaFat_NFe_CTe.IsEmpty())
        return;
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe.FieldByName("ID_CTE_VIAGEM")->AsFloat();
    v_sequencial_romaneio_viagem = SequencialRomaneio;
    habilitaEdoc_Nfe_Cte(SequencialRomaneio);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(int sequencial_romaneio)
{
    Q_Viagem.Close();
    Q_Viagem.SQL().SetText(SQLViagemCteNfe());
    Q_Viagem.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(sequencial_romaneio);
    Q_Viagem.Open();
    if (Q_Viagem.IsEmpty())
        return;
    // The flag covers just the tab call, so PageControl1Change ignores the signal it may send and
    // the user stays on the present tab.
    mudandoPaginaPeloCodigo_ = true;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetViagem), true);
    mudandoPaginaPeloCodigo_ = false;
}

void TF_eDoc::btnObservacoesViagemClick()
{
    platform::db::Query& selecao = selecionarCTe();
    if (selecao.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Selecione um conhecimento para prosseguir!"), platform::ui::mtWarning,
                                 {platform::ui::mbOK});
        return;
    }
    // One CT-e in a situation other than "D" stops the whole action. With three ticked and the
    // second already sent, no observations are opened.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName("SITUACAO")->AsString() != QLatin1String("D")) {
            platform::ui::MessageDlg(QStringLiteral("Somente é permitido alterar observações de conhecimento de "
                                                    "transporte em digitaçao!"),
                                     platform::ui::mtWarning, {platform::ui::mbOK});
            return;
        }
    selecao.First();
    // The loop has left the cursor at the end, so it returns to the first row, whose id is the one
    // handed to the observations.
    abrirObservacoes(QVariant(), selecao.FieldByName(QStringLiteral("ID_CTE"))->Value(), QVariant());
    mostrarObservacoes();
}

void TF_eDoc::btnDesfazerFaturamentoCTeClick()
{
    // Permission is checked before the selection is even read, and the selection rules run before
    // the user is asked to confirm.
    korva::VerificaPermissaoManifestoCTe();
    platform::db::Query& selecao = selecionarCTe();
    verificaSelecaoFaturamento(selecao);
    if (platform::ui::MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    // The ids are copied out because reloading the page loses the ticks; RemarcaSelecaoCTe sets
    // them again from this list.
    QList<double> ids;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        ids << selecao.FieldByName("ID_CTE")->AsFloat();
    habilitaBotoes(false, false);
    // The undo's own button waits too (habilitaBotoes leaves it alone).
    btnDesfazerFaturamentoCTe->setEnabled(false);
    // Enables the button when the method ends, whether normally or by exception, so the failure
    // path below does not have to.
    struct Reabilita {
        QPushButton* botao;
        ~Reabilita() { botao->setEnabled(true); }
    } reabilita{btnDesfazerFaturamentoCTe};
    // The page's own CT-e list: on the trip page beside a romaneio the
    // window's first document list is the romaneio's, which has no CT-e.
    platform::db::Query& pagina = PaginaCTeAtiva();
    try {
        // The trip id counts only if the trip query has rows and its present text includes that
        // column; otherwise 0 is passed.
        const double viagem =
            TemLinhas(Q_Viagem) && Q_Viagem.FindField(QStringLiteral("ID_CTE_VIAGEM"))
                ? Q_Viagem.FieldByName("ID_CTE_VIAGEM")->AsFloat()
                : 0;
        // The ids are gathered before the first undo, so the work that changes the database does
        // not depend on the cursor of the page being walked.
        std::vector<double> marcadas;
        if (pagina.Active())
            for (pagina.First(); !pagina.Eof(); pagina.Next())
                if (pagina.FieldByName("SEL")->AsInteger() == 1)
                    marcadas.push_back(pagina.FieldByName("ID_CTE")->AsFloat());
        // Each CT-e is committed separately. If the third of five fails, the first two stay undone
        // and the last two are not tried.
        for (const double id : marcadas)
            desfazerFaturamentoCTe(viagem, id);
    } catch (...) {
        habilitaBotoes(true, false);
        // The reload shows which CT-e were undone before the failure, and the error then continues
        // to the caller.
        RemarcaSelecaoCTe(pagina, ids);
        throw;
    }
    platform::ui::MessageDlg(QStringLiteral("Processamento Concluído!"), platform::ui::mtInformation,
                             {platform::ui::mbOK});
    RemarcaSelecaoCTe(pagina, ids);
    habilitaBotoes(true, false);
}

// The transaction covers a single CT-e; an error in the database function leaves before Commit.
void TF_eDoc::desfazerFaturamentoCTe(double IdViagem, double IdCte)
{
    platform::db::Transaction transacao(Data_Base());
    // Rows in the link query mean the romaneio shown has a linked trip. The romaneio function is
    // then used with 0 as its first argument, and IdViagem plays no part.
    if (TemLinhas(Q_VerificaFat_NFe_CTe))
        korva::sql::Executa(QStringLiteral("SELECT pkg_cte.desfaturar_cte_romaneio(0, :id_cte)"), {{"id_cte", IdCte}});
    else
        korva::sql::Executa(QStringLiteral("SELECT pkg_cte.desfaturar_cte(:id_viagem, :id_cte)"),
                            {{"id_viagem", IdViagem}, {"id_cte", IdCte}});
    transacao.Commit();
}

// Errors are logged instead of thrown, because one caller is already handling a failure and its
// exception must not be replaced by one from the reload.
void TF_eDoc::RemarcaSelecaoCTe(platform::db::Query& Pagina, const QList<double>& Ids)
{
    try {
        Pagina.Close();
        Pagina.Open();
        for (const double id : Ids)
            if (Pagina.Locate(QStringLiteral("ID_CTE"), id)) {
                Pagina.Edit();
                // Written as 1 and posted, the value MarcaSelecaoDaGrade looks for when it next
                // reads the grid.
                Pagina.FieldByName("SEL")->SetAsInteger(1);
                Pagina.Post();
            }
        Pagina.First();
    } catch (const std::exception& erro) {
        exibirLog(TextoDoErro(erro), Qt::black);
    }
}

void TF_eDoc::exportarXmlCTe(const QString& Chave, const QString& Pasta)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), Qt::black);
        // Checked before the request because the key becomes both part of the address and the file
        // name inside Pasta.
        if (!ChaveSegura(Chave))
            throw platform::Exception(QStringLiteral("Chave de acesso inválida: ") + Chave);
        // The company parameters are opened only once, for the company of the current document;
        // with no document the code is null, and group and CNPJ may then be empty.
        if (!Q_Parametros.Active()) {
            platform::db::Query* documentos = retornaQueryDocumento();
            Q_Parametros.ParamByName("CODIGO_EMPRESA")
                ->SetValue(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value() : QVariant());
            Q_Parametros.Open();
        }
        const QString grupo = TemLinhas(Q_Parametros) ? Q_Parametros.FieldByName("EDOC_GRUPO")->AsString() : QString();
        const QString cnpj = TemLinhas(Q_Parametros) ? Q_Parametros.FieldByName("CNPJ")->AsString() : QString();
        // Group and CNPJ are encoded for the address. The key needs no encoding, as ChaveSegura
        // admits only letters and digits.
        const QString resposta =
            cliente_.Get(QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo=") + CodificaUrl(grupo) + QStringLiteral("&CNPJ=")
                         + CodificaUrl(cnpj) + QStringLiteral("&chavenota=") + Chave);
        // An error reply has to be caught before the file is opened, since opening truncates an
        // XML already exported under this key.
        validaException(resposta, cliente_.Delimitador());
        QFile arquivo(QDir(Pasta).filePath(Chave + QStringLiteral(".xml")));
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw platform::Exception(arquivo.errorString());
        // Converted once and measured in bytes: "ã" is one character in the reply but two bytes in
        // UTF-8, so comparing with the text length would report a false short write.
        const QByteArray dados = resposta.toUtf8();
        if (arquivo.write(dados) != dados.size())
            throw platform::Exception(arquivo.errorString());
        arquivo.close();
    } catch (const std::exception& erro) {
        const QString texto = TextoDoErro(erro);
        platform::ui::MessageDlg(QStringLiteral("Problemas ao exportar XML!\r") + texto, platform::ui::mtError,
                                 {platform::ui::mbOK});
        // The buttons are given back before the error is passed on with the same text, so the
        // caller learns of the failure and the window stays usable.
        habilitaBotoes(true, false);
        throw platform::Exception(texto);
    }
}

namespace {

// Reads from the current row to the end without going to the first, so the caller must position
// the query. Afterwards it stands at the end.
std::vector<CTeListado> ListaDoAtual(platform::db::Query& CTes)
{
    std::vector<CTeListado> lista;
    for (; !CTes.Eof(); CTes.Next())
        lista.push_back({CTes.FieldByName("NUMERO_DOCUMENTO")->AsString(), CTes.FieldByName("SITUACAO")->AsString()});
    return lista;
}

// An empty text means the rules accept the selection and the caller goes on. Otherwise the user
// sees the reason and Abort ends the operation without a second message from here.
void RecusaCTe(const QString& Aviso)
{
    if (Aviso.isEmpty())
        return;
    platform::ui::MessageDlg(Aviso, platform::ui::mtWarning, {platform::ui::mbOK});
    platform::Abort();
}

}  // namespace

// The rule itself works on plain number and situation pairs, not on the query; a normal return
// means the export may proceed.
void TF_eDoc::verificaSelecaoExportaXMLCTe(platform::db::Query& CTes)
{
    RecusaCTe(SelecaoExportaXMLCTe(ListaDoAtual(CTes)));
}

// Same path as the export check, with the rules for sending the e-mail again; it too leaves the
// query at its end, so go back to the first row before using it.
void TF_eDoc::verificaSelecaoReenviarEmailCTe(platform::db::Query& CTes)
{
    RecusaCTe(SelecaoReenviarEmailCTe(ListaDoAtual(CTes)));
}
