/*
 * Asks where a supplier's document comes from, fetches its XML and opens the import window that
 * fits its layout version. ImportaXML reads the company's manager settings and shows the dialog,
 * and the radio buttons then decide whether edt_ChaveAcesso holds a key, a file path or a folder.
 * B_ImportaClick checks the fields and takes one of three routes: an NF-e over HTTP, a CT-e file,
 * or a CT-e looked up by key in a folder. The routes meet in inicializaDePara, which gives the new
 * window a callback to moverXML. The folder route leaves the names and bytes in members for that
 * callback.
 */
#include "src/xml_import/U_Dados_XML_Novo.h"

#include "platform/ui/EventRouting.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/net/HttpCliente.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/xml_import/AberturaImportacaoXml.h"
#include "src/xml_import/CargaImportacao.h"
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/ParametrosGerenciadorBanco.h"
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "ui_U_Dados_XML_Novo.h"

using namespace korva::xml;
namespace ui = platform::ui;

namespace {

// salvarRegistro opens this as a group and carregarRegistro joins it to the field name with a
// slash, so both reach the same setting. Changing it makes the folders remembered so far
// unreachable.
const QString kGrupoPreferencias = QStringLiteral("NotaEntradaImportacaoXML");
const QString kCaption = QStringLiteral("Dados XML");
const QString kErroImportar = QStringLiteral("Erro ao importar XML");
// Used in two ways: as the typing limit of the NF-e field, and as the exact length demanded of a
// CT-e key before a folder is searched.
constexpr int kTamanhoChave = 44;
// A manager that does not answer must not hold the clerk for long.
constexpr int kTempoLimiteGerenciadorMs = 30000;

// F3 clicks a chooser only while it is shown: an NF-e key has no file to choose.
void LigaF3AoSeletor(QWidget* campo, QToolButton* seletor)
{
    platform::ui::OnEvent(campo, QEvent::KeyPress, [seletor](QEvent& evento) {
        // isHidden reads the button's own flag, the one setVisible(false) sets, so the test does
        // not depend on whether the dialog around it is on screen.
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || seletor->isHidden() || !seletor->isEnabled())
            return false;
        seletor->click();
        return true;
    });
}

}  // namespace

// Leaves the controls in the NF-e arrangement, with no file button and no folder controls;
// ImportaXML applies the real arrangement before the dialog is shown.
TF_Dados_XML_Novo::TF_Dados_XML_Novo(QObject* owner)
    : TF_Single_Form5(owner), ui_(std::make_unique<Ui::TF_Dados_XML_Novo>())
{
    SetName(QStringLiteral("F_Dados_XML_Novo"));
    SetCaption(kCaption);
    // The Ui structure holds no widgets until its setup has run, so the pointer copies below have
    // to come after this call.
    MontaCorpo(*this, *ui_);
    RGPTIPO = ui_->RGPTIPO;
    rbNFe = ui_->rbNFe;
    rbCTe = ui_->rbCTe;
    RGTipoImportacao = ui_->RGTipoImportacao;
    rbArquivo = ui_->rbArquivo;
    rbPasta = ui_->rbPasta;
    lblComando = ui_->lblComando;
    edt_ChaveAcesso = ui_->edt_ChaveAcesso;
    b_arquivo = ui_->b_arquivo;
    btnImportacaoPasta = ui_->btnImportacaoPasta;
    lblChaveAcesso = ui_->lblChaveAcesso;
    edtChaveAcesso = ui_->edtChaveAcesso;
    lblCaminhoBackup = ui_->lblCaminhoBackup;
    edtCaminhoBackup = ui_->edtCaminhoBackup;
    btnCaminhoBackup = ui_->btnCaminhoBackup;
    b_arquivo->setVisible(false);
    MostraPastas(false);

    B_Importa = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Importa"), QStringLiteral("&Importa"),
                                 QStringLiteral("Importar arquivo"));
    platform::ui::On(B_Importa, &QToolButton::clicked, [this] { B_ImportaClick(); });
    QAction* importa = PopupMenu3->addAction(QStringLiteral("Importa"));
    importa->setObjectName(QStringLiteral("Importar1"));
    // Goes through the button instead of calling B_ImportaClick, so the menu entry does nothing
    // while the button is disabled.
    platform::ui::On(importa, &QAction::triggered, [this] { B_Importa->click(); });

    // clicked answers to the user and not to setChecked. That is why ImportaXML, which checks a
    // radio button in code, has to call rdgTipoDocumentoClick itself.
    platform::ui::On(rbNFe, &QRadioButton::clicked, [this] { rdgTipoDocumentoClick(); });
    platform::ui::On(rbCTe, &QRadioButton::clicked, [this] { rdgTipoDocumentoClick(); });
    platform::ui::On(rbArquivo, &QRadioButton::clicked, [this] { RGTipoImportacaoClick(); });
    platform::ui::On(rbPasta, &QRadioButton::clicked, [this] { RGTipoImportacaoClick(); });
    platform::ui::On(b_arquivo, &QToolButton::clicked, [this] { b_arquivoClick(); });
    platform::ui::On(btnImportacaoPasta, &QToolButton::clicked, [this] { btnImportacaoPastaClick(); });
    platform::ui::On(btnCaminhoBackup, &QToolButton::clicked, [this] { btnCaminhoBackupClick(); });
    LigaF3AoSeletor(edt_ChaveAcesso, b_arquivo);
    LigaF3AoSeletor(edtChaveAcesso, b_arquivo);
    LigaF3AoSeletor(edtCaminhoBackup, btnCaminhoBackup);
    // eventFilter needs these three registrations to see the fields lose focus; without them,
    // typed paths would not be completed or remembered on leaving the field.
    edt_ChaveAcesso->installEventFilter(this);
    edtChaveAcesso->installEventFilter(this);
    edtCaminhoBackup->installEventFilter(this);
    SetKeyPreview(true);
    edt_ChaveAcesso->clear();
    edtChaveAcesso->clear();
    edtCaminhoBackup->clear();
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() = default;

bool TF_Dados_XML_Novo::TipoCTe() const { return rbCTe->isChecked(); }

bool TF_Dados_XML_Novo::FontePasta() const { return rbPasta->isChecked(); }

// Stores the company, the manager settings, the delimiter and the server address in members, which
// the import methods read later while the dialog is open. FNotaEntradaNovo must be set before the
// call: when true it selects CT-e and locks the document type.
void TF_Dados_XML_Novo::ImportaXML(QObject*, const QVariant& CodigoEmpresa)
{
    parametros_ = LeParametrosGerenciador(CodigoEmpresa);
    codEmpresa = CodigoEmpresa;
    // Comes before the server address is built and before any control changes, so a missing
    // setting stops the call with the dialog still closed.
    ValidaParametrosGerenciador(parametros_);
    delimitador = parametros_.delimitador;
    ServerURL = UrlServidorGerenciador(parametros_.host, parametros_.porta);
    (FNotaEntradaNovo ? rbCTe : rbNFe)->setChecked(true);
    RGPTIPO->setEnabled(!FNotaEntradaNovo);
    rdgTipoDocumentoClick();
    ShowModal();
}

// Each showing starts with developer mode off and the plain caption, so a mode switched on in an
// earlier showing does not carry over.
void TF_Dados_XML_Novo::FormShow()
{
    TF_Single_Form5::FormShow();
    if (edt_ChaveAcesso->isEnabled())
        edt_ChaveAcesso->setFocus();
    vAtivaModoDesenvolvedor = false;
    SetCaption(kCaption);
}

// Ctrl+Shift+M toggles developer mode, in which TextoNFe reads a local file instead of asking the
// manager. The modifiers are compared for equality, so a further one such as Alt prevents the
// match. Key is set to zero to mark the keystroke as used.
void TF_Dados_XML_Novo::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TF_Single_Form5::FormKeyDown(Key, Shift);
    if (Key == Qt::Key_M && Shift == (Qt::ControlModifier | Qt::ShiftModifier)) {
        vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
        SetCaption(vAtivaModoDesenvolvedor ? kCaption + QStringLiteral(" - Modo Desenvolvedor Ativado") : kCaption);
        Key = 0;
    }
}

// Runs the exit handlers as a side effect and still hands the event to the base class, so the
// fields get their normal focus handling.
bool TF_Dados_XML_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edt_ChaveAcesso || watched == edtChaveAcesso)
            edt_ChaveAcessoExit();
        else if (watched == edtCaminhoBackup)
            edtCaminhoBackupExit();
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// Leaves b_arquivo out of the list: the file button belongs to the other CT-e source, so callers
// that switch source set it separately.
void TF_Dados_XML_Novo::MostraPastas(bool visiveis)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup,
                                                     btnCaminhoBackup, btnImportacaoPasta})
        w->setVisible(visiveis);
}

// A CT-e from a folder: the folder controls with the remembered folders.
void TF_Dados_XML_Novo::MostraFontePasta()
{
    lblComando->setText(QStringLiteral("Caminho"));
    MostraPastas(true);
    b_arquivo->setVisible(false);
    // Replaces whatever the field held. In rdgTipoDocumentoClick the length limit has been raised
    // by this point; otherwise setText would cut a 60-character path to its first 44 characters.
    edt_ChaveAcesso->setText(carregarRegistro(QStringLiteral("caminho")));
    edtCaminhoBackup->setText(carregarRegistro(QStringLiteral("caminhoBackup")));
}

// Rebuilds the arrangement from the two radio groups and not from the previous arrangement, so it
// can be called at any moment. Typed keys are dropped, because the same field means something else
// after the switch.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick()
{
    edtChaveAcesso->clear();
    if (!TipoCTe()) {
        lblComando->setText(QStringLiteral("Chave de Acesso"));
        // Typing is held to a key's length only where a key is typed; file and
        // folder names may be longer.
        edt_ChaveAcesso->setMaxLength(kTamanhoChave);
        b_arquivo->setVisible(false);
        // The source group is disabled but keeps its choice: rbPasta can stay checked while NF-e
        // is selected. Code that asks for the folder source must therefore check TipoCTe as well.
        RGTipoImportacao->setEnabled(false);
        MostraPastas(false);
        edt_ChaveAcesso->clear();
        return;
    }
    lblComando->setText(QStringLiteral("Arquivo XML"));
    // 32767 is the normal limit of a QLineEdit. It has to be restored before MostraFontePasta or
    // the file dialog puts a path in the field.
    edt_ChaveAcesso->setMaxLength(32767);
    RGTipoImportacao->setEnabled(true);
    if (FontePasta()) {
        MostraFontePasta();
    } else {
        MostraPastas(false);
        b_arquivo->setVisible(true);
        edt_ChaveAcesso->clear();
    }
}

// Choosing the folder only swaps the controls. Choosing the file goes back through
// rdgTipoDocumentoClick, which by then sees FontePasta as false.
void TF_Dados_XML_Novo::RGTipoImportacaoClick()
{
    edtChaveAcesso->clear();
    if (FontePasta()) {
        MostraFontePasta();
        return;
    }
    // Restores the "Arquivo XML" label that MostraFontePasta had changed to "Caminho".
    rdgTipoDocumentoClick();
    MostraPastas(false);
    b_arquivo->setVisible(true);
    edt_ChaveAcesso->clear();
}

void TF_Dados_XML_Novo::b_arquivoClick()
{
    if (FontePasta())
        return;
    ui::FileDialogRequest pedido;
    pedido.filter = QStringLiteral("xml|*.xml");
    const QString arquivo = ui::OpenFileName(pedido);
    // An empty name means the dialog was cancelled, and the field keeps its text.
    if (!arquivo.isEmpty())
        edt_ChaveAcesso->setText(ComExtensaoXml(arquivo));
}

// Opens at the remembered folder and stores the new choice at once, since setText does not raise
// the focus-out event that saves typed text. Cancelling changes neither the field nor the setting.
void TF_Dados_XML_Novo::btnImportacaoPastaClick()
{
    const QString pasta = ui::SelectDirectory(QStringLiteral("Selecione uma pasta"), carregarRegistro(QStringLiteral("caminho")));
    if (pasta.isEmpty())
        return;
    edt_ChaveAcesso->setText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick()
{
    const QString pasta =
        ui::SelectDirectory(QStringLiteral("Selecione uma pasta"), carregarRegistro(QStringLiteral("caminhoBackup")));
    if (pasta.isEmpty())
        return;
    edtCaminhoBackup->setText(pasta);
    salvarRegistro(pasta, QStringLiteral("caminhoBackup"));
}

// Runs when either key field loses focus, but works on edt_ChaveAcesso alone. An NF-e key is not a
// path, so it gets no extension and is not remembered; an empty field does not overwrite the
// stored value.
void TF_Dados_XML_Novo::edt_ChaveAcessoExit()
{
    if (!TipoCTe() || edt_ChaveAcesso->text().isEmpty())
        return;
    if (!FontePasta())
        edt_ChaveAcesso->setText(ComExtensaoXml(edt_ChaveAcesso->text()));
    salvarRegistro(edt_ChaveAcesso->text(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit()
{
    if (TipoCTe() && !edtCaminhoBackup->text().isEmpty())
        salvarRegistro(edtCaminhoBackup->text(), QStringLiteral("caminhoBackup"));
}

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo)
{
    QSettings settings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    settings.beginGroup(kGrupoPreferencias);
    // Stored under the group, for example "NotaEntradaImportacaoXML/caminho". The group needs no
    // closing because the settings object ends with this function.
    settings.setValue(campo, dir);
}

QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo) const
{
    const QSettings settings(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    // The full key is spelled out because beginGroup cannot be called on a const QSettings. A
    // value that was not stored yet comes back as an empty string.
    return settings.value(kGrupoPreferencias + QLatin1Char('/') + campo).toString();
}

// Focus moves after the message is closed, and only to a field that can take it; without a field
// the focus stays where it was.
void TF_Dados_XML_Novo::Aviso(const QString& texto, QWidget* foco)
{
    ui::MessageDlg(texto, ui::mtWarning, ui::mbOK);
    if (foco && foco->isEnabled() && foco->isVisible())
        foco->setFocus();
}

QString TF_Dados_XML_Novo::retornaVersao(const QByteArray& texto, const QString& especie) const
{
    // Only the exact text "CTE" selects the CT-e reader; other values are read as an NF-e.
    return especie == QLatin1String("CTE") ? VersaoCTe(texto) : VersaoNFe(texto);
}

// Picks the window from the layout version. A refused version returns null, so the caller can word
// its own message; the first layout raises an exception; V3 opens the newer window and what
// remains opens the older one.
std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> TF_Dados_XML_Novo::inicializaDePara(const QByteArray& texto,
                                                                                      const QString& sEspecie)
{
    const QString versao = retornaVersao(texto, sEspecie);
    const JanelaImportacaoXml janela = sEspecie == QLatin1String("CTE") ? JanelaParaCTe(versao) : JanelaParaNFe(versao);
    if (janela == JanelaImportacaoXml::Recusada)
        return nullptr;
    if (janela == JanelaImportacaoXml::Primeira)
        throw platform::Exception(QStringLiteral("A importação do layout %1 ainda não está disponível.").arg(versao));
    auto criada = CriaJanelaImportacao(janela == JanelaImportacaoXml::V3 ? VersaoImportacao::V3 : VersaoImportacao::V2,
                                       texto, sEspecie, codEmpresa.toLongLong());
    // The callback captures this dialog, so the dialog must still exist whenever the window calls
    // it.
    if (criada)
        criada->DefineMoverXML([this] { moverXML(); });
    return criada;
}

// In developer mode the field is taken as a file name and the manager is not contacted. Otherwise
// the key is requested by GET, with the group and CNPJ sent both in the address and in the
// headers, and the reply body is returned unexamined: ImportaNFe looks for errors in it.
QByteArray TF_Dados_XML_Novo::TextoNFe()
{
    const QString chave = edt_ChaveAcesso->text().trimmed();
    if (vAtivaModoDesenvolvedor)
        return korva::xml::LeArquivoXml(ComExtensaoXml(chave));
    platform::net::PedidoHttp pedido;
    pedido.url = UrlXmlNFe(ServerURL, chave, parametros_.grupo, parametros_.cnpj);
    pedido.cabecalhos = {{"encode", "true"}, {"cnpj", parametros_.cnpj.toUtf8()}, {"grupo", parametros_.grupo.toUtf8()}};
    pedido.usuario = parametros_.usuario;
    pedido.senha = parametros_.senha;
    pedido.tempoLimiteMs = kTempoLimiteGerenciadorMs;
    return platform::net::Get(pedido).corpo;
}

// Decodes the reply, strips its separators, checks it for a manager error and only then builds the
// window. Null means an unsupported version that the user was already told about; other failures
// are shown and thrown again, so B_ImportaClick stops there.
std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> TF_Dados_XML_Novo::ImportaNFe()
{
    try {
        const QString texto = TextoSemSeparadores(QString::fromUtf8(TextoNFe()));
        if (const auto erro = ErroDaResposta(texto, delimitador)) {
            if (erro->naoEncontrada)
                ui::MessageDlg(erro->texto, ui::mtWarning, ui::mbOK);
            throw platform::Exception(erro->texto);
        }
        auto janela = inicializaDePara(texto.toUtf8(), QStringLiteral("NFE"));
        if (!janela) {
            Aviso(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"));
            return nullptr;
        }
        return janela;
    } catch (const platform::EAbort&) {
        // An abort passes through without the error box.
        throw;
    } catch (const std::exception& e) {
        ui::MessageBox(QString::fromUtf8(e.what()), kErroImportar, ui::MB_ICONERROR);
        throw;
    }
}

// Runs before the NF-e window is shown: duplicate key, recipient, then supplier. The first failure
// shows its message and returns false. On success the supplier's code is stored in the window's
// import data.
bool TF_Dados_XML_Novo::ConfereNFe(TF_Nota_Entrada_DE_PARA_Produtos& janela)
{
    if (const auto recusa = RecusaChaveDuplicada(korva::BancoCompartilhado(), edt_ChaveAcesso->text(),
                                                 codEmpresa.toLongLong())) {
        ui::MessageDlg(*recusa, ui::mtError, ui::mbOK);
        return false;
    }
    const QString cgcEmpresa = korva::sql::Valor(QStringLiteral("SELECT cgc FROM korva_fis.empresa WHERE codigo_empresa = :codigo_empresa"),
                                                 {{"codigo_empresa", codEmpresa}})
                                   .toString();
    // The recipient is compared only when the environment setting is "1". It is a plain text
    // comparison, so the two CNPJ values must agree in punctuation as well as in digits.
    if (parametros_.ambiente == QLatin1String("1") && cgcEmpresa != janela.Importacao().documento->cnpjDestinatario) {
        ui::MessageBox(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."),
                       QStringLiteral("Erro"), ui::MB_ICONERROR);
        return false;
    }
    // Several suppliers may share one CNPJ; the lowest code wins. With suppliers 12 and 40 on the
    // same CNPJ, 12 is used.
    const QVariant fornecedor = korva::sql::Valor(
        QStringLiteral("SELECT f.codigo_fornecedor FROM korva_mat.fornecedor f "
                       "JOIN korva_ven.entidade e ON e.id_entidade = f.id_entidade WHERE e.cpf_cnpj = :cnpj "
                       "ORDER BY f.codigo_fornecedor LIMIT 1"),
        {{"cnpj", janela.Importacao().cnpjEmitente}});
    if (fornecedor.isNull()) {
        ui::MessageBox(QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("Importação XML"),
                       ui::MB_ICONINFORMATION);
        return false;
    }
    janela.Importacao().codigoFornecedor = fornecedor.toLongLong();
    return true;
}

// After the message the exception is thrown again, so the window is not shown and B_ImportaClick
// goes no further.
void TF_Dados_XML_Novo::ImportaCTeArquivo()
{
    // Only reading the file and binding it are this dialog's to report; the
    // import window reports its own failures.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos> janela;
    try {
        janela = inicializaDePara(korva::xml::LeArquivoXml(edt_ChaveAcesso->text().trimmed()), QStringLiteral("CTE"));
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ui::MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Erro ao Recuperar XML do Cte! "), ui::MB_ICONERROR);
        throw;
    }
    janela->ShowModal();
}

// Returns false only when no file in the folder matches the key. The members filled here describe
// the file to moverXML, which runs later from the import window, so they must be set before that
// window is shown.
bool TF_Dados_XML_Novo::ImportaCTePasta()
{
    const QString pasta = edt_ChaveAcesso->text().trimmed();
    const QString arquivo = ArquivoDaChaveNaPasta(pasta, edtChaveAcesso->text());
    if (arquivo.isEmpty()) {
        Aviso(QStringLiteral("Arquivo xml não encontrado!"));
        return false;
    }
    const QString backup = edtCaminhoBackup->text().trimmed();
    QDir().mkpath(backup);
    // The bytes are kept as read, because moverXML writes this same buffer to the backup folder.
    sXML = korva::xml::LeArquivoXml(QDir(pasta).filePath(arquivo));
    ArquivoChaveAcesso = arquivo;
    CaminhoChaveAcesso = pasta;
    CaminhoChaveAcessoBackup = backup;
    auto janela = inicializaDePara(sXML, QStringLiteral("CTE"));
    janela->ShowModal();
    return true;
}

// Validates first, then imports, so a bad field costs no request and opens no window. The checks
// differ by source; an NF-e key is tested here only for being present.
void TF_Dados_XML_Novo::B_ImportaClick()
{
    const bool cte = TipoCTe();
    // Requires CT-e too, because rbPasta may still be checked from an earlier CT-e choice.
    const bool pasta = cte && FontePasta();
    if (edt_ChaveAcesso->text().trimmed().isEmpty()) {
        if (!cte)
            Aviso(QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!"));
        else if (pasta)
            Aviso(QStringLiteral("É necessário informar o caminho! Por favor Verifique!"));
        else
            Aviso(QStringLiteral("É necessário informar um arquivo XML CTe válido! Por favor Verifique!"));
        return;
    }
    if (pasta) {
        if (edtCaminhoBackup->text().trimmed().isEmpty()) {
            Aviso(QStringLiteral("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"),
                  edtCaminhoBackup);
            return;
        }
        if (edtChaveAcesso->text().trimmed().isEmpty()) {
            Aviso(QStringLiteral("É necessário informar a chave a ser localizada! Por favor Verifique!"), edtChaveAcesso);
            return;
        }
        // The length is taken after trimming: 44 characters followed by a space pass, 43 do not.
        if (edtChaveAcesso->text().trimmed().size() != kTamanhoChave) {
            Aviso(QStringLiteral("Informe uma chave válida! Por favor Verifique!"), edtChaveAcesso);
            return;
        }
    } else if (cte) {
        // Repeats what the field's exit does, since clicking a tool button need not take the focus
        // away from the field.
        edt_ChaveAcesso->setText(ComExtensaoXml(edt_ChaveAcesso->text()));
        if (!QFileInfo::exists(edt_ChaveAcesso->text().trimmed())) {
            ui::MessageBox(QStringLiteral("Arquivo Inexistente !"), QString(), ui::MB_ICONERROR);
            edt_ChaveAcesso->setFocus();
            return;
        }
    }

    if (cte) {
        // ImportaCTeArquivo returns nothing, so the comma expression supplies true for it. The
        // folder route gives its own result and leaves the focus alone when no file was found.
        if (pasta ? ImportaCTePasta() : (ImportaCTeArquivo(), true))
            edt_ChaveAcesso->setFocus();
        return;
    }
    auto janela = ImportaNFe();
    if (!janela || !ConfereNFe(*janela))
        return;
    janela->ShowModal();
    edt_ChaveAcesso->setFocus();
}

// Called back by the import window. It uses the names and bytes saved by ImportaCTePasta, not the
// current field texts. If the source file is gone it does nothing, so a second call after a
// successful move has no effect.
void TF_Dados_XML_Novo::moverXML()
{
    if (!TipoCTe() || !FontePasta())
        return;
    const QString origem = QDir(CaminhoChaveAcesso).filePath(ArquivoChaveAcesso);
    if (!QFileInfo::exists(origem))
        return;
    QFile destino(QDir(CaminhoChaveAcessoBackup).filePath(ArquivoChaveAcesso));
    // Writes the bytes held in memory and replaces a backup of the same name. A short write or a
    // failed flush throws here, before the removal of the original below.
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) || destino.write(sXML) != sXML.size()
        || !destino.flush())
        throw platform::Exception(QStringLiteral("Não foi possível gravar o XML em %1: %2")
                                      .arg(destino.fileName(), destino.errorString()));
    destino.close();
    QFile::remove(origem);
}
