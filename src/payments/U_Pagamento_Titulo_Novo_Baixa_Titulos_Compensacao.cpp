/*
 * Lets the user pick open receivables of a supplier and hands the picked keys to the caller
 * through a shared key list. Abre loads the rows, the ticks are then edited in the query's cache,
 * and btnAdicionaClick collects the ticked keys and closes the dialog with mrOk. Ticking,
 * unticking, inverting, counting and collecting share one row walk, PercorreTitulos, which settles
 * a pending edit first and puts the cursor back afterwards. InseriuCompensacao tells an accepted
 * run from a cancelled one: Abre and B_SairClick clear it, and a completed OK sets it.
 */
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/payments/SQLAdiantamentosBaixa.h"

#include "ui_U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"

#include <QToolButton>

using namespace platform::ui;

TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao(QObject* owner)
    : TF_Single_Form(owner),
      Q_Titulo_Compensacao(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>())
{
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao"));
    SetCaption(QStringLiteral("Adicionar Títulos a Receber"));
    SetSizeable(true);
    btnAdiciona = CriaBotaoToolBar(*ToolBar1, QStringLiteral("btnAdiciona"), QStringLiteral("&OK"),
                                   QStringLiteral("Adiciona à Compensação"));
    MontaCorpo(*this, *ui_);
    view_Titulo = ui_->view_Titulo;
    b_MarcarTodos = ui_->b_MarcarTodos;
    b_DesmarcarTodos = ui_->b_DesmarcarTodos;
    b_InverterSelecao = ui_->b_InverterSelecao;
    B_Sair->setText(QStringLiteral("&Cancela"));
    // Ticks stay in the cache: nothing of this list is ever written back.
    Q_Titulo_Compensacao.SQL().SetText(korva::pagamento::adiantamentos::SQLTitulosReceberDoFornecedor());
    Q_Titulo_Compensacao.SetCachedUpdates(true);
    // Hooked to the open because the query is still closed here; Abre opens it later, and again
    // for another supplier.
    Q_Titulo_Compensacao.AfterOpen = [](platform::db::DataSet& q) {
        q.FieldByName("VALOR_ABERTO")->DisplayFormat = QStringLiteral(",0.00");
    };
    view_Titulo->SetDataSource(&DS_Titulo_Compensacao);
    // Pairs of field name and caption in display order. The captions hold accented letters, hence
    // fromUtf8 below, while the field names are plain ASCII.
    const std::pair<const char*, const char*> colunas[] = {
        {"SELECIONADO", ""},          {"DATA_VENCIMENTO", "Vencimento"}, {"NUMERO_TITULO", "Título"},
        {"CODIGO_ESPECIE", "Espécie"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"DATA_EMISSAO", "Emissão"},
        {"FAVORECIDO", "Cliente"},    {"CODIGO_EMPRESA", "Empresa"},     {"CODIGO_EMPRESA_LOCAL", "Empresa Local"},
        {"CIFRA", "Moeda"},           {"VALOR_ABERTO", "Valor Aberto"}};
    for (const auto& [campo, titulo] : colunas) {
        auto* coluna = view_Titulo->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        // Only the tick is the user's to change.
        if (QLatin1String(campo) == QLatin1String("SELECIONADO")) {
            coluna->SetCheckBox(true);
            // The ticked value comes first. Both must match the integers 1 and 0 that MarcaTitulos
            // and InverteSelecao write and ContaSelecionados compares.
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else {
            coluna->SetReadOnly(true);
        }
    }
    // A tick in the grid is posted at once.
    DS_Titulo_Compensacao.OnDataChange = [this](platform::db::DataSource&, platform::db::Field* campo) {
        if (campo && campo->FieldName().compare(QLatin1String("SELECIONADO"), Qt::CaseInsensitive) == 0 &&
            Q_Titulo_Compensacao.State() == platform::db::DataSetState::Edit)
            Q_Titulo_Compensacao.Post();
    };
    view_Titulo->Footer().SetAggregate(QStringLiteral("VALOR_ABERTO"), GridFooter::Aggregate::Sum,
                                       QStringLiteral(",0.00"));
    OnShow = [this] {
        korva::OrganizaToolBar(ToolBar1);
        view_Titulo->setFocus();
    };
    On(btnAdiciona, &QToolButton::clicked, [this] { btnAdicionaClick(); });
    On(b_MarcarTodos, &QToolButton::clicked, [this] { MarcaTitulos(1); });
    On(b_DesmarcarTodos, &QToolButton::clicked, [this] { MarcaTitulos(0); });
    On(b_InverterSelecao, &QToolButton::clicked, [this] { InverteSelecao(); });
}

TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::~TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao() = default;

// Closing first drops the ticks of an earlier call and lets the new parameters take effect on
// Open. The flag is cleared before that, so a failing Open cannot leave the previous run's true
// behind.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::Abre(const QVariant& fornecedor, const QVariant& empresa,
                                                               const QVariant& moeda)
{
    InseriuCompensacao = false;
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(fornecedor);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("MOEDA"))->SetValue(moeda);
    Q_Titulo_Compensacao.Open();
}

// Runs f once per row. A closed query is a quiet no-op, so ContaSelecionados then gives 0. f must
// not move the cursor, since the loop advances it.
template <class F>
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::PercorreTitulos(F&& f)
{
    auto& q = Q_Titulo_Compensacao;
    if (!q.Active())
        return;
    // A tick still being edited is posted first, so the walk counts it too.
    if (q.State() == platform::db::DataSetState::Edit)
        q.Post();
    // The walk ends at Eof, so the row number is kept for the way back: from row 4 of 10 the user
    // lands on row 4 again. A position outside 1 to RecordCount is not restored.
    const int posicao = q.RecNo();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next())
        f(q);
    if (posicao > 0 && posicao <= q.RecordCount())
        q.SetRecNo(posicao);
    q.EnableControls();
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::MarcaTitulos(int valor)
{
    PercorreTitulos([valor](platform::db::DataSet& q) {
        // Rows that already hold the value are left alone, which spares an edit and a post.
        if (q.FieldByName("SELECIONADO")->AsInteger() == valor)
            return;
        q.Edit();
        q.FieldByName("SELECIONADO")->SetAsInteger(valor);
        q.Post();
    });
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::InverteSelecao()
{
    PercorreTitulos([](platform::db::DataSet& q) {
        q.Edit();
        // Whatever is not 1 becomes 1, so 0 turns to 1 and 1 to 0.
        q.FieldByName("SELECIONADO")->SetAsInteger(q.FieldByName("SELECIONADO")->AsInteger() == 1 ? 0 : 1);
        q.Post();
    });
}

int TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::ContaSelecionados()
{
    int n = 0;
    PercorreTitulos([&n](platform::db::DataSet& q) {
        if (q.FieldByName("SELECIONADO")->AsInteger() == 1)
            ++n;
    });
    return n;
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::btnAdicionaClick()
{
    // Abort leaves the method here, so the dialog stays open with the flag and the modal result
    // untouched.
    if (ContaSelecionados() == 0) {
        MessageDlg(QStringLiteral("Não há Títulos selecionados!"), mtWarning, {mbOK});
        platform::Abort();
    }
    // The keys are gathered first and inserted after the walk, when the cursor is back and the
    // grid is live again. List 7 is not cleared here: the keys join what it already holds.
    std::vector<QVariant> chaves;
    PercorreTitulos([&chaves](platform::db::DataSet& q) {
        if (q.FieldByName("SELECIONADO")->AsInteger() == 1)
            chaves.push_back(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
    });
    for (const QVariant& chave : chaves)
        korva::InsereClausulaIn(7, chave);
    InseriuCompensacao = true;
    SetModalResult(mrOk);
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::B_SairClick()
{
    TF_Single_Form::B_SairClick();
    InseriuCompensacao = false;
}
