/*
 * Edits one link between a freight invoice and an invoice it covers, on a dataset that belongs to
 * the opener. Vincula has to be called before the form is used, as it supplies that dataset, the
 * link rules and the company. The supplier code comes first: leaving its box fills in the name and
 * enables the search for that supplier's invoices. Both save and new pass the typed number to the
 * link rules before the base form acts.
 */
#include "src/invoice_entry/U_Nota_Entrada_Frete_Novo.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_entry/FreteNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/VinculosNotaEntrada.h"

#include "ui_U_Nota_Entrada_Frete_Novo.h"

#include <QToolButton>

using namespace platform::ui;
using korva::nota_entrada::Vazio;

TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Frete_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Frete_Novo"));
    SetCaption(QStringLiteral("Rateio de Frete"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    b_fornecedor = ui_->b_fornecedor;
    b_Nota = ui_->b_Nota;
    On(b_fornecedor, &QToolButton::clicked, [this] { b_fornecedorClick(); });
    On(b_Nota, &QToolButton::clicked, [this] { b_NotaClick(); });
    korva::nota_entrada::LigaF3(DBEdit1, b_fornecedor);
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
}

TF_Nota_Entrada_Frete_Novo::~TF_Nota_Entrada_Frete_Novo() = default;

// Fretes is kept as a pointer and must outlive the form's use of it. Empresa is a function, called
// at each search and each save, so a company changed meanwhile is picked up.
void TF_Nota_Entrada_Frete_Novo::Vincula(platform::db::DataSource& DS_Frete_Nota, korva::nota_entrada::FretesNota& Fretes,
                                         std::function<QVariant()> Empresa)
{
    for (DBEdit* edit : {DBEdit1, ui_->DBText1, DBEdit2})
        edit->SetDataSource(&DS_Frete_Nota);
    fretes_ = &Fretes;
    empresa_ = std::move(Empresa);
}

void TF_Nota_Entrada_Frete_Novo::FormShow()
{
    FirstTabField = DBEdit1;
    // Stays disabled until DBEdit1Exit sees a supplier code, because the invoice search filters by
    // it.
    b_Nota->setEnabled(false);
    TF_DetailGrid2::FormShow();
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick()
{
    DBEdit1->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT RAZAO_SOCIAL "Razão Social", CODIGO_FORNECEDOR "Código", CGC "CGC",
       NOME_FANTASIA "Fantasia"
  FROM KORVA_MAT.FORNECEDOR)SQL"),
        2, 1, 1, pgWordSearch);
    // An empty result leaves the record untouched.
    if (Vazio(codigo))
        return;
    MainTable->FieldByName("CODIGO_FORNECEDOR")->SetValue(codigo);
    // Writing the field from code is not leaving the box, so the name and the button are refreshed
    // by a direct call.
    DBEdit1Exit();
}

void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit()
{
    const QVariant nome =
        korva::RetornaValorCampo(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("Razao_Social"),
                                 QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                 MainTable->FieldByName("CODIGO_FORNECEDOR")->Value());
    // An unknown code writes an empty name, so the name of the previous supplier does not stay
    // beside it.
    MainTable->FieldByName("RAZAO_SOCIAL")->SetValue(Vazio(nome) ? QVariant(QString()) : nome);
    b_Nota->setEnabled(!DBEdit1->text().trimmed().isEmpty());
}

void TF_Nota_Entrada_Frete_Novo::b_NotaClick()
{
    DBEdit2->setFocus();
    const QVariant numero = F_PesquisaGlobal2->Open(
        QStringLiteral(R"SQL(SELECT NOTA_ENTRADA "Nota Entrada", SERIE "Série", ESPECIE "Espécie",
       DATA_ENTRADA "Data Entrada"
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 ORDER BY DATA_EMISSAO DESC)SQL"),
        {{QStringLiteral("CODIGO_EMPRESA"), empresa_()},
         {QStringLiteral("CODIGO_FORNECEDOR"), MainTable->FieldByName("CODIGO_FORNECEDOR")->Value()}},
        1, 2, 1, pgSingle);
    if (!Vazio(numero))
        MainTable->FieldByName("NOTA_ENTRADA")->SetValue(numero);
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota()
{
    fretes_->ObtemSequencialNota(DBEdit2->text(), empresa_());
}

void TF_Nota_Entrada_Frete_Novo::B_GravaClick()
{
    // Must come before the base handler, so that the link rules see the typed number before the
    // record is saved.
    ObtemSequencialNota();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick()
{
    ObtemSequencialNota();
    TF_DetailGrid2::B_NovoClick();
}
