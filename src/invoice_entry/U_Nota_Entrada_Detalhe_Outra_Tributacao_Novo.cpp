/*
 * Edits one other-tax line of an invoice: tax type, withholding code, base, rate and value.
 * FormShow attaches the table, checks a tax type already present and decides which controls are
 * open. Both searches store the chosen code and call the same exit handler as typing does, so
 * either way the code meets the same database checks. Leaving the base or the rate recalculates
 * the value, while the check box opens the value for manual entry. The category, country and
 * freight settings are read by the queries but not set here, so they need their values before the
 * form is shown.
 */
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/OutraTributacaoNotaEntrada.h"

#include "ui_U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using platform::db::DataSetState;
using namespace platform::ui;

namespace {

// The tax types of an entry that the invoice's category allows.
const char kCondicaoCategoria[] = R"SQL(   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM KORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC
                    WHERE TC.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
                      AND TC.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO))
)SQL";

// The main taxes, which the lookup and the tax exit leave out: ICMS and IPI
// on a freight invoice, and also PIS, COFINS, ICMS ST and ISS otherwise.
QString ExclusaoPrincipais(int ehFrete)
{
    // The text relies on the tax table having the alias T; DBEdit4Exit names it TI and rewrites
    // the prefix. Type 3, for example, can be used when ehFrete is 1 but is left out when it is 0.
    return ehFrete != 0 ? QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1,2)")
                        : QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1,2,3,4,8,11)");
}

// Used by both the search and the exit check of the withholding code, so the list offers what the
// check accepts. It starts at FROM and ends inside the WHERE clause: callers put the columns in
// front and may add an AND or an ORDER BY.
const char kRetencaoPermitida[] = R"SQL(  FROM KORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP, KORVA_FIS.TIPO_RETENCAO_IRRF TRI
 WHERE TRI.ID_TIPO_RETENCAO_IRRF = TIRP.ID_TIPO_RETENCAO_IRRF
   AND TIRP.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
)SQL";

}  // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(QObject* owner)
    : TF_DetailGrid2(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"));
    SetCaption(QStringLiteral("Detalhes Imposto"));
    MontaCorpo(*this, *ui_);
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    DBEdit4 = ui_->DBEdit4;
    DBEdit5 = ui_->DBEdit5;
    b_imposto = ui_->b_imposto;
    b_CodigoRetencao = ui_->b_CodigoRetencao;
    PanelCodigoRetencao = ui_->PanelCodigoRetencao;
    chkLiberadoImposto = ui_->chkLiberadoImposto;
    DBText1 = ui_->DBText1;
    DBText3 = ui_->DBText3;
    for (DBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
        edit->SetDataSource(&DS_Outra_Tributacao);
        // The field name comes from the dataField property set on each edit in the form design, so
        // a changed property there changes the binding.
        edit->SetDataField(edit->property("dataField").toString());
    }
    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    DBEdit2->OnExit = [this] { DBEdit2Exit(); };
    DBEdit4->OnExit = [this] { DBEdit4Exit(); };
    DBEdit5->OnExit = [this] { DBEdit5Exit(); };
    On(b_imposto, &QToolButton::clicked, [this] { b_impostoClick(); });
    On(b_CodigoRetencao, &QToolButton::clicked, [this] { b_CodigoRetencaoClick(); });
    On(chkLiberadoImposto, &QCheckBox::clicked, [this] { chkLiberadoImpostoClick(); });
}

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::~TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo() = default;

// Guards the field writes in the handlers, which can also run while the line is only being viewed.
// A missing table counts as not editing.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::Editando() const
{
    return MainTable && (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert);
}

// The two texts do not follow the row by themselves, so this has to be called after the names in
// the table change.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::MostraNomes()
{
    DBText3->setText(MainTable->FieldByName("NOME_IMPOSTO")->AsString());
    DBText1->setText(MainTable->FieldByName("DESCRICAO_CODIGO_RETENCAO")->AsString());
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow()
{
    // Attached here and not in the constructor, because the table is only needed, and has to be
    // set, by the time the form is shown.
    DS_Outra_Tributacao.SetDataSet(MainTable);
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow();
    // A line that already has a tax type goes through the type check on opening, which also sets
    // the visibility of the withholding panel.
    if (MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsLargeInt() > 0)
        DBEdit4Exit();
    const bool nova = MainTable->State() == DataSetState::Insert;
    const bool podeMudar = !Fechada();
    for (QAction* item : {Adiciona1, Novo1, Grava1, Modifica1})
        if (item)
            item->setEnabled(podeMudar);
    B_Novo->setEnabled(podeMudar);
    B_Grava->setEnabled(podeMudar);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3, chkLiberadoImposto})
        w->setEnabled(podeMudar);
    // Tax type and withholding code can be chosen only while the line is new; on an existing line
    // just the base, rate, value and check box stay open.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, DBEdit5, b_imposto, b_CodigoRetencao})
        w->setEnabled(podeMudar && nova);
    // The loop above has just enabled the rate edit again, undoing the lock set by DBEdit4Exit, so
    // an existing line with a fixed rate is locked once more.
    if (podeMudar && !nova && MainTable->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->AsString() == u"F")
        DBEdit2->setEnabled(false);
    if (DBEdit4->isEnabled())
        DBEdit4->setFocus();
    else if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    // Starting values for the comparison in SaidaValor. They are read after DBEdit4Exit, which may
    // write a fixed rate; read earlier, that rate would look like a change made by the user.
    baseCalculo_Old = MainTable->FieldByName("BASE_CALCULO")->AsDecimal();
    aliquota_Old = MainTable->FieldByName("ALIQUOTA")->AsDecimal();
    baseCalculo_New = {};
    aliquota_New = {};
    chkLiberadoImposto->setChecked(MainTable->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->AsInteger() == 1);
    // Setting the box from code does not emit clicked, so the handler is called directly to bring
    // the value edit in line with it.
    chkLiberadoImpostoClick();
    MostraNomes();
}

// Checks the tax type and adapts the form to it. An unknown type, or one of the excluded main
// taxes, returns no row; the form then behaves as for a type without a withholding code.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit()
{
    const auto tipo = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT TI.DESCRICAO, TI.RETENCAO_FONTE, TI.INCLUIR_DIRF, TI.TIPO_ALIQUOTA_IMP_RETENCAO,
       TI.ALIQUOTA_FIXA_IMP_RETENCAO, NVL(TI.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA TC
                          WHERE TC.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
                            AND TC.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO) THEN 1 ELSE 0 END POSSUI_CATEGORIA
  FROM KORVA_FIS.TIPO_IMPOSTO TI
 WHERE TI.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
)SQL") + ExclusaoPrincipais(EhFrete).replace(QStringLiteral("T.CODIGO"), QStringLiteral("TI.CODIGO")),
        {{"SEQUENCIAL_CATEGORIA_ENTRADA", SequencialCategoria},
         {"CODIGO_TIPO_IMPOSTO", MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->Value()}});
    int incluirDirf = 0;
    if (!tipo->IsEmpty()) {
        if (Editando())
            MainTable->FieldByName("NOME_IMPOSTO")->SetValue(tipo->FieldByName("DESCRICAO")->Value());
        // The type is refused only if it is limited to certain categories and the invoice's
        // category is not among them. Flags 0 and 0 stop here, 0 and 1 pass, and 1 passes with
        // either; a null first flag was already read as 1 by the query.
        if (tipo->FieldByName("PERMITIR_TODAS_CATEGORIAS")->AsInteger() == 0
            && tipo->FieldByName("POSSUI_CATEGORIA")->AsInteger() <= 0) {
            MessageDlg(QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! "
                                      "Verifique o cadastro de Tipo Imposto!"),
                       mtWarning, {mbOK});
            platform::Abort();
        }
        if (tipo->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO")->AsString() != u"F") {
            DBEdit2->setEnabled(!Fechada());
        } else {
            // With "F" the rate belongs to the tax type: the edit is locked and the type's rate
            // replaces whatever the line held.
            DBEdit2->setEnabled(false);
            if (Editando())
                MainTable->FieldByName("ALIQUOTA")->SetValue(tipo->FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO")->Value());
        }
        incluirDirf = tipo->FieldByName("INCLUIR_DIRF")->AsInteger();
    }
    PanelCodigoRetencao->setVisible(incluirDirf == 1);
    // Clears a code left from an earlier tax type, which would otherwise stay in the row while its
    // panel is hidden.
    if (incluirDirf != 1 && Editando())
        MainTable->FieldByName("CODIGO_RETENCAO")->Clear();
    QWidget* proximo = incluirDirf == 1 ? static_cast<QWidget*>(DBEdit5) : DBEdit1;
    // If the user left the edit by going to the check box, the focus stays there instead of being
    // pulled to the next edit.
    if (proximo->isEnabled() && focusWidget() != chkLiberadoImposto)
        proximo->setFocus();
    MostraNomes();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit()
{
    // Zero and negative codes are turned away before the database is asked.
    if (MainTable->FieldByName("CODIGO_RETENCAO")->AsLargeInt() <= 0) {
        MessageDlg(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."), mtWarning, {mbOK});
        platform::Abort();
    }
    // Looks for the code among those permitted for the line's tax type, so the same code can pass
    // for one type and fail for another.
    const QVariant descricao = korva::sql::Valor(
        QStringLiteral("SELECT TRI.DESCRICAO \n") + QString::fromUtf8(kRetencaoPermitida)
            + QStringLiteral("   AND TRI.CODIGO_RETENCAO = :CODIGO_RETENCAO"),
        {{"CODIGO_TIPO_IMPOSTO", MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->Value()},
         {"CODIGO_RETENCAO", MainTable->FieldByName("CODIGO_RETENCAO")->Value()}});
    if (!descricao.isValid()) {
        MessageDlg(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o "
                                  "cadastro de Tipo Imposto!"),
                   mtWarning, {mbOK});
        platform::Abort();
    }
    if (Editando())
        MainTable->FieldByName("DESCRICAO_CODIGO_RETENCAO")->SetValue(descricao);
    MostraNomes();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick()
{
    if (DBEdit4->isEnabled())
        DBEdit4->setFocus();
    // Lists entry taxes of the given country, with the same category and main-tax conditions that
    // DBEdit4Exit applies. The lower-case alias t fits the T in the shared fragments because SQL
    // ignores case in unquoted names.
    F_PesquisaGlobal->Query.SQL().SetText(
        QStringLiteral(R"SQL(SELECT t.codigo_tipo_imposto "Código", t.descricao "Nome"
  FROM korva_fis.pais pa, korva_fis.pais_tipo_imposto pt, KORVA_FIS.tipo_imposto t
 WHERE pt.id_pais = pa.id_pais
   AND pt.codigo_tipo_imposto = t.codigo_tipo_imposto
   AND t.entrada = 1
)SQL") + QString::fromUtf8(kCondicaoCategoria) + ExclusaoPrincipais(EhFrete)
        + QStringLiteral("\n   AND pa.codigo_pais         = :CODIGO_PAIS"));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetValue(SequencialCategoria);
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_PAIS"))->SetValue(CodigoPais);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetValue(escolhido);
    // Called directly so that a picked type gets the same checks, rate and panel changes as a
    // typed one.
    DBEdit4Exit();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick()
{
    if (DBEdit5->isEnabled())
        DBEdit5->setFocus();
    F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral("SELECT TRI.CODIGO_RETENCAO \"Código Retenção\", "
                                                         "TRI.DESCRICAO \"Descrição\"\n")
                                          + QString::fromUtf8(kRetencaoPermitida)
                                          + QStringLiteral(" ORDER BY TRI.CODIGO_RETENCAO "));
    // The list depends on the tax type in the row, so that has to be chosen first: with a null
    // type the comparison matches nothing and the list is empty.
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))
        ->SetValue(MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->Value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    MainTable->FieldByName("CODIGO_RETENCAO")->SetValue(escolhido);
    DBEdit5Exit();
}

// Common exit of base and rate; the references select which remembered pair is used. Say the base
// goes from 100 to 150 with the box ticked: the box is cleared, the value is recalculated and 150
// becomes the remembered base. Leaving the edit again without a change then finds 150 equal to 150
// and does not touch the box.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::SaidaValor(platform::Decimal& Anterior, platform::Decimal& Novo,
                                                                const char* Campo)
{
    Novo = MainTable->FieldByName(Campo)->AsDecimal();
    // A value entered by hand belonged to the old base or rate, so a change of either ends the
    // manual mode.
    if (Novo != Anterior && chkLiberadoImposto->isChecked()) {
        // The box is changed before the handler is called, because the handler takes the new mode
        // from it.
        chkLiberadoImposto->setChecked(false);
        chkLiberadoImpostoClick();
    }
    if (Editando())
        korva::nota_entrada::CalculaValorOutraTributacao(*MainTable);
    Anterior = Novo;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit()
{
    SaidaValor(baseCalculo_Old, baseCalculo_New, "BASE_CALCULO");
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit() { SaidaValor(aliquota_Old, aliquota_New, "ALIQUOTA"); }

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick()
{
    // While the line is only viewed, neither the flag nor the look of the value edit is changed.
    if (!Editando())
        return;
    const bool liberado = chkLiberadoImposto->isChecked();
    MainTable->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsInteger(liberado ? 1 : 0);
    // The value edit accepts typing only while the box is ticked, and the background colour shows
    // that mode.
    DBEdit3->SetReadOnly(!liberado);
    DBEdit3->setStyleSheet(liberado ? QStringLiteral("background-color: #FFFF80;") : QString());
    if (liberado) {
        if (DBEdit3->isEnabled())
            DBEdit3->setFocus();
        // Returning here skips the recalculation, so the present value stays as the starting point
        // for manual entry.
        return;
    }
    // Reached when the box is not ticked: the value is calculated again in place of one entered by
    // hand.
    korva::nota_entrada::CalculaValorOutraTributacao(*MainTable);
}
