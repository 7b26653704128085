/*
 * Fills a warning dialog in its constructor with the data of the rule lookups, then shows it with
 * the tax groups that ChamaTela is told are missing. NCM, supplier and framing are repeated in the
 * groups that depend on them, so a group reads complete even when the others are hidden. The two
 * description functions turn numeric codes into the text shown.
 */
#include "src/invoice_items/U_MsgRegraNaoLocalizada.h"

#include "platform/ui/EventRouting.h"

#include "ui_U_MsgRegraNaoLocalizada.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

QString DescricaoNaturezaEstabelecimento(int Natureza)
{
    switch (Natureza) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    // Code 0, the default in Dados, ends here and leaves its field blank.
    default: return {};
    }
}

QString DescricaoEnquadramento(int Enquadramento)
{
    switch (Enquadramento) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return {};
    }
}

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(const Dados& d, QObject* owner)
    : platform::ui::Form(owner), ui_(std::make_unique<Ui::TF_MsgRegraNaoLocalizada>())
{
    SetName(QStringLiteral("F_MsgRegraNaoLocalizada"));
    SetCaption(QStringLiteral("ATENÇÃO"));
    ui_->setupUi(this);
    gbItem = ui_->gbItem;
    gbICMS = ui_->gbICMS;
    gbIPI = ui_->gbIPI;
    gbPISCOFINS = ui_->gbPISCOFINS;
    btnOK = ui_->btnOK;
    ui_->imgAtencao->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    const QString fornecedor = d.CodigoFornecedor.toString();
    const QString enquadramento = DescricaoEnquadramento(d.Enquadramento);
    // An invalid entry date becomes an empty text, as QDate::toString does for it.
    const std::pair<QLineEdit*, QString> valores[] = {
        {ui_->edtDataEntrada, d.DataEntrada.toString(QStringLiteral("dd/MM/yyyy"))},
        {ui_->edtCodigoCategoria, d.CodigoCategoria.toString()},
        {ui_->edtNomeCategoria, d.NomeCategoria},
        {ui_->edtCodigoProduto, d.CodigoProduto.toString()},
        {ui_->edtNomeProduto, d.NomeProduto},
        {ui_->edtUfOrigem, d.UfOrigem},
        {ui_->edtUfDestino, d.UfDestino},
        {ui_->edtNcmIcms, d.Ncm},
        {ui_->edtNatureza, DescricaoNaturezaEstabelecimento(d.NaturezaEstabelecimento)},
        {ui_->edtEnquadramentoIcms, enquadramento},
        {ui_->edtFornecedorIpi, fornecedor},
        {ui_->edtNomeFornecedorIpi, d.NomeFornecedor},
        {ui_->edtNcmIpi, d.Ncm},
        {ui_->edtNcmPisCofins, d.Ncm},
        {ui_->edtFornecedorPisCofins, fornecedor},
        {ui_->edtNomeFornecedorPisCofins, d.NomeFornecedor},
        {ui_->edtEnquadramentoPisCofins, enquadramento}};
    for (const auto& [edit, valor] : valores)
        edit->setText(valor);
    platform::ui::On(btnOK, &QPushButton::clicked, [this] { Close(); });
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
TF_MsgRegraNaoLocalizada::~TF_MsgRegraNaoLocalizada() = default;

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS)
{
    gbICMS->setVisible(FaltaICMS);
    gbIPI->setVisible(FaltaIPI);
    gbPISCOFINS->setVisible(FaltaPISCOFINS);
    // The groups must be shown or hidden first: adjustSize fits the window to what is left, and
    // setFixedSize then locks that size.
    adjustSize();
    setFixedSize(size());
    ShowModal();
}
