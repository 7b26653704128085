#include "src/settlement/PainelTiposBaixa.h"

#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace korva::liquidacao {

using platform::Decimal;
using namespace tipos;

namespace {

const QString kFormato = QStringLiteral("##,###,##0.00");
enum Coluna { ColCodigo = 0, ColDescricao = 1, ColValor = 2 };

// "1.530,00" as typed; empty is 0; anything else is not an amount.
std::optional<Decimal> ValorDigitado(const QString& texto)
{
    QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return Decimal();
    limpo.remove(QLatin1Char('.'));
    limpo.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::TryParse(limpo);
}

}  // namespace

PainelTiposBaixa::PainelTiposBaixa(QWidget* parent, TiposBaixaLiquidacao::Gravador gravador)
    : QGroupBox(QStringLiteral(" Tipos de &Baixa "), parent),
      tipos_(std::make_unique<TiposBaixaLiquidacao>(std::move(gravador)))
{
    setObjectName(QStringLiteral("GroupBox_Tipos_Baixa"));
    grade_ = new QTableWidget(0, 3, this);
    grade_->setObjectName(QStringLiteral("Grid_Tipos_Baixa"));
    grade_->setHorizontalHeaderLabels({QStringLiteral("Cód."), QStringLiteral("Descrição"), QStringLiteral("Valor")});
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->setSectionResizeMode(ColDescricao, QHeaderView::Stretch);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("Label_Total_Tipos_Baixa"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addWidget(total_);
    connect(grade_, &QTableWidget::itemChanged, this, &PainelTiposBaixa::AoAlterarItem);
    connect(grade_, &QTableWidget::currentCellChanged, this,
            [this](int linha, int, int anterior, int) {
                if (linha != anterior)
                    emit painelMudou(PainelAtual());
            });
}

PainelTiposBaixa::~PainelTiposBaixa() = default;

void PainelTiposBaixa::Abre(const TransacaoDosTipos& transacao, FiltroTipos filtro)
{
    tipos_->Abre(transacao, filtro);
    Preenche();
    if (grade_->rowCount() > 0)
        grade_->setCurrentCell(0, ColValor);
    AvisaTotais();
    emit painelMudou(PainelAtual());
}

Painel PainelTiposBaixa::PainelAtual() const
{
    const int linha = grade_->currentRow();
    if (linha < 0 || linha >= int(tipos_->Linhas().size()))
        return Painel::Nenhum;
    const LinhaTipoBaixa& l = tipos_->Linhas()[linha];
    return PainelDoTipo(l.tipo, l.recebimentoGraos);
}

const LinhaTipoBaixa* PainelTiposBaixa::LinhaAtual() const
{
    const int linha = grade_->currentRow();
    if (linha < 0 || linha >= int(tipos_->Linhas().size()))
        return nullptr;
    return &tipos_->Linhas()[linha];
}

void PainelTiposBaixa::Preenche()
{
    preenchendo_ = true;
    grade_->setRowCount(int(tipos_->Linhas().size()));
    for (int i = 0; i < grade_->rowCount(); ++i) {
        const LinhaTipoBaixa& l = tipos_->Linhas()[i];
        auto* codigo = new QTableWidgetItem(QString::number(l.codigo));
        codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
        auto* descricao = new QTableWidgetItem(l.descricao);
        descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
        grade_->setItem(i, ColCodigo, codigo);
        grade_->setItem(i, ColDescricao, descricao);
        grade_->setItem(i, ColValor, new QTableWidgetItem());
        MostraLinha(i);
    }
    preenchendo_ = false;
}

void PainelTiposBaixa::MostraLinha(int linha)
{
    const bool antes = preenchendo_;
    preenchendo_ = true;
    QTableWidgetItem* item = grade_->item(linha, ColValor);
    item->setText(FormatFloat(kFormato, tipos_->Linhas()[linha].valor));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    preenchendo_ = antes;
}

void PainelTiposBaixa::DigitaValor(int linha, const QString& texto)
{
    grade_->setCurrentCell(linha, ColValor);
    grade_->item(linha, ColValor)->setText(texto);
}

void PainelTiposBaixa::AoAlterarItem(QTableWidgetItem* item)
{
    if (preenchendo_ || item->column() != ColValor)
        return;
    const int linha = item->row();
    try {
        const std::optional<Decimal> valor = ValorDigitado(item->text());
        if (!valor) {
            platform::ui::MessageDlg(QStringLiteral("'%1' não é um valor numérico válido").arg(item->text()),
                                     platform::ui::mtError, platform::ui::mbOK);
            MostraLinha(linha);
            return;
        }
        tipos_->AlteraValor(linha, *valor);
        const ResultadoPostagem r = tipos_->Posta(linha);
        MostraLinha(linha);
        AvisaTotais();
        if (r.erro)
            platform::ui::MessageDlg(*r.erro, platform::ui::mtError, platform::ui::mbOK);
        if (!r.gravado)
            return;
        if (r.recebimentoBanco)
            emit recebimentoBancoNovo(*r.recebimentoBanco);
        if (r.lancamento == Lancamento::Novo && PainelAtual() == Painel::Cheque)
            emit chequeNovo(tipos_->Linhas()[linha].idTransacaoTipoBaixa);
        emit painelMudou(PainelAtual());
    } catch (const std::exception& e) {
        // nothing leaves a slot: the row stays as typed, in edit
        platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, platform::ui::mbOK);
    }
}

void PainelTiposBaixa::AvisaTotais()
{
    total_->setText(FormatFloat(kFormato, tipos_->TotalRecebido()));
    emit okHabilitadoMudou(tipos_->OkHabilitado());
    emit moedaRecebimentoEditavelMudou(tipos_->MoedaRecebimentoEditavel());
}

}  // namespace korva::liquidacao
