/*
 * Turns a customer's origin titles into new destination titles of the same total value. FormShow
 * opens both lists, and from then on the buttons change one of them and refresh the two totals. A
 * new destination title goes from b_adicionaClick, which works out the value to propose, through
 * the detail dialog, whose insert and post run NovoDestino for the defaults and
 * AntesDeGravarDestino for the checks. OK writes the conversion when the totals agree and keeps
 * its key in Conversao; Cancel discards both lists.
 */
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/RegrasCamposTituloReceber.h"
#include "src/receivables/DescarteRecebimento.h"
#include "src/receivables/MenuGradeRecebimento.h"
#include "src/receivables/RegrasRecebimentoConversao.h"
#include "src/receivables/SQLRecebimentoBanco.h"
#include "src/receivables/SQLRecebimentoCheque.h"
#include "src/receivables/SQLRecebimentoConversao.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "src/records/receivables/TituloReceber.h"

#include "ui_U_Recebimento_Titulo_Conversao.h"

#include <QLabel>
#include <QPushButton>

using namespace korva::recebimento;
using platform::Decimal;
using platform::ui::mbOK;
using platform::ui::MessageDlg;

namespace {

// Adds up one field by walking the query itself, so it moves the cursor and then puts it back.
// Rows of 100.00 and 50.50 give 150.50; a closed or empty query gives zero without being touched.
Decimal Soma(platform::db::Query& q, const char* campo)
{
    Decimal total;
    if (!q.Active() || q.IsEmpty())
        return total;
    // The grids and edits bound to this query would otherwise follow the scan row by row.
    q.DisableControls();
    const auto marca = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next())
        total += q.FieldByName(QLatin1String(campo))->AsDecimal();
    // Puts the user back on the row selected before the scan, which the edit, delete and print
    // buttons act on.
    if (q.BookmarkValid(marca))
        q.GotoBookmark(marca);
    q.EnableControls();
    return total;
}

// The mask groups thousands and keeps two decimals, so an empty list shows a zero amount rather
// than a blank label.
QString Formata(const Decimal& valor) { return korva::FormatFloat(QStringLiteral(",0.00"), valor); }

}  // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(QObject* owner)
    : TFilter(owner),
      Q_Recebimento_Titulo(&Data_Base()),
      DS_Recebimento_Titulo(&Q_Recebimento_Titulo),
      Q_Titulo_Destino(&Data_Base()),
      DS_Titulo_Destino(&Q_Titulo_Destino)
{
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    // Published here and withdrawn by the destructor, so the pointer is set for the whole life of
    // the window.
    F_Recebimento_Titulo_Conversao = this;
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    Ui::TF_Recebimento_Titulo_Conversao ui;
    MontaCorpo(*this, ui);
    lbCliente = ui.lbCliente;
    DBGrid1 = ui.DBGrid1;
    DBGrid2 = ui.DBGrid2;
    b_exclui_origem = ui.b_exclui_origem;
    b_adiciona = ui.b_adiciona;
    b_modifica = ui.b_modifica;
    b_exclui = ui.b_exclui;
    B_Imprime = ui.B_Imprime;
    lbTotal = ui.lbTotal;
    lbTotalTitulo = ui.lbTotalTitulo;

    Q_Recebimento_Titulo.SQL().SetText(SQLTrabalhoRecebimento());
    // With cached updates a change stays in memory until ApplyUpdates sends it through the
    // statements of the UpdateSQL object tied to the query below.
    Q_Recebimento_Titulo.SetCachedUpdates(true);
    // Only statements for changing and deleting are given: this window takes origin rows away but
    // adds none.
    Upd_Recebimento_Titulo.ModifySQL.SetText(SQLAlteraTrabalhoRecebimento());
    Upd_Recebimento_Titulo.DeleteSQL.SetText(SQLExcluiTrabalhoRecebimento());
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    Q_Titulo_Destino.SQL().SetText(SQLTitulosDestino());
    Q_Titulo_Destino.SetCachedUpdates(true);
    korva::registros::TitulosReceber::PreparaTitulosConversao(Upd_Titulo_Destino);
    Q_Titulo_Destino.UpdateObject = &Upd_Titulo_Destino;
    // These two hooks hang on the query, not on a button, so they run for an insert or post made
    // from the detail dialog as well.
    Q_Titulo_Destino.OnNewRecord = [this](platform::db::DataSet& d) { NovoDestino(d); };
    Q_Titulo_Destino.BeforePost = [this](platform::db::DataSet& d) { AntesDeGravarDestino(d); };

    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Recebimento_Titulo,
                                    {{"CODIGO_EMPRESA", "Empresa"},
                                     {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                                     {"CODIGO_ESPECIE", "Espécie"},
                                     {"NUMERO_TITULO", "Número Titulo"},
                                     {"DATA_VENCIMENTO", "Vencimento"},
                                     {"VALOR_BRUTO", "Valor"}});
    korva::MontaGradeSomenteLeitura(*DBGrid2, DS_Titulo_Destino,
                                    {{"CODIGO_EMPRESA", "Empresa"},
                                     {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                                     {"CODIGO_ESPECIE", "Espécie"},
                                     {"NUMERO_TITULO", "Número Título"},
                                     {"DATA_VENCIMENTO", "Vencimento"},
                                     {"VALOR", "Valor"}});
    // The dialog gets the same data source as the lower grid, so what it edits is the grid's
    // current row.
    F_Recebimento_Titulo_Conversao_Detalhe = new TF_Recebimento_Titulo_Conversao_Detalhe(DS_Titulo_Destino, this);

    platform::ui::On(b_exclui_origem, &QPushButton::clicked, [this] { b_exclui_origemClick(); });
    platform::ui::On(b_adiciona, &QPushButton::clicked, [this] { b_adicionaClick(); });
    platform::ui::On(b_modifica, &QPushButton::clicked, [this] { b_modificaClick(); });
    platform::ui::On(b_exclui, &QPushButton::clicked, [this] { b_excluiClick(); });
    platform::ui::On(B_Imprime, &QPushButton::clicked, [this] { B_ImprimeClick(); });
    platform::ui::On(DBGrid2, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
    // Ctrl+Delete is used in both grids, each time for the delete button of that grid's own list.
    MenuDaGrade(*DBGrid1, {{b_exclui_origem, QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("E&xclui")}});
    MenuDaGrade(*DBGrid2, {{b_adiciona, QKeySequence(Qt::Key_Insert), QStringLiteral("&Adiciona")},
                           {b_modifica, QKeySequence(Qt::Key_Return), QStringLiteral("&Modifica")},
                           {b_exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("&Exclui")}});
}

TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao()
{
    // A second window may have taken over the pointer meanwhile; it is cleared only while it still
    // refers to this one.
    if (F_Recebimento_Titulo_Conversao == this)
        F_Recebimento_Titulo_Conversao = nullptr;
}

// Origin titles count by their gross value and destination titles by VALOR; B_OKClick compares
// these two sums.
Decimal TF_Recebimento_Titulo_Conversao::TotalOrigem() { return Soma(Q_Recebimento_Titulo, "VALOR_BRUTO"); }
Decimal TF_Recebimento_Titulo_Conversao::TotalDestino() { return Soma(Q_Titulo_Destino, "VALOR"); }

// Both sums are read again from the rows, so this has to run after each change to either list or
// the labels go stale.
void TF_Recebimento_Titulo_Conversao::AtualizaTotais()
{
    lbTotal->setText(Formata(TotalOrigem()));
    lbTotalTitulo->setText(Formata(TotalDestino()));
}

void TF_Recebimento_Titulo_Conversao::FormShow()
{
    TFilter::FormShow();
    // Read before any title can be saved, because AntesDeGravarDestino picks its account check and
    // its message by this setting.
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    // Showing the window again does not reopen an active query, so its rows and their position are
    // kept.
    if (!Q_Recebimento_Titulo.Active())
        Q_Recebimento_Titulo.Open();
    if (!Q_Titulo_Destino.Active()) {
        Q_Titulo_Destino.Open();
        // Set at opening only. The detail dialog may later replace the mask of VALOR and DESPESAS
        // with that of the chosen currency.
        for (const char* valor : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
            Q_Titulo_Destino.FieldByName(QLatin1String(valor))->DisplayFormat = QStringLiteral(",0.00");
        // Daily interest is small: 0.0333 a day would show as 0.03 with two decimals.
        Q_Titulo_Destino.FieldByName(QStringLiteral("MORA_DIARIA"))->DisplayFormat = QStringLiteral(",0.0000");
    }
    // Any row will do to name the customer, since the origin titles all belong to one. With no
    // origin rows the label is left as it is.
    if (!Q_Recebimento_Titulo.IsEmpty()) {
        const QVariant cliente = Q_Recebimento_Titulo.FieldByName("CODIGO_CLIENTE")->Value();
        lbCliente->setText(cliente.toString() + QStringLiteral(" - ") + NomeCliente(cliente));
    }
    AtualizaTotais();
}

// Fills a freshly inserted destination title, taking from the current origin row what both have in
// common. It runs during the insert, before the clerk sees the row.
void TF_Recebimento_Titulo_Conversao::NovoDestino(platform::db::DataSet& d)
{
    // The key is drawn now rather than at saving, because it also serves as the proposed title
    // number: key 5001 gives number "5001".
    const qint64 chave = korva::RetornaSequencial(QStringLiteral("korva_fin.sq_titulo_receber"));
    d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsInteger(chave);
    d.FieldByName("NUMERO_TITULO")->SetAsString(QString::number(chave));
    auto& o = Q_Recebimento_Titulo;
    // Without an origin row the company, customer, currency and issue date stay unset, and the
    // clerk has to supply what the checks ask for.
    if (!o.IsEmpty()) {
        const QVariant empresa = o.FieldByName("CODIGO_EMPRESA")->Value();
        d.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
        d.FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(empresa);
        d.FieldByName("CODIGO_EMPRESA_ORIGEM")->SetValue(empresa);
        for (const char* campo : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE",
                                  "ID_ESPECIE_COBRANCA"})
            d.FieldByName(QLatin1String(campo))->SetValue(o.FieldByName(QLatin1String(campo))->Value());
        d.FieldByName("DATA_EMISSAO")->SetValue(o.FieldByName("DATA")->Value());
        d.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString(NomeCliente(o.FieldByName("CODIGO_CLIENTE")->Value()));
    }
    d.FieldByName("ORIGEM")->SetAsString(QStringLiteral("D"));
    // The amounts start as zeros rather than nulls; the detail dialog takes a zero discount to
    // mean that no discount date applies.
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
        d.FieldByName(QLatin1String(campo))->SetAsDecimal(Decimal());
    d.FieldByName("NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
    // The species is proposed only if it is found in the database; otherwise code and description
    // are left empty.
    if (const auto npr = LeEspecieTitulo(QStringLiteral("NPR"))) {
        d.FieldByName("CODIGO_ESPECIE")->SetAsString(QStringLiteral("NPR"));
        d.FieldByName("DESCRICAO_ESPECIE_TITULO")->SetAsString(npr->descricao);
    }
    // b_adicionaClick must have set this just before the insert, or the title would be offered the
    // value worked out for an earlier one.
    d.FieldByName("VALOR")->SetAsDecimal(valor_novo_titulo);
}

// Last check before a destination title is posted. A refusal shows its message and calls Abort,
// which must not return: the code below relies on the refused row going no further.
void TF_Recebimento_Titulo_Conversao::AntesDeGravarDestino(platform::db::DataSet& d)
{
    // A new title of no value, or dated by a slip outside 1900-2099, is none to owe.
    QString recusa;
    // Null is tested before the amount. 0.00 and -5.00 are refused, 0.01 passes.
    if (d.FieldByName("VALOR")->IsNull() || d.FieldByName("VALOR")->AsDecimal() <= platform::Decimal())
        recusa = QString::fromUtf8(korva::titulo_receber::kValorTituloNaoPositivo);
    // The first reason found is kept, so a title with no value and a wrong date brings up a single
    // message, the one on the value.
    for (const char* campo : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO"})
        if (recusa.isEmpty() && !korva::titulo_receber::DataNaFaixa(d.FieldByName(QLatin1String(campo))->AsDateTime().date()))
            recusa = QString::fromUtf8(korva::titulo_receber::kDataForaDaFaixa);
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, platform::ui::mtError, {mbOK});
        platform::Abort();
    }
    // The species key is derived again from the typed code at each post. An unknown code clears
    // it, so the key of an earlier species cannot stay behind.
    const auto especie = LeEspecieTitulo(d.FieldByName("CODIGO_ESPECIE")->AsString());
    if (especie)
        d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetAsInteger(especie->sequencial);
    else
        d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->SetValue(QVariant());
    if (!EmpenhoDeReceita(d.FieldByName("CODIGO_EMPENHO")->Value())) {
        MessageDlg(MensagemGrupoEmpenho(plano_contas_unificado != 0), platform::ui::mtError, {mbOK});
        platform::Abort();
    }
    // Under the unified chart of accounts the account must also be valid for the title's own
    // company. An empty account skips this check.
    const QVariant empenho = d.FieldByName("CODIGO_EMPENHO")->Value();
    if (plano_contas_unificado == 1 && !empenho.toString().isEmpty() &&
        !ContaContabilValida(empenho, d.FieldByName("CODIGO_EMPRESA")->Value())) {
        MessageDlg(kContaContabilInvalida, platform::ui::mtError, {mbOK});
        platform::Abort();
    }
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick()
{
    if (!Q_Recebimento_Titulo.Active() || Q_Recebimento_Titulo.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), platform::ui::mtConfirmation,
                   {platform::ui::mbYes, platform::ui::mbNo}) != platform::ui::mrYes)
        return;
    // Covers the deletion on the database. The cached row is settled apart from it, by
    // CancelUpdates or CommitUpdates below.
    platform::db::Transaction transacao(Data_Base());
    try {
        // Delete only marks the row in the cache; ApplyUpdates is what runs the delete statement.
        Q_Recebimento_Titulo.Delete();
        Q_Recebimento_Titulo.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        // Brings the row back into the grid, since the database still has it, and passes the error
        // on.
        Q_Recebimento_Titulo.CancelUpdates();
        throw;
    }
    // Comes after the database commit: once the cache has forgotten the change, CancelUpdates
    // could no longer restore the row.
    Q_Recebimento_Titulo.CommitUpdates();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick()
{
    std::vector<Decimal> destinos;
    // Collects what the destination titles already cover, leaving the cursor at the end; the
    // insert that follows needs no particular row.
    for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
        destinos.push_back(Q_Titulo_Destino.FieldByName("VALOR")->AsDecimal());
    // Must precede NovoRegistro, whose insert reads the value in NovoDestino.
    valor_novo_titulo = ValorNovoTitulo(TotalOrigem(), destinos);
    F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick()
{
    // Also reached by double-clicking the grid, which may have no rows.
    if (Q_Titulo_Destino.IsEmpty())
        return;
    F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick()
{
    if (Q_Titulo_Destino.IsEmpty())
        return;
    F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick()
{
    if (Q_Titulo_Destino.IsEmpty())
        return;
    // Emptied first, so that keys from an earlier use of list 0 are not printed together with the
    // selected title.
    korva::LimpaClausulaIn(0);
    korva::InsereClausulaIn(0, Q_Titulo_Destino.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    TF_RRelatorioNotaPromissoria nota(Data_Base());
    nota.Q_Relatorio.Open();
    nota.Preview();
}

void TF_Recebimento_Titulo_Conversao::B_OKClick()
{
    // Only two empty lists are refused here; a single empty list is left to the comparison of
    // totals.
    if (Q_Titulo_Destino.IsEmpty() && Q_Recebimento_Titulo.IsEmpty()) {
        MessageDlg(kDadosInvalidosConversao, platform::ui::mtError, {mbOK});
        return;
    }
    // Origin titles of 300.00 and 200.00 against one destination title of 500.00 go through;
    // otherwise the window stays open for correction.
    if (!TotaisConversaoConferem(TotalOrigem(), TotalDestino())) {
        MessageDlg(kValoresConversaoDiferentes, platform::ui::mtWarning, {mbOK});
        return;
    }
    // Declared after the checks and alive to the end of the method, exceptions included, so it
    // spans the whole write.
    const BotaoOcupado ocupado(B_OK);
    std::vector<qint64> destinos;
    for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
        destinos.push_back(Q_Titulo_Destino.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt());
    // Date and customer are taken from the first origin row and stand for the whole conversion.
    Q_Recebimento_Titulo.First();
    // The key is stored before the modal result is set. If the write throws, neither happens and
    // the window stays open.
    Conversao = GravaConversao(Data_Base(), Q_Recebimento_Titulo.FieldByName("DATA")->AsDateTime().date(),
                               Q_Recebimento_Titulo.FieldByName("CODIGO_CLIENTE")->AsLargeInt(), destinos);
    SetModalResult(platform::ui::mrOk);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick()
{
    // The destination titles stored by this receipt go again, with the work rows.
    korva::recebimento::DescartaEmUmaTransacao(Data_Base(), {&Q_Titulo_Destino, &Q_Recebimento_Titulo});
    // Reached only if the discard went through; an error leaves the window open with its lists.
    SetModalResult(platform::ui::mrCancel);
}
