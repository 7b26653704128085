/*
 * Shows the cheques or titles received under one kind row, with their total. The content chosen in
 * the constructor fixes the query, the columns and whether the change field exists; Abre then
 * binds a row's key and loads the list. AtualizaTotal uses the key remembered by Abre and does not
 * reload the rows, so a caller that changed receipts must reopen the query as well. A typed change
 * is only announced by a signal, not stored here.
 */
#include "src/settlement/ListaRecebimentos.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/settlement/SQLTipoBaixaLiquidacao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace korva::liquidacao {

using platform::Decimal;
using platform::ui::DBGrid;
using platform::ui::GridColumn;

namespace {

const QString kFormatoTotal = QStringLiteral("##,###,##0.00");

using Colunas = std::initializer_list<std::pair<const char*, const char*>>;
// The field names must match columns returned by the query of the same content. At namespace scope
// the arrays behind these initializer lists live as long as the lists themselves.
const Colunas kColunasCheques = {
    {"CODIGO_BANCO", "Banco"}, {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"},
    {"NUMERO_CHEQUE", "Cheque"}, {"VALOR", "Valor"}};
const Colunas kColunasConversoes = {
    {"CODIGO_EMPRESA", "Emp."}, {"NUMERO_TITULO", "Número Título"}, {"CODIGO_ESPECIE", "Espécie"},
    {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}};

}  // namespace

ListaRecebimentos::ListaRecebimentos(Conteudo conteudo, QWidget* parent)
    : QGroupBox(conteudo == Conteudo::Cheques ? QStringLiteral(" C&heques ") : QStringLiteral(" &Títulos "), parent),
      conteudo_(conteudo)
{
    const bool cheques = conteudo == Conteudo::Cheques;
    setObjectName(cheques ? QStringLiteral("Panel_Recebimento_Cheque") : QStringLiteral("Panel_Recebimento_Conversao"));
    consulta_.SetDatabase(&Data_Base());
    consulta_.SQL().SetText(cheques ? tipos::sql::TextoChequesRecebidos() : tipos::sql::TextoConversoesRecebidas());
    // The formats are set again after every opening, because they belong to the fields of the open
    // query.
    consulta_.AfterOpen = [this](platform::db::DataSet&) { FormataCampos(); };

    grade_ = new DBGrid(this);
    grade_->setObjectName(cheques ? QStringLiteral("Grid_Cheques") : QStringLiteral("Grid_Conversoes"));
    grade_->SetDataSource(&fonte_);
    grade_->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    grade_->SetReadOnly(true);
    for (const auto& [campo, titulo] : cheques ? kColunasCheques : kColunasConversoes) {
        GridColumn* coluna = grade_->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        // Captions hold accented letters and are decoded as UTF-8, while the field names are plain
        // ASCII.
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    grade_->OnTitleClick = [this](GridColumn& coluna) {
        // Nothing may escape from here into Qt's event handling. EAbort is caught first so that it
        // does not bring up a second message.
        try {
            OrdenaGrid(*grade_, coluna);
        } catch (const platform::EAbort&) {
            // the bad order was reported and put back
        } catch (const std::exception& e) {
            platform::ui::MessageDlg(QString::fromUtf8(e.what()), platform::ui::mtError, platform::ui::mbOK);
        }
    };

    total_ = new QLabel(this);
    total_->setObjectName(cheques ? QStringLiteral("Label_Total_Cheques") : QStringLiteral("Label_Total_Conversoes"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* rodape = new QHBoxLayout;
    // For conversions the change label and edit are never created, so both pointers stay null and
    // other methods test troco_ before using it.
    if (cheques) {
        rotuloTroco_ = new QLabel(QStringLiteral("Troco"), this);
        troco_ = new QLineEdit(this);
        troco_->setObjectName(QStringLiteral("DBEdit_Troco"));
        troco_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rodape->addWidget(rotuloTroco_);
        rodape->addWidget(troco_);
        connect(troco_, &QLineEdit::editingFinished, this, &ListaRecebimentos::AoSairDoTroco);
        // Hidden until the window says that the cash register is in use.
        MostraTroco(false);
    }
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Total"), this));
    rodape->addWidget(total_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grade_);
    layout->addLayout(rodape);
}

ListaRecebimentos::~ListaRecebimentos() = default;

void ListaRecebimentos::Abre(qint64 idTransacaoTipoBaixa, const Decimal& trocoCheque)
{
    // Kept for later totals, which are asked for without the key.
    idTransacaoTipoBaixa_ = idTransacaoTipoBaixa;
    // Closed before the parameter changes, so that Open runs the query for the new row instead of
    // keeping the old result.
    consulta_.Close();
    consulta_.ParamByName(QStringLiteral("id_transacao_tipo_baixa"))->SetValue(idTransacaoTipoBaixa);
    consulta_.Open();
    AtualizaTotal(trocoCheque);
}

void ListaRecebimentos::MostraTroco(bool caixaFinanceira)
{
    if (!troco_)
        return;
    rotuloTroco_->setVisible(caixaFinanceira);
    troco_->setVisible(caixaFinanceira);
}

void ListaRecebimentos::AoSairDoTroco()
{
    // Dots are taken as thousands separators and the comma as the decimal one: "1.234,56" is
    // parsed as 1234.56, and "12.50" as 1250. An empty field counts as zero.
    QString texto = troco_->text().trimmed();
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<Decimal> troco = texto.isEmpty() ? Decimal() : Decimal::TryParse(texto);
    if (!troco) {
        platform::ui::MessageDlg(QStringLiteral("'%1' não é um valor numérico válido").arg(troco_->text()),
                                 platform::ui::mtError, platform::ui::mbOK);
        // The typed text stays in the field for correction and no signal goes out, so the row
        // keeps its previous change.
        return;
    }
    // setText does not raise editingFinished, so rewriting the formatted value does not call this
    // method again.
    troco_->setText(FormatFloat(kFormatoTotal, *troco));
    emit trocoDigitado(*troco);
}

void ListaRecebimentos::AtualizaTotal(const Decimal& trocoCheque)
{
    // While the user is in the field, a refresh must not overwrite what is being typed.
    if (troco_ && !troco_->hasFocus())
        troco_->setText(FormatFloat(kFormatoTotal, trocoCheque));
    // Fetched by key rather than summed from the grid, so the grid's current row and order have no
    // influence on it.
    valorTotal_ = tipos::sql::TotalRecebimento(idTransacaoTipoBaixa_, trocoCheque);
    total_->setText(FormatFloat(kFormatoTotal, valorTotal_));
}

bool ListaRecebimentos::Vazia() const
{
    // A query not opened yet counts as empty, and IsEmpty is asked only of an open one.
    return !consulta_.Active() || consulta_.IsEmpty();
}

void ListaRecebimentos::FormataCampos()
{
    if (conteudo_ == Conteudo::Cheques) {
        consulta_.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = kFormatoTotal;
        return;
    }
    // The query must return these fields even though only VALOR is a grid column.
    for (const char* campo : {"VALOR", "DESPESAS", "DESCONTO", "MULTA"})
        consulta_.FieldByName(QLatin1String(campo))->DisplayFormat = QStringLiteral(",0.00");
    // Daily interest is often a fraction of a cent: 0.0333 would show as 0,03 with two decimals.
    consulta_.FieldByName(QStringLiteral("MORA_DIARIA"))->DisplayFormat = QStringLiteral(",0.0000");
}

}  // namespace korva::liquidacao
