/*
 * Splits the amount of the write-off dialog into several own cheques, held in temp_pag_cheques and
 * edited through the grid. Leaving the value field runs EdtValorExit and then ValidaCheques, which
 * decides between one cheque, a refusal and RateiaCheques, the step that rewrites the table and
 * reopens the query. ConfereTotalCheques later compares the table's sum with the total. The total
 * has no field of its own: the methods read it from the text of Label9, and a text that gives no
 * number counts as 0. LigaChequesProprios must run once per dialog to empty the table and connect
 * the calls.
 */
#include "src/payments/ChequesProprios.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/payments/RegrasChequesProprios.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "src/records/tabela/GravaAoPostar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::Decimal;
using namespace platform::ui;

namespace korva::pagamento {

namespace {

void Aviso(const QString& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

void Foca(QWidget* w)
{
    // Accepts null, and skips a hidden or disabled field, which could not take the focus.
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

}  // namespace

// The dialog is the QObject parent and destroys this object, so the reference to it stays valid;
// janela must outlive the dialog as well.
ChequesProprios::ChequesProprios(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
    : QObject(&dialogo), dialogo_(dialogo), janela_(janela)
{
    Q_Cheques.SetDatabase(&Data_Base());
    Q_Cheques.Name = QStringLiteral("Q_Cheques");
    Q_Cheques.SQL().SetText(QStringLiteral("select /*PRG# 3741*/ t.* from korva_fin.temp_pag_cheques t order by id_temp_pag_cheques"));
    Q_Cheques.SetCachedUpdates(true);
    // The old_ parameter carries the key as it was before the edit, so the update finds its row.
    upd_Cheques.ModifySQL.SetText(QStringLiteral(
        "update korva_fin.temp_pag_cheques set valor = :valor, documento = :documento, nominal = :nominal, "
        "data_vencimento = :data_vencimento where id_temp_pag_cheques = :old_id_temp_pag_cheques"));
    upd_Cheques.InsertSQL.SetText(QStringLiteral(
        "insert into korva_fin.temp_pag_cheques (id_temp_pag_cheques, valor, documento, nominal, data_vencimento) "
        "values (:id_temp_pag_cheques, :valor, :documento, :nominal, :data_vencimento)"));
    Q_Cheques.UpdateObject = &upd_Cheques;
    // Every posted grid edit reaches the table at once.
    korva::registros::GravaAoPostar(Q_Cheques, upd_Cheques);
    Q_Cheques.BeforePost = [this](platform::db::DataSet&) { Q_ChequesBeforePost(); };
    // Set on each opening, because RateiaCheques closes and reopens the query.
    Q_Cheques.AfterOpen = [this](platform::db::DataSet&) {
        Q_Cheques.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral(",0.00");
    };
    // The grid is looked up by object name; without it the cheques are still split and checked,
    // just not shown.
    if (auto* grade = dialogo_.findChild<DBGrid*>(QStringLiteral("cxCheques"))) {
        grade->SetDataSource(&DS_Cheques);
        auto& colunas = grade->Columns();
        colunas.Clear();
        const std::pair<const char*, const char*> campos[] = {
            {"DOCUMENTO", "Documento"}, {"NOMINAL", "Nominal"}, {"DATA_VENCIMENTO", "Data Vencto"}, {"VALOR", "Valor"}};
        for (const auto& [campo, titulo] : campos) {
            auto* coluna = colunas.Add();
            coluna->SetFieldName(QLatin1String(campo));
            coluna->Title().SetCaption(QString::fromUtf8(titulo));
        }
    }
}

// Read from the checkbox at each call, so the due date rules follow its present state and not the
// one at the time of the split.
bool ChequesProprios::PreDatado() const { return dialogo_.CbDtVencimento->isChecked(); }

void ChequesProprios::Q_ChequesBeforePost()
{
    if (PreDatado() && Q_Cheques.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->IsNull()) {
        Aviso(QString::fromUtf8(kVencimentoPreNaoInformado));
        // Stops the post, so a cheque without a due date does not reach the table while the box is
        // ticked.
        platform::Abort();
    }
}

void ChequesProprios::EdtValorExit()
{
    const auto valor = LeValorCheque(dialogo_.EdtValor->text());
    // Mended: no number (or 0) splits nothing, instead of a conversion or
    // division error after the warning.
    if (!valor) {
        Aviso(QString::fromUtf8(kInformeValorCheque));
        Foca(dialogo_.EdtValor);
        return;
    }
    // ValidaCheques and RateiaCheques read the amount back from this text, so it first gets the
    // plain form, and grouping is added only afterwards. An entry of 1234.5 is calculated as
    // 1234.50; further decimals are rounded away before the split.
    dialogo_.EdtValor->setText(FormatFloat(QStringLiteral("0.00"), *valor));
    ValidaCheques();
    dialogo_.EdtValor->setText(FormatFloat(QStringLiteral("#,###,###,##0.00"), *valor));
}

void ChequesProprios::ValidaCheques()
{
    const auto& cabecalho = janela_.Q_TransacaoPag;
    // The split copies the header's due date to the cheques, so a pre-dated payment needs it
    // first. A header that is not open skips this test.
    if (PreDatado() && cabecalho.Active() && cabecalho.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->IsNull()) {
        Aviso(QString::fromUtf8(kInformeVencimentoPre));
        return;
    }
    if (auto* grade = dialogo_.findChild<DBGrid*>(QStringLiteral("cxCheques")))
        if (auto* coluna = grade->Columns().ColumnByFieldName(QStringLiteral("DATA_VENCIMENTO")))
            coluna->SetVisible(PreDatado());
    const Decimal total = LeValorCheque(dialogo_.Label9->text()).value_or(Decimal(0));
    // Checked again here because the dialog also calls this method directly, without going through
    // EdtValorExit.
    const auto valor = LeValorCheque(dialogo_.EdtValor->text());
    if (!valor) {
        Aviso(QString::fromUtf8(kInformeValorCheque));
        Foca(dialogo_.EdtValor);
        return;
    }
    // Only Rateio rewrites the table; the other two outcomes change just the display.
    switch (DecideCheques(total, *valor)) {
    case DecisaoCheques::Rateio:
        dialogo_.grpCheques->setVisible(true);
        RateiaCheques();
        return;
    case DecisaoCheques::ValorMaior:
        Aviso(QString::fromUtf8(kValorChequeMaior));
        Foca(dialogo_.EdtValor);
        return;
    case DecisaoCheques::UmCheque:
        dialogo_.grpCheques->setVisible(false);
        return;
    }
}

// Builds the whole set anew, so changes made in the grid since the last split are replaced.
void ChequesProprios::RateiaCheques()
{
    const Decimal total = LeValorCheque(dialogo_.Label9->text()).value_or(Decimal(0));
    const auto valor = LeValorCheque(dialogo_.EdtValor->text());
    if (!valor)
        return;
    const auto& cabecalho = janela_.Q_TransacaoPag;
    const QString documento =
        cabecalho.Active() ? cabecalho.FieldByName(QStringLiteral("DOCUMENTO"))->AsString() : QString();
    const QString nominal = dialogo_.dbNominal->text();
    // Stays null unless the payment is pre-dated and the header has a date; the cheques are then
    // stored without one.
    QVariant vencimento;
    if (PreDatado() && cabecalho.Active() && !cabecalho.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->IsNull())
        vencimento = cabecalho.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime().date();
    // The qualified name is needed: inside the class, plain RateiaCheques would mean this method
    // and not the free function that does the arithmetic.
    const auto cheques = korva::pagamento::RateiaCheques(total, *valor, documento);
    {
        // The block ends the transaction before the query is reopened. Delete and inserts are
        // committed together, so a failed insert does not leave half a set.
        platform::db::Transaction transacao(Data_Base());
        // Removes all rows, because ConfereTotalCheques sums the whole table and must find this
        // split alone.
        korva::sql::Executa(QStringLiteral("delete /*PRG# 3741*/ from korva_fin.temp_pag_cheques"));
        for (const ChequeRateado& c : cheques)
            korva::sql::Executa(QStringLiteral("insert /*PRG# 3741*/ into korva_fin.temp_pag_cheques "
                                               "(id_temp_pag_cheques, valor, documento, nominal, data_vencimento) "
                                               "values (:id, CAST(:valor AS numeric), :documento, :nominal, CAST(:vencimento AS date))"),
                                {{"id", c.id}, {"valor", c.valor.ToString()}, {"documento", c.documento},
                                 {"nominal", nominal}, {"vencimento", vencimento}});
        transacao.Commit();
    }
    dialogo_.lblQtdCheques->setText(QString::number(cheques.size()));
    // The rows were written by direct SQL, past the dataset, so only a new opening brings them
    // into the grid.
    Q_Cheques.Close();
    Q_Cheques.Open();
}

bool ChequesProprios::ConfereTotalCheques()
{
    // A row still being edited is posted first, or the sum read from the table would miss it. The
    // post runs Q_ChequesBeforePost, so a missing due date leaves this method through Abort and
    // not through false.
    if (Q_Cheques.State() == platform::db::DataSetState::Edit || Q_Cheques.State() == platform::db::DataSetState::Insert)
        Q_Cheques.Post();
    const Decimal total = LeValorCheque(dialogo_.Label9->text()).value_or(Decimal(0));
    const QVariant soma =
        korva::sql::Valor(QStringLiteral("SELECT /*PRG# 3741*/ sum(t.valor) valor_total_cheques FROM korva_fin.temp_pag_cheques t"));
    // The sum over an empty table is null and counts as 0. If cheques of 200.00, 200.00 and 100.00
    // had the last one edited to 90.00, 490.00 is what gets compared with the total.
    const Decimal somaCheques = soma.isNull() ? Decimal(0) : Decimal::Parse(soma.toString());
    if (!SomaChequesConfere(total, somaCheques)) {
        MessageDlg(MensagemSomaCheques(somaCheques, dialogo_.Label9->text()), mtError, {mbOK});
        return false;
    }
    // The table is searched again because the box may have been ticked after the split, when the
    // rows were stored without a date and not posted since.
    if (PreDatado() && korva::sql::Existe(QStringLiteral("select /*PRG# 3741*/ 1 chequeSemVencimento from "
                                                         "korva_fin.temp_pag_cheques t where t.data_vencimento is null"))) {
        Aviso(QString::fromUtf8(kVencimentoPreNaoInformado));
        return false;
    }
    return true;
}

void LigaChequesProprios(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
{
    // Clears cheques left from an earlier dialog before the new one can show or sum them.
    korva::sql::Executa(QStringLiteral("delete /*PRG# 3741*/ from korva_fin.temp_pag_cheques"));
    // Not deleted here: the dialog owns it, so the pointer captured below is valid as long as the
    // dialog is.
    auto* cheques = new ChequesProprios(dialogo, janela);
    dialogo.ValidaCheques = [cheques](TF_Pagamento_Titulo_Novo_Baixa&) { cheques->ValidaCheques(); };
    dialogo.ConfereTotalCheques = [cheques](TF_Pagamento_Titulo_Novo_Baixa&) { return cheques->ConfereTotalCheques(); };
    // Each loss of focus runs the validation again, even when the amount has not changed.
    OnEvent(dialogo.EdtValor, QEvent::FocusOut, [cheques](QEvent&) {
        RunGuarded(nullptr, [cheques] { cheques->EdtValorExit(); });
        return false;
    });
}

}  // namespace korva::pagamento
