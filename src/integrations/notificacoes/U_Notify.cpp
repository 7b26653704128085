/*
 * Window where the user writes one message and sends it to the ticked parties of a grid. The
 * opener calls gerenciarNotificacoes to set the process, senders and recipients, may add
 * attachments and texts, and then shows the window. The grid lives in an in-memory dataset, and
 * the attachments in listaAnexos, which the visible list only mirrors by file name. Sending turns
 * each ticked row into a notification, validates them all, registers new addresses and records the
 * notifications through the functions of the notificacao namespace.
 */
#include "src/integrations/notificacoes/U_Notify.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/integrations/notificacoes/GravacaoNotificacao.h"
#include "src/integrations/notificacoes/RegrasNotificacao.h"

#include "ui_U_Notify.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

using namespace platform::ui;
using namespace korva::integracoes;
namespace regras = korva::integracoes::notificacao;

namespace {

QString Texto(const QVariant& valor) { return valor.isValid() && !valor.isNull() ? valor.toString() : QString(); }

}  // namespace

// The recipient query is bound to the shared connection from the start. The widget pointers are
// copied after MontaCorpo, since those in ui_ lead to real widgets only once the form has been
// built.
TF_Notify::TF_Notify(QObject* owner)
    : TF_Single_Form5(owner), qryDestinatario(&korva::BancoCompartilhado()), ui_(std::make_unique<Ui::TF_Notify>())
{
    SetName(QStringLiteral("F_Notify"));
    SetCaption(QStringLiteral("Notificação"));
    MontaCorpo(*this, *ui_);
    grdDestinatario = ui_->grdDestinatario;
    cmbRemetente = ui_->cmbRemetente;
    edtAssunto = ui_->edtAssunto;
    meMensagens = ui_->meMensagens;
    pnlAnexos = ui_->pnlAnexos;
    lvAnexos = ui_->lvAnexos;
    btnEnviar = ui_->btnEnviar;
    btnLocalizarAssunto = ui_->btnLocalizarAssunto;
    btnEmailDestinatario = ui_->btnEmailDestinatario;
    b_SelecionarTodos = ui_->b_SelecionarTodos;
    b_DesmarcarTodos = ui_->b_DesmarcarTodos;
    b_InverterSelecao = ui_->b_InverterSelecao;
    btnAnexarArquivo = ui_->btnAnexarArquivo;
    btnRemoverAnexo = ui_->btnRemoverAnexo;

    // Filled by code; nothing of the grid is written back.
    qryDestinatario.SQL().SetText(QStringLiteral(R"SQL(SELECT CAST(0 AS NUMERIC(1)) SELECIONADO, ID_ENTIDADE,
       CODIGO_ENTIDADE CODIGO_CLIENTE, NOME RAZAO_SOCIAL, CAST(NULL AS VARCHAR(2000)) EMAIL
  FROM KORVA_VEN.ENTIDADE
 WHERE 1 = 2)SQL"));
    // The query returns no rows and serves only to give the columns their names and types, with
    // EMAIL wide enough for several joined addresses. Cached updates keep the appended and edited
    // rows in memory instead of sending them to KORVA_VEN.ENTIDADE.
    qryDestinatario.SetCachedUpdates(true);
    grdDestinatario->SetDataSource(&dsDestinatario);
    // Only the tick and the address can be edited. ID_ENTIDADE is in the dataset but gets no
    // column, though sending and the address lookup depend on it.
    const std::tuple<const char*, const char*, bool> colunas[] = {
        {"SELECIONADO", "", false},
        {"CODIGO_CLIENTE", "Código", true},
        {"RAZAO_SOCIAL", "Razão Social", true},
        {"EMAIL", "e-mail", false},
    };
    for (const auto& [campo, titulo, somenteLeitura] : colunas) {
        auto* coluna = grdDestinatario->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        coluna->SetReadOnly(somenteLeitura);
        if (QLatin1String(campo) == QLatin1String("SELECIONADO")) {
            coluna->SetCheckBox(true);
            // These are the stored values for ticked and unticked, and the rest of the class
            // compares SELECIONADO with the same 1 and 0.
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        }
    }
    On(btnEnviar, &QPushButton::clicked, [this] { btnEnviarClick(); });
    On(btnLocalizarAssunto, &QPushButton::clicked, [this] { btnLocalizarAssuntoClick(); });
    On(btnEmailDestinatario, &QPushButton::clicked, [this] { btnEmailDestinatarioClick(); });
    On(b_SelecionarTodos, &QPushButton::clicked, [this] { b_SelecionarTodosClick(); });
    On(b_DesmarcarTodos, &QPushButton::clicked, [this] { b_DesmarcarTodosClick(); });
    On(b_InverterSelecao, &QPushButton::clicked, [this] { b_InverterSelecaoClick(); });
    On(btnAnexarArquivo, &QPushButton::clicked, [this] { btnAnexarArquivoClick(); });
    On(btnRemoverAnexo, &QPushButton::clicked, [this] { btnRemoverAnexoClick(); });
    On(lvAnexos, &QTreeWidget::itemDoubleClicked, [this] { lvAnexosDblClick(); });
}

// Runs while the fields of this class still exist; they are destroyed after this body ends.
TF_Notify::~TF_Notify()
{
    FormDestroy();
}

// Both lookup buttons use F_PesquisaGlobal2 without testing it, so it has to exist by the time the
// window is in use. One created elsewhere is reused.
void TF_Notify::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // The shared lookup; the window never owns it.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = Application::Instance().CreateForm<TF_PesquisaGlobal2>();
}

// Attachments added before the window was shown exist only in listaAnexos and appear on screen
// from here.
void TF_Notify::FormShow()
{
    TF_Single_Form5::FormShow();
    ListaAnexosNaTela();
}

// Call before showing the window. Reopening the query drops the recipients of an earlier call,
// while attachments, subject and message stay as they are. The process must be stored before the
// senders and recipients are read, because both depend on it.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const EntidadesPorChave& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexos->setVisible(vExibiListaAnexos);
    // The message box takes up the room of the attachment panel when that is hidden.
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);
    qryDestinatario.Close();
    qryDestinatario.Open();
    cmbRemetente->clear();
    cmbRemetente->addItems(regras::Remetentes(idProcesso));
    // The first sender is the process's default when there is one; -1 leaves nothing chosen when
    // the list is empty, and validation then asks for a sender.
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);
    alimentarGridDestinatario(ListaEntidade);
    ListaEntidades = ListaEntidade;
}

// Appends one row per party, ticked from the start, with the addresses already on record. Null
// entries and parties that LeDestinatario does not find get no row and no message, so the grid can
// be shorter than the list received.
void TF_Notify::alimentarGridDestinatario(const EntidadesPorChave& ListaEntidade)
{
    for (const auto& [chave, entidade] : ListaEntidade) {
        if (!entidade)
            continue;
        const auto linha = regras::LeDestinatario(entidade->idEntidade, idProcesso);
        if (!linha)
            continue;
        qryDestinatario.Append();
        qryDestinatario.FieldByName("SELECIONADO")->SetAsInteger(1);
        qryDestinatario.FieldByName("ID_ENTIDADE")->SetAsInteger(linha->idEntidade);
        qryDestinatario.FieldByName("CODIGO_CLIENTE")->SetValue(linha->codigo);
        qryDestinatario.FieldByName("RAZAO_SOCIAL")->SetAsString(linha->razaoSocial);
        qryDestinatario.FieldByName("EMAIL")->SetAsString(linha->email);
        qryDestinatario.Post();
    }
    qryDestinatario.First();
}

// The file name identifies an attachment, whatever its folder, owner or letter case: with
// "Boleto.pdf" in the list, "BOLETO.PDF" is refused with a warning and false. The caller has to
// add the row on screen itself if the window is already visible.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade)
{
    const QString nome = Texto(anexo.nomeArquivo);
    for (const auto& [existente, a] : listaAnexos) {
        if (existente.compare(nome, Qt::CaseInsensitive) == 0) {
            MessageDlg(QStringLiteral("ATENÇÃO: O Arquivo \" %1\" já foi anexado. Por favor verifique.").arg(nome),
                       mtWarning, mbOK);
            return false;
        }
    }
    // The owner is set on a copy, so the caller's object stays unchanged and may go out of scope.
    auto copia = std::make_shared<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.append({nome, std::move(copia)});
    return true;
}

// Stopping at the first match is enough, as adicionarAnexo admits no second entry with the same
// name. An unknown name changes nothing.
void TF_Notify::removerAnexo(const QString& arquivo)
{
    for (qsizetype i = 0; i < listaAnexos.size(); ++i) {
        if (listaAnexos[i].first.compare(arquivo, Qt::CaseInsensitive) == 0) {
            listaAnexos.removeAt(i);
            return;
        }
    }
}

// Each failed insert opens an error box through the callback and recording continues, so false can
// mean that some notifications were recorded.
bool TF_Notify::notificar(const ListaNotificacoes& pListaNotificacoes)
{
    return regras::Notificar(pListaNotificacoes,
                             [](const QString& texto) { MessageDlg(texto, mtError, mbOK); });
}

bool TF_Notify::validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes)
{
    const QString aviso = regras::ValidaNotificacoes(pListaNotificacoes);
    if (aviso.isEmpty())
        return true;
    MessageDlg(aviso, mtWarning, mbOK);
    return false;
}

// An empty file gives 0, while a missing path or a folder gives -1, which the formatted text shows
// as a negative size.
qint64 TF_Notify::TamanhoArquivoBytes(const QString& arquivo)
{
    const QFileInfo info(arquivo);
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho)
{
    return regras::FormataTamanhoArquivo(TamanhoArquivoBytes(Caminho));
}

QString TF_Notify::SubstituiVariavelMensagem(const QList<QPair<QString, std::shared_ptr<TTag>>>& ListaTags,
                                             const QString& mensagemOriginal)
{
    return regras::SubstituiVariavelMensagem(ListaTags, mensagemOriginal);
}

// Stops at the first ticked row. The scan moves the grid's current row, so the position is kept
// and restored; an empty grid has none to go back to.
bool TF_Notify::existeDestinatarioSelecionado()
{
    bool existe = false;
    const int posicao = qryDestinatario.RecNo();
    for (qryDestinatario.First(); !qryDestinatario.Eof() && !existe; qryDestinatario.Next())
        existe = qryDestinatario.FieldByName("SELECIONADO")->AsInteger() == 1;
    if (posicao > 0)
        qryDestinatario.SetRecNo(posicao);
    return existe;
}

// Reads the grid from first to last and builds one notification per ticked row. Subject, message
// and sender are the same for all; address, id and name come from the row. Pending edits must be
// posted first, as btnEnviarClick does, and the current row is not restored.
ListaNotificacoes TF_Notify::alimentarListaNotificacoes()
{
    ListaNotificacoes lista;
    for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
        if (qryDestinatario.FieldByName("SELECIONADO")->AsInteger() != 1)
            continue;
        auto n = std::make_shared<TNotificacoes>();
        n->assunto = edtAssunto->text();
        n->mensagem = meMensagens->toPlainText();
        n->remetente = cmbRemetente->currentText();
        n->destinatario = qryDestinatario.FieldByName("EMAIL")->AsString();
        n->tabela = vTabela;
        n->chave = qryDestinatario.FieldByName("ID_ENTIDADE")->AsString();
        n->nome = qryDestinatario.FieldByName("RAZAO_SOCIAL")->AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // Every notification carries the whole list; which attachments belong to its party is
        // sorted out when recording.
        n->ListaAnexos = listaAnexos;
        // Keys are compared as text: the row with id 42 finds its entity only under the key "42".
        // Without a match, Entidade stays unset.
        for (const auto& [chave, entidade] : ListaEntidades)
            if (entidade && chave == Texto(n->chave))
                n->Entidade = entidade;
        // Overwritten on each pass, so after the loop the field refers to the last ticked row.
        notificacoes = n;
        lista.append({Texto(n->chave), n});
    }
    return lista;
}

void TF_Notify::btnEnviarClick()
{
    if (MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // An address still being typed is not yet in the dataset's row; posting it makes the checks
    // and the list see it.
    if (qryDestinatario.State() != platform::db::DataSetState::Browse)
        qryDestinatario.Post();
    if (!existeDestinatarioSelecionado()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."),
                   mtWarning, mbOK);
        return;
    }
    try {
        const ListaNotificacoes lista = alimentarListaNotificacoes();
        // A refused list keeps the window and what was typed, to be corrected.
        if (!validarListaDeEmail(lista))
            return;
        // Comes after validation so that refused addresses are not registered. It commits by
        // itself, so the addresses stay registered even if recording the notifications then
        // raises.
        regras::GravarEmailsEntidade(lista, idProcesso);
        if (notificar(lista))
            MessageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), mtWarning, mbOK);
        // The window closes even when some inserts failed, since their messages have already been
        // shown. An exception skips this line and leaves the window open with its content.
        B_SairClick();
    } catch (const std::exception& erro) {
        MessageDlg(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()), mtError, mbOK);
    }
}

// The lookup returns only the id of the chosen text, so subject and message are read in a second
// query. The subject replaces what was typed, while the message is added below it; choosing twice
// therefore leaves both messages in the box.
void TF_Notify::btnLocalizarAssuntoClick()
{
    const QVariant escolhido = F_PesquisaGlobal2->Open(regras::SQLAutoTexto(), {{QStringLiteral("PROCESSO"), idProcesso}},
                                                       1, 3, 2, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    platform::db::Query q(&korva::BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT ASSUNTO, MENSAGEM FROM KORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetValue(escolhido);
    q.Open();
    if (q.IsEmpty())
        return;
    edtAssunto->setText(q.FieldByName("ASSUNTO")->AsString());
    meMensagens->appendPlainText(q.FieldByName("MENSAGEM")->AsString());
}

void TF_Notify::btnEmailDestinatarioClick()
{
    if (!qryDestinatario.Active() || qryDestinatario.IsEmpty())
        return;
    if (qryDestinatario.State() != platform::db::DataSetState::Browse)
        qryDestinatario.Post();
    // The row is put in edit before the lookup opens, so every way out has to end the edit: Cancel
    // when nothing is chosen, Post otherwise.
    qryDestinatario.Edit();
    const QString tipo = regras::TipoEmailDoProcesso(idProcesso);
    // The row was filled with the addresses of the process's own type, so the lookup offers the
    // other types. For process 1 it leaves out FI; a process without a type passes null and gets
    // them all.
    const QVariant escolhido =
        F_PesquisaGlobal2->Open(regras::SQLEmailsEntidade(),
                                {{QStringLiteral("ID_ENTIDADE"), qryDestinatario.FieldByName("ID_ENTIDADE")->Value()},
                                 {QStringLiteral("TIPO"), tipo.isEmpty() ? QVariant() : QVariant(tipo)}},
                                1, 3, 2, pgWordSearch);
    if (!escolhido.isValid() || escolhido.isNull()) {
        qryDestinatario.Cancel();
        return;
    }
    auto* email = qryDestinatario.FieldByName("EMAIL");
    const QString atual = email->AsString();
    // "A" and a chosen "B" become "A;B". A blank field takes the choice alone, because a leading
    // ';' would create an empty part that validation refuses.
    email->SetAsString(atual.trimmed().isEmpty() ? escolhido.toString() : atual + u';' + escolhido.toString());
    qryDestinatario.Post();
}

// Shared by the three selection buttons: novoValor receives the current tick of each row and
// returns the new one. Rows whose value stays the same are not edited. An edit in progress is
// posted first, and the user's current row is restored at the end.
void TF_Notify::MarcaLinhas(const std::function<int(int)>& novoValor)
{
    if (!qryDestinatario.Active())
        return;
    if (qryDestinatario.State() != platform::db::DataSetState::Browse)
        qryDestinatario.Post();
    const int posicao = qryDestinatario.RecNo();
    for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
        auto* marca = qryDestinatario.FieldByName("SELECIONADO");
        const int valor = novoValor(marca->AsInteger());
        if (valor == marca->AsInteger())
            continue;
        qryDestinatario.Edit();
        marca->SetAsInteger(valor);
        qryDestinatario.Post();
    }
    if (posicao > 0)
        qryDestinatario.SetRecNo(posicao);
}

void TF_Notify::b_SelecionarTodosClick()
{
    MarcaLinhas([](int v) { return v == 0 ? 1 : v; });
}

void TF_Notify::b_DesmarcarTodosClick()
{
    MarcaLinhas([](int v) { return v == 1 ? 0 : v; });
}

// Anything other than 0 becomes 0, so on ticks of 0 and 1 a second click restores the first state.
void TF_Notify::b_InverterSelecaoClick()
{
    MarcaLinhas([](int v) { return v == 0 ? 1 : 0; });
}

void TF_Notify::btnAnexarArquivoClick()
{
    FileDialogRequest pedido;
    pedido.title = QStringLiteral("Anexar Arquivo");
    pedido.filter = QStringLiteral("Todos os arquivos (*.*)");
    const QString caminho = OpenFileName(pedido);
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.caminhoArquivo = caminho;
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // A repeated name has already been reported; returning here keeps a second row off the screen.
    // Owner 0 makes files chosen by hand go with every recipient.
    if (!adicionarAnexo(anexo, 0))
        return;
    auto* item = new QTreeWidgetItem(lvAnexos);
    item->setText(0, Texto(anexo.nomeArquivo));
    item->setText(1, Texto(anexo.tamanhoArquivo));
}

void TF_Notify::btnRemoverAnexoClick()
{
    QTreeWidgetItem* item = lvAnexos->currentItem();
    // The current item can remain set after its selection is cleared, so both are required before
    // removing anything.
    if (!item || !item->isSelected())
        return;
    // The name is read from the item, so this has to come before the delete, which also takes the
    // row out of the tree.
    removerAnexo(item->text(0));
    delete item;
}

// The row's text came from listaAnexos, so an exact comparison finds it. The file opens from its
// path on disk with the system's default program, and therefore must still be there.
void TF_Notify::lvAnexosDblClick()
{
    QTreeWidgetItem* item = lvAnexos->currentItem();
    if (!item)
        return;
    for (const auto& [nome, anexo] : listaAnexos)
        if (nome == item->text(0))
            QDesktopServices::openUrl(QUrl::fromLocalFile(Texto(anexo->caminhoArquivo)));
}

// Clearing first lets this run again each time the window is shown without doubling the rows.
void TF_Notify::ListaAnexosNaTela()
{
    lvAnexos->clear();
    for (const auto& [nome, anexo] : listaAnexos) {
        auto* item = new QTreeWidgetItem(lvAnexos);
        item->setText(0, nome);
        item->setText(1, Texto(anexo->tamanhoArquivo));
    }
}
