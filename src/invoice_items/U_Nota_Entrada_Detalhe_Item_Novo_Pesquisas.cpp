// "Detalhes Item Entrada": the code lookups of the CFOP and of the ICMS, IPI
// and PIS/COFINS situations. A picked code goes through the same exit as a
// typed one, so both are checked alike.
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "src/invoice_items/EstadoCamposImposto.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/invoice_items/NaturezaOperacaoItem.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>

using platform::db::DataSetState;
using namespace platform::ui;
using namespace korva::itens_entrada;

namespace {

// A "..." button put right after the edit; it is usable exactly while the edit is.
QToolButton* BotaoAoLado(DBEdit* edit, const char* nome)
{
    // The edit moves into a new container that takes over its place in the parent's layout. The
    // parent has to be read first, because adding the edit to the inner layout gives it a new
    // parent.
    QWidget* pai = edit->parentWidget();
    auto* caixa = new QWidget(pai);
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    // replaceWidget hands back the layout item of the replaced edit, which now belongs to the
    // caller, hence the delete. It gives null when the layout does not hold the edit, and deleting
    // null does nothing.
    if (pai && pai->layout())
        delete pai->layout()->replaceWidget(edit, caixa);
    linha->addWidget(edit);
    auto* botao = new QToolButton(caixa);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setText(QStringLiteral("..."));
    // Without a focus policy a click leaves the focus in the edit, so its exit rules do not run
    // before the lookup opens.
    botao->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(botao);
    // EnabledChange reports later changes only, so the starting state is copied here. Qt also
    // sends that event when a parent widget is disabled, which keeps the button in step then too.
    botao->setEnabled(edit->isEnabled());
    OnEvent(edit, QEvent::EnabledChange, [edit, botao](QEvent&) {
        botao->setEnabled(edit->isEnabled());
        return false;
    });
    return botao;
}

}  // namespace

// Meant to run once per form: a second call would wrap the edits again and connect new buttons.
// Each edit gets its button, the button's click handler and F3 as another way to the same button.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaPesquisasImpostos()
{
    b_cfop = BotaoAoLado(DBEdit18, "b_cfop");
    b_STributaria = BotaoAoLado(DBEdit20, "b_STributaria");
    SpeedButton11 = BotaoAoLado(DBEdit38, "SpeedButton11");
    b_sit_pis_cofins = BotaoAoLado(DBEdit51, "b_sit_pis_cofins");
    On(b_cfop, &QToolButton::clicked, [this] { b_cfopClick(); });
    On(b_STributaria, &QToolButton::clicked, [this] { b_STributariaClick(); });
    On(SpeedButton11, &QToolButton::clicked, [this] { SpeedButton11Click(); });
    On(b_sit_pis_cofins, &QToolButton::clicked, [this] { b_sit_pis_cofinsClick(); });
    korva::LigaF3(DBEdit18, b_cfop);
    korva::LigaF3(DBEdit20, b_STributaria);
    korva::LigaF3(DBEdit38, SpeedButton11);
    korva::LigaF3(DBEdit51, b_sit_pis_cofins);
    // Both edits are found by object name and used at once without a null test, so these names
    // must exist on the form.
    auto* base = findChild<DBEdit*>(QStringLiteral("edtBaseCredito"));
    auto* tipo = findChild<DBEdit*>(QStringLiteral("edtTipoCredito"));
    b_base_credito = BotaoAoLado(base, "b_base_credito");
    b_tipo_credito = BotaoAoLado(tipo, "b_tipo_credito");
    b_cst_obsicms = BotaoAoLado(DBEditCSTOBS, "b_cst_obsicms");
    B_Rubro = BotaoAoLado(DBEditRubro, "B_Rubro");
    On(b_base_credito, &QToolButton::clicked, [this] { b_base_creditoClick(); });
    On(b_tipo_credito, &QToolButton::clicked, [this] { b_tipo_creditoClick(); });
    On(b_cst_obsicms, &QToolButton::clicked, [this] { b_cst_obsicmsClick(); });
    On(B_Rubro, &QToolButton::clicked, [this] { B_RubroClick(); });
    korva::LigaF3(base, b_base_credito);
    korva::LigaF3(tipo, b_tipo_credito);
    korva::LigaF3(DBEditCSTOBS, b_cst_obsicms);
    korva::LigaF3(DBEditRubro, B_Rubro);
}

namespace {

// Asks for a code; Null when the item is not being edited or nothing was picked.
QVariant Pesquisa(const platform::db::DataSet* item, DBEdit* edit, const QString& sql,
                  const TF_PesquisaGlobal2::ValoresParametros& parametros, int coluna)
{
    // Tested before the focus moves, so a click outside editing leaves the form as it was.
    if (!EmEdicao(item) || !F_PesquisaGlobal2)
        return {};
    // Entering the edit makes its OnEnter note the present value, which the exit rules later
    // compare with. That has to happen before the picked code is written to the field.
    edit->setFocus(Qt::OtherFocusReason);
    // "coluna" is the position in the SELECT of the value to return: 2 where the description comes
    // first, 1 where the code does.
    return F_PesquisaGlobal2->Open(sql, parametros, coluna, 1, 1, pgWordSearch);
}

// The credit bases or types linked to the item's CFOP, code first.
QString SqlCreditosDoCfop(const char* tabela, const char* ligacao, const char* coluna)
{
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // callers pass fixed names. The CFOP stays a bound parameter, and an item with a Null CFOP
    // gets an empty list.
    return QStringLiteral(R"SQL(/*PRG #1757*/ SELECT c.codigo_credito AS "Código", c.descricao AS "Descrição"
  FROM korva_fis.%1 c
  JOIN korva_fis.%2 l ON l.%3 = c.codigo_credito
 WHERE l.codigo_natureza_operacao = :natureza
 ORDER BY c.codigo_credito)SQL")
        .arg(QLatin1String(tabela), QLatin1String(ligacao), QLatin1String(coluna));
}

// Shared by the lookups of DBEdit20, DBEditCSTOBS and DBEditRubro, which all ask for column 2.
// Moving the code column means changing those three calls.
const QString kSqlSituacoesIcms = QStringLiteral(R"SQL(/*PRG #1757*/ SELECT descricao AS "Descrição", codigo_situacao_tributaria AS "Código"
  FROM korva_fis.situacao_tributaria
 ORDER BY descricao)SQL");


}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick()
{
    // A freight category takes any entry nature; otherwise only those of the states' kind.
    const QString tipo = TipoNaturezaDosEstados(DadosNota());
    // An empty kind is sent as Null, which makes the IS NULL test true and drops the filter. The
    // cast gives the parameter a type in that test, where nothing else would.
    const QVariant codigo = Pesquisa(MainTable, DBEdit18, QStringLiteral(R"SQL(/*PRG #1757*/ SELECT nome AS "Descrição", codigo_natureza_operacao AS "Código"
  FROM korva_mat.natureza_operacao
 WHERE operacao = 'E'
   AND (CAST(:tipo AS varchar) IS NULL OR tipo_natureza = :tipo)
 ORDER BY nome)SQL"),
                                     {{QStringLiteral("tipo"), tipo.isEmpty() ? QVariant() : QVariant(tipo)}}, 2);
    if (codigo.isNull())
        return;
    MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(codigo);
    // The focus is still in the edit, so the exit rules are called by hand. They keep the accepted
    // code in cfopAnterior_, and the real exit later finds no change.
    DBEdit18Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick()
{
    const QVariant codigo = Pesquisa(MainTable, DBEdit20, kSqlSituacoesIcms, {}, 2);
    if (codigo.isNull())
        return;
    // Writing the field fills in the code alone; DBEdit20Exit validates it, brings the description
    // and recalculates.
    MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
    DBEdit20Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click()
{
    const QVariant codigo = Pesquisa(MainTable, DBEdit38, QStringLiteral(R"SQL(/*PRG #1757*/ SELECT descricao AS "Descrição", codigo_situacao_ipi AS "Código"
  FROM korva_fis.situacao_tributaria_ipi
 WHERE operacao = 'E'
 ORDER BY descricao)SQL"),
                                     {}, 2);
    if (codigo.isNull())
        return;
    MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetValue(codigo);
    DBEdit38Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick()
{
    const QVariant codigo = Pesquisa(MainTable, DBEdit51, QStringLiteral(R"SQL(/*PRG #4489*/ SELECT codigo_situacao_tributaria AS "Código", descricao AS "Descrição"
  FROM korva_fis.situacao_tributaria_pis_cofins
 WHERE operacao = 'E'
 ORDER BY codigo_situacao_tributaria)SQL"),
                                     {}, 1);
    if (codigo.isNull())
        return;
    // One code serves both taxes. DBEdit51Exit reads it from the PIS field and copies it to COFINS
    // again, so the two cannot part here.
    MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetValue(codigo);
    MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetValue(codigo);
    DBEdit51Exit();
}


void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick()
{
    auto* edit = findChild<DBEdit*>(QStringLiteral("edtBaseCredito"));
    // Arguments are evaluated before Pesquisa can test the item, so a null MainTable has to be
    // handled in this line.
    const QVariant codigo = Pesquisa(MainTable, edit, SqlCreditosDoCfop("base_credito_pis_cofins", "base_credito_cfop", "codigo_base_credito"),
                                     {{QStringLiteral("natureza"), MainTable ? MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value() : QVariant()}}, 1);
    if (codigo.isNull())
        return;
    MainTable->FieldByName("CODIGO_BASE_CREDITO")->SetValue(codigo);
    // This edit's exit rule is a lambda set in LigaCamposImposto, not a method, so it is reached
    // through OnExit. It refuses a code that is not linked to the item's CFOP.
    if (edit->OnExit)
        edit->OnExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick()
{
    auto* edit = findChild<DBEdit*>(QStringLiteral("edtTipoCredito"));
    const QVariant codigo = Pesquisa(MainTable, edit, SqlCreditosDoCfop("tipo_credito_pis_cofins", "tipo_credito_cfop", "codigo_tipo_credito"),
                                     {{QStringLiteral("natureza"), MainTable ? MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value() : QVariant()}}, 1);
    if (codigo.isNull())
        return;
    MainTable->FieldByName("CODIGO_TIPO_CREDITO")->SetValue(codigo);
    // As with the credit base, the rule that checks the link to the CFOP is reached through the
    // edit's own OnExit.
    if (edit->OnExit)
        edit->OnExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick()
{
    const QVariant codigo = Pesquisa(MainTable, DBEditCSTOBS, kSqlSituacoesIcms, {}, 2);
    if (codigo.isNull())
        return;
    MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetValue(codigo);
    DBEditCSTOBSExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick()
{
    const QVariant codigo = Pesquisa(MainTable, DBEditRubro, kSqlSituacoesIcms, {}, 2);
    if (codigo.isNull())
        return;
    // The same field that b_STributariaClick writes, but followed by the exit rules of DBEditRubro
    // instead of those of DBEdit20.
    MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
    DBEditRubroExit();
}
