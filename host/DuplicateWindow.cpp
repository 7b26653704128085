/*
 * Lists the outgoing invoices with the state of their duplicates and prints those of the chosen
 * one. Print first has SelectKeys store the invoice's key and its titles' keys in
 * korva.clausula_in, then calls the entry point with the window itself, then reloads the list. The
 * table is the link between the choice made here and the printers, so the keys must be written
 * before the entry point runs. Refresh keeps the chosen row position across reloads.
 */
#include "host/DuplicateWindow.h"

#include "host/HostConnection.h"
#include "host/HostList.h"
#include "platform/ui/EventRouting.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSqlNotas = QStringLiteral(
    "SELECT nf.sequencial_nota_saida, nf.nota_saida, nf.data_saida, cli.razao_social, nf.valor_total,\n"
    "       nf.sequencial_romaneio,\n"
    "       (SELECT string_agg(tit.numero_titulo || ' (' || CASE tit.situacao_duplicata WHEN 'G' THEN 'gerada'\n"
    "                                WHEN 'I' THEN 'impressa' ELSE coalesce(tit.situacao_duplicata, '') END || ')',\n"
    "                          ', '\n"
    "                          ORDER BY tit.sequencial_titulo_receber)\n"
    "          FROM korva_fin.relacionamento_titulo_receber rel\n"
    "          JOIN korva_fin.titulo_receber tit ON tit.sequencial_titulo_receber = rel.sequencial_titulo_receber\n"
    "         WHERE rel.sequencial_nota_saida = nf.sequencial_nota_saida) duplicatas\n"
    "  FROM korva_mat.nota_saida nf\n"
    "  JOIN korva_fin.cliente cli ON cli.codigo_cliente = nf.codigo_cliente\n"
    " ORDER BY nf.nota_saida\n");

// The invoices' titles; the printers add their own conditions and order.
const QString kSqlDuplicatas = QStringLiteral(
    "SELECT tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo, tit.data_vencimento,\n"
    "       tit.desconto, tit.valor, tit.data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco, cli.cep, cli.cgc, cli.inscricao_estadual, cid.descricao, cid.uf\n"
    "  FROM korva_mat.nota_saida nf\n"
    "  JOIN korva_fin.relacionamento_titulo_receber rel ON rel.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "  JOIN korva_fin.titulo_receber tit ON tit.sequencial_titulo_receber = rel.sequencial_titulo_receber\n"
    "  JOIN korva_fin.cliente cli ON cli.codigo_cliente = nf.codigo_cliente\n"
    "  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep\n"
    "  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade\n"
    " WHERE 1 = 1\n");

// One duplicate per invoice of a load: the invoice number with "-1" and its total.
const QString kSqlDuplicatasRomaneio = QStringLiteral(
    "SELECT NULL::numeric sequencial_titulo_receber, nf.data_saida data_emissao,\n"
    "       nf.nota_saida || '-1' numero_titulo, nf.data_saida data_vencimento, 0 desconto,\n"
    "       nf.valor_total valor, NULL::timestamp data_desconto, nf.sequencial_nota_saida, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco, cli.cep, cli.cgc, cli.inscricao_estadual, cid.descricao, cid.uf\n"
    "  FROM korva_mat.nota_saida nf\n"
    "  JOIN korva_fin.cliente cli ON cli.codigo_cliente = nf.codigo_cliente\n"
    "  LEFT JOIN korva_fin.cep cep ON cep.cep = cli.cep\n"
    "  LEFT JOIN korva_fin.cidade cid ON cid.id_cidade = cep.codigo_cidade\n"
    " WHERE nf.sequencial_romaneio IS NOT NULL\n");

}  // namespace

DuplicateWindow::DuplicateWindow(HostConnection& connection, korva::host::DuplicatePrintFn entry,
                                 const QString& caption, QWidget* parent)
    : QDialog(parent), entry_(entry), sqlDuplicata_(kSqlDuplicatas)
{
    database_.SetHandle(connection.Handle());
    notasSaida_.SQL().SetText(kSqlNotas);
    // This query and the next only get their text here; Refresh and Print neither set the
    // parameter nor open them.
    quantidadeRomaneio_.SQL().Add(QStringLiteral(
        "SELECT count(*) quantidade FROM korva_mat.nota_saida WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO"));
    duplicataRomaneio_.SQL().SetText(kSqlDuplicatasRomaneio);

    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // One row at a time, since the current row is what tells SelectKeys which invoice to print.
    list_ = NewHostList(this, ListSelection::OneRow);
    layout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* print = new QPushButton(QStringLiteral("&Imprimir duplicatas"), this);
    auto* close = new QPushButton(QStringLiteral("&Sair"), this);
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(760, 420);

    platform::ui::On(print, &QPushButton::clicked, this, &DuplicateWindow::Print);
    platform::ui::On(close, &QPushButton::clicked, this, &QDialog::reject);
    // Last, because it needs the connection handle, the SQL of notasSaida_ and list_, all set
    // above.
    Refresh();
}

void DuplicateWindow::Refresh()
{
    // Read before the list is filled again, which may lose the current row. With no row chosen
    // currentRow gives -1, raised to 0 so that the first invoice is selected.
    const int current = std::max(list_->currentRow(), 0);
    notasSaida_.Close();
    notasSaida_.Open();
    FillHostList(*list_, notasSaida_,
                 {QStringLiteral("NOTA_SAIDA"), QStringLiteral("DATA_SAIDA"), QStringLiteral("RAZAO_SOCIAL"),
                  QStringLiteral("VALOR_TOTAL"), QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("DUPLICATAS")},
                 {QStringLiteral("Nota"), QStringLiteral("Saída"), QStringLiteral("Cliente"), QStringLiteral("Total"),
                  QStringLiteral("Romaneio"), QStringLiteral("Duplicatas (situação)")});
    // Holds the position, not the invoice: if row 4 was chosen and only three rows remain, min(4,
    // 2) selects row 2, the last one. An empty list selects nothing, and Print then returns at
    // once.
    if (list_->rowCount() > 0)
        list_->selectRow(std::min(current, list_->rowCount() - 1));
}

// The chosen invoice becomes the current row; its key and its titles' keys go
// to the lists the printers read.
void DuplicateWindow::SelectKeys()
{
    // List rows count from 0 and records from 1, so row 0 is record 1. This holds only while the
    // list shows the rows in the dataset's order; sorting the list on its own would pick another
    // invoice.
    notasSaida_.SetRecNo(list_->currentRow() + 1);
    const qint64 nota = notasSaida_.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsLargeInt();
    platform::db::Query keys(&database_);
    // Clears the keys of the previous choice, which would otherwise be printed along with the new
    // ones. Entries under other chave values stay.
    keys.SQL().Add(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave IN (0, 2)"));
    keys.ExecSQL();
    // The same Query object runs all three statements, and Add appends, so the old text must go
    // first.
    keys.SQL().Clear();
    keys.SQL().Add(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, :nota)"));
    keys.ParamByName(QStringLiteral("nota"))->SetAsInteger(nota);
    keys.ExecSQL();
    keys.SQL().Clear();
    keys.SQL().Add(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero)"));
    // Each linked title becomes one row under chave 2: an invoice with three titles adds three
    // rows, one without titles adds none. Links with no title key are left out.
    keys.SQL().Add(QStringLiteral("SELECT 2, sequencial_titulo_receber FROM korva_fin.relacionamento_titulo_receber"));
    keys.SQL().Add(QStringLiteral(" WHERE sequencial_nota_saida = :nota AND sequencial_titulo_receber IS NOT NULL"));
    keys.ParamByName(QStringLiteral("nota"))->SetAsInteger(nota);
    keys.ExecSQL();
}

void DuplicateWindow::Print()
{
    // currentRow is -1 when nothing is selected, which would ask SelectKeys for record 0.
    if (list_->currentRow() < 0)
        return;
    try {
        // If storing the keys throws, the entry point is not called, so nothing prints from a
        // half-written selection.
        SelectKeys();
        entry_(*this);
        // Reloads the duplicates column, since printing may have changed the titles' situation; a
        // failed print skips this.
        Refresh();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), QString::fromUtf8(e.what()));
    }
}
