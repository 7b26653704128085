// The manager's status, emission modes, certificate notice and the warning
// panel that replaces the progress and manager areas.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/SQLeDoc.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace korva::edoc;

namespace {
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);

// The mode list drawn by hand while FS-DA is refused (its entry greyed).
class DesenhoModoEmissao : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Replaces the standard drawing completely: background, pen and text all come from here, and
    // the row number is what CoresDoItemModo uses to tell the entries apart. An entry moved to
    // another position in the list would therefore be drawn with the colours of its new row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selecionado = option.state.testFlag(QStyle::State_Selected);
        const CoresItemModo cores = CoresDoItemModo(index.row(), selecionado, option.palette.highlight().color());
        painter->fillRect(option.rect, cores.fundo);
        painter->setPen(cores.texto);
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
};
}  // namespace

// Chooses between the standard delegate and the hand-drawn one, and has to run again when the
// permission or the active page changes. The casts make a repeated call harmless: a delegate is
// created only when the kind changes, and a replaced one stays a child of the view until the view
// is destroyed.
void TF_eDoc::AplicaDesenhoModo()
{
    QAbstractItemView* lista = comboModo->view();
    // The MDF-e list has no FS-DA entry to grey.
    if (vPermiteContigenciaFSDA || abaMDFeAtiva()) {
        if (dynamic_cast<DesenhoModoEmissao*>(lista->itemDelegate()))
            lista->setItemDelegate(new QStyledItemDelegate(lista));
    } else if (!dynamic_cast<DesenhoModoEmissao*>(lista->itemDelegate())) {
        lista->setItemDelegate(new DesenhoModoEmissao(lista));
    }
}

// The installed delegate is itself the state, so there is no separate flag to keep in step with
// AplicaDesenhoModo.
bool TF_eDoc::ListaModoDesenhada() const { return dynamic_cast<DesenhoModoEmissao*>(comboModo->view()->itemDelegate()); }

// Asks the manager which mode it is in, by the page in front, and moves the mode list to it. A
// failure does not reach the caller: it puts up the warning panel in place of the progress and
// manager areas.
void TF_eDoc::consultarModoManager()
{
    try {
        QString modo;
        const QWidget* pagina = PageControl1->currentWidget();
        if (pagina == TabSheetCTe || pagina == TabSheetViagem) {
            // "CONTINGENCIA" has chosen FS-DA and the environment itself.
            retornaModoCTe(modo);
        } else if (pagina == TabSheetMDFe) {
            modo = ValorDaLinha(cliente_.Get(QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")),
                                QStringLiteral("ModoOperacao"));
        } else {
            modo = ValorDaLinha(cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig")),
                                QStringLiteral("ModoOperacao"));
        }
        const int posicao = PosicaoModoManager(modo);
        // A mode that is not recognised, or whose position lies beyond the list now loaded, leaves
        // the current choice alone.
        if (posicao >= 0 && posicao < comboModo->count())
            comboModo->setCurrentIndex(posicao);
        // Position 0 is the normal mode; any other index, also -1 for no choice, shows the
        // contingency reason.
        GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
        exibirFalhaComunicacao(false, QString());
    } catch (const std::exception& erro) {
        FSemControle = true;
        exibirFalhaComunicacao(true, TextoFalhaComunicacao(TextoDoErro(erro)));
    }
}

// Switches the form between two states: the warning panel visible with the progress and manager
// areas hidden, or the reverse. The message is formatted and stored in both cases, so hiding the
// panel with an empty text also clears the old warning.
void TF_eDoc::exibirFalhaComunicacao(bool Exibe, const QString& Mensagem)
{
    const AvisoFormatado aviso = FormataAviso(Mensagem);
    QFont fonte = MemoMensagemFalhaComunicacao->font();
    fonte.setPointSize(aviso.tamanhoFonte);
    fonte.setBold(aviso.negrito);
    MemoMensagemFalhaComunicacao->setFont(fonte);
    MemoMensagemFalhaComunicacao->setPlainText(aviso.texto);
    // The alignment goes into the document's default text option, so it holds for the whole
    // message without touching a cursor or a selection.
    QTextOption opcao = MemoMensagemFalhaComunicacao->document()->defaultTextOption();
    opcao.setAlignment(aviso.centralizado ? Qt::AlignHCenter : Qt::AlignLeft);
    MemoMensagemFalhaComunicacao->document()->setDefaultTextOption(opcao);
    pnlStatusComunicacaoManager->setVisible(Exibe);
    // This also changes the enabled state of buttons, so a caller that needs a button to keep its
    // state must save it first, as verificaCertificadoVencido does.
    habilitaBotoes(!Exibe, Exibe);
    GroupBoxProgresso->setVisible(!Exibe);
    GroupBoxEdoc->setVisible(!Exibe);
}

// Returns 1 when the reply carries an expired-certificate notice and 0 otherwise. On 1 the notice
// is already on the panel, and the status queries stop there, because going on would read the
// reply as a normal status.
int TF_eDoc::verificaCertificadoVencido(const QString& Resposta)
{
    if (const auto aviso = CertificadoVencido(Resposta)) {
        exibirFalhaComunicacao(true, *aviso);
        return 1;
    }
    // Atualiza stays as the status query left it (one-shot until its timer).
    const bool atualiza = btnAtualizaStatus->isEnabled();
    exibirFalhaComunicacao(false, QString());
    btnAtualizaStatus->setEnabled(atualiza);
    return 0;
}

// Picks the status query by the page in front; pages without a branch of their own use the NF-e
// one. Errors end here as a red line in the log, so the caller is not interrupted by a manager
// that does not answer.
void TF_eDoc::atualizarStatusFacade()
{
    if (korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        return;
    try {
        const QWidget* pagina = PageControl1->currentWidget();
        if (pagina == TabSheetMDFe)
            consultarStatusServicoMDFe();
        else if (pagina == TabSheetCTe || pagina == TabSheetViagem)
            consultarStatusServicoCTe();
        else if (pagina == TabSheetNFSe)
            consultarStatusServicoNFSe();
        else
            consultarStatusServicoNFe();
    } catch (const std::exception& erro) {
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}

// Rebuilds the NF-e mode list from the company of the current document. Without a document query
// the parameter is null, and when no parameters are found the list falls back to SVC-RS.
void TF_eDoc::carregarModosEmissao()
{
    platform::db::Query* documentos = retornaQueryDocumento();
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA")->SetValue(documentos ? documentos->FieldByName("CODIGO_EMPRESA")->Value()
                                                                     : QVariant());
    Q_Parametros.Open();
    const QString svc = Q_Parametros.IsEmpty() ? QStringLiteral("SVC-RS") : Q_Parametros.FieldByName("SVC")->AsString();
    // Clearing and refilling change the current index; with the signals blocked, the combo's slots
    // do not take that for a choice by the user. The previous choice is lost, so the position has
    // to be set afterwards.
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems(ModosEmissaoNFe(svc));
    desabilitarItemCombo(comboModo, 1, true);
}

void TF_eDoc::carregarModosCTe()
{
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItems(ModosEmissaoCTe());
    desabilitarItemCombo(comboModo, 1, true);
}

void TF_eDoc::carregarModosNFSe()
{
    const QSignalBlocker bloqueio(comboModo);
    comboModo->clear();
    comboModo->addItem(QStringLiteral("Normal"));
}

// The text is passed along with the index because the entries are built from the company's SVC
// parameter, so the list is not the same for each company.
TFormaEmissao TF_eDoc::retornaFormaEmissaoNFe()
{
    return FormaEmissaoNFe(comboModo->currentIndex(), comboModo->currentText());
}

TFormaEmissao TF_eDoc::retornaFormaEmissaoCTe() { return FormaEmissaoCTe(comboModo->currentIndex()); }

QString TF_eDoc::retornaMotivoContingencia() { return ComboBoxMotivoContingencia->currentText(); }

void TF_eDoc::carregarMotivosContingencia(const QString& Texto)
{
    ComboBoxMotivoContingencia->clear();
    ComboBoxMotivoContingencia->addItems(MotivosContingencia(Texto));
    // Filling the list would select its first entry; -1 takes that back, so
    // retornaMotivoContingencia gives an empty text until a reason is chosen.
    ComboBoxMotivoContingencia->setCurrentIndex(-1);
}

// The enabled state of btnAtualizaStatus works as the gate: the query runs only while it is
// enabled and disables it before the request, so a second call in the meantime returns at once.
void TF_eDoc::consultarStatusServicoNFe()
{
    if (korva::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 || !btnAtualizaStatus->isEnabled())
        return;
    // With emission form 4 or 5 selected, the method leaves before touching the button or the log,
    // so the mode on the screen is not overwritten by a status reply.
    const short forma = retornaFormaEmissaoNFe().codigo;
    if (forma == 5 || forma == 4)
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), kPreto);
    const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    if (verificaCertificadoVencido(resposta) == 1)
        return;
    // The list is rebuilt before the reply is applied, because rebuilding resets the index that
    // validarStatus then sets.
    carregarModosEmissao();
    const QString modo = validarStatus(resposta);
    // Under EPEC the reply is not checked for an exception and the timer is stopped. In the other
    // modes validaException comes before the timer, so an error it raises leaves the timer
    // unstarted and the progress text in place.
    if (modo != QLatin1String("EPEC")) {
        validaException(resposta, cliente_.Delimitador());
        TimerAtualizaStatus.start();
    } else {
        TimerAtualizaStatus.stop();
    }
    RichProgresso->clear();
}

// Copies the reply to the labels and the mode list and returns the mode's name, which the caller
// needs to decide about the timer. A position outside the list changes nothing, and the reason box
// follows the index the list really ended on.
QString TF_eDoc::validarStatus(const QString& retorno)
{
    const StatusServico st = LeStatusNFe(retorno);
    lblAmbiente->setText(st.ambiente);
    if (st.posicao >= 0 && st.posicao < comboModo->count())
        comboModo->setCurrentIndex(st.posicao);
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
    lblScan->setText(st.scan);
    lblSefaz->setText(st.sefaz);
    return st.modo;
}

// Logs only what follows the first delimiter. With "|" as delimiter, "OK| Normal " has it at index
// 2, so the text from index 3 is taken and trimmed to "Normal". Without a delimiter, in the reply
// or in the client, the whole reply is logged.
void TF_eDoc::validarModo(const QString& retorno)
{
    const qsizetype i = cliente_.Delimitador().isEmpty() ? -1 : retorno.indexOf(cliente_.Delimitador());
    exibirLog((i < 0 ? retorno : retorno.mid(i + cliente_.Delimitador().size())).trimmed(), kPreto);
}

// Asks the manager for the mode and reports the result to the user. Errors are handled inside, so
// the caller continues after a refused change as well.
void TF_eDoc::alterarModoNFe(const QString& Modo)
{
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), kPreto);
        const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + NomeServicoModo(Modo));
        exibirLog(QStringLiteral("recuperando retorno ..."), kPreto);
        // The check comes before the reason box and the success message, so an error in the reply
        // goes to the handler without either of them appearing.
        validaException(resposta, cliente_.Delimitador());
        validarModo(resposta);
        if (Modo.toUpper() != QLatin1String("NORMAL")) {
            GroupBoxMotivoContingencia->setVisible(true);
            platform::ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + Modo
                                         + QStringLiteral("\rInforme o Motivo da Contingência."),
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        } else {
            GroupBoxMotivoContingencia->setVisible(false);
            platform::ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + Modo,
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        }
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                                                "Progresso!\r")
                                     + TextoDoErro(erro),
                                 platform::ui::mtError, {platform::ui::mbOK});
        // Puts the list back on the manager's real mode.
        try {
            // The status query may fail too, for instance when the manager is down; the inner
            // handler logs that, so it does not escape from the outer one.
            consultarStatusServicoNFe();
        } catch (const std::exception& erroStatus) {
            exibirLog(TextoDoErro(erroStatus), kVermelho);
        }
    }
}

// Uses the same button gate as the NF-e query, but does not rebuild the mode list and starts the
// timer whatever mode the reply gives. After an expired certificate the warning stays and the
// timer is not started.
void TF_eDoc::consultarStatusServicoCTe()
{
    if (!btnAtualizaStatus->isEnabled())
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), kPreto);
    const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    if (verificaCertificadoVencido(resposta) == 0) {
        validaException(resposta, cliente_.Delimitador());
        validarStatusCTe(resposta);
        RichProgresso->clear();
        TimerAtualizaStatus.start();
    }
}

void TF_eDoc::validarStatusCTe(const QString& Resposta)
{
    const StatusServico st = LeStatusCTe(Resposta);
    lblAmbiente->setText(st.ambiente);
    if (st.posicao >= 0 && st.posicao < comboModo->count())
        comboModo->setCurrentIndex(st.posicao);
    // Here only entry 1, FS-DA, asks for a contingency reason; the NF-e list asks for it on every
    // entry but the first.
    GroupBoxMotivoContingencia->setVisible(comboModo->currentIndex() == 1);
    lblScan->setText(st.scan);
    lblSefaz->setText(st.sefaz);
}

void TF_eDoc::alterarModoCTe(const QString& Modo)
{
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), kPreto);
        // The service takes the mode without hyphens: "FS-DA" is sent as "FSDA". The copy is
        // needed because remove changes the string it is called on, and Modo is used again in the
        // messages.
        const QString resposta = cliente_.Get(QStringLiteral("/ManagerAPIWeb/cte/modo?Modo=")
                                              + QString(Modo).remove(QLatin1Char('-')).trimmed());
        exibirLog(QStringLiteral("recuperando retorno ..."), kPreto);
        validaException(resposta, cliente_.Delimitador());
        validarModo(resposta);
        // For the modes other than FS-DA the status is read again, which can move the list to the
        // mode the manager reports; an FS-DA choice stays as the user made it.
        if (comboModo->currentIndex() != 1)
            consultarStatusServicoCTe();
        if (Modo.toUpper() != QLatin1String("FS-DA")) {
            GroupBoxMotivoContingencia->setVisible(false);
            platform::ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + Modo,
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        } else {
            GroupBoxMotivoContingencia->setVisible(true);
            platform::ui::MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + Modo
                                         + QStringLiteral("\rInforme o Motivo da Contingência."),
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        }
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo "
                                                "Progresso!\r")
                                     + TextoDoErro(erro),
                                 platform::ui::mtError, {platform::ui::mbOK});
    }
}

// Sends no request: the environment, the mode and the service labels are fixed values, and the
// timer is stopped because there is nothing to ask again.
void TF_eDoc::consultarStatusServicoNFSe()
{
    if (!btnAtualizaStatus->isEnabled())
        return;
    btnAtualizaStatus->setEnabled(false);
    verificaCertificadoVencido(QString());
    lblAmbiente->setText(QStringLiteral("Produção"));
    comboModo->setCurrentIndex(0);
    comboModo->setEnabled(false);
    GroupBoxMotivoContingencia->setVisible(false);
    lblSefaz->setText(QStringLiteral("-"));
    lblScan->setText(QStringLiteral("-"));
    TimerAtualizaStatus.stop();
}

// Sends the mode now selected in the list to the service of the page in front, so the list must
// already stand on the wanted entry when this is called.
void TF_eDoc::alterarModoFacade()
{
    const QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TabSheetCTe || pagina == TabSheetViagem) {
        alterarModoCTe(retornaFormaEmissaoCTe().descricao);
    } else if (pagina == TabSheetMDFe) {
        alterarModoMDFe(retornaFormaEmissaoMDFe().descricao);
    } else {
        alterarModoNFe(retornaFormaEmissaoNFe().descricao);
        // Runs after a failed change too, since alterarModoNFe keeps its errors to itself.
        HabilitarControleContingenciaEPEC(true);
    }
}

// Runs when the list closes. A refused FS-DA goes back to entry 0 and ends here, before the
// confirmation, so no request reaches the manager; otherwise only an explicit yes changes the
// mode.
void TF_eDoc::comboModoCloseUp()
{
    // The MDF-e list's second entry is its contingency, not FS-DA.
    if (!vPermiteContigenciaFSDA && comboModo->currentIndex() == 1 && !abaMDFeAtiva()) {
        comboModo->setCurrentIndex(0);
        platform::ui::MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    if (platform::ui::MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        == platform::ui::mrYes)
        alterarModoFacade();
}

// Keeps the list off entries whose item data is 1. comboTag_ holds the last accepted index: with
// it at 0, choosing a marked entry at 1 puts the list back on 0, while choosing an unmarked entry
// at 2 stores 2. When FS-DA is allowed nothing is checked or remembered.
void TF_eDoc::comboModoChange()
{
    if (vPermiteContigenciaFSDA)
        return;
    const int indice = comboModo->currentIndex();
    if (indice >= 0 && comboModo->itemData(indice).toInt() == 1)
        comboModo->setCurrentIndex(comboTag_);
    else
        comboTag_ = indice;
}

// Asks the manager when the company's certificate expires and shows the date with a warning where
// one is due. It reads the company from Q_Parametros, which carregarModosEmissao opens; tipo
// becomes part of the service path. Failures end in a message box and are not passed on.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->clear();
    try {
        const int n = Q_Parametros.FieldByName("QTD_DIAS_NOTIFICACAO")->AsInteger();
        const QString grupo = Q_Parametros.FieldByName("EDOC_GRUPO")->AsString();
        const QString cnpj = Q_Parametros.FieldByName("CNPJ")->AsString();
        QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        if (tipo == QLatin1String("nfse"))
            caminho += QStringLiteral("&nomecidade=") + CodificaUrl(Q_Parametros.FieldByName("CIDADE")->AsString());
        // Group, tax number and city are encoded because a space or an "&" in them would otherwise
        // break the query string.
        caminho += QStringLiteral("&Grupo=") + CodificaUrl(grupo) + QStringLiteral("&CNPJ=") + CodificaUrl(cnpj);
        const QString resposta = cliente_.Get(caminho).trimmed();
        validaException(resposta, cliente_.Delimitador());
        if (resposta.isEmpty()) {
            lblInfoCertificado->setText(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->setText(resposta);
        // The database works out the days left from the date text as received. A null result
        // counts as 0 days, and AvisoCertificado weighs the figure against the company's notice
        // period; an empty notice means there is nothing to warn about.
        const QVariant dias = korva::sql::Valor(SQLDiasCertificado(), {{"VENCIMENTO", resposta}});
        const QString aviso = AvisoCertificado(dias.isNull() ? 0 : dias.toInt(), n);
        lblInfoCertificado->setText(aviso);
        if (!aviso.isEmpty())
            lblInfoDataCertificado->setStyleSheet(QStringLiteral("color: red;"));
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o "
                                                "cadastro no Manager eDoc!\r")
                                     + TextoDoErro(erro),
                                 platform::ui::mtError, {platform::ui::mbOK});
    }
}
