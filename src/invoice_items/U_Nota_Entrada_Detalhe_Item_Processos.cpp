/*
 * Edits the list of process suspensions that reduce one kind of withholding of one invoice item.
 * The constructor prepares the query, its write statements and the grid; showing the form binds
 * the item, kind and company and opens the rows. A row gets its process from a lookup and its
 * amount from the grid, is checked before posting, and is written to the database right after the
 * post or delete. The caller reads the sum of the rows once the form has closed, so leaving the
 * form first posts a changed row.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "platform/db/Conversions.h"
#include "platform/db/Field.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/invoice_items/PrevidenciaItem.h"
#include "src/records/tabela/GravaAoPostar.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Processos.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;

namespace {

// The process data shown with a row, by suspension.
const char* const kDadosSuspensao = R"SQL(SELECT p.numero_processo,
       CASE p.codigo_tipo_processo WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END descricao_tipo_processo,
       s.codigo_suspensao, s.codigo_indicativo_suspensao, vi.descricao descricao_indicativo_suspensao, s.data_decisao
  FROM korva_fis.reinf_processo_suspensao s
  JOIN korva_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo
  LEFT JOIN korva_fis.v_reinf_indicativo_suspensao vi ON vi.codigo = s.codigo_indicativo_suspensao
 WHERE s.id_reinf_processo_suspensao = :id)SQL";

}  // namespace

// Only stores the keys and wires the controls; no rows are read until the form is shown.
TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(QObject* owner,
                                                                               const QVariant& pCodigoEmpresa,
                                                                               const QString& pTipo,
                                                                               const QVariant& pSequencialItemEntrada)
    : TF_Single_Form5(owner),
      qryItemProcesso(&korva::BancoCompartilhado()),
      codigoEmpresa_(pCodigoEmpresa),
      tipo_(pTipo),
      sequencialItemEntrada_(pSequencialItemEntrada),
      ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Item_Processos>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Processos"));
    SetCaption(QStringLiteral("Valores não retidos por Processos Administrativos/Judiciais"));
    // Builds the form's body from the ui class, so the control pointers are taken after it.
    MontaCorpo(*this, *ui_);
    grdProcessos = ui_->grdProcessos;
    btnAdiciona = ui_->btnAdiciona;
    btnExclui = ui_->btnExclui;
    lblTotal = ui_->lblTotal;

    // The item's rows of the kind, for processes of the invoice company's head company.
    qryItemProcesso.SQL().SetText(QStringLiteral(R"SQL(SELECT ip.id_item_entrada_processo, ip.sequencial_item_entrada, ip.tipo,
       ip.id_reinf_processo_suspensao, ip.valor, p.numero_processo,
       CASE p.codigo_tipo_processo WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END descricao_tipo_processo,
       s.codigo_suspensao, s.codigo_indicativo_suspensao, vi.descricao descricao_indicativo_suspensao, s.data_decisao
  FROM korva_mat.item_entrada_processo ip
  LEFT JOIN korva_fis.reinf_processo_suspensao s ON s.id_reinf_processo_suspensao = ip.id_reinf_processo_suspensao
  LEFT JOIN korva_fis.v_reinf_indicativo_suspensao vi ON vi.codigo = s.codigo_indicativo_suspensao
  LEFT JOIN korva_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo
 WHERE ip.sequencial_item_entrada = :sequencial_item_entrada
   AND ip.tipo = :tipo
   AND (p.id_reinf_processo IS NULL
        OR p.codigo_empresa = nvl((SELECT max(f.codigo_empresa) FROM korva_fis.filial f
                                    WHERE f.codigo_empresa_filial = :codigo_empresa AND nvl(f.coligada, 0) = 0),
                                  :codigo_empresa))
 ORDER BY ip.id_item_entrada_processo)SQL"));
    // Of the selected columns only the table's own are written. Those joined from the process and
    // suspension tables are there for display.
    updItemProcesso.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_mat.item_entrada_processo
       (id_item_entrada_processo, sequencial_item_entrada, tipo, id_reinf_processo_suspensao, valor)
VALUES (:id_item_entrada_processo, :sequencial_item_entrada, :tipo, :id_reinf_processo_suspensao, :valor))SQL"));
    // The item and the kind are fixed when the row is inserted, so an update covers just the
    // suspension and the amount. The OLD_ prefix takes the key as it was read, before any edit.
    updItemProcesso.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_mat.item_entrada_processo
   SET id_reinf_processo_suspensao = :id_reinf_processo_suspensao, valor = :valor
 WHERE id_item_entrada_processo = :OLD_id_item_entrada_processo)SQL"));
    updItemProcesso.DeleteSQL.SetText(QStringLiteral(
        "DELETE FROM korva_mat.item_entrada_processo WHERE id_item_entrada_processo = :OLD_id_item_entrada_processo"));
    // With cached updates a post or delete stays in the dataset until it is applied, which the
    // grava handler does straight away. The query joins several tables, so the statements to run
    // come from the update object.
    qryItemProcesso.SetCachedUpdates(true);
    qryItemProcesso.UpdateObject = &updItemProcesso;
    // Fills what the user never sees or types: a key drawn from the sequence, the item and the
    // kind. A row that is cancelled later has still used up its sequence number.
    qryItemProcesso.AfterInsert = [this](DataSet& q) {
        q.FieldByName(QStringLiteral("ID_ITEM_ENTRADA_PROCESSO"))
            ->SetValue(korva::RetornaSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))->SetValue(sequencialItemEntrada_);
        q.FieldByName(QStringLiteral("TIPO"))->SetAsString(tipo_);
    };
    // Runs before the row is accepted, so the process number and the amount are checked ahead of
    // the database write made in AfterPost.
    qryItemProcesso.BeforePost = [](DataSet& q) {
        korva::itens_entrada::ChecaProcessoPrevidencia(q.FieldByName(QStringLiteral("NUMERO_PROCESSO"))->Value(),
                                                       q.FieldByName(QStringLiteral("VALOR"))->AsDecimal());
    };
    // Shared by post and delete: the pending change is sent to the database first, then the label
    // is refreshed from the rows now in the dataset.
    const auto grava = [this](DataSet&) {
        korva::registros::AplicaVinculo(qryItemProcesso);
        MostraTotal();
    };
    qryItemProcesso.AfterPost = grava;
    qryItemProcesso.AfterDelete = grava;
    dsItemProcesso.SetDataSet(&qryItemProcesso);

    grdProcessos->SetDataSource(&dsItemProcesso);
    // Field, title and read-only flag of each column. Only the amount can be typed; the other
    // columns are filled from the chosen suspension.
    const std::tuple<const char*, const char*, bool> colunas[] = {
        {"NUMERO_PROCESSO", "Processo", true},
        {"DESCRICAO_TIPO_PROCESSO", "Tipo", true},
        {"CODIGO_INDICATIVO_SUSPENSAO", "Código Indicativo", true},
        {"DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", true},
        {"DATA_DECISAO", "Data Decisão", true},
        {"VALOR", "Valor Retido", false}};
    for (const auto& [campo, titulo, somenteLeitura] : colunas) {
        auto* coluna = grdProcessos->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        // The titles contain accented letters and are decoded as UTF-8, while the field names are
        // plain ASCII and can be read as Latin-1.
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        coluna->SetReadOnly(somenteLeitura);
    }
    // The process of a row is changed through its cell's button (F3 too).
    grdProcessos->Columns()[0]->SetButtonStyle(GridColumn::ButtonStyle::Ellipsis);
    grdProcessos->OnEditButtonClick = [this](GridColumn&) { EscolheProcesso(); };
    // The key test comes first, so the button action is tried for F3 alone and other keys keep
    // their usual effect in the grid.
    OnEvent(grdProcessos, QEvent::KeyPress, [this](QEvent& evento) {
        return static_cast<QKeyEvent&>(evento).key() == Qt::Key_F3 && grdProcessos->EditButtonClick();
    });
    grdProcessos->Footer().SetAggregate(QStringLiteral("VALOR"), GridFooter::Aggregate::Sum);
    On(btnAdiciona, &QToolButton::clicked, [this] { btnAdicionaClick(); });
    On(btnExclui, &QToolButton::clicked, [this] { btnExcluiClick(); });
}

TF_Nota_Entrada_Detalhe_Item_Processos::~TF_Nota_Entrada_Detalhe_Item_Processos() = default;

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow()
{
    TF_Single_Form5::FormShow();
    // The query is closed before its parameters change, so each showing reads the rows again for
    // the keys given to the constructor.
    qryItemProcesso.Close();
    qryItemProcesso.ParamByName(QStringLiteral("sequencial_item_entrada"))->SetValue(sequencialItemEntrada_);
    qryItemProcesso.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(codigoEmpresa_);
    qryItemProcesso.ParamByName(QStringLiteral("tipo"))->SetValue(tipo_);
    qryItemProcesso.Open();
    // Formats are set after opening, when the fields are available. The mask groups 20 digits and
    // its "0" part keeps the points out of the stored value: 12345678920238260100 shows as
    // 1234567.89.2023.8.26.0100.
    qryItemProcesso.FieldByName(QStringLiteral("NUMERO_PROCESSO"))->EditMask =
        QStringLiteral("9999999\\.99\\.9999\\.9\\.99\\.9999;0;_");
    qryItemProcesso.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral("R$ ,0.00");
    MostraTotal();
}

// Adds the rows by number, from 1 to RecordCount, instead of moving through the dataset, so the
// current row of the grid stays where it is. Rows of 100.00 and 50.50 give 150.50; an empty or
// closed query gives zero.
Decimal TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos()
{
    Decimal total;
    if (!qryItemProcesso.Active())
        return total;
    const auto* valor = qryItemProcesso.FieldByName(QStringLiteral("VALOR"));
    for (int linha = 1; linha <= qryItemProcesso.RecordCount(); ++linha)
        total += platform::db::convert::ToDecimal(valor->DataType(), qryItemProcesso.RecordValue(linha, *valor));
    return total;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::MostraTotal()
{
    lblTotal->setText(korva::FormatFloat(QStringLiteral("R$ ,0.00"), valorTotalDosProcessos()));
}

// A row still being edited is posted first, with its check and its write. If that post raises an
// error, no new row is appended. The lookup then opens at once, and leaving it without a choice
// removes the new row.
void TF_Nota_Entrada_Detalhe_Item_Processos::btnAdicionaClick()
{
    if (qryItemProcesso.State() == DataSetState::Edit || qryItemProcesso.State() == DataSetState::Insert)
        qryItemProcesso.Post();
    qryItemProcesso.Append();
    EscolheProcesso();
}

bool TF_Nota_Entrada_Detalhe_Item_Processos::EscolheProcesso()
{
    // The newer lookup, made here when the library has none.
    std::unique_ptr<TF_PesquisaGlobal5> local;
    // The shared lookup form is used when it exists. Otherwise a local one is created, which lives
    // until this method returns.
    TF_PesquisaGlobal5* pesquisa = F_PesquisaGlobal5;
    if (!pesquisa) {
        local.reset(platform::ui::CreateForm<TF_PesquisaGlobal5>(nullptr));
        pesquisa = local.get();
    }
    const QVariant suspensao = pesquisa->Open(QStringLiteral(R"SQL(SELECT s.id_reinf_processo_suspensao AS "ID",
       p.numero_processo AS "Numero Processo", s.codigo_indicativo_suspensao AS "Indicativo Suspensão",
       CASE p.codigo_tipo_processo WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END AS "Tipo Processo",
       p.inicio_validade AS "Inicio Validade", p.fim_validade AS "Fim Validade"
  FROM korva_fis.reinf_processo_suspensao s
  JOIN korva_fis.reinf_processo p ON p.id_reinf_processo = s.id_reinf_processo
 ORDER BY p.numero_processo)SQL"),
                                              1, 2, 1, pgWordSearch, QString());
    // Without a choice, a row being inserted is cancelled because it would have no process. An
    // existing row keeps the process it had.
    if (!suspensao.isValid() || suspensao.isNull()) {
        if (qryItemProcesso.State() == DataSetState::Insert)
            qryItemProcesso.Cancel();
        return false;
    }
    if (!qryItemProcesso.Active())
        return false;
    AplicaSuspensao(suspensao);
    return true;
}

// Leaves the row unposted, so the amount can still be typed before BeforePost checks it.
void TF_Nota_Entrada_Detalhe_Item_Processos::AplicaSuspensao(const QVariant& IdSuspensao)
{
    const auto dados = korva::sql::Abre(QString::fromUtf8(kDadosSuspensao), {{"id", IdSuspensao}});
    // Called for new rows and for existing ones; an existing row has to enter edit before its
    // fields can be set.
    qryItemProcesso.Edit();
    qryItemProcesso.FieldByName(QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO"))->SetValue(IdSuspensao);
    // These columns are not saved with the row. They are copied so that the grid shows the new
    // process without reading the list again, and because the check before posting looks at
    // NUMERO_PROCESSO.
    for (const char* campo : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO",
                              "CODIGO_INDICATIVO_SUSPENSAO", "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
        qryItemProcesso.FieldByName(QLatin1String(campo))->SetValue(dados->FieldByName(QLatin1String(campo))->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::btnExcluiClick()
{
    // Nothing to delete when the list is closed or empty. Otherwise the AfterDelete handler writes
    // the removal and updates the total.
    if (!qryItemProcesso.Active() || qryItemProcesso.IsEmpty())
        return;
    qryItemProcesso.Delete();
    grdProcessos->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick()
{
    // A changed row is posted before the form closes, so the total read by the caller includes it
    // as checked and stored. An error in the post skips the closing call below. An open row
    // without changes is not posted.
    if ((qryItemProcesso.State() == DataSetState::Edit || qryItemProcesso.State() == DataSetState::Insert)
        && qryItemProcesso.Modified())
        qryItemProcesso.Post();
    TF_Single_Form5::B_SairClick();
}
