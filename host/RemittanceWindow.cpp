/*
 * Lists the approved electronic payments and hands the selected one to a remittance entry point.
 * Refresh fills the table from pagamento_ in query order; Send turns the selected row back into a
 * record, opens the parameters of its account and calls the entry with this window and senha_.
 * Through those two interfaces the entry reaches the queries, the file dialog and the document
 * validators. The list is loaded again after the call, also when the call failed.
 */
#include "host/RemittanceWindow.h"

#include "host/HostConnection.h"
#include "host/HostFormat.h"
#include "host/HostList.h"
#include "host/RemittanceSql.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/EventRouting.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sql = korva::host::remittance_sql;

namespace {

// Drops the punctuation of a formatted document number, so "11.222.333/0001-81" and its bare 14
// digits validate alike.
QString Digits(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// Modulo-11 check digit over the given weights.
int CheckDigit(const QString& digits, const QList<int>& weights)
{
    int sum = 0;
    // The loop runs over the weights, so digits must be at least that long; digits past the last
    // weight are ignored, which lets callers pass the whole number.
    for (qsizetype i = 0; i < weights.size(); ++i)
        sum += (digits[i].unicode() - u'0') * weights[i];
    const int rest = sum % 11;
    // A rest of 0 or 1 would give 11 or 10, which is not a single digit, so both become 0. A rest
    // of 8 gives 3.
    return rest < 2 ? 0 : 11 - rest;
}

// What a payment's situation code means.
QString DescricaoSituacao(const QString& codigo)
{
    if (codigo == u'P')
        return QStringLiteral("Pendente");
    if (codigo == u'G')
        return QStringLiteral("Aguardando Aprovação");
    if (codigo == u'A')
        return QStringLiteral("Aprovado");
    if (codigo == u'E')
        return QStringLiteral("Enviado");
    if (codigo == u'R')
        return QStringLiteral("Rejeitado");
    // Any code not matched above, an unknown one included, ends up here.
    return QStringLiteral("Finalizado");
}

bool AllSame(const QString& digits) { return digits.count(digits.front()) == digits.size(); }

class CheckCGC : public korva::host::TCheckCGC {
public:
    void SetCGC(const QString& cgc) override { cgc_ = cgc; }
    bool Valid() const override
    {
        const QString d = Digits(cgc_);
        // The length test comes first because AllSame reads the front character and needs a
        // non-empty string.
        if (d.size() != 14 || AllSame(d))
            return false;
        // Twelve weights cover the base and thirteen add the first check digit. For 11222333000181
        // the sums are 102 and 120, the rests 3 and 10, and so the digits 8 and 1. The second sum
        // uses the first check digit as typed; if that digit is wrong, the comparison below fails
        // anyway.
        const int first = CheckDigit(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
        const int second = CheckDigit(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
        return d[12].unicode() - u'0' == first && d[13].unicode() - u'0' == second;
    }

private:
    QString cgc_;
};

class CheckCPF : public korva::host::TCheckCPF {
public:
    void SetCPF(const QString& cpf) override { cpf_ = cpf; }
    bool Valid() const override
    {
        const QString d = Digits(cpf_);
        // Eleven equal digits satisfy the arithmetic and need their own test: for eleven ones the
        // sums are 54 and 65, both leave 10, and both check digits come out as 1.
        if (d.size() != 11 || AllSame(d))
            return false;
        const int first = CheckDigit(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
        const int second = CheckDigit(d, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
        return d[9].unicode() - u'0' == first && d[10].unicode() - u'0' == second;
    }

private:
    QString cpf_;
};

// Carries one file name between the generator and the user. The name set beforehand is the
// dialog's suggestion, and only an accepted dialog replaces it, so a cancel leaves it as it was.
class OpenDialog : public korva::host::TOpenDialog {
public:
    explicit OpenDialog(QWidget* parent) : parent_(parent) {}
    QString FileName() const override { return fileName_; }
    void SetFileName(const QString& fileName) override { fileName_ = fileName; }
    // The remittance is a file the generator writes: a save dialog, which
    // asks before it replaces a file of that name.
    bool Execute() override
    {
        QFileDialog dialog(parent_, QStringLiteral("Salvar Arquivo de Remessa"), fileName_,
                           QStringLiteral("Remessa (*.REM *.rem);;Todos (*)"));
        dialog.setObjectName(QStringLiteral("DialogoArquivoRemessa"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Appended when the user types a name without an extension.
        dialog.setDefaultSuffix(QStringLiteral("REM"));
        dialog.selectFile(fileName_);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        fileName_ = dialog.selectedFiles().front();
        return true;
    }

private:
    QWidget* parent_;
    QString fileName_;
};

}  // namespace

RemittancePasswordWindow::RemittancePasswordWindow(QWidget* parent)
    : openDialog_(std::make_unique<OpenDialog>(parent)),
      checkCgc_(std::make_unique<CheckCGC>()),
      checkCpf_(std::make_unique<CheckCPF>())
{
}

RemittancePasswordWindow::~RemittancePasswordWindow() = default;

RemittanceWindow::RemittanceWindow(HostConnection& connection, korva::host::RemittanceFn entry,
                                   const QString& caption, QWidget* parent)
    : QDialog(parent), entry_(entry), senha_(this)
{
    // The queries run on database_, so the session must be in place before Refresh opens the first
    // of them.
    database_.SetHandle(connection.Handle());
    pagamento_.SQL() = sql::kPagamento;
    parametro_.SQL() = sql::kParametro;
    remessa_.SQL() = sql::kRemessa;
    lote_.SQL() = sql::kLote;

    setWindowTitle(QStringLiteral("Enviar Pagamento Eletrônico para o Banco - ") + caption);
    auto* layout = new QVBoxLayout(this);
    list_ = NewHostList(this, ListSelection::OneRow);
    layout->addWidget(list_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* send = new QPushButton(QStringLiteral("&Enviar"), this);
    auto* close = new QPushButton(QStringLiteral("&Sair"), this);
    bottom->addWidget(send);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(760, 420);

    platform::ui::On(send, &QPushButton::clicked, this, &RemittanceWindow::Send);
    platform::ui::On(close, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

QString RemittanceWindow::TextoSQLArquivo() const { return sql::TextoSQLArquivo(); }

void RemittanceWindow::Refresh()
{
    pagamento_.Close();
    pagamento_.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("A"));
    // 0 switches off the filter on a single payment, so the query returns every approved one.
    pagamento_.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))->SetAsInteger(0);
    pagamento_.Open();

    const QStringList headers{QStringLiteral("Pagamento"), QStringLiteral("Data"), QStringLiteral("Empresa"),
                              QStringLiteral("Banco"), QStringLiteral("Leiaute"), QStringLiteral("Situação")};
    // clear() drops the header labels along with the items, so the headers are set again on each
    // refresh.
    list_->clear();
    list_->setColumnCount(int(headers.size()));
    list_->setHorizontalHeaderLabels(headers);
    // The rows must exist before setItem can place anything in them.
    list_->setRowCount(pagamento_.RecordCount());
    int row = 0;
    // Table row n shows record n + 1 of pagamento_. Send depends on this, so the table must keep
    // the query's order.
    for (pagamento_.First(); !pagamento_.Eof(); pagamento_.Next(), ++row) {
        const auto text = [&](const char* field) { return pagamento_.FieldByName(field)->AsString(); };
        list_->setItem(row, 0, new QTableWidgetItem(text("SEQUENCIAL_PAGAMENTO")));
        list_->setItem(row, 1,
                       new QTableWidgetItem(HostFieldText(*pagamento_.FieldByName(QStringLiteral("DATA_PAGAMENTO")))));
        list_->setItem(row, 2, new QTableWidgetItem(text("RAZAO_SOCIAL_EMPRESA")));
        list_->setItem(row, 3, new QTableWidgetItem(text("CODIGO_BANCO") + QStringLiteral(" - ") + text("NOME_BANCO")));
        list_->setItem(row, 4, new QTableWidgetItem(text("LEIAUTE_PAGFOR")));
        list_->setItem(row, 5, new QTableWidgetItem(DescricaoSituacao(text("SITUACAO"))));
    }
    // Preselects a payment so that Send has a current row; with an empty list Send returns at
    // once.
    if (row > 0)
        list_->selectRow(0);
}

// Takes the account from the current record of pagamento_, so the caller must position that query
// first.
void RemittanceWindow::OpenParameters()
{
    parametro_.Close();
    parametro_.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        ->SetAsFloat(pagamento_.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat());
    parametro_.Open();
}

void RemittanceWindow::Send()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= pagamento_.RecordCount())
        return;
    try {
        // Record numbers start at 1 and table rows at 0: the third line, row 2, is record 3.
        pagamento_.SetRecNo(row + 1);
        OpenParameters();
        // The entry takes the address of an interface pointer, so the conversion from this window
        // needs a variable of its own.
        korva::host::TF_Enviar_Pagamento_Banco* self = this;
        entry_(&self, &senha_);
    } catch (const platform::EAbort&) {
        // The generator has already said why it stopped.
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
    // Reloads the payments, so one whose situation is no longer 'A' leaves the list. It also moves
    // pagamento_ off the record that was sent.
    Refresh();
}
