/*
 * Edits one addition of an import declaration and keeps the manufacturer's name beside its code.
 * The edits reach the row through the data source given to Vincula, while the lookup, the exit
 * handler and the name label go through MainTable. A code picked in the lookup and one typed by
 * hand end in the same step, DBEdtCodFabricanteExit, which applies the manufacturer and refreshes
 * the label.
 */
#include "src/invoice_items/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_items/ImportacaoItem.h"
#include "src/foundation/forms/TeclaF3.h"

#include "ui_U_NotaEntradaDetalheItemAdicao_Novo.h"

#include <QLabel>
#include <QToolButton>

using namespace platform::ui;

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_NotaEntradaDetalheItemAdicao_Novo>())
{
    SetName(QStringLiteral("F_NotaEntradaDetalheItemAdicao_Novo"));
    SetCaption(QStringLiteral("Adição"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdtCodFabricante = ui_->DBEdtCodFabricante;
    DBEdit3 = ui_->DBEdit3;
    B_CodFabricante = ui_->B_CodFabricante;
    DBTxtEsportador = ui_->DBTxtEsportador;
    On(B_CodFabricante, &QToolButton::clicked, [this] { B_CodFabricanteClick(); });
    DBEdtCodFabricante->OnExit = [this] { DBEdtCodFabricanteExit(); };
    korva::LigaF3(DBEdtCodFabricante, B_CodFabricante);
}

// The destructor sits here because ui_ can only be deleted where the generated Ui class is
// complete.
TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo() = default;

void TF_NotaEntradaDetalheItemAdicao_Novo::Vincula(platform::db::DataSource& DS_Adicao)
{
    const std::pair<DBEdit*, const char*> campos[] = {
        {DBEdit1, "NUMERO_ADICAO"}, {DBEdtCodFabricante, "CODIGO_FORNECEDOR"}, {DBEdit3, "DESCONTO"}};
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&DS_Adicao);
        edit->SetDataField(QLatin1String(campo));
    }
}

void TF_NotaEntradaDetalheItemAdicao_Novo::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid5::FormShow();
    // The label is not bound to the data source, so its text has to be set by hand here and after
    // each change of manufacturer.
    if (MainTable)
        DBTxtEsportador->setText(MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"))->AsString());
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick()
{
    DBEdtCodFabricante->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(QStringLiteral(R"SQL(SELECT codigo_fornecedor AS "Código",
       razao_social AS "Razão Social", cgc AS "CGC", nome_fantasia AS "Fantasia"
  FROM korva_mat.fornecedor
 WHERE situacao = 'A'
 ORDER BY razao_social)SQL"),
                                                    1, 2, 1, pgWordSearch);
    // A null code means nothing was picked; the row is then left as it was and is not put into
    // edit state.
    if (codigo.isNull() || !MainTable)
        return;
    MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(codigo);
    // Writing the field from code does not make the edit lose focus, so the exit step is called
    // directly.
    DBEdtCodFabricanteExit();
}

void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit()
{
    if (!MainTable)
        return;
    // This comes before the label is set, so that the label shows the name belonging to the
    // current code.
    korva::itens_entrada::AplicaFabricanteAdicao(*MainTable);
    DBTxtEsportador->setText(MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"))->AsString());
}
