/*
 * Lets the user mark a client's open receivables and records the marked ones as offsets of an
 * invoice. Abre supplies the query parameters and opens the list; marks are then kept as 1 or 0 in
 * the SELECIONADO field of the cached rows. Marking, counting and collecting all go through
 * PercorreMostrados, which visits the rows and puts the cursor back. After the window closes,
 * InseriuCompensacao tells whether the titles were recorded or the user cancelled.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/AdiantamentosNotaEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include <QToolButton>

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(QObject* owner)
    : TF_Single_Form5(owner),
      Q_Titulo_Compensacao(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Titulos_Compensacao>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulos_Compensacao"));
    SetCaption(QStringLiteral("Adicionar Títulos a Receber"));
    MontaCorpo(*this, *ui_);
    view_Titulo = ui_->view_Titulo;
    btnAdiciona = ui_->btnAdiciona;
    b_MarcarTodos = ui_->b_MarcarTodos;
    b_DesmarcarTodos = ui_->b_DesmarcarTodos;
    b_InverterSelecao = ui_->b_InverterSelecao;
    B_Sair->setText(QStringLiteral("&Cancela"));
    // Marks stay in the cache: nothing of this list is ever written back.
    Q_Titulo_Compensacao.SQL().SetText(korva::nota_entrada::SQLTitulosCompensacao());
    Q_Titulo_Compensacao.SetCachedUpdates(true);
    Q_Titulo_Compensacao.AfterOpen = [](platform::db::DataSet& q) {
        q.FieldByName("VALOR_ABERTO")->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    view_Titulo->SetDataSource(&DS_Titulo_Compensacao);
    const std::pair<const char*, const char*> colunas[] = {
        {"SELECIONADO", ""},          {"CODIGO_EMPRESA", "Empresa"},  {"CODIGO_EMPRESA_LOCAL", "Empresa Local"},
        {"CODIGO_ESPECIE", "Espécie"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Título"},
        {"DATA_EMISSAO", "Emissão"},  {"DATA_VENCIMENTO", "Vencimento"}, {"FAVORECIDO", "Favorecido"},
        {"CIFRA", "Moeda"},           {"VALOR_ABERTO", "Valor"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = view_Titulo->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        // Only the mark is the user's to change.
        if (QLatin1String(campo) == QLatin1String("SELECIONADO")) {
            coluna->SetCheckBox(true);
            // These must match the integers that the marking, counting and collecting methods
            // compare with.
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else {
            coluna->SetReadOnly(true);
        }
    }
    // A mark ticked in the grid is posted at once (the batch marks post their own).
    DS_Titulo_Compensacao.OnDataChange = [this](platform::db::DataSource&, platform::db::Field* campo) {
        // The field is null when the change is not about a single field, hence the first test. The
        // state test limits Post to a row that is really being edited.
        if (campo && campo->FieldName().compare(QLatin1String("SELECIONADO"), Qt::CaseInsensitive) == 0
            && Q_Titulo_Compensacao.State() == platform::db::DataSetState::Edit)
            Q_Titulo_Compensacao.Post();
    };
    view_Titulo->Footer().SetAggregate(QStringLiteral("VALOR_ABERTO"), platform::ui::GridFooter::Aggregate::Sum);
    On(btnAdiciona, &QToolButton::clicked, [this] { btnAdicionaClick(); });
    On(b_MarcarTodos, &QToolButton::clicked, [this] { SelecionaTitulos(1); });
    On(b_DesmarcarTodos, &QToolButton::clicked, [this] { SelecionaTitulos(0); });
    On(b_InverterSelecao, &QToolButton::clicked, [this] { InverteSelecaoTitulos(); });
}

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() = default;

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Abre(const QVariant& Nota, const QVariant& Cliente,
                                                       const QVariant& Empresa, const QVariant& Moeda)
{
    // The key is used twice: as a query parameter below, and later by btnAdicionaClick as the
    // invoice that receives the offsets.
    vSequencialNotaEntrada = Nota;
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Cliente);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Empresa);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("MOEDA"))->SetValue(Moeda);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(Nota);
    Q_Titulo_Compensacao.Open();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow()
{
    TF_Single_Form5::FormShow();
    // Cleared on each showing, so that an earlier OK is not taken for a result of this one.
    InseriuCompensacao = false;
}

// Calls f once for each row from first to last and does nothing on a closed query. f may edit and
// post the current row but must not move the cursor, because the loop steps from wherever f leaves
// it. As the template is defined here, it can be used only within this source.
template <class F>
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::PercorreMostrados(F&& f)
{
    auto& q = Q_Titulo_Compensacao;
    if (!q.Active())
        return;
    const int posicao = q.RecNo();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next())
        f(q);
    // Guards the return to the old position: with position 5 and only 3 rows left, the cursor
    // stays where the walk ended.
    if (posicao > 0 && posicao <= q.RecordCount())
        q.SetRecNo(posicao);
    // Comes after the cursor is restored, so that the controls resume on the row the user was on.
    q.EnableControls();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::SelecionaTitulos(int Valor)
{
    PercorreMostrados([Valor](platform::db::DataSet& q) {
        // Rows that already have the wanted mark are left alone, which avoids a needless edit and
        // post.
        if (q.FieldByName("SELECIONADO")->AsInteger() == Valor)
            return;
        q.Edit();
        q.FieldByName("SELECIONADO")->SetAsInteger(Valor);
        q.Post();
    });
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::InverteSelecaoTitulos()
{
    PercorreMostrados([](platform::db::DataSet& q) {
        q.Edit();
        // Anything other than 1 counts as unmarked and becomes 1. A second run undoes the first,
        // so each row must be visited exactly once.
        q.FieldByName("SELECIONADO")->SetAsInteger(q.FieldByName("SELECIONADO")->AsInteger() == 1 ? 0 : 1);
        q.Post();
    });
}

// Counts by walking the rows instead of keeping a counter, so it follows marks set by click and by
// button alike. A closed or empty list gives 0.
int TF_Nota_Entrada_Detalhe_Titulos_Compensacao::QuantidadeSelecionados()
{
    int n = 0;
    PercorreMostrados([&n](platform::db::DataSet& q) {
        if (q.FieldByName("SELECIONADO")->AsInteger() == 1)
            ++n;
    });
    return n;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick()
{
    if (QuantidadeSelecionados() == 0) {
        MessageDlg(QStringLiteral("Não há Títulos selecionados!"), mtWarning, {mbOK});
        platform::Abort();
    }
    // The keys are gathered first and handed over in a single call, once the walk has ended and
    // the cursor is back in place.
    std::vector<QVariant> receber;
    PercorreMostrados([&receber](platform::db::DataSet& q) {
        if (q.FieldByName("SELECIONADO")->AsInteger() == 1)
            receber.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    });
    korva::nota_entrada::GravaCompensacoes(vSequencialNotaEntrada, receber);
    // Reached only if GravaCompensacoes returns normally; should it throw, the flag stays as it
    // was and the window is not closed here.
    InseriuCompensacao = true;
    Close();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick()
{
    TF_Single_Form5::B_SairClick();
    InseriuCompensacao = false;
}
