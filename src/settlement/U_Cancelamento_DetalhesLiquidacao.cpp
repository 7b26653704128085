/*
 * Shows, side by side, the titles receivable and the titles payable settled by one offset, each
 * list with its total. On show, the transaction key set by the caller goes into two queries, and
 * one helper opens each, formats it, sums its liquidated column and hands it to a grid through a
 * data source. The form owns the queries while the sources only point at them, which rules the
 * order of steps on show and on destruction. Everything is read-only.
 */
#include "src/settlement/U_Cancelamento_DetalhesLiquidacao.h"

#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Cancelamento_DetalhesLiquidacao.h"

#include <QLabel>

namespace {

// The offset's titles receivable, each with what the offset paid of it.
const char* const kReceber = R"SQL(
SELECT r.sequencial_especie_titulo, r.sequencial_titulo_receber, r.numero_titulo, r.data_emissao, r.data_vencimento,
       c.nome_fantazia, i.cifra, r.valor,
       coalesce((SELECT sum(f.valor_liquido) FROM korva_fin.recebimento_fatura f
                  WHERE f.sequencial_titulo_receber = r.sequencial_titulo_receber
                    AND f.id_recebimento_fatura IN (
                        SELECT e.id_recebimento_fatura FROM korva_fin.transacao_baixas_efetuadas e
                          JOIN korva_fin.transacao_titulo_receber y ON y.id_transacao_titulo_receber = e.id_transacao_titulo_receber
                          JOIN korva_fin.transacao_receber_pagar p ON p.id_transacao_liquidacao = y.id_transacao_liquidacao
                         WHERE y.id_transacao_liquidacao = CAST(:id AS numeric))), 0) valor_liquidado
  FROM korva_fin.transacao_titulo_receber x
  JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = x.sequencial_titulo_receber
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = r.codigo_cliente
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = r.codigo_indice
 WHERE x.id_transacao_liquidacao = CAST(:id AS numeric)
   AND EXISTS (SELECT 1 FROM korva_fin.transacao_tipo_baixa b JOIN korva_fin.tipo_baixa t
                   ON t.codigo_tipo_baixa = b.codigo_tipo_baixa
                WHERE b.id_transacao_liquidacao = x.id_transacao_liquidacao AND t.tipo = 'CD')
 ORDER BY r.sequencial_titulo_receber
)SQL";

// The titles payable that the same offset paid.
const char* const kPagar = R"SQL(
SELECT t.sequencial_especie_titulo, t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.data_vencimento,
       f.razao_social, i.cifra, t.valor, sum(x.valor_liquido) valor_liquido
  FROM korva_fin.transacao_receber_pagar p
  JOIN korva_fin.transacao_titulo_pagar x ON x.id_transacao_pagamento = p.id_transacao_pagamento
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = x.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE p.id_transacao_liquidacao = CAST(:id AS numeric)
 GROUP BY t.sequencial_especie_titulo, t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.data_vencimento,
          f.razao_social, i.cifra, t.valor
 ORDER BY t.sequencial_titulo_pagar
)SQL";

// One grid column: campo must be a name or alias that the matching SELECT returns, and titulo is
// its caption.
struct Coluna {
    const char* campo;
    const char* titulo;
};

const Coluna kColunasReceber[] = {
    {"SEQUENCIAL_ESPECIE_TITULO", "Espécie"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"NUMERO_TITULO", "Título"},
    {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"}, {"NOME_FANTAZIA", "Cliente"},
    {"CIFRA", "Moeda"}, {"VALOR", "Valor"}, {"VALOR_LIQUIDADO", "Valor Liquidado Compensação"},
};
const Coluna kColunasPagar[] = {
    {"SEQUENCIAL_ESPECIE_TITULO", "Espécie"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Título"},
    {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO", "Vencimento"}, {"RAZAO_SOCIAL", "Cliente"},
    {"CIFRA", "Moeda"}, {"VALOR", "Valor"}, {"VALOR_LIQUIDO", "Valor Liquidado"},
};

// The array is taken by reference so that its length N is deduced and the loop covers it exactly.
// Columns already on the grid are cleared first, so only the listed ones appear.
template <std::size_t N>
void MontaColunas(platform::ui::DBGrid& grade, const Coluna (&colunas)[N])
{
    grade.SetReadOnly(true);
    auto& c = grade.Columns();
    c.Clear();
    for (const Coluna& coluna : colunas) {
        auto* nova = c.Add();
        nova->SetFieldName(QLatin1String(coluna.campo));
        nova->Title().SetCaption(QString::fromUtf8(coluna.titulo));
    }
}

// Opens the list on its grid; the label says when it is empty; the footer
// sums the liquidated column.
std::unique_ptr<platform::db::Query> Abre(const char* sql, qint64 id, const char* liquidado,
                                          platform::db::DataSource& fonte, QLabel& vazio, QLabel& soma)
{
    // The one id value serves each place where :id stands in the text; kReceber uses it twice.
    auto q = korva::sql::Abre(QString::fromUtf8(sql), {{"id", id}});
    const QString mascara = QStringLiteral("##,###,##0.00");
    // The liquidated column has a different name in each query, so the caller passes it; both
    // amount columns get the same mask.
    for (const char* campo : {"VALOR", liquidado})
        q->FieldByName(campo)->DisplayFormat = mascara;
    // The total is added up row by row from the open query, so it always matches the rows listed:
    // 100.00 and 50.50 give 150.50. With no rows the loop does not run.
    platform::Decimal total;
    for (q->First(); !q->Eof(); q->Next())
        total = total + q->FieldByName(liquidado)->AsDecimal();
    // The sum left the query at its end; the grid should start on the first row.
    q->First();
    vazio.setVisible(q->IsEmpty());
    soma.setText(korva::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), total));
    // The source is attached after the walk and keeps a bare pointer, so the caller must hold on
    // to the returned query for as long as the source uses it.
    fonte.SetDataSet(q.get());
    return q;
}

}  // namespace

TF_Cancelamento_DetalhesLiquidacao::TF_Cancelamento_DetalhesLiquidacao(QObject* owner) : TF_Single_Form(owner)
{
    SetName(QStringLiteral("F_Cancelamento_DetalhesLiquidacao"));
    SetCaption(QStringLiteral("Detalhes da Liquidação por Compensação Financeira (Encontro de Contas)"));
    // A local carrier for the widget pointers: it is gone when the constructor ends, so those
    // needed later are copied to members.
    Ui::TF_Cancelamento_DetalhesLiquidacao ui;
    MontaCorpo(*this, ui);
    grdReceber = ui.grdReceber;
    grdPagar = ui.grdPagar;
    L_SemReceber = ui.L_SemReceber;
    L_SemPagar = ui.L_SemPagar;
    L_SomaReceber = ui.L_SomaReceber;
    L_SomaPagar = ui.L_SomaPagar;
    grdReceber->SetDataSource(&DS_DetalhesReceber);
    grdPagar->SetDataSource(&DS_TituloPagar);
    MontaColunas(*grdReceber, kColunasReceber);
    MontaColunas(*grdPagar, kColunasPagar);
}

TF_Cancelamento_DetalhesLiquidacao::~TF_Cancelamento_DetalhesLiquidacao()
{
    FormDestroy();
    // The sources let go of the queries while both queries still exist.
    DS_DetalhesReceber.SetDataSet(nullptr);
    DS_TituloPagar.SetDataSet(nullptr);
}

// idTransacaoLiquidacao must be set before the form is shown, as it is read here. If the form is
// shown again, each source already points at the new query when the assignment destroys the old
// one.
void TF_Cancelamento_DetalhesLiquidacao::FormShow()
{
    TF_Single_Form::FormShow();
    // kReceber returns rows only when the transaction has a receipt kind of type 'CD'; for any
    // other transaction the list is empty and L_SemReceber shows.
    Q_DetalhesReceber = Abre(kReceber, idTransacaoLiquidacao, "VALOR_LIQUIDADO", DS_DetalhesReceber, *L_SemReceber,
                             *L_SomaReceber);
    // kPagar groups by title, so a title paid through two rows of 60 and 40 appears once with 100.
    Q_TituloPagar = Abre(kPagar, idTransacaoLiquidacao, "VALOR_LIQUIDO", DS_TituloPagar, *L_SemPagar, *L_SomaPagar);
}
