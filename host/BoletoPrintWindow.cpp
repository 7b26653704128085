/*
 * Lists the open receivable titles that are tied to an outgoing invoice and hands the whole
 * dataset to a boleto entry point. The constructor ties the query to the host's connection, builds
 * the controls and loads the list. Refresh reruns the query with the number in the box, and Print
 * calls it before and after the entry point. The list and the entry point work from the same
 * titulos_ object.
 */
#include "host/BoletoPrintWindow.h"

#include "host/HostConnection.h"
#include "host/HostList.h"
#include "platform/ui/EventRouting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Every column the boleto layouts read. The late-charge rate, the bank's
// minimum and its surcharge are the host's own settings.
const QStringList kSqlTitulos = {
    QStringLiteral("SELECT CAST(:primeiro AS numeric) numero_primeiro_boleto, tit.sequencial_titulo_receber,"),
    QStringLiteral("       cid.descricao cidade, tit.data_vencimento, tit.data_emissao, tit.numero_titulo, tit.valor,"),
    QStringLiteral("       0.0033 mora, tit.mora_diaria, cli.razao_social || ' - ' || cli.cgc nome_cgc_cliente,"),
    QStringLiteral("       coalesce(cli.endereco, '') || ', ' || coalesce(cli.numero, '') endereco, cli.bairro, cli.cep,"),
    QStringLiteral("       emp.cnpj, cli.codigo_cliente || '/' || coalesce(tit.codigo_representante::text, '')"),
    QStringLiteral("         codigo_cliente_representante,"),
    QStringLiteral("       round(tit.valor * coalesce(tit.desconto, 0) / 100, 2) valor_desconto, tit.data_desconto,"),
    QStringLiteral("       5.00 valor_minimo_boleto, 2.50 taxa_adicional, esp.descricao observacao_especie,"),
    QStringLiteral("       cli.razao_social, regexp_replace(cli.cgc, '[^0-9]', '', 'g') cnpj_cliente, cid.uf,"),
    QStringLiteral("       cli.codigo_cliente, tit.codigo_representante, tit.numero_titulo_banco, tit.situacao,"),
    QStringLiteral("       CASE tit.situacao WHEN 'I' THEN 'Impresso' ELSE 'Não impresso' END descricao_situacao"),
    QStringLiteral("  FROM korva_fin.titulo_receber tit"),
    QStringLiteral("  JOIN korva_fin.cliente cli ON cli.codigo_cliente = tit.codigo_cliente"),
    QStringLiteral("  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep"),
    QStringLiteral("  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade"),
    QStringLiteral("  LEFT JOIN korva_fin.especie_cobranca esp ON esp.id_especie_cobranca = tit.id_especie_cobranca"),
    QStringLiteral("  LEFT JOIN korva_fis.empresa emp ON emp.codigo_empresa = tit.codigo_empresa"),
    QStringLiteral(" WHERE tit.data_baixa IS NULL"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM korva_fin.relacionamento_titulo_receber rel"),
    QStringLiteral("                WHERE rel.sequencial_titulo_receber = tit.sequencial_titulo_receber"),
    QStringLiteral("                  AND rel.sequencial_nota_saida IS NOT NULL)"),
    QStringLiteral(" ORDER BY tit.sequencial_titulo_receber"),
};

}  // namespace

BoletoPrintWindow::BoletoPrintWindow(HostConnection& connection, korva::host::BoletoPrintFn entry,
                                     const QString& caption, QWidget* parent)
    : QDialog(parent), entry_(entry)
{
    // The handle must be set before the Refresh at the end of the constructor, which opens
    // titulos_ through this database.
    database_.SetHandle(connection.Handle());
    // The text carries the :primeiro parameter, which Refresh sets before each opening.
    titulos_.SQL() = kSqlTitulos;

    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // Selecting cells does not narrow the print: Print passes the whole dataset, whatever is
    // marked here.
    list_ = NewHostList(this, ListSelection::Cells);
    layout->addWidget(list_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Número do primeiro boleto:"), this));
    firstNumber_ = new QSpinBox(this);
    firstNumber_->setRange(1, 999'999'999);
    firstNumber_->setValue(1000);
    bottom->addWidget(firstNumber_);
    bottom->addStretch();
    auto* print = new QPushButton(QStringLiteral("&Imprimir"), this);
    auto* close = new QPushButton(QStringLiteral("&Sair"), this);
    bottom->addWidget(print);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(760, 420);

    platform::ui::On(print, &QPushButton::clicked, this, &BoletoPrintWindow::Print);
    platform::ui::On(close, &QPushButton::clicked, this, &QDialog::reject);
    // Last, because it reads firstNumber_ and fills list_, both null until created above.
    Refresh();
}

void BoletoPrintWindow::Refresh()
{
    // Closed and reopened so that the new number and the current titles are read. With 1000 in the
    // box, each row carries 1000 as numero_primeiro_boleto; the query does not count up from it.
    titulos_.Close();
    titulos_.ParamByName(QStringLiteral("primeiro"))->SetAsInteger(firstNumber_->value());
    titulos_.Open();
    FillHostList(*list_, titulos_,
                 {QStringLiteral("NUMERO_TITULO"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("DATA_VENCIMENTO"),
                  QStringLiteral("VALOR"), QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("DESCRICAO_SITUACAO")},
                 {QStringLiteral("Título"), QStringLiteral("Cliente"), QStringLiteral("Vencimento"),
                  QStringLiteral("Valor"), QStringLiteral("Nosso número"), QStringLiteral("Situação")});
}

void BoletoPrintWindow::Print()
{
    try {
        // Changing the number in the box does not reload the dataset by itself, so this call
        // brings in the typed number, and titles opened or settled meanwhile, before the print.
        Refresh();
        entry_(titulos_, impressora_);
        // Shows the bank numbers and situations as they stand after the print; it is skipped when
        // the entry point throws.
        Refresh();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}
