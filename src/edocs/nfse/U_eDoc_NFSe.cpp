// The NFS-e page: the outgoing service invoices of a KORVA.CLAUSULA_IN list,
// the rows marked on its grid, and their send and resolve through the
// manager. The exchanges themselves are window-free (ServicoNFSe); here they
// are bound to the window's writers, log and key dialog.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "src/edocs/RetornoManager.h"
#include "src/edocs/nfse/ConexaoEdocNFSe.h"
#include "src/edocs/nfse/GeradorRpsNFSe.h"
#include "src/edocs/nfse/SQLPaginaNFSe.h"
#include "src/edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace korva::edoc;
using korva::edoc::nfse::AcaoSituacao;
using korva::edoc::nfse::NotaNFSe;

namespace {

// Log colours: red for a batch that failed, black for the blank line that closes one that went
// through.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

// Builds the columns in code, so a field absent from the table below gets no column here even if
// the query returns it.
void MontaGradeNFSe(platform::ui::DBGrid& grade, platform::db::DataSource& fonte)
{
    grade.SetDataSource(&fonte);
    // The rows are chosen by their Sel box, which a row-selecting grid would not let the clerk tick.
    grade.SetOptions(platform::ui::DBGrid::Editing | platform::ui::DBGrid::AlwaysShowSelection);
    // The order here is the order on the grid. Field names are plain ASCII and go through
    // QLatin1String; the titles carry accents and need fromUtf8, or "Série" would show broken
    // letters.
    const std::pair<const char*, const char*> colunas[] = {{"SEL", "Sel"},
                                                           {"ID_NOTA_FISCAL", "ID"},
                                                           {"ESPECIE", "Esp"},
                                                           {"SERIE", "Série"},
                                                           {"NUMERO_DOCUMENTO", "Documento"},
                                                           {"DESCRICAO_SITUACAO", "Situação"},
                                                           {"DESCRICAO_FORMA_EMISSAO", "Modo"},
                                                           {"DESTINATARIO", "Destinatário"},
                                                           {"DATA_EMISSAO", "Emissão"},
                                                           {"VALOR_TOTAL", "Valor Total"},
                                                           {"CHAVE_ACESSO", "Chave de Acesso"}};
    for (const auto& [campo, titulo] : colunas) {
        platform::ui::GridColumn* coluna = grade.Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        // SEL alone is a writable check box and the other columns are read-only, so typing in the
        // grid can change nothing but the marks.
        const bool marca = QLatin1String(campo) == QLatin1String("SEL");
        coluna->SetReadOnly(!marca);
        coluna->SetCheckBox(marca);
    }
}

// Copies id, number and series of each row into plain values, so the batch does not depend on the
// cursor, which its callbacks move with Locate. The walk starts at the first row wherever the
// cursor stood, and an empty query gives an empty list.
QList<NotaNFSe> NotasDaLista(platform::db::Query& Lista)
{
    QList<NotaNFSe> notas;
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        notas << NotaNFSe{Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger(),
                          Lista.FieldByName(QStringLiteral("numero_documento"))->AsString(),
                          Lista.FieldByName(QStringLiteral("serie"))->AsString()};
    // The walk leaves the cursor past the last row; the caller gets it back on the first.
    Lista.First();
    return notas;
}

}  // namespace

// Nothing is opened here: gerenciarNFSe sets CHAVE and opens the query.
void TF_eDoc::PreparaPaginaNFSe()
{
    Q_NFSe.Name = QStringLiteral("Q_NFSe");
    Q_NFSe.SQL().SetText(nfse::SQLNFSe());
    // The marks are the user's until an action reads them.
    Q_NFSe.SetCachedUpdates(true);
    // The format is set after each opening, when the field can be looked up in the opened result.
    // If the SQL brings no VALOR_TOTAL the handler does nothing.
    Q_NFSe.AfterOpen = [](platform::db::DataSet& q) {
        if (auto* f = q.FindField(QStringLiteral("VALOR_TOTAL")))
            f->DisplayFormat = QStringLiteral("#,0.00");
    };
    MontaGradeNFSe(*GridNFSe, DS_NFSe);
}

// Loads the page for one invoice and then stays in ShowModal until the window closes. The steps
// build on each other: the query gives the company, the company gives the parameters, and these
// feed the contingency reasons here and later the service and the RPS context.
void TF_eDoc::gerenciarNFSe(int id_nota_fiscal)
{
    MostraSomente(TabSheetNFSe);
    btnExportaRomaneio->setVisible(false);
    btnComprovantes->setVisible(false);
    // Closed before CHAVE changes, so a page already used for another invoice reads its rows anew.
    Q_NFSe.Close();
    Q_NFSe.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(id_nota_fiscal);
    Q_NFSe.Open();
    Panel4->setVisible(true);
    // Without a row there is no company to load parameters for, so the method ends with the
    // warning and never reaches ShowModal.
    if (Q_NFSe.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    const QVariant empresa = Q_NFSe.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    AbreParametros(empresa);
    AbreParametrosVendas(empresa);
    ConfigurarConexaoManager(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfse"));
    // A field can only be read from an open query with a row; otherwise the reasons are loaded
    // from an empty text.
    carregarMotivosContingencia(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                    ? Q_Parametros.FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString()
                                    : QString());
    // Panel1 and Pnl_Impressao take turns. Any value of UtilizaNfe other than 1 shows the latter,
    // takes the height of Panel1 off the window and disables BtnCancelaFormulario.
    if (UtilizaNfe() != 1) {
        Panel1->setVisible(false);
        Pnl_Impressao->setVisible(true);
        resize(width(), 607 - Panel1->height());
        BtnCancelaFormulario->setEnabled(false);
    } else {
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), 600);
    }
    // The list holds only "Normal" before the window shows (the status display keeps it).
    carregarModosNFSe();
    ShowModal();
}

// The tab has to be both visible and current; either test alone would not tell that this page is
// the one in use.
bool TF_eDoc::abaNFSeAtiva()
{
    return PaginaVisivel(TabSheetNFSe) && PageControl1->currentWidget() == TabSheetNFSe;
}

// Carries the ticks of the grid into the clause list and returns the query reopened over it. The
// list is emptied first, so ids of an earlier selection do not join the new one; with the page
// closed or empty no mark is added.
platform::db::Query& TF_eDoc::selecionarNFeMarcadas()
{
    korva::LimpaClausulaIn(1);
    if (Q_NFSe.Active() && !Q_NFSe.IsEmpty())
        MarcaSelecaoDaGrade(Q_NFSe, "ID_NOTA_FISCAL");
    return reabrirNFeSelecionada();
}

// Built anew at each call, so it takes the CNPJ and the city from the parameters open at that
// moment. Without a parameter row both are empty strings.
nfse::ServicoNFSe TF_eDoc::ServicoDeNFSe()
{
    const bool parametros = Q_Parametros.Active() && !Q_Parametros.IsEmpty();
    return nfse::ServicoNFSe(cliente_,
                             parametros ? Q_Parametros.FieldByName(QStringLiteral("CNPJ"))->AsString() : QString(),
                             parametros ? Q_Parametros.FieldByName(QStringLiteral("CIDADE"))->AsString() : QString());
}

// The service reaches the window only through these functions. They keep this and, in two cases, a
// reference to Lista, so the result must not outlive either; the batch methods pass it straight
// into the service call.
nfse::AcoesNFSe TF_eDoc::AcoesDeNFSe(platform::db::Query& Lista)
{
    nfse::AcoesNFSe a;
    a.log = [this](const QString& Texto, const QColor& Cor) { exibirLog(Texto, Cor); };
    // The service decides the action and this only picks the writer. Cancelar takes key, protocol
    // and date from the reply, Denegar and Processar need just the id, and Nenhuma leaves the
    // invoice as it is.
    a.aplicar = [this](AcaoSituacao Acao, const TRetornoManager& R) {
        const int id = int(R.id_documento);
        switch (Acao) {
        case AcaoSituacao::Autorizar:
            setarSituacaoNFeAutorizada(R);
            break;
        case AcaoSituacao::Denegar:
            setarSituacaoNFeDenegada(id);
            break;
        case AcaoSituacao::Cancelar:
            setarSituacaoNFeCancelada(R.chaveAcesso, R.protocoloCancelamento, R.dataCancelamento, R.id_documento);
            break;
        case AcaoSituacao::Processar:
            setarSituacaoNFeProcessamento(id);
            break;
        case AcaoSituacao::DescartarEDigitar:
            // Already discarded on the manager by the service.
            setarSituacaoNFeDigitacao(id);
            break;
        case AcaoSituacao::Nenhuma:
            break;
        }
    };
    a.digitacao = [this](qint64 Id) { setarSituacaoNFeDigitacao(int(Id)); };
    a.pedirChave = [this](const QString& Numero) {
        // Declared before the dialog and so destroyed after it, because the dialog keeps a
        // reference to the writer obtained here.
        nfse::ConexaoEdocNFSe conexao;
        TF_eDocSetaChaveNFSe dialogo(conexao.Gravador(), this);
        dialogo.edNFSe->setText(Numero);
        dialogo.ShowModal();
    };
    // iniciarEnvioNFSe turns the invoice from D to P or raises. The list only supplies the number
    // for its message: an invoice not found there is still claimed, under its id, but skips the
    // numbering refresh.
    a.emProcessamento = [this, &Lista](qint64 Id) {
        const bool listada = Lista.Locate(QStringLiteral("ID_NOTA_FISCAL"), Id);
        iniciarEnvioNFSe(int(Id), listada ? Lista.FieldByName(QStringLiteral("numero_documento"))->AsString()
                                          : QString::number(Id));
        if (listada)
            atualizarNumeracaoNFe(Lista);
    };
    // The reverse of iniciarEnvioNFSe. The test on 'P' keeps an invoice that has meanwhile reached
    // another situation from being opened for typing again.
    a.devolver = [](qint64 Id) {
        try {
            platform::db::Transaction transacao(Data_Base());
            platform::db::Query q(&Data_Base());
            q.SQL() << QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' "
                                      "WHERE id_nota_fiscal = :id_nota AND situacao = 'P'");
            q.ParamByName(QStringLiteral("id_nota"))->SetValue(Id);
            q.ExecSQL();
            transacao.Commit();
        } catch (const std::exception&) {
            // It then waits in P for Resolve, which finds nothing and types it again.
        }
    };
    a.gerarRps = [this, &Lista](NotaNFSe& Nota) {
        // The number the database may just have given.
        if (Lista.Locate(QStringLiteral("ID_NOTA_FISCAL"), Nota.id)) {
            // Nota is a reference, so the number and series set here reach the caller's note as
            // well as the generator. The copy made by NotasDaLista may be older than the row.
            Nota.numero = Lista.FieldByName(QStringLiteral("numero_documento"))->AsString();
            Nota.serie = Lista.FieldByName(QStringLiteral("serie"))->AsString();
        }
        // A GerarRpsNFSe that is set takes the place of the generator below, and the window's
        // context is then not collected.
        if (GerarRpsNFSe)
            return GerarRpsNFSe(Nota);
        return nfse::GeraRpsNFSe(Data_Base(), Nota, contextoRpsNFSe());
    };
    return a;
}

// Claims an invoice with one conditional UPDATE instead of a read followed by a write. When two
// users send the same invoice, the first changes 1 row from D to P; the second finds no row in D,
// gets 0 and is refused.
void TF_eDoc::iniciarEnvioNFSe(int IdNota, const QString& Numero)
{
    int linhas = 0;
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = "
                                  "trim(current_user) WHERE id_nota_fiscal = :id_nota AND situacao = 'D'");
        q.ParamByName(QStringLiteral("id_nota"))->SetValue(IdNota);
        q.ExecSQL();
        linhas = q.RowsAffected();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a NFe em processamento\r") + TextoDoErro(erro));
    }
    // Tested outside the try block, so this refusal keeps its own text instead of gaining the
    // prefix meant for database failures.
    if (linhas == 0)
        throw platform::Exception(
            QStringLiteral("Atenção! A NFSe %1 não está mais em digitação: outro usuário já a enviou.").arg(Numero));
}

// Without a parameter row the city and the company keep their starting values. A missing printer
// box gives -1, the same index Qt gives for a box with nothing chosen.
nfse::ContextoRpsNFSe TF_eDoc::contextoRpsNFSe()
{
    nfse::ContextoRpsNFSe contexto;
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty()) {
        contexto.cidade = Q_Parametros.FieldByName(QStringLiteral("CIDADE"))->AsString();
        contexto.idEmpresa = Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger();
    }
    // The printer the user picked on the window decides the RPS's printer line.
    contexto.indiceImpressora = ComboBoxImpressoras ? ComboBoxImpressoras->currentIndex() : -1;
    return contexto;
}

// The marked NFS-e of the list through one of the manager's batch actions
// (Acao is the selection's check: E send, R resolve); the marks survive an
// error or a refusal.
void TF_eDoc::loteNFSe(const QString& Acao, platform::db::Query& Lista,
                       const std::function<void(QList<NotaNFSe>)>& Passo)
{
    // A refused selection ends here, before the log is cleared or the manager is asked anything.
    if (!validarSelecaoNFe(Acao))
        return;
    // Taken before the step runs and put back on all three ways out: success, abort and error.
    const QList<int> ids = IdsSelecionados();
    try {
        // Inside the try, so a failing status query is logged in red and the batch does not run.
        // An empty list skips the query, though the step still runs with no notes.
        if (!Lista.IsEmpty())
            consultarStatusServicoNFSe();
        RichProgresso->clear();
        Passo(NotasDaLista(Lista));
        marcarNFeSelecionadas(ids);
    } catch (const platform::EAbort&) {
        // An abort ends quietly: the marks return and nothing is logged. This handler must stay
        // ahead of the general one, which writes to the log.
        marcarNFeSelecionadas(ids);
    } catch (const std::exception& erro) {
        marcarNFeSelecionadas(ids);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}

// The boletos come after the send. If the send raises, loteNFSe catches it outside this step, so
// neither the blank line nor the boletos are reached.
void TF_eDoc::enviarNFSe(platform::db::Query& Lista)
{
    loteNFSe(QStringLiteral("E"), Lista, [&](QList<NotaNFSe> notas) {
        ServicoDeNFSe().enviarLoteNFSe(notas, AcoesDeNFSe(Lista));
        exibirLog(QString(), kPreto);
        processarBoletos(Lista);
    });
}

// Follows the path of the send under the check R, without the boletos.
void TF_eDoc::resolverNFSe(platform::db::Query& Lista)
{
    loteNFSe(QStringLiteral("R"), Lista, [&](QList<NotaNFSe> notas) {
        ServicoDeNFSe().resolverLote(notas, AcoesDeNFSe(Lista));
        exibirLog(QString(), kPreto);
    });
}
