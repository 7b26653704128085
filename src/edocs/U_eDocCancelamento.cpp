/*
 * Collects the justification, the motive and either a physical reception or a destination order
 * for cancelling the selected documents. Prepara lends it the dataset, FormShow resets the rows
 * and works out the panels, and each motive change reworks them through configurarMotivo. Values
 * come from two edits or from the grid's rows, and GradeEmUso decides which; Campo reads the
 * current row in both cases. A change of destination or motive, or closing without confirming,
 * first undoes transfers already made. btnOKClick and B_SairClick both deliver their answer
 * through Entrega, and vConfirma then tells the closing step whether undoing still applies.
 */
#include "src/edocs/U_eDocCancelamento.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/edocs/SQLEDocCancelamento.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/integrations/api/ExportacaoProdutosExpedidos.h"

#include "ui_U_eDocCancelamento.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace platform::ui;
using namespace korva::edoc::cancelamento;

namespace {

void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// Set on the dataset at the end of FormShow, so every later walk over the rows meets only
// documents with at least one such item. FormClose takes it off again.
const QString FiltroComLeitor = QStringLiteral("QTD_ITENS_LEITOR >= 1");

// F3 in an edit presses its lookup button while that is enabled.
class F3AbrePesquisa : public QObject {
public:
    // The edit is the parent and deletes this filter with itself, which is why the constructor
    // below keeps no pointer to the objects it creates.
    F3AbrePesquisa(QLineEdit* edit, QToolButton* botao) : QObject(edit), botao_(botao) { edit->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
            botao_->isEnabled()) {
            // The click runs the whole lookup before returning, and the true that follows keeps
            // the key from reaching the edit.
            botao_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QToolButton* botao_;
};

// While the dialog writes the rows itself, the grid's change checks wait.
struct Ajustando {
    // Saves the earlier value instead of assuming false: a scope opened inside another saves true
    // and puts true back, so the outer one stays in force until it ends.
    explicit Ajustando(bool& flag) : flag_(flag), antes_(flag) { flag_ = true; }
    ~Ajustando() { flag_ = antes_; }
    bool& flag_;
    bool antes_;
};

}  // namespace

TF_eDocCancelamento::TF_eDocCancelamento(QObject* owner)
    : TF_Single_Form5(owner), ui_(std::make_unique<Ui::TF_eDocCancelamento>())
{
    SetName(QStringLiteral("F_eDocCancelamento"));
    SetCaption(QStringLiteral("Cancelamento"));
    btnOK = CriaBotaoToolBar(*ToolBar1, QStringLiteral("btnOK"), QStringLiteral("&OK"));
    // Has to run before the assignments below, which copy widget pointers out of ui_.
    MontaCorpo(*this, *ui_);
    MemoJustificativaCancelamento = ui_->MemoJustificativaCancelamento;
    rdbDesistenciaVenda = ui_->rdbDesistenciaVenda;
    rdbNovoFaturamento = ui_->rdbNovoFaturamento;
    edtRecepcaoFisica = ui_->edtRecepcaoFisica;
    edtPedidoDestino = ui_->edtPedidoDestino;
    btnPesquisaRecepcao = ui_->btnPesquisaRecepcao;
    btnPesquisaPedidoDestino = ui_->btnPesquisaPedidoDestino;
    btnTranferenciaExpedicao = ui_->btnTranferenciaExpedicao;
    btnTransferenciaLinha = ui_->btnTransferenciaLinha;
    ckbRealizaTransferencia = ui_->ckbRealizaTransferencia;
    pnlJustificativa = ui_->pnlJustificativa;
    pnlMotivo = ui_->pnlMotivo;
    pnlRecepcaoFisica = ui_->pnlRecepcaoFisica;
    pnlPedidoDestino = ui_->pnlPedidoDestino;
    pnlRealizaTransferencia = ui_->pnlRealizaTransferencia;
    pnlDocumentosLeitor = ui_->pnlDocumentosLeitor;
    cxGrid2 = ui_->cxGrid2;
    B_Sair->setText(QStringLiteral("&Sair"));

    // Receptions and orders are numbers: anything else is refused as typed.
    const QRegularExpression numero(QStringLiteral("[0-9]{0,12}"));
    // Twelve digits fit easily in a qint64. The pattern also accepts an empty text, and that
    // matters because a QLineEdit holds back editingFinished while its validator is not satisfied:
    // emptying the field must still run the exit check.
    edtRecepcaoFisica->setValidator(new QRegularExpressionValidator(numero, edtRecepcaoFisica));
    edtPedidoDestino->setValidator(new QRegularExpressionValidator(numero, edtPedidoDestino));
    // A reason longer than the limit is cut as it is typed or pasted.
    On(MemoJustificativaCancelamento, &QPlainTextEdit::textChanged, [this] {
        const QString texto = MemoJustificativaCancelamento->toPlainText();
        if (texto.size() > TamanhoMaximoJustificativa) {
            // Setting the text fires textChanged once more; that second pass finds the length at
            // the limit and stops. The cursor is then moved because setPlainText leaves it at the
            // start.
            MemoJustificativaCancelamento->setPlainText(texto.left(TamanhoMaximoJustificativa));
            MemoJustificativaCancelamento->moveCursor(QTextCursor::End);
        }
    });

    cxGrid2->SetDataSource(&DS_Selecionadas);
    // The order is fixed: GradePesquisa, GradeEnter and MostraPaineis address these columns by
    // index, 1 for the reception, 2 for the destination and 3 for the transfer mark.
    const std::pair<const char*, const char*> colunas[] = {
        {"NUMERO_DOCUMENTO", "Documento"},
        {"ID_RECEPCAO_PRODUTO", "Recepção Física"},
        {"SEQUENCIAL_PEDIDO_DESTINO", "Pedido Destino"},
        {"FINALIZADA_TRANFERENCIA_PEDIDO", "Transferência Expedição"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = cxGrid2->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    cxGrid2->Columns()[0]->SetReadOnly(true);
    cxGrid2->Columns()[3]->SetReadOnly(true);
    cxGrid2->Columns()[3]->SetCheckBox(true);
    // The same 1 and 0 that the transfer and undo methods write to FINALIZADA_TRANFERENCIA_PEDIDO.
    cxGrid2->Columns()[3]->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
    cxGrid2->Columns()[2]->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    cxGrid2->OnEditButtonClick = [this](GridColumn& coluna) {
        // An exception must not travel out through Qt's event handling, so it is routed here; the
        // data change handler below does the same.
        try {
            GradePesquisa(coluna.Index());
        } catch (...) {
            RouteCurrentException(this);
        }
    };

    new F3AbrePesquisa(edtRecepcaoFisica, btnPesquisaRecepcao);
    new F3AbrePesquisa(edtPedidoDestino, btnPesquisaPedidoDestino);
    // A value typed in the grid is checked as it changes, a row as the user
    // comes to it; the manager's own walks after closing are not the user's.
    DS_Selecionadas.OnDataChange = [this](platform::db::DataSource&, platform::db::Field* campo) {
        try {
            // Changes made by the dialog itself, or while it is hidden, only update the remembered
            // row. Otherwise GradeRolou would later take that move for one made by the user.
            if (ajustando_ || !isVisible()) {
                linhaVista_ = LinhaAtual();
                return;
            }
            if (!GradeEmUso())
                return;
            // With a field, one value changed; without one, the row itself may have, and
            // GradeRolou compares positions to find out.
            if (campo)
                GradeAlterada(*campo);
            else
                GradeRolou();
        } catch (...) {
            RouteCurrentException(this);
        }
    };
    On(btnOK, &QToolButton::clicked, [this] { btnOKClick(); });
    // Uses clicked, which setChecked does not emit, so rdbDesistenciaVendaClick can put the other
    // button back without starting a second round.
    On(rdbDesistenciaVenda, &QRadioButton::clicked, [this] { rdbDesistenciaVendaClick(); });
    On(rdbNovoFaturamento, &QRadioButton::clicked, [this] { rdbNovoFaturamentoClick(); });
    On(edtRecepcaoFisica, &QLineEdit::editingFinished, [this] { edtRecepcaoFisicaExit(); });
    On(edtPedidoDestino, &QLineEdit::editingFinished, [this] { edtPedidoDestinoExit(); });
    On(btnTranferenciaExpedicao, &QPushButton::clicked, [this] { btnTranferenciaExpedicaoClick(); });
    On(btnTransferenciaLinha, &QPushButton::clicked, [this] { btnTransferenciaLinhaClick(); });
    // A lookup that yields 0 leaves the typed number alone. The exit check is called by hand in
    // both cases, since setText does not emit editingFinished.
    On(btnPesquisaRecepcao, &QToolButton::clicked, [this] {
        if (const qint64 escolhida = Pesquisa(SQLPesquisaRecepcao(), QStringLiteral("Nº Recepção Física")))
            edtRecepcaoFisica->setText(QString::number(escolhida));
        edtRecepcaoFisicaExit();
    });
    On(btnPesquisaPedidoDestino, &QToolButton::clicked, [this] {
        if (const qint64 escolhido = Pesquisa(SQLPesquisaPedidoDestino(), QStringLiteral("Nº Pedido Destino")))
            edtPedidoDestino->setText(QString::number(escolhido));
        edtPedidoDestinoExit();
    });
    // While this is false, leaving the dialog or changing the destination undoes transfers;
    // btnOKClick turns it on.
    vConfirma = false;
}

TF_eDocCancelamento::~TF_eDocCancelamento() = default;

// Call it before the dialog is shown. The dataset is only borrowed and has to outlive its use
// here, and the dialog edits its rows directly.
void TF_eDocCancelamento::Prepara(platform::db::DataSet& selecionadas, bool notaFaturamento, bool utilizaNfe)
{
    selecionadas_ = &selecionadas;
    notaFaturamento_ = notaFaturamento;
    utilizaNfe_ = utilizaNfe;
    DS_Selecionadas.SetDataSet(&selecionadas);
}

// Returns the chosen number, or 0 when the search gives back nothing, so callers treat 0 as "keep
// what is there".
qint64 TF_eDocCancelamento::Pesquisa(const QString& sql, const QString& coluna)
{
    TF_PesquisaGlobal5::ValoresParametros valores{{QStringLiteral("EMPRESA"), Campo("CODIGO_EMPRESA")}};
    // Only a query that names this parameter receives it, which lets one method serve both
    // lookups.
    if (sql.contains(QLatin1String(":NOTA")))
        valores.append({QStringLiteral("NOTA"), Campo("SEQUENCIAL_NOTA")});
    const QVariant escolhida = F_PesquisaGlobal5->Open(sql, valores, 1, 1, 0, pgWordSearch, coluna);
    return escolhida.isValid() && !escolhida.isNull() ? escolhida.toLongLong() : 0;
}

void TF_eDocCancelamento::GradePesquisa(int coluna)
{
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty())
        return;
    // Column 1 looks up receptions and column 2 orders; a click on another column ends here
    // without a search.
    const bool recepcao = coluna == 1;
    if (!recepcao && coluna != 2)
        return;
    const qint64 escolhido = recepcao ? Pesquisa(SQLPesquisaRecepcao(), QStringLiteral("Nº Recepção Física"))
                                      : Pesquisa(SQLPesquisaPedidoDestino(), QStringLiteral("Nº Pedido Destino"));
    if (escolhido == 0)
        return;
    // Into the row, left in edit; its value change runs the row's check.
    selecionadas_->Edit();
    selecionadas_->FieldByName(recepcao ? "ID_RECEPCAO_PRODUTO" : "SEQUENCIAL_PEDIDO_DESTINO")->SetValue(escolhido);
}

void TF_eDocCancelamento::validaReimpressao(const QString& /*tipo*/) {}

bool TF_eDocCancelamento::validaJustificativa(const QString& justificativa)
{
    if (auto mensagem = ValidaJustificativa(justificativa)) {
        MessageDlg(*mensagem, mtError, {mbOK});
        return false;
    }
    return true;
}

// With neither button checked this still answers Desistencia, so btnOKClick passes motivoEscolhido
// separately to tell a choice from the default.
Motivo TF_eDocCancelamento::MotivoAtual() const
{
    return rdbNovoFaturamento->isChecked() ? Motivo::NovoFaturamento : Motivo::Desistencia;
}

Situacao TF_eDocCancelamento::SituacaoAtual() const
{
    // Filled by position, so the order must follow the fields of Situacao. The reader count and
    // the reception flags hold useful values only after FormShow has loaded them.
    return Situacao{selecionadas_ && selecionadas_->Active(), notaFaturamento_, exigeRecepcao_, recepcaoAutomatica_,
                    qtdComLeitor_, MotivoAtual()};
}

// Reads a number from the current row and folds every absence into 0: no dataset, no rows, an
// unknown field or a null. Callers therefore use 0 as "none".
qint64 TF_eDocCancelamento::Campo(const char* nome) const
{
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty())
        return 0;
    auto* campo = selecionadas_->FindField(nome);
    return campo && !campo->IsNull() ? campo->AsVariant().toLongLong() : 0;
}

// Follows the grid's visibility as last set by MostraPaineis. True means numbers are read from the
// rows, false that the edits come first.
bool TF_eDocCancelamento::GradeEmUso() const { return vVariosDocumentosComLeitor; }

// Gives the row position, or -1 without a row. It is also the key of destinoAnterior_, which ties
// each remembered destination to its row.
int TF_eDocCancelamento::LinhaAtual() const
{
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty())
        return -1;
    return selecionadas_->GetBookmark().row;
}

void TF_eDocCancelamento::FormShow()
{
    TF_Single_Form5::FormShow();
    oldPedido_ = newPedido_ = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    qtdComLeitor_ = 0;
    exigeRecepcao_ = recepcaoAutomatica_ = false;
    destinoAnterior_.clear();
    if (selecionadas_ && selecionadas_->Active()) {
        // Counting and clearing must reach every document, so a filter that may still be on comes
        // off first.
        selecionadas_->SetFiltered(false);
        selecionadas_->First();
        // Read before the walk, which leaves the cursor past the last row.
        const qint64 empresa = Campo("CODIGO_EMPRESA");
        // Keeps the zeros written below from being checked as if the user had entered them.
        const Ajustando ajuste(ajustando_);
        while (!selecionadas_->Eof()) {
            // Counts documents, not items: three rows with 0, 2 and 5 items give 2.
            if (Campo("QTD_ITENS_LEITOR") > 0)
                ++qtdComLeitor_;
            selecionadas_->Edit();
            selecionadas_->FieldByName("ID_RECEPCAO_PRODUTO")->SetValue(0);
            selecionadas_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(0);
            selecionadas_->Post();
            selecionadas_->Next();
        }
        const auto parametros = LeParametrosRecepcao(empresa);
        exigeRecepcao_ = parametros.exigeRecepcao;
        recepcaoAutomatica_ = parametros.recepcaoAutomatica;
    }
    // Comes after the count and the parameters, because SituacaoAtual reads them.
    paineis_ = PaineisAoMostrar(SituacaoAtual());
    configurarMotivo();
    if (selecionadas_ && selecionadas_->Active()) {
        const Ajustando ajuste(ajustando_);
        // Filtering waits until the full walk is over. First then puts the cursor on a document
        // that passes the filter, and in the single-document case the edits take company, note and
        // origin order from that row.
        selecionadas_->SetFilter(FiltroComLeitor);
        selecionadas_->SetFiltered(true);
        selecionadas_->First();
    }
    korva::OrganizaToolBar(ToolBar1);
    btnOK->setFocus();
}

// Runs on show and after each motive change, adjusting the panels kept in paineis_ since FormShow
// and then showing them.
void TF_eDocCancelamento::configurarMotivo()
{
    const Situacao situacao = SituacaoAtual();
    AplicaMotivo(paineis_, situacao);
    // With exactly one document counted, the value belonging to the motive not chosen is emptied,
    // so that it cannot be delivered with the other one.
    if (situacao.notaFaturamento && situacao.qtdComLeitor == 1) {
        if (situacao.motivo == Motivo::Desistencia) {
            LimpaDestino();
        } else {
            edtRecepcaoFisica->clear();
        }
    }
    AplicaTransferencia(paineis_, situacao);
    MostraPaineis(paineis_);
}

void TF_eDocCancelamento::MostraPaineis(const Paineis& p)
{
    pnlMotivo->setVisible(p.motivo);
    pnlRecepcaoFisica->setVisible(p.recepcao);
    edtRecepcaoFisica->setEnabled(p.recepcaoHabilitada);
    // Disabling the button also switches off F3 in its edit, because F3AbrePesquisa tests the
    // button.
    btnPesquisaRecepcao->setEnabled(p.recepcaoHabilitada);
    pnlPedidoDestino->setVisible(p.pedidoDestino);
    edtPedidoDestino->setEnabled(p.pedidoDestinoHabilitado);
    btnPesquisaPedidoDestino->setEnabled(p.pedidoDestinoHabilitado);
    pnlDocumentosLeitor->setVisible(p.grade);
    // Showing the grid is also what switches the checks from the edits to the rows, through
    // GradeEmUso.
    vVariosDocumentosComLeitor = p.grade;
    cxGrid2->Columns()[1]->SetVisible(p.colunaRecepcao);
    cxGrid2->Columns()[1]->SetReadOnly(!p.colunaRecepcaoEditavel);
    cxGrid2->Columns()[1]->SetButtonStyle(p.colunaRecepcaoEditavel ? GridColumn::ButtonStyle::Ellipsis
                                                                   : GridColumn::ButtonStyle::Auto);
    cxGrid2->Columns()[2]->SetVisible(p.colunaPedidoDestino);
    cxGrid2->Columns()[3]->SetVisible(p.colunasTransferencia);
    btnTransferenciaLinha->setVisible(p.colunasTransferencia);
    btnTranferenciaExpedicao->setVisible(p.botaoTransferencia);
    pnlRealizaTransferencia->setVisible(p.botaoTransferencia);
}

void TF_eDocCancelamento::LimpaDestino()
{
    edtPedidoDestino->clear();
    // The tick speaks of a transfer to the number just cleared, so both go together.
    ckbRealizaTransferencia->setChecked(false);
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick()
{
    // The undo must precede configurarMotivo, which may clear the destination number the undo
    // needs. If it fails, the other motive is checked again and panels and fields stay as they
    // were.
    if (!desfazerTransferencias()) {
        rdbNovoFaturamento->setChecked(true);
        return;
    }
    configurarMotivo();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick() { configurarMotivo(); }

// Checks the reception from the edit or, with the grid in use or the edit empty, from the current
// row. A refusal only warns: the callers here ignore the result and the number stays.
bool TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    const qint64 recepcao = !GradeEmUso() && !edtRecepcaoFisica->text().isEmpty()
                                ? NumeroDigitado(edtRecepcaoFisica->text())
                                : Campo("ID_RECEPCAO_PRODUTO");
    // No reception means nothing to look up. Whether one is required is left to the confirmation,
    // which receives exigeRecepcao.
    if (recepcao == 0)
        return true;
    if (RecepcaoEncerrada(recepcao, Campo("CODIGO_EMPRESA"), Campo("SEQUENCIAL_NOTA")))
        return true;
    Aviso(MensagemRecepcaoNaoEncerrada(GradeEmUso(), QString::number(Campo("NUMERO_DOCUMENTO"))));
    return false;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit() { ValidarRecepcaoFisica(); }

void TF_eDocCancelamento::GradeAlterada(platform::db::Field& campo)
{
    const QString nome = campo.FieldName().toUpper();
    // Each motive reacts only to its own column; other changes, the transfer mark among them, pass
    // without a check.
    if (nome == QLatin1String("ID_RECEPCAO_PRODUTO") && MotivoAtual() == Motivo::Desistencia)
        ValidarRecepcaoFisica();
    else if (nome == QLatin1String("SEQUENCIAL_PEDIDO_DESTINO") && MotivoAtual() == Motivo::NovoFaturamento)
        DestinoDaLinhaAlterado();
}

void TF_eDocCancelamento::GradeRolou()
{
    const int linha = LinhaAtual();
    // Several notifications can arrive for one row. Going from row 2 to row 3 checks row 3 once,
    // and later ones on row 3 stop here.
    if (linha == linhaVista_)
        return;
    linhaVista_ = linha;
    if (linha >= 0 && MotivoAtual() == Motivo::Desistencia)
        ValidarRecepcaoFisica();
}

bool TF_eDocCancelamento::DestinoDaLinhaAlterado()
{
    // The counter and destinoValido_ tell GradeEnter that a check has already run and how it
    // ended.
    ++destinosTratados_;
    destinoValido_ = true;
    const int linha = LinhaAtual();
    if (linha < 0)
        return true;
    auto* destino = selecionadas_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO");
    const auto anterior = destinoAnterior_.find(linha);
    const qint64 antigo = anterior != destinoAnterior_.end() ? anterior->second : 0;
    // The boxes moved to the earlier destination go back first; when they
    // cannot, the earlier number comes back.
    if (antigo > 0 && antigo != Campo("SEQUENCIAL_PEDIDO_DESTINO")) {
        // Without this guard, the writes to the row would come back through OnDataChange into this
        // same method.
        const Ajustando ajuste(ajustando_);
        selecionadas_->Edit();
        // Clearing the mark matters for the check below, which skips finished rows. With 100
        // replaced by 200, a successful undo sets the mark to 0 and 200 is evaluated; a failed one
        // restores 100 and leaves the mark.
        if (desfazerTransferenciaPedido(antigo, Campo("SEQUENCIAL_PEDIDO")))
            selecionadas_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(0);
        else
            destino->SetValue(antigo);
    }
    destinoValido_ = ValidaPedidoDestino();
    // Read from the row again instead of reusing the entered number, since the undo may have
    // restored the old one and the check may have set it to 0.
    destinoAnterior_[linha] = Campo("SEQUENCIAL_PEDIDO_DESTINO");
    return destinoValido_;
}

// Returns whether Enter was used up, not whether the value was accepted: a refused order also
// gives true, but the cursor stays on its row.
bool TF_eDocCancelamento::GradeEnter()
{
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty())
        return false;
    const int coluna = MotivoAtual() == Motivo::Desistencia ? 1 : 2;
    if (cxGrid2->SelectedIndex() != coluna)
        return false;
    // The typed text goes into its field first; that change runs its checks.
    const int tratadosAntes = destinosTratados_;
    if (selecionadas_->State() == platform::db::DataSetState::Edit)
        selecionadas_->Post();
    bool valido = true;
    if (coluna == 2) {
        // An unchanged counter means posting triggered no check, so it runs now. Otherwise its
        // stored result is reused, which spares the user a second warning.
        valido = destinosTratados_ == tratadosAntes ? DestinoDaLinhaAlterado() : destinoValido_;
    } else {
        valido = ValidaPedidoDestino();
    }
    // A refused order keeps the row for correction.
    if (!valido)
        return true;
    selecionadas_->Next();
    // Keeps the same column on the next row, so values can be entered downwards with Enter alone.
    cxGrid2->SetSelectedIndex(coluna);
    return true;
}

void TF_eDocCancelamento::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    TF_Single_Form5::FormKeyDown(key, shift);
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QWidget* ativo = ActiveControl();
    // While a cell is being edited the focus may sit in a child of the grid, so descendants count
    // too.
    if (!ativo || (ativo != cxGrid2 && !cxGrid2->isAncestorOf(ativo)))
        return;
    if (GradeEnter())
        key = 0;
}

bool TF_eDocCancelamento::ValidaPedidoDestino()
{
    const bool grade = GradeEmUso();
    const qint64 pedido = !grade && !edtPedidoDestino->text().isEmpty() ? NumeroDigitado(edtPedidoDestino->text())
                                                                          : Campo("SEQUENCIAL_PEDIDO_DESTINO");
    if (pedido == 0)
        return true;
    // A destination whose transfer is finished is not evaluated again. The tick counts for the
    // single order, the row's mark for the grid.
    const bool feita = (MotivoAtual() == Motivo::NovoFaturamento && ckbRealizaTransferencia->isChecked()) ||
                       (grade && Campo("FINALIZADA_TRANFERENCIA_PEDIDO") > 0);
    if (feita)
        return true;
    const auto recusa = AvaliaPedidoDestino(LePedidoDestino(pedido, Campo("CODIGO_EMPRESA")));
    if (!recusa)
        return true;
    Aviso(recusa->mensagem);
    if (recusa->limpaDestino) {
        // The refused number is cleared where it came from: the edit if it is in use and filled,
        // otherwise the current row.
        if (edtPedidoDestino->isVisibleTo(this) && edtPedidoDestino->isEnabled() && !edtPedidoDestino->text().isEmpty()) {
            LimpaDestino();
        } else if (selecionadas_ && selecionadas_->Active() && !selecionadas_->IsEmpty()) {
            // The zero is a correction, not a new destination, so the change check must not run on
            // it.
            const Ajustando ajuste(ajustando_);
            selecionadas_->Edit();
            selecionadas_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->SetValue(0);
        }
    }
    return false;
}

// Settles the single destination. oldPedido_ is the last one settled and newPedido_ the candidate.
// With 100 settled and 200 typed, the transfer to 100 is undone and 200 takes its place; if the
// undo fails, 100 returns to the edit.
void TF_eDocCancelamento::edtPedidoDestinoExit()
{
    if (!ValidaPedidoDestino())
        return;
    const qint64 origem = Campo("SEQUENCIAL_PEDIDO");
    newPedido_ = NumeroDigitado(edtPedidoDestino->text());
    if (newPedido_ > 0) {
        // The shipping lookup is passed in as a callback, with the company of the current row
        // added to each call.
        const auto recusa = ValidaPedido(origem, newPedido_, oldPedido_, [this](qint64 pedido) {
            return ExpedidoPedidoAtual(pedido, Campo("CODIGO_EMPRESA"));
        });
        if (recusa) {
            Aviso(*recusa);
            // Making both numbers equal also skips the undo below, so a refused order leaves the
            // earlier transfer in place.
            newPedido_ = oldPedido_;
            edtPedidoDestino->setText(oldPedido_ > 0 ? QString::number(oldPedido_) : QString());
        }
    }
    // A new destination: the boxes moved to the earlier one go back first.
    if (oldPedido_ > 0 && oldPedido_ != newPedido_) {
        if (desfazerTransferenciaPedido(oldPedido_, origem)) {
            ckbRealizaTransferencia->setChecked(false);
        } else {
            edtPedidoDestino->setText(QString::number(oldPedido_));
            newPedido_ = oldPedido_;
        }
    }
    oldPedido_ = newPedido_;
}

// Opens the transfer window for the two orders and reports whether it finished. The numbers travel
// as doubles, which hold integers of this length exactly.
bool TF_eDocCancelamento::Transfere(qint64 origem, qint64 destino)
{
    auto janela = korva::integracoes::ServicoExportacaoProdutosExpedidosRegistrado().CriaJanela();
    janela->SetarPedidoOrigemDestino(double(origem), double(destino));
    return janela->vFinalizadaTransferencia();
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick()
{
    const Dados dados = LeDados(MotivoAtual(), edtRecepcaoFisica->text(), edtPedidoDestino->text());
    if (dados.pedidoDestino < 1 || !selecionadas_ || !selecionadas_->Active())
        return;
    const bool finalizada = Transfere(Campo("SEQUENCIAL_PEDIDO"), dados.pedidoDestino);
    ckbRealizaTransferencia->setChecked(finalizada);
    // Recorded even when the transfer did not finish, so a later change of destination still asks
    // for this one to be undone.
    oldPedido_ = dados.pedidoDestino;
    if (finalizada)
        MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, {mbOK});
    else
        Aviso(MensagemTransferenciaIncompleta());
}

void TF_eDocCancelamento::btnTransferenciaLinhaClick()
{
    if (!selecionadas_ || !selecionadas_->Active() || selecionadas_->IsEmpty())
        return;
    // Under Desistencia the destination counts as 0, and the method ends without a transfer.
    const qint64 destino = MotivoAtual() == Motivo::NovoFaturamento ? Campo("SEQUENCIAL_PEDIDO_DESTINO") : 0;
    if (destino <= 0)
        return;
    const bool finalizada = Transfere(Campo("SEQUENCIAL_PEDIDO"), destino);
    if (finalizada)
        MessageDlg(QStringLiteral("Transferência Concluída"), mtInformation, {mbOK});
    // Guards the mark written below, and the Post keeps the row from being left in edit.
    const Ajustando ajuste(ajustando_);
    selecionadas_->Edit();
    selecionadas_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(finalizada ? 1 : 0);
    selecionadas_->Post();
}

// True means nothing stands in the way, which includes having nothing to undo. Mind the order:
// destination comes first here but origin first in the service call, and as both are qint64 a swap
// would compile.
bool TF_eDocCancelamento::desfazerTransferenciaPedido(qint64 destino, qint64 origem)
{
    if (!notaFaturamento_ || !selecionadas_ || !selecionadas_->Active() || vConfirma || destino <= 0 || origem <= 0)
        return true;
    auto janela = korva::integracoes::ServicoExportacaoProdutosExpedidosRegistrado().CriaJanela();
    return janela->DesfazerTransferenciaPedidoOrigemDestino(double(origem), double(destino));
}

bool TF_eDocCancelamento::desfazerTransferencias()
{
    if (!notaFaturamento_ || !selecionadas_ || !selecionadas_->Active() || vConfirma)
        return true;
    const qint64 destino = NumeroDigitado(edtPedidoDestino->text());
    // With the edits in use there is one destination at most. The tick is removed only after the
    // undo succeeds, so a failure leaves the screen matching the transfer.
    if (!GradeEmUso() && edtPedidoDestino->isEnabled() && destino > 0) {
        const bool desfeita = desfazerTransferenciaPedido(destino, Campo("SEQUENCIAL_PEDIDO"));
        if (desfeita)
            ckbRealizaTransferencia->setChecked(false);
        return desfeita;
    }
    if (!GradeEmUso())
        return true;
    // Every row's destination counts, whatever motive is now picked: the
    // click on "Desistência da Venda" has already changed it.
    bool desfeitas = true;
    // The walk moves the cursor and writes marks; neither should set off the user's checks.
    const Ajustando ajuste(ajustando_);
    selecionadas_->First();
    // Stops at the first refusal. If row 1 is undone and row 2 refuses, row 1 carries 0, row 2
    // keeps its mark and row 3 is not tried.
    while (!selecionadas_->Eof() && desfeitas) {
        const qint64 destinoLinha = Campo("SEQUENCIAL_PEDIDO_DESTINO");
        if (destinoLinha > 0) {
            desfeitas = desfazerTransferenciaPedido(destinoLinha, Campo("SEQUENCIAL_PEDIDO"));
            if (desfeitas) {
                selecionadas_->Edit();
                selecionadas_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(0);
                selecionadas_->Post();
            }
        }
        selecionadas_->Next();
    }
    return desfeitas;
}

void TF_eDocCancelamento::btnOKClick()
{
    // Gathers the whole screen before judging it, so nothing is delivered until ValidaConfirmacao
    // finds no impediment.
    Confirmacao c;
    c.justificativa = MemoJustificativaCancelamento->toPlainText();
    c.notaFaturamento = notaFaturamento_;
    c.motivoEscolhido = rdbDesistenciaVenda->isChecked() || rdbNovoFaturamento->isChecked();
    c.motivo = MotivoAtual();
    c.gradeEmUso = GradeEmUso();
    c.existeLeitor = qtdComLeitor_ > 0;
    c.exigeRecepcao = exigeRecepcao_;
    c.recepcao = edtRecepcaoFisica->text();
    c.pedidoDestino = edtPedidoDestino->text();
    c.painelTransferencia = pnlRealizaTransferencia->isVisibleTo(this);
    c.transferenciaFeita = ckbRealizaTransferencia->isChecked();
    if (c.gradeEmUso && selecionadas_ && selecionadas_->Active()) {
        // Reading the rows moves the cursor, which under Desistencia would otherwise check the
        // reception of each one passed.
        const Ajustando ajuste(ajustando_);
        selecionadas_->First();
        while (!selecionadas_->Eof()) {
            c.linhas.push_back({QString::number(Campo("NUMERO_DOCUMENTO")), Campo("ID_RECEPCAO_PRODUTO"),
                                Campo("SEQUENCIAL_PEDIDO_DESTINO"), int(Campo("FINALIZADA_TRANFERENCIA_PEDIDO"))});
            selecionadas_->Next();
        }
        selecionadas_->First();
    }
    if (auto impedimento = ValidaConfirmacao(c)) {
        // The dialog stays open after the message, with the focus moved to the field concerned
        // when the impediment names one.
        MessageDlg(impedimento->mensagem, impedimento->erro ? mtError : mtWarning, {mbOK});
        if (impedimento->foco == Foco::Recepcao)
            edtRecepcaoFisica->setFocus();
        else if (impedimento->foco == Foco::PedidoDestino)
            edtPedidoDestino->setFocus();
        return;
    }
    if (utilizaNfe_)
        imprime = 0;
    // With the grid the per-document values stay in its rows.
    Entrega(true, imprime);
    // Must be set before the modal result starts the closing, because FormCloseQuery would
    // otherwise undo the transfers just confirmed.
    vConfirma = true;
    SetModalResult(mrOk);
}

void TF_eDocCancelamento::Entrega(bool cancela, int reimprime)
{
    Dados dados = LeDados(MotivoAtual(), edtRecepcaoFisica->text(), edtPedidoDestino->text());
    // The edits do not speak for several documents, so both numbers go out as 0 and the receiver
    // has to read them from the rows.
    if (GradeEmUso())
        dados.recepcao = dados.pedidoDestino = 0;
    dados_ = DadosCancelamento{MemoJustificativaCancelamento->toPlainText(), dados.motivo, reimprime, dados.recepcao,
                               dados.pedidoDestino, cancela};
    // The callback is optional; the answer is kept in dados_ with or without it.
    if (dadosCancelamento)
        dadosCancelamento(dados_);
}

void TF_eDocCancelamento::B_SairClick()
{
    // Delivers the refusal before closing. If FormCloseQuery then keeps the dialog open, a later
    // OK replaces this answer with a new one.
    Entrega(false, 0);
    Close();
}

// Closing is refused while a transfer cannot be undone, so the user does not leave goods moved for
// a cancellation that was not confirmed.
void TF_eDocCancelamento::FormCloseQuery(bool& canClose)
{
    // After a confirmation nothing is undone.
    canClose = desfazerTransferencias();
}

void TF_eDocCancelamento::FormClose(CloseAction& action)
{
    if (selecionadas_ && selecionadas_->Active()) {
        const Ajustando ajuste(ajustando_);
        // The dataset belongs to the caller, who gets it back with all its rows visible and not
        // just those the dialog was showing.
        selecionadas_->SetFiltered(false);
    }
    TF_Single_Form5::FormClose(action);
}
