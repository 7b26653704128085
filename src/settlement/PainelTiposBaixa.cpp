/*
 * Shows the receipt kinds as grid rows and stores each typed amount through tipos_ before the
 * table accepts it. linhas_ is a copy in memory of tipos_->Linhas(), tied to it by
 * CODIGO_TIPO_BAIXA. A post runs AntesDePostar, which stores the amount or aborts, then
 * DepoisDePostar, which tells the listeners what was stored. postado_ carries the result from one
 * to the other, and preenchendo_ silences the handlers while Preenche loads the rows.
 */
#include "src/settlement/PainelTiposBaixa.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"
#include "src/foundation/core/Formatacao.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace korva::liquidacao {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::FieldType;
using platform::ui::GridColumn;
using namespace tipos;

namespace {

const QString kFormato = QStringLiteral("##,###,##0.00");
const QString kCodigo = QStringLiteral("CODIGO_TIPO_BAIXA");
const QString kValor = QStringLiteral("VALOR");
enum Coluna { ColCodigo = 0, ColDescricao = 1, ColValor = 2 };

// "1.530,00" as typed; empty is 0; anything else is not an amount.
std::optional<Decimal> ValorDigitado(const QString& texto)
{
    QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return Decimal();
    // Dots go first, as thousands marks, and only then does the comma become the decimal point:
    // "1.530,00" turns into "1530,00" and then "1530.00". The other order would drop the decimal
    // point too, giving 153000.
    limpo.remove(QLatin1Char('.'));
    limpo.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::TryParse(limpo);
}

void MostraErro(const QString& texto)
{
    platform::ui::MessageDlg(texto, platform::ui::mtError, platform::ui::mbOK);
}

}  // namespace

PainelTiposBaixa::PainelTiposBaixa(QWidget* parent, TiposBaixaLiquidacao::Gravador gravador)
    : QGroupBox(QStringLiteral(" Tipos de &Baixa "), parent),
      tipos_(std::make_unique<TiposBaixaLiquidacao>(std::move(gravador)))
{
    setObjectName(QStringLiteral("GroupBox_Tipos_Baixa"));
    linhas_.AddField(kCodigo, FieldType::LargeInt);
    linhas_.AddField(QStringLiteral("DESCRICAO"), FieldType::String, 60);
    linhas_.AddField(QStringLiteral("TIPO"), FieldType::String, 2);
    linhas_.AddField(kValor, FieldType::BCD);
    linhas_.FieldByName(kValor)->DisplayFormat = kFormato;
    // The kinds are the table's own: none is added from the grid.
    linhas_.BeforeInsert = [this](DataSet&) {
        if (!preenchendo_)
            platform::Abort();
    };
    linhas_.BeforePost = [this](DataSet&) { AntesDePostar(); };
    linhas_.AfterPost = [this](DataSet&) { DepoisDePostar(); };
    // The row being left is still the current one here, so LinhaAtual gives the kind whose receipt
    // is to be stored. The signal needs a bank kind with an amount and a nonzero id.
    linhas_.BeforeScroll = [this](DataSet&) {
        const LinhaTipoBaixa* l = preenchendo_ ? nullptr : LinhaAtual();
        if (l && PainelDoTipo(l->tipo, l->recebimentoGraos) == Painel::Banco && !l->valor.IsZero()
            && l->idTransacaoTipoBaixa != 0)
            emit saindoDeBancoComValor(l->idTransacaoTipoBaixa);
    };
    linhas_.AfterScroll = [this](DataSet&) {
        if (!preenchendo_)
            emit painelMudou(PainelAtual());
    };

    grade_ = new platform::ui::DBGrid(this);
    grade_->setObjectName(QStringLiteral("Grid_Tipos_Baixa"));
    grade_->SetDataSource(&fonte_);
    grade_->SetOptions(platform::ui::DBGrid::Editing | platform::ui::DBGrid::AlwaysShowSelection);
    const std::pair<QString, QString> colunas[] = {
        {kCodigo, QStringLiteral("Cód.")}, {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}, {kValor, QStringLiteral("Valor")}};
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade_->Columns().Add();
        coluna->SetFieldName(campo);
        coluna->Title().SetCaption(titulo);
        if (campo != kValor) {
            // the focus always lands on the amount
            coluna->SetReadOnly(true);
            coluna->SetFocusable(false);
        }
    }
    grade_->SetSelectedIndex(ColValor);
    grade_->OnTitleClick = [this](GridColumn& coluna) { Ordena(coluna.FieldName()); };
    grade_->installEventFilter(this);
    // The amount is posted as soon as its cell is left.
    connect(grade_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { PostaPendente(); });

    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("Label_Total_Tipos_Baixa"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addWidget(total_);
}

PainelTiposBaixa::~PainelTiposBaixa()
{
    // The handlers capture this, and postado_, declared after linhas_, is destroyed before it.
    // Once cleared, they cannot run while the table is torn down.
    linhas_.BeforePost = nullptr;
    linhas_.AfterPost = nullptr;
    linhas_.AfterScroll = nullptr;
    linhas_.BeforeScroll = nullptr;
}

void PainelTiposBaixa::Abre(const TransacaoDosTipos& transacao, FiltroTipos filtro)
{
    // The kinds are read first, as Preenche copies them. Filling emits nothing, so the totals and
    // the panel are announced here, once the rows are in place.
    tipos_->Abre(transacao, filtro);
    Preenche();
    AvisaTotais();
    emit painelMudou(PainelAtual());
}

void PainelTiposBaixa::Preenche()
{
    // With the flag set, BeforeInsert lets the rows in and BeforePost does not send them to be
    // stored again. First, below, is still under it, so loading emits no scroll signal.
    preenchendo_ = true;
    linhas_.Close();
    linhas_.CreateDataSet();
    for (const LinhaTipoBaixa& l : tipos_->Linhas()) {
        linhas_.Append();
        linhas_.FieldByName(kCodigo)->SetValue(l.codigo);
        linhas_.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(l.descricao);
        linhas_.FieldByName(QStringLiteral("TIPO"))->SetAsString(l.tipo);
        linhas_.FieldByName(kValor)->SetAsDecimal(l.valor);
        linhas_.Post();
    }
    linhas_.First();
    preenchendo_ = false;
    grade_->SetSelectedIndex(ColValor);
}

int PainelTiposBaixa::LinhaDoRegistro() const
{
    if (!linhas_.Active() || linhas_.IsEmpty())
        return -1;
    // The code links the row to its index in tipos_, because Ordena reorders the table and not the
    // list: the first row on screen may be index 2 there.
    return tipos_->Procura(linhas_.FieldByName(kCodigo)->AsLargeInt());
}

Painel PainelTiposBaixa::PainelAtual() const
{
    const LinhaTipoBaixa* l = LinhaAtual();
    return l ? PainelDoTipo(l->tipo, l->recebimentoGraos) : Painel::Nenhum;
}

const LinhaTipoBaixa* PainelTiposBaixa::LinhaAtual() const
{
    const int linha = LinhaDoRegistro();
    return linha < 0 ? nullptr : &tipos_->Linhas()[linha];
}

void PainelTiposBaixa::Seleciona(int linha)
{
    PostaPendente();
    // Staying on the current row is not leaving it (a bank receipt would be stored).
    if (LinhaDoRegistro() != linha)
        linhas_.Locate(kCodigo, tipos_->Linhas().at(linha).codigo);
    grade_->SetSelectedIndex(ColValor);
}

// Not a plain read: for another row it goes through Seleciona, which posts a pending amount and
// moves the current row, with the signals that brings.
QString PainelTiposBaixa::ValorMostrado(int linha)
{
    // the current row is read as it stands, a pending edit included
    if (LinhaDoRegistro() != linha)
        Seleciona(linha);
    return platform::ui::DisplayText(*linhas_.FieldByName(kValor));
}

void PainelTiposBaixa::DigitaValor(int linha, const QString& texto)
{
    Seleciona(linha);
    const std::optional<Decimal> valor = ValorDigitado(texto);
    if (!valor) {
        MostraErro(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
        return;
    }
    linhas_.Edit();
    linhas_.FieldByName(kValor)->SetAsDecimal(*valor);
    PostaPendente();
}

bool PainelTiposBaixa::DefineValorDoTipo(qint64 codigo, const Decimal& valor)
{
    const auto& linhas = tipos_->Linhas();
    for (int i = 0; i < int(linhas.size()); ++i) {
        if (linhas.at(i).codigo != codigo)
            continue;
        Seleciona(i);
        linhas_.Edit();
        linhas_.FieldByName(kValor)->SetAsDecimal(valor);
        PostaPendente();
        // True says the kind was found, not that its amount was accepted; a refusal has already
        // been shown by then.
        return true;
    }
    return false;
}

bool PainelTiposBaixa::DigitaTroco(int linha, const Decimal& troco)
{
    Seleciona(linha);
    tipos_->AlteraTroco(linha, troco);
    return PostaCampos(linha);
}

bool PainelTiposBaixa::DigitaRetencao(int linha, const QString& comprovante, const QDate& dataPagamento,
                                      const QString& fatura)
{
    Seleciona(linha);
    tipos_->AlteraRetencao(linha, comprovante, dataPagamento, fatura);
    return PostaCampos(linha);
}

// Posts the fields that have no column in linhas_, straight through tipos_. The table itself is
// not posted, so DepoisDePostar does not run and none of its signals, such as chequeNovo, go out.
// An exception counts as a refusal: its text is shown and the result is false.
bool PainelTiposBaixa::PostaCampos(int linha)
{
    try {
        const ResultadoPostagem r = tipos_->Posta(linha);
        AvisaTotais();
        if (r.erro)
            MostraErro(*r.erro);
        return r.gravado;
    } catch (const std::exception& e) {
        MostraErro(QString::fromUtf8(e.what()));
        return false;
    }
}

void PainelTiposBaixa::PostaPendente()
{
    if (preenchendo_ || (linhas_.State() != DataSetState::Edit && linhas_.State() != DataSetState::Insert))
        return;
    // EAbort comes from AntesDePostar, which has already dealt with the message, so it is caught
    // apart and not shown again. The row is still in edit, so the next call tries it again.
    try {
        linhas_.Post();
    } catch (const platform::EAbort&) {
        // refused and said: the row stays in edit as typed
    } catch (const std::exception& e) {
        MostraErro(QString::fromUtf8(e.what()));
    }
}

// Every amount reaches the server routine as it is posted; a refusal keeps
// the row in edit with its message shown.
void PainelTiposBaixa::AntesDePostar()
{
    postado_.reset();
    if (preenchendo_)
        return;
    const int linha = LinhaDoRegistro();
    if (linha < 0)
        return;
    // tipos_ gets the amount first, since Posta is given only the row's index.
    tipos_->AlteraValor(linha, linhas_.FieldByName(kValor)->AsDecimal());
    ResultadoPostagem r = tipos_->Posta(linha);
    AvisaTotais();
    if (r.erro)
        MostraErro(*r.erro);
    if (!r.gravado) {
        // the currency refusal sets the amount back to 0
        linhas_.FieldByName(kValor)->SetAsDecimal(tipos_->Linhas()[linha].valor);
        // This refusal is known only by its text, so the message in the result and the one
        // compared here must come from the same function.
        if (r.erro && *r.erro == MensagemMoedaDiferente())
            emit moedaDiferenteRecusada();
        // Stops the table's post; without it the row would leave edit with an amount that was not
        // stored.
        platform::Abort();
    }
    postado_ = std::move(r);
}

void PainelTiposBaixa::DepoisDePostar()
{
    if (preenchendo_ || !postado_)
        return;
    // Copied and cleared before the signals, because a listener may post again and run this method
    // inside itself.
    const ResultadoPostagem r = *postado_;
    postado_.reset();
    const LinhaTipoBaixa* l = LinhaAtual();
    if (r.recebimentoBanco)
        emit recebimentoBancoNovo(*r.recebimentoBanco);
    // Needs Lancamento::Novo, so correcting an amount already entered does not open the cheque
    // dialog again.
    if (l && r.lancamento == Lancamento::Novo && PainelAtual() == Painel::Cheque)
        emit chequeNovo(l->idTransacaoTipoBaixa);
    VerificaAdiantamento();
    emit painelMudou(PainelAtual());
}

void PainelTiposBaixa::VerificaAdiantamento()
{
    try {
        // The query runs before the signal: if it throws, nothing is emitted and the listeners
        // keep the last state.
        emit adiantamentosMudou(sql::ExistemAdiantamentos(tipos_->Transacao().idTransacaoLiquidacao));
    } catch (const std::exception& e) {
        // only a warning: the kind is stored all the same
        MostraErro(QString::fromUtf8(e.what()));
    }
}

void PainelTiposBaixa::Ordena(const QString& campo)
{
    try {
        PostaPendente();
        const QString atual = linhas_.IndexFieldNames();
        // Clicks on the amount's title set VALOR, then VALOR:D, then VALOR again; another column
        // starts without the suffix.
        linhas_.SetIndexFieldNames(atual == campo ? campo + QStringLiteral(":D") : campo);
    } catch (const std::exception& e) {
        MostraErro(QString::fromUtf8(e.what()));
    }
}

bool PainelTiposBaixa::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grade_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Ctrl+Delete would delete a kind: swallowed
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::ControlModifier)
            return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

void PainelTiposBaixa::AvisaTotais()
{
    // Runs after opening and after each Posta that returns, refused or not. It emits even when
    // nothing changed, so listeners must bear repeated values.
    total_->setText(FormatFloat(kFormato, tipos_->TotalRecebido()));
    emit okHabilitadoMudou(tipos_->OkHabilitado());
    emit moedaRecebimentoEditavelMudou(tipos_->MoedaRecebimentoEditavel());
}

}  // namespace korva::liquidacao
