/*
 * Runs the document printing window: a typed or searched model code is looked up, its parameters
 * become input controls, and an action button gathers their values, fills the model and shows or
 * prints the result. Leaving the code field drives the build-up, through edtDocumentoExit,
 * LimpaParametros and CriaParametros, and controles_ then holds one entry per parameter. Both
 * buttons meet in Acao, which reads the model again and sends it to the report path or the
 * document path. queries_ lives for one action, while pasta_ and Documentos stay until a later one
 * replaces them. The two SemTela methods go through the same fields and the same Acao, so they
 * follow the same checks and show the same messages.
 */
#include "src/printing/U_ImprimeDocumento.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/documents/ConversorDocumento.h"
#include "src/printing/documents/FilaImpressao.h"
#include "src/printing/documents/ImpressaoModeloRelatorio.h"
#include "src/printing/documents/SQLModeloDocumento.h"

#include "ui_U_ImprimeDocumento.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QThread>
#include <QToolButton>

using namespace korva::impressao;
using platform::ui::MessageBox;

namespace {

// The list's hint promises Ctrl+Enter for a new item; Qt's memo ignores it.
class MemoLista : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // The modifiers are compared for equality, so Ctrl+Shift+Enter does not match and goes to the
    // base class like any other key. The break goes in at the cursor, not at the end of the list.
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && e->modifiers() == Qt::ControlModifier) {
            insertPlainText(QStringLiteral("\n"));
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
};

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");

// icone is or-ed with MB_OK, so pass an icon flag and no button flag. Callers that report a caught
// exception pass MB_ICONERROR.
void Advertencia(const QString& texto, unsigned icone = platform::ui::MB_ICONWARNING)
{
    MessageBox(texto, kAdvertencia, platform::ui::MB_OK | icone);
}

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(QObject* owner)
    : TF_Print_Form5(owner), ui_(std::make_unique<Ui::TF_ImprimeDocumento>())
{
    SetName(QStringLiteral("F_ImprimeDocumento"));
    SetCaption(QStringLiteral("Impressão de Documentos"));
    MontaCorpo(*this, *ui_);
    // The widget pointers are copied after MontaCorpo because a generated Ui struct has no widgets
    // to give until its form has been set up.
    edtDocumento = ui_->edtDocumento;
    btnDocumento = ui_->btnDocumento;
    lblDocumento = ui_->lblDocumento;
    gbParametros = ui_->gbParametros;
    ProgramaConversor = ConversorDocumento::ProgramaConfigurado();
    // filaCups_ owns the default queue and Fila only borrows it. Printing goes through Fila, so
    // whoever points it at another queue keeps ownership of that one.
    filaCups_ = std::make_unique<FilaImpressaoCups>();
    Fila = filaCups_.get();
    // The default pause sleeps the calling thread, so nothing else on that thread runs meanwhile.
    Pausa = [](int ms) { QThread::msleep(ulong(ms)); };
    AbreArquivo = [](const QString& caminho) { return korva::MostraArquivo(caminho); };
    resize(560, 145);
    // textChanged only keeps NovoDocumento in step with the field. The lookup waits for
    // editingFinished, so half-typed codes are not searched.
    platform::ui::On(edtDocumento, &QLineEdit::textChanged, [this](const QString& t) { NovoDocumento = t; });
    platform::ui::On(edtDocumento, &QLineEdit::editingFinished, [this] { edtDocumentoExit(); });
    platform::ui::On(btnDocumento, &QToolButton::clicked, [this] { btnDocumentoClick(); });
}

// Defined here because the header only forward-declares the Ui struct and FilaImpressao, and
// unique_ptr needs the complete types to delete them.
TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

// Text that is not a number gives 0 instead of an error. The conversion uses the C locale: " 12 "
// gives 12, while "1,5" and an empty field give 0.
double TF_ImprimeDocumento::CodigoDigitado() const
{
    bool ok = false;
    const double codigo = edtDocumento->text().trimmed().toDouble(&ok);
    return ok ? codigo : 0;
}

void TF_ImprimeDocumento::btnDocumentoClick()
{
    try {
        edtDocumento->setFocus();
        if (!F_PesquisaGlobal5)
            return;
        const QVariant codigo = F_PesquisaGlobal5->Open(sqlmodelo::ModelosVisiveis(), 1, 1, 2, pgWordSearch, {});
        if (codigo.isValid() && !codigo.isNull()) {
            edtDocumento->setText(codigo.toString());
            // setText does not emit editingFinished, so the lookup has to be called by hand after
            // a code is picked.
            edtDocumentoExit();
        }
    } catch (const std::exception& e) {
        Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
    }
}

void TF_ImprimeDocumento::edtDocumentoExit()
{
    NovoDocumento = edtDocumento->text();
    // editingFinished comes on Enter and again when the focus leaves, and a pick from the search
    // has already run this method. The comparison turns those repeats into no-ops, so the
    // parameters already filled in survive.
    if (NovoDocumento == AntigoDocumento)
        return;
    queries_.Descarta();
    // Recorded before the lookup, so a code that is not found or fails warns once and is not tried
    // again until the text changes.
    AntigoDocumento = NovoDocumento;
    LimpaParametros();
    if (NovoDocumento.trimmed().isEmpty())
        return;
    try {
        const auto descricao = DescricaoModeloVisivel(CodigoDigitado());
        if (!descricao) {
            platform::ui::MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."),
                                     platform::ui::mtWarning, {platform::ui::mbOK});
            return;
        }
        lblDocumento->setText(*descricao);
        CriaParametros(CodigoDigitado());
    } catch (const std::exception& e) {
        Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
    }
}

// Must run before another model's controls are built, as both sets share gbParametros. Deleting
// the null members is harmless: a parameter without search has no pesquisa or descricao. Deleting
// entrada also deletes its F3 shortcut, which holds a plain pointer to the search button.
void TF_ImprimeDocumento::LimpaParametros()
{
    for (const Controle& c : controles_) {
        delete c.entrada;
        delete c.rotulo;
        delete c.pesquisa;
        delete c.descricao;
    }
    controles_.clear();
    gbParametros->setMinimumHeight(25);
    gbParametros->setFixedHeight(25);
    resize(width(), 145);
}

// Lays the parameters out from top to bottom, with deslocamento as the top of the current input.
// An ordinary parameter takes 25 pixels and a list 50: with a list first, it sits at 25 and the
// next input at 75. Expects an empty gbParametros, so LimpaParametros comes first.
void TF_ImprimeDocumento::CriaParametros(double id)
{
    int deslocamento = 0;
    for (const ParametroModelo& p : ParametrosVisiveis(id)) {
        Controle c;
        c.parametro = p;
        c.tipo = ClassificaTipo(p.tipo);
        deslocamento += 25;
        c.rotulo = new QLabel(p.label, gbParametros);
        c.rotulo->setObjectName(QStringLiteral("lbl") + p.nome);
        c.rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c.rotulo->setGeometry(2, deslocamento + 3, 100, 19);
        switch (c.tipo.controle) {
        case ControleParametro::Edicao: {
            auto* edit = new QLineEdit(p.valorDefault, gbParametros);
            c.entrada = edit;
            break;
        }
        case ControleParametro::Data: {
            auto* data = new QDateEdit(QDate::currentDate(), gbParametros);
            data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            c.entrada = data;
            break;
        }
        case ControleParametro::Lista: {
            auto* memo = new MemoLista(gbParametros);
            memo->setToolTip(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            c.entrada = memo;
            break;
        }
        // A type without an input still gets its label, but entrada stays null. The code that
        // reads, binds or fills the controls has to cope with that.
        case ControleParametro::Nenhum:
            break;
        }
        if (c.entrada) {
            // The input carries the bare parameter name, while its label, search button and
            // description add the prefixes lbl, psq and lblPsq, which keeps the object names
            // apart.
            c.entrada->setObjectName(p.nome);
            c.entrada->setProperty("Tag", p.ordem);
            c.entrada->setGeometry(104, deslocamento, p.tamanho, c.tipo.controle == ControleParametro::Lista ? 50 : 21);
            c.entrada->show();
        }
        c.rotulo->show();
        // Only text and list inputs get a search button; a date gets none even when the parameter
        // has pesquisaDescricao set. This also ensures that entrada is not null where the shortcut
        // is attached below.
        const bool comPesquisa = p.pesquisaDescricao && (c.tipo.controle == ControleParametro::Edicao
                                                          || c.tipo.controle == ControleParametro::Lista);
        if (comPesquisa) {
            c.pesquisa = new QToolButton(gbParametros);
            c.pesquisa->setObjectName(QStringLiteral("psq") + p.nome);
            c.pesquisa->setText(QStringLiteral("..."));
            c.pesquisa->setAutoRaise(true);
            c.pesquisa->setProperty("Tag", p.ordem);
            // The button starts 2 pixels after the input and the description 2 after the button.
            // With tamanho 100, the input ends at 204, the button spans 206 to 229 and the
            // description starts at 231.
            c.pesquisa->setGeometry(104 + p.tamanho + 2, deslocamento, 23, 21);
            c.pesquisa->show();
            // F3 in the control clicks its search button.
            auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), c.entrada, nullptr, nullptr, Qt::WidgetShortcut);
            QToolButton* botao = c.pesquisa;
            platform::ui::On(f3, &QShortcut::activated, [botao] { botao->click(); });
            if (c.tipo.controle == ControleParametro::Edicao) {
                c.descricao = new QLabel(gbParametros);
                c.descricao->setObjectName(QStringLiteral("lblPsq") + p.nome);
                c.descricao->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
                c.descricao->setGeometry(104 + p.tamanho + 27, deslocamento + 3, 300, 19);
                c.descricao->show();
            }
        }
        // A list is 50 pixels high instead of 21, so it takes a second step of 25.
        if (c.tipo.controle == ControleParametro::Lista)
            deslocamento += 25;
        controles_ << c;
        // The handlers keep the index, not a reference to the entry, because controles_ is still
        // growing and may move its elements. The index holds until LimpaParametros deletes the
        // controls together with the list.
        const int indice = int(controles_.size()) - 1;
        if (comPesquisa) {
            platform::ui::On(c.pesquisa, &QToolButton::clicked, [this, indice] { PesquisaParametro(controles_[indice]); });
            if (auto* edit = qobject_cast<QLineEdit*>(c.entrada))
                platform::ui::On(edit, &QLineEdit::editingFinished,
                                 [this, indice] { DescricaoDoParametro(controles_[indice]); });
        }
    }
    gbParametros->setFixedHeight(25 + deslocamento + 10);
    // The window grows with its parameters while it stays 70 pixels short of the screen.
    const QScreen* tela = QGuiApplication::primaryScreen();
    const int limite = (tela ? tela->availableGeometry().height() : 768) - 70;
    // One text parameter and one list give a deslocamento of 75, so the window becomes 230 high.
    // Without a screen the limit is 768 - 70 = 698. The outer max keeps the starting height of 145
    // even when the limit is lower.
    resize(width(), std::max(145, std::min(145 + deslocamento + 10, limite)));
}

// Shows the description that belongs to the typed code by walking the rows of the parameter's
// search. List inputs fall out at the first check, as they have no description label.
void TF_ImprimeDocumento::DescricaoDoParametro(const Controle& c)
{
    auto* edit = qobject_cast<QLineEdit*>(c.entrada);
    if (!edit || !c.descricao)
        return;
    try {
        if (edit->text().isEmpty()) {
            c.descricao->clear();
            return;
        }
        const QString pesquisa = SQLPesquisaParametro(CodigoDigitado(), c.parametro.nome);
        if (pesquisa.trimmed().isEmpty())
            return;
        // The first column is the code, the second the description; the
        // typed text is compared with the codes, never written into SQL.
        const auto q = korva::sql::Abre(pesquisa);
        QString achada;
        // The comparison is on exact text, so "01" does not find a code "1". The first match wins,
        // a result with fewer than two columns ends the loop at once, and no match leaves achada
        // empty, which clears the label.
        for (q->First(); !q->Eof() && q->FieldCount() >= 2; q->Next())
            if (q->Fields(0)->AsString() == edit->text()) {
                achada = q->Fields(1)->AsString();
                break;
            }
        c.descricao->setText(achada);
    } catch (const std::exception& e) {
        Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
    }
}

// A text input takes the chosen code in place of its content; a list gains it as one more line.
// Closing the search without a choice changes neither.
void TF_ImprimeDocumento::PesquisaParametro(const Controle& c)
{
    try {
        const QString pesquisa = SQLPesquisaParametro(CodigoDigitado(), c.parametro.nome);
        if (pesquisa.trimmed().isEmpty() || !F_PesquisaGlobal5)
            return;
        if (auto* edit = qobject_cast<QLineEdit*>(c.entrada)) {
            const QVariant escolhido = F_PesquisaGlobal5->Open(pesquisa, 1, 1, 2, pgWordSearch, {});
            if (escolhido.isValid() && !escolhido.isNull()) {
                edit->setText(escolhido.toString());
                // setText does not emit editingFinished, so the description is refreshed here
                // explicitly.
                DescricaoDoParametro(c);
                edit->setFocus();
            }
            return;
        }
        auto* memo = qobject_cast<QPlainTextEdit*>(c.entrada);
        if (!memo)
            return;
        // The list's search may read the other parameters: their key lists
        // refreshed, and ":NAME" bound to each control's current value.
        const ValoresControles valores = ValoresDosControles();
        for (auto it = valores.listas.constBegin(); it != valores.listas.constEnd(); ++it) {
            // Each list is cleared before its lines go in, otherwise keys from an earlier search
            // would still count. The key is the parameter's ordem, not its name.
            korva::LimpaClausulaIn(it.key());
            for (const QString& linha : it.value())
                korva::InsereClausulaIn(it.key(), ValorLista(linha));
        }
        QList<QPair<QString, QVariant>> ligados;
        for (const Controle& outro : controles_) {
            if (!outro.entrada || !pesquisa.contains(u':' + outro.parametro.nome, Qt::CaseInsensitive))
                continue;
            // ValoresDosControles stores its keys in upper case, so the name has to be raised to
            // match. A list can bind only one value here, so its first line is taken, or an empty
            // value when it has none.
            QVariant valor = valores.valores.value(outro.parametro.nome.toUpper());
            if (qobject_cast<QPlainTextEdit*>(outro.entrada))
                valor = LinhasLista(valor.toString()).value(0);
            ligados << qMakePair(outro.parametro.nome, valor);
        }
        const QVariant escolhido = F_PesquisaGlobal5->Open(pesquisa, ligados, 1, 2, 3, pgWordSearch, {});
        if (escolhido.isValid() && !escolhido.isNull()) {
            memo->appendPlainText(escolhido.toString());
            memo->setFocus();
        }
    } catch (const std::exception& e) {
        Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
    }
}

// Names match without regard to case. The result is nullptr both for an unknown name and for a
// parameter whose type has no input.
QWidget* TF_ImprimeDocumento::ControleParametro(const QString& nome) const
{
    for (const Controle& c : controles_)
        if (c.parametro.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return c.entrada;
    return nullptr;
}

// Collects what the controls hold now, under upper-case names; a parameter without an input is
// left out. A date becomes midnight of that day. A list appears twice: as raw text in valores, and
// split into lines in listas under its ordem.
ValoresControles TF_ImprimeDocumento::ValoresDosControles() const
{
    ValoresControles v;
    for (const Controle& c : controles_) {
        const QString nome = c.parametro.nome.toUpper();
        if (auto* edit = qobject_cast<QLineEdit*>(c.entrada))
            v.valores[nome] = edit->text();
        else if (auto* data = qobject_cast<QDateEdit*>(c.entrada))
            v.valores[nome] = QDateTime(data->date(), QTime(0, 0));
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(c.entrada)) {
            v.valores[nome] = memo->toPlainText();
            v.listas[c.parametro.ordem] = LinhasLista(memo->toPlainText());
        }
    }
    return v;
}

void TF_ImprimeDocumento::B_VisualizaClick() { Acao(B_Visualiza); }

void TF_ImprimeDocumento::B_ImprimeClick() { Acao(B_Imprime); }

// Common path of both buttons. Only B_Visualiza as Sender means preview; any other sender prints.
// The model is read afresh on each call, and the queries are dropped on the way out whether the
// action worked or threw.
void TF_ImprimeDocumento::Acao(QObject* Sender)
{
    if (edtDocumento->text().trimmed().isEmpty()) {
        Advertencia(QStringLiteral("Informe um modelo antes !!!"));
        return;
    }
    std::optional<ModeloDocumento> modelo;
    try {
        // Only a model the user may see: its code typed past the not-found
        // warning does not print it.
        if (DescricaoModeloVisivel(CodigoDigitado()))
            modelo = LeModelo(CodigoDigitado());
    } catch (const std::exception&) {
    }
    if (!modelo) {
        Advertencia(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"),
                    platform::ui::MB_ICONERROR);
        queries_.Descarta();
        return;
    }
    const bool visualiza = Sender == B_Visualiza;
    try {
        if (modelo->EhRelatorio())
            VisualizaOuImprimeRelatorio(*modelo, visualiza);
        else
            VisualizaOuImprimeDocumento(*modelo, visualiza);
    } catch (const std::exception& e) {
        Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
    }
    queries_.Descarta();
}

// Hands the model's queries to the renderer under the prefix RBpp_, so a query named Itens is
// offered as RBpp_Itens. Errors travel up to Acao, which discards the queries only after this
// method has returned.
void TF_ImprimeDocumento::VisualizaOuImprimeRelatorio(const ModeloDocumento& modelo, bool visualiza)
{
    queries_.Cria(modelo.id);
    queries_.Prepara(ValoresDosControles());
    DadosRelatorio dados;
    for (const QString& nome : queries_.Nomes())
        dados[QStringLiteral("RBpp_") + nome] = queries_.Query(nome);
    ImpressaoModeloRelatorio& relatorio = ImpressaoModeloRelatorioRegistrada();
    const QString xml = QString::fromUtf8(modelo.modelo);
    if (visualiza)
        relatorio.Visualiza(xml, dados);
    else
        relatorio.Imprime(xml, dados);
}

void TF_ImprimeDocumento::VisualizaOuImprimeDocumento(const ModeloDocumento& modelo, bool visualiza)
{
    // The converter is checked before the folder is replaced, so when it is missing the documents
    // of the previous action stay in place.
    const ConversorDocumento conversor(ProgramaConversor);
    if (!conversor.Disponivel()) {
        Advertencia(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                   "Verifique a instalação do Microsoft Office ou OpenOffice"),
                    platform::ui::MB_ICONERROR);
        return;
    }
    // A new private folder per action: the previous documents go with the old one.
    pasta_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("korva-documentos-XXXXXX")));
    Documentos.clear();
    try {
        // Thrown inside the try so that a folder that cannot be created gives the same warning as
        // a model that cannot be filled.
        if (!pasta_->isValid())
            throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária."));
        queries_.Cria(modelo.id);
        queries_.Prepara(ValoresDosControles());
        Documentos = PreencheDocumentos(modelo, queries_, pasta_->path(), conversor);
    } catch (const std::exception&) {
        Advertencia(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do "
                                   "modelo cadastrado ou se o mesmo não está sendo visualizado!"));
        if (visualiza)
            MessageBox(QStringLiteral("Processo Concluído!"), kAviso, platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
        return;
    }
    if (visualiza) {
        for (const QString& d : Documentos)
            AbreArquivo(d);
        MessageBox(QStringLiteral("Processo Concluído!"), kAviso, platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
        return;
    }
    // Cancelling the dialog prints nothing, but the filled documents stay listed in Documentos.
    if (!PrintDialog1.Execute())
        return;
    ImprimeDocumentos(Documentos);
    MessageBox(QStringLiteral("Processo Concluído!"), kAviso, platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
}

// Converts each document to PDF in pasta_ and sends it to the printer and number of copies chosen
// in PrintDialog1. The folder must already exist and the dialog must have been accepted. A stopped
// queue raises a warning and the loop goes on.
void TF_ImprimeDocumento::ImprimeDocumentos(const QStringList& documentos)
{
    const ConversorDocumento conversor(ProgramaConversor);
    const QString impressora = PrintDialog1.Options.destino.nome;
    for (const QString& documento : documentos) {
        // One document that fails is skipped; the next one still prints.
        try {
            const QString pdf = conversor.Converte(documento, QStringLiteral("pdf"), pasta_->path());
            if (const auto parada = ImprimeEAguardaFilaParada(*Fila, pdf, impressora, PrintDialog1.Copies(), Pausa))
                Advertencia(AvisoFilaParada(*parada));
        } catch (const std::exception& e) {
            Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
        }
    }
}

// A name without a control gives a null pointer, on which every cast fails, so the pair is skipped
// silently. A value that does not convert to a date leaves the date control as it was.
void TF_ImprimeDocumento::AplicaParametros(const Parametros& Params)
{
    for (const auto& [nome, valor] : Params) {
        QWidget* controle = ControleParametro(nome);
        if (auto* edit = qobject_cast<QLineEdit*>(controle))
            edit->setText(valor.toString());
        else if (auto* data = qobject_cast<QDateEdit*>(controle))
            data->setDate(valor.toDate());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(controle))
            memo->setPlainText(valor.toString());
    }
}

// The order matters: the controls must exist before AplicaParametros can fill them. Repeating the
// ID already loaded keeps the controls, so values not named in Params carry over from the earlier
// call.
void TF_ImprimeDocumento::ImprimeDocumentoSemTela(const Parametros& Params, QObject* Sender, double ID)
{
    Q_UNUSED(Sender);
    // Format 'f' with no decimals writes all digits: 1234567 stays "1234567", where the default
    // format would give "1.23457e+06".
    edtDocumento->setText(QString::number(ID, 'f', 0));
    edtDocumentoExit();
    AplicaParametros(Params);
    Acao(B_Imprime);
}

// Same steps as ImprimeDocumentoSemTela, ending in the preview button. That button is fixed here,
// so the Sender passed in has no influence.
void TF_ImprimeDocumento::VisualizaDocumentoSemTela(const Parametros& Params, QObject* Sender, double ID)
{
    Q_UNUSED(Sender);
    edtDocumento->setText(QString::number(ID, 'f', 0));
    edtDocumentoExit();
    AplicaParametros(Params);
    Acao(B_Visualiza);
}
