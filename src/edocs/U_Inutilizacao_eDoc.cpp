// The number-range voiding dialogs of the e-document window.
#include "src/edocs/U_Inutilizacao_eDoc.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/RegrasInutilizacao.h"
#include "src/edocs/SQLInutilizacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "ui_U_Inutilizacao_CTe.h"
#include "ui_U_Inutilizacao_eDoc.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace korva::edoc::inutilizacao;
using platform::ui::MessageDlg;

namespace {

// Both strings are process-wide and shared by the two dialogs. inutiliza() overwrites them after
// an accepted voiding, so a refused or failed one leaves the previous values in place, and they
// outlive the window that set them.
QString protocolo_;
QString retorno_;

// Digits only: a range or series typed with letters never reaches the checks.
void SoDigitos(QLineEdit* edit, int tamanho)
{
    // With tamanho 3 the pattern becomes [0-9]{0,3}: at most three digits, and an empty box passes
    // too, so a filled box is not guaranteed here. The edit is the validator's parent and deletes
    // it.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(tamanho)), edit));
}

// A null column becomes an empty cell. Date-times are written day first with the time, and the
// other types take the field's own text form.
QString Texto(const platform::db::Field* f)
{
    if (f->IsNull())
        return {};
    if (f->Value().typeId() == QMetaType::QDateTime)
        return f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    return f->AsString();
}

}  // namespace

// Swaps titles and rows between begin and end of one model reset, so an attached view drops its
// old indexes and asks for the new counts. Each row needs as many cells as there are titles,
// because data() indexes a row by column without testing its length.
void ListaInutilizacoes::Carrega(QStringList Titulos, std::vector<QStringList> Linhas)
{
    beginResetModel();
    titulos_ = std::move(Titulos);
    linhas_ = std::move(Linhas);
    endResetModel();
}

// Cells have no children, so a valid parent answers 0; returning the row count there would make
// the table look like a tree to Qt.
int ListaInutilizacoes::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ListaInutilizacoes::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(titulos_.size());
}

QVariant ListaInutilizacoes::data(const QModelIndex& indice, int papel) const
{
    // Only the display text is supplied. For the other roles the view gets an invalid QVariant and
    // uses its own defaults.
    if (!indice.isValid() || papel != Qt::DisplayRole)
        return {};
    return linhas_.at(static_cast<size_t>(indice.row())).at(indice.column());
}

QVariant ListaInutilizacoes::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    // Row headers, other roles and sections outside the titles go to the base class, so
    // titulos_.at() below is reached with a valid index only.
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= titulos_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    return titulos_.at(secao);
}

JanelaInutilizacao::JanelaInutilizacao(QObject* owner) : Form(owner) {}

QString JanelaInutilizacao::Protocolo() { return protocolo_; }
QString JanelaInutilizacao::Retorno() { return retorno_; }
void JanelaInutilizacao::setarProtocolo(const QString& numero_protocolo) { protocolo_ = numero_protocolo; }
void JanelaInutilizacao::setarRetorno(const QString& retorno_edoc) { retorno_ = retorno_edoc; }

void JanelaInutilizacao::PreparaCampos()
{
    // The edits, buttons and grid must already be set: both constructors call MontaCorpo first and
    // this afterwards, since the pointers are null until then.
    SoDigitos(edtSerie, 3);
    SoDigitos(edtFaixaInicial, 9);
    SoDigitos(edtFaixaFinal, 9);
    edtMotivo->setMaxLength(kMotivoMaximo);
    B_Novo->hide();
    Lista = new ListaInutilizacoes(this);
    Grid->setModel(Lista);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setStretchLastSection(true);
    platform::ui::On(B_Grava, &QPushButton::clicked, [this] { B_GravaClick(); });
    platform::ui::On(B_Sair, &QPushButton::clicked, [this] { Close(); });
    // Enter moves to the next control, except in the grid.
    SetKeyPreview(true);
    // Push buttons are left out as well as the grid, so Enter on a focused button keeps its own
    // effect. A QToolButton is not a QPushButton, so from the "..." button Enter moves on. Setting
    // key to 0 marks the key as used up.
    OnKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ActiveControl() != Grid
            && qobject_cast<QPushButton*>(ActiveControl()) == nullptr) {
            SelectNext();
            key = 0;
        }
    };
    resize(940, 520);
}

// Runs the query and copies the whole result into texts before handing it to the model, so the
// grid does not depend on the query, which closes with this method. The keys of Parametros must
// match parameter names in Sql.
void JanelaInutilizacao::PreencheLista(const QString& Sql, const QVariantMap& Parametros, bool ComOperacao)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << Sql;
    for (auto p = Parametros.cbegin(); p != Parametros.cend(); ++p)
        q.ParamByName(p.key())->SetValue(p.value());
    q.Open();
    QStringList titulos = {QStringLiteral("Série"), QStringLiteral("Faixa Inicial"), QStringLiteral("Faixa Final"),
                           QStringLiteral("Motivo"), QStringLiteral("Data"), QStringLiteral("Protocolo"),
                           QStringLiteral("Usuário")};
    // Runs parallel to titulos: the column at a position is shown under the title at the same
    // position, so an addition or a move has to be made in both lists.
    QStringList campos = {QStringLiteral("SERIE"), QStringLiteral("NUMERO_INICIAL"), QStringLiteral("NUMERO_FINAL"),
                          QStringLiteral("MOTIVO_FORMATADO"), QStringLiteral("DATA_CRIACAO"),
                          QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("USUARIO_CRIACAO")};
    if (ComOperacao) {
        titulos << QStringLiteral("Operação");
        campos << QStringLiteral("INDICADOR_OPERACAO");
    }
    // The fields are looked up once, before the loop, and then read again on every row as the
    // query advances.
    std::vector<const platform::db::Field*> colunas;
    for (const QString& c : campos)
        colunas.push_back(q.FieldByName(c));
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList linha;
        linha.reserve(static_cast<qsizetype>(colunas.size()));
        for (const platform::db::Field* f : colunas)
            linha << Texto(f);
        linhas.push_back(std::move(linha));
    }
    Lista->Carrega(std::move(titulos), std::move(linhas));
    // Numbers narrow, the reason wide.
    const int larguras[] = {50, 90, 90, 260, 140, 130, 100, 70};
    // There are eight widths for seven columns, or eight with the operation. A further column
    // needs its own width here, or the loop would read past the array.
    for (int c = 0; c < Lista->columnCount(); ++c)
        Grid->setColumnWidth(c, larguras[c]);
}

void JanelaInutilizacao::LimpaCampos()
{
    for (QLineEdit* e : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo})
        e->clear();
}

bool JanelaInutilizacao::FaixaAceita()
{
    // The two virtual answers carry the family's rule on the emitter: the NF-e/NFS-e dialog keeps
    // the base answers (not required, present), while the CT-e dialog requires one and reports
    // whether idEmitente_ holds a value. An empty result means accepted; otherwise aviso picks the
    // warning or the error icon.
    const FaixaDigitada faixa{edtSerie->text(), edtFaixaInicial->text(), edtFaixaFinal->text(), edtMotivo->text()};
    if (const auto recusa = ConfereFaixa(faixa, ExigeEmitente(), TemEmitente())) {
        MessageDlg(recusa->texto, recusa->aviso ? platform::ui::mtWarning : platform::ui::mtError, platform::ui::mbOK);
        return false;
    }
    return true;
}

void JanelaInutilizacao::B_GravaClick()
{
    // A range the check refuses is refused before the clerk confirms it.
    if (!FaixaAceita())
        return;
    if (MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), platform::ui::mtConfirmation,
                   platform::ui::mbYesNo)
        == platform::ui::mrYes)
        inutiliza();
}

void JanelaInutilizacao::inutiliza()
{
    // Checked again because this method is public and can be called without B_GravaClick and its
    // question.
    if (!FaixaAceita())
        return;
    NovaInutilizacao nova;
    // Nova() can fail too: the CT-e dialog queries the database there. Its own try block gives
    // that failure a different box from a failed voiding, and in both cases the typed fields stay
    // as they are.
    try {
        nova = Nova();
    } catch (const std::exception& erro) {
        MessageDlg(QStringLiteral("Problemas ao Inutilizar numeração!\r") + korva::edoc::TextoDoErro(erro),
                   platform::ui::mtError, platform::ui::mbOK);
        return;
    }
    RetornoAceito aceito;
    try {
        aceito = Inutiliza(Data_Base(), nova);
    } catch (const std::exception& erro) {
        MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + korva::edoc::TextoDoErro(erro),
                   platform::ui::mtError, platform::ui::mbOK);
        return;
    }
    // Reached only when Inutiliza returned without raising. Protocol and reply are stored before
    // the box opens, and the family's clean-up and list refresh wait until it is closed.
    setarProtocolo(aceito.protocolo);
    setarRetorno(aceito.mensagem);
    MessageDlg(aceito.mensagem, platform::ui::mtInformation, platform::ui::mbOK);
    DepoisDeInutilizar();
}

namespace {

// Both dialogs: the designer's body filling the window, and the fields every
// voiding has taken from it.
template <class Tela>
QWidget* MontaCorpo(JanelaInutilizacao& janela, Tela& ui, const QString& titulo, const QString& nome)
{
    // A template because the two generated Ui classes share member names but no base class. The
    // widget belongs to the window through its parent, and is returned so that the CT-e dialog can
    // add its own controls to it.
    auto* corpo = new QWidget(&janela);
    ui.setupUi(corpo);
    auto* layout = new QVBoxLayout(&janela);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(corpo);
    janela.SetCaption(titulo);
    janela.SetName(nome);
    janela.B_Novo = ui.B_Novo;
    janela.B_Grava = ui.B_Grava;
    janela.B_Sair = ui.B_Sair;
    janela.Grid = ui.Grid;
    janela.edtSerie = ui.edtSerie;
    janela.edtFaixaInicial = ui.edtFaixaInicial;
    janela.edtFaixaFinal = ui.edtFaixaFinal;
    janela.edtMotivo = ui.edtMotivo;
    return corpo;
}

}  // namespace

// --- NF-e and NFS-e ----------------------------------------------------------

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QObject* owner)
    : JanelaInutilizacao(owner), ui_(std::make_unique<Ui::TF_Inutilizacao_eDoc>())
{
    MontaCorpo(*this, *ui_, QStringLiteral("Inutilização"), QStringLiteral("F_Inutilizacao_eDoc"));
    cmbOperacao = ui_->cmbOperacao;
    // The order matters: Nova() sends the current index as the operation, so "0 - Entrada" has to
    // stay at index 0 and "1 - Saída" at index 1.
    cmbOperacao->addItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cmbOperacao->setCurrentIndex(1);
    // The operation is chosen with the mouse only.
    cmbOperacao->installEventFilter(this);
    PreparaCampos();
}

TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() = default;

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(int pnota_servico_eletronica) { tipo_ = pnota_servico_eletronica; }

bool TF_Inutilizacao_eDoc::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops key presses and releases before the combo sees them. Mouse events, and
    // events of other watched objects, go on to the base class.
    if (watched == cmbOperacao && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return JanelaInutilizacao::eventFilter(watched, event);
}

void TF_Inutilizacao_eDoc::FormShow()
{
    platform::ui::CentreOnParent(*this);
    atualizaGrid();
    LimpaCampos();
    edtSerie->setFocus();
}

void TF_Inutilizacao_eDoc::atualizaGrid()
{
    // Any tipo_ other than 0 is passed as 1, the same test by which Nova() picks the NFS-e family,
    // so the list and the voiding agree on the document type.
    PreencheLista(SQLListaNFe(),
                  {{QStringLiteral("CODIGO_EMPRESA"), korva::RetornaEmpresa()},
                   {QStringLiteral("NOTA_SERVICO_ELETRONICA"), tipo_ != 0 ? 1 : 0}},
                  true);
}

NovaInutilizacao TF_Inutilizacao_eDoc::Nova() const
{
    NovaInutilizacao n;
    n.familia = tipo_ != 0 ? Familia::NFSe : Familia::NFe;
    n.faixa = {edtSerie->text(), edtFaixaInicial->text(), edtFaixaFinal->text(), edtMotivo->text()};
    n.empresa = korva::RetornaEmpresa().toLongLong();
    n.operacao = cmbOperacao->currentIndex();
    return n;
}

void TF_Inutilizacao_eDoc::DepoisDeInutilizar()
{
    atualizaGrid();
    LimpaCampos();
}

// --- CT-e --------------------------------------------------------------------

namespace {

struct Transportador {
    QVariant id, codigo, nome;
};

// When no row is found, all three values come back as invalid QVariants. Callers must therefore
// test id for both invalid and null before relying on it.
Transportador LeTransportador(const QString& Sql, const QString& Parametro, const QVariant& Valor)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << Sql;
    q.ParamByName(Parametro)->SetValue(Valor);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("ID_ENTIDADE"))->Value(), q.FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->Value(),
            q.FieldByName(QStringLiteral("NOME"))->Value()};
}

}  // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QObject* owner, qint64 Emitente)
    : JanelaInutilizacao(owner), ui_(std::make_unique<Ui::TF_Inutilizacao_CTe>()), emitenteJanela_(Emitente)
{
    auto* corpo = MontaCorpo(*this, *ui_, QStringLiteral("Inutilização CTe"), QStringLiteral("F_Inutilizacao_CTe"));
    DBLookupComboBox1 = ui_->DBLookupComboBox1;
    edtEmitente = ui_->edtEmitente;
    lblNomeEmitente = new QLabel(corpo);
    lblNomeEmitente->setObjectName(QStringLiteral("lblNomeEmitente"));
    ui_->layCampos->addWidget(lblNomeEmitente, 1, 3);
    sbEmitente = new QToolButton(corpo);
    sbEmitente->setObjectName(QStringLiteral("sbEmitente"));
    sbEmitente->setText(QStringLiteral("..."));
    sbEmitente->setToolTip(QStringLiteral("Pesquisa o emitente (F3)"));
    ui_->layCampos->addWidget(sbEmitente, 1, 2);
    SoDigitos(edtEmitente, 9);
    // The emitter's code is short; its name takes the rest of the line, and
    // the company and the reason keep the whole width.
    edtEmitente->setMaximumWidth(120);
    ui_->layCampos->setColumnStretch(3, 1);
    for (QWidget* largo : {static_cast<QWidget*>(DBLookupComboBox1), static_cast<QWidget*>(edtMotivo)}) {
        // The position is read before removeWidget, because afterwards the layout no longer knows
        // the widget. It is then put back on the same row, from column 1 across three columns,
        // over the space that the search button and the name take on the emitter's row.
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        ui_->layCampos->getItemPosition(ui_->layCampos->indexOf(largo), &linha, &coluna, &linhas, &colunas);
        ui_->layCampos->removeWidget(largo);
        ui_->layCampos->addWidget(largo, linha, 1, 1, 3);
    }
    platform::ui::On(sbEmitente, &QToolButton::clicked, [this] { sbEmitenteClick(); });
    // F3 is consumed and clicks the search button, so key and mouse share one path; other keys go
    // on to the edit.
    platform::ui::OnEvent(edtEmitente, QEvent::KeyPress, [this](QEvent& evento) {
        if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3)
            return false;
        sbEmitente->click();
        return true;
    });
    PreparaCampos();
    // The activated signal comes from the user's choice only, so clearing and filling the box in
    // FormShow does not run this handler.
    platform::ui::On(DBLookupComboBox1, &QComboBox::activated, [this] { DBLookupComboBox1CloseUp(); });
    // Every leaving counts, the code changed or not: after a voiding the
    // emitter is read again from the unchanged box.
    platform::ui::OnEvent(edtEmitente, QEvent::FocusOut, [this](QEvent& evento) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent&>(evento).reason();
        // Switching to another window or opening a popup menu takes the focus without the user
        // leaving the box, so neither reads the emitter again.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            edtEmitenteExit();
        return false;
    });
}

TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() = default;

// Without a selected company the item data is invalid and the result is 0.
qint64 TF_Inutilizacao_CTe::EmpresaEscolhida() const { return DBLookupComboBox1->currentData().toLongLong(); }

void TF_Inutilizacao_CTe::FormShow()
{
    platform::ui::CentreOnParent(*this);
    // Emptied first, since showing the same window again would otherwise list each company twice.
    DBLookupComboBox1->clear();
    platform::db::Query q(&Data_Base());
    q.SQL() << SQLEmpresasPermitidas();
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        DBLookupComboBox1->addItem(q.FieldByName(QStringLiteral("Razão Social"))->AsString(),
                                   q.FieldByName(QStringLiteral("Empresa"))->Value());
    // A current company missing from the permitted list gives index -1, which leaves the box
    // without a selection.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(korva::RetornaEmpresa()));
    LimpaCampos();
    atualizaGrid();
    // An emitter code handed to the constructor goes before the company's default. Setting the
    // text raises no focus event, so edtEmitenteExit is called directly to load the name, the id
    // and the list.
    if (emitenteJanela_ > 0) {
        edtEmitente->setText(QString::number(emitenteJanela_));
        edtEmitenteExit();
        edtSerie->setFocus();
    } else {
        setarEmitenteDefault();
        platform::ui::FocusDefaultButton(*this);
    }
}

void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp()
{
    atualizaGrid();
    setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::edtEmitenteExit()
{
    // An empty box and a typed 0 both give 0 and change nothing, so the emitter already held
    // stays. An unknown code, in contrast, clears name and id, and TemEmitente() then answers
    // false.
    const qint64 codigo = edtEmitente->text().toLongLong();
    if (codigo == 0)
        return;
    const Transportador t = LeTransportador(SQLTransportadorPorCodigo(), QStringLiteral("CODIGO_ENTIDADE"), codigo);
    lblNomeEmitente->setText(t.nome.toString());
    idEmitente_ = t.id;
    atualizaGrid();
}

void TF_Inutilizacao_CTe::sbEmitenteClick()
{
    edtEmitente->setFocus();
    const QVariant id = F_PesquisaGlobal5->Open(SQLPesquisaTransportadores(), 3, 2, 3, pgWordSearch, QString());
    if (id.isValid() && !id.isNull()) {
        // The search returns an entity id while the box shows the entity code, so the row is read
        // by id to obtain the code. The closing edtEmitenteExit then reads it again by that code
        // and fills in name and list.
        const Transportador t = LeTransportador(SQLTransportadorPorId(), QStringLiteral("ID_ENTIDADE"), id);
        idEmitente_ = t.id;
        edtEmitente->setText(t.codigo.toString());
    }
    // A cancelled search still reads the emitter from the box.
    edtEmitenteExit();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    emitentePadrao_ = 0;
    const Transportador t = LeTransportador(SQLTransportadorDaEmpresa(), QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida());
    if (!t.id.isValid() || t.id.isNull())
        return;
    idEmitente_ = t.id;
    emitentePadrao_ = t.id.toLongLong();
    // A code already in the box is kept; the default's code is written only when the box is empty
    // or 0. As edtEmitenteExit reads from the box, a kept code decides the final idEmitente_.
    if (edtEmitente->text().toLongLong() == 0)
        edtEmitente->setText(t.codigo.toString());
    edtEmitenteExit();
}

void TF_Inutilizacao_CTe::atualizaGrid()
{
    // The list follows the emitter, not the chosen company, and has no operation column.
    PreencheLista(SQLListaCTe(), {{QStringLiteral("ID_ENTIDADE_EMIT"), idEmitente_}}, false);
}

NovaInutilizacao TF_Inutilizacao_CTe::Nova() const
{
    NovaInutilizacao n;
    n.familia = Familia::CTe;
    n.faixa = {edtSerie->text(), edtFaixaInicial->text(), edtFaixaFinal->text(), edtMotivo->text()};
    n.empresa = EmpresaEscolhida();
    n.idEmitente = idEmitente_;
    // Read now for the chosen company, not left over from an earlier dialog:
    // a company without a transporter of its own stores without company.
    const Transportador proprio =
        LeTransportador(SQLTransportadorDaEmpresa(), QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida());
    n.guardaEmpresa = proprio.id.isValid() && !proprio.id.isNull();
    return n;
}

void TF_Inutilizacao_CTe::DepoisDeInutilizar()
{
    // The list is refreshed while idEmitente_ still holds the emitter just used, so the new
    // voiding shows up in it; clearing the id first would query without an emitter.
    LimpaCampos();
    atualizaGrid();
    // The next voiding sets its emitter again.
    idEmitente_ = QVariant();
}
