/*
 * Presents the receipts of a title in a sortable in-memory table and, below it, a summary of
 * amounts by currency. Abre fills the table from rows already merged elsewhere, while AbreResumo
 * loads the summary and keeps it in `resumo`. The smaller methods then adjust single parts of the
 * summary without going back to the database. AplicaCotacaoDoDia relies on the amounts kept in
 * `resumo`, so AbreResumo must have run for the same title.
 */
#include "src/receivables/PaginaHistorico.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/core/Formatacao.h"
#include "src/receivables/SQLPaginasTitulo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using platform::db::FieldType;
using platform::ui::DBGrid;

namespace {

// One column of the history: the field of the memory table, its caption and its type. Table and
// grid are both built from it, so the two cannot drift apart.
struct Coluna {
    const char* campo;
    const char* titulo;
    FieldType tipo;
};

// The order here is the order of the grid's columns. Abre fills the fields by these names, so a
// renamed entry has to be renamed there as well.
const Coluna kColunas[] = {
    {"DATA", "Recebimento", FieldType::Date},
    {"DATA_LIQUIDACAO", "Crédito Conta", FieldType::Date},
    {"TIPO_BAIXA", "Tipo Baixa", FieldType::String},
    {"DESCRICAO_BAIXA", "Descrição", FieldType::String},
    {"ESPECIE", "ESPECIE", FieldType::String},
    {"DOCUMENTO", "DOCUMENTO", FieldType::String},
    {"BANCO", "BANCO", FieldType::LargeInt},
    {"AGENCIA", "AGENCIA", FieldType::String},
    {"CONTA", "CONTA", FieldType::String},
    {"SITUACAO", "Situação", FieldType::String},
    {"ID_TRANSACAO_LIQUIDACAO", "Código Transação", FieldType::String},
    {"CIFRA", "Moeda", FieldType::String},
    {"VALOR", "VALOR", FieldType::BCD},
    {"ACRESCIMOS", "ACRESCIMOS", FieldType::BCD},
    {"DESCONTOS", "DESCONTOS", FieldType::BCD},
    {"VALOR_LIQUIDO", "VALOR_LIQUIDO", FieldType::BCD},
    {"VALOR_COTACAO", "Cotação", FieldType::BCD},
    {"USUARIO", "USUARIO", FieldType::String},
    {"DATA_CRIACAO", "DATA_CRIACAO", FieldType::DateTime},
    {"NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção", FieldType::String},
    {"DATA_PAGAMENTO", "Data Pagto", FieldType::Date},
    {"NUMERO_FATURA", "Fatura", FieldType::String},
    {"OBSERVACAO", "OBSERVACAO", FieldType::String},
};

// Amounts show two decimals and rates four: 5.4321 stays whole as a rate and would read 5.43 as an
// amount.
const QString kValor = QStringLiteral(",0.00");
const QString kTaxa = QStringLiteral(",0.0000");

QLineEdit* CampoValor(QWidget* dono, const char* nome)
{
    auto* e = new QLineEdit(dono);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A field that is absent from the row and one that is null both give a default Decimal, so a title
// query without one of the columns still fills the summary.
platform::Decimal DecimalDe(platform::db::DataSet& d, const char* campo)
{
    platform::db::Field* f = d.FindField(QLatin1String(campo));
    return f == nullptr || f->IsNull() ? platform::Decimal() : f->AsDecimal();
}

// Writes just values that are present. On a freshly appended row the field is otherwise left
// unset, so a missing date or number shows as blank and not as a made-up value.
void Poe(platform::db::DataSet& d, const char* campo, const QVariant& valor)
{
    if (valor.isValid() && !valor.isNull())
        d.FieldByName(campo)->SetValue(valor);
}

}  // namespace

PaginaHistorico::PaginaHistorico(QWidget& pagina)
{
    for (const Coluna& c : kColunas) {
        // Text fields are given a size of 240; the other types pass 0 because their type settles
        // their size.
        platform::db::Field* f = Q_Baixa.AddField(QLatin1String(c.campo), c.tipo, c.tipo == FieldType::String ? 240 : 0);
        if (c.tipo == FieldType::BCD)
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    }
    // The table takes its structure from the fields added above, so they all have to be there
    // before this call.
    Q_Baixa.CreateDataSet();
    DS_Baixa.SetDataSet(&Q_Baixa);
    auto* layout = new QVBoxLayout(&pagina);
    grBaixa = new DBGrid(&pagina);
    grBaixa->setObjectName(QStringLiteral("grBaixa"));
    grBaixa->SetDataSource(&DS_Baixa);
    grBaixa->SetReadOnly(true);
    grBaixa->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const Coluna& c : kColunas) {
        platform::ui::GridColumn* coluna = grBaixa->Columns().Add();
        coluna->SetFieldName(QLatin1String(c.campo));
        coluna->Title().SetCaption(QString::fromUtf8(c.titulo));
    }
    // A column title click sorts the receipts by that column.
    grBaixa->OnTitleClick = [this](platform::ui::GridColumn& coluna) { Q_Baixa.SetIndexFieldNames(coluna.FieldName()); };
    layout->addWidget(grBaixa);

    auto* linhaResumo = new QHBoxLayout;
    pnMoedaNacional = new QGroupBox(QStringLiteral("Moeda Nacional"), &pagina);
    pnMoedaNacional->setObjectName(QStringLiteral("pnMoedaNacional"));
    auto* nacional = new QFormLayout(pnMoedaNacional);
    edLiquidoN = CampoValor(pnMoedaNacional, "edLiquidoN");
    edLiquido1 = CampoValor(pnMoedaNacional, "edLiquido1");
    edLiquido2 = CampoValor(pnMoedaNacional, "edLiquido2");
    lbLiquidado1 = new QLabel(QStringLiteral("Liquidado"), pnMoedaNacional);
    lbLiquidado2 = new QLabel(QStringLiteral("Liquidado"), pnMoedaNacional);
    nacional->addRow(QStringLiteral("Liquidado"), edLiquidoN);
    nacional->addRow(lbLiquidado1, edLiquido1);
    nacional->addRow(lbLiquidado2, edLiquido2);
    pnCotacao = new QGroupBox(QString::fromUtf8("Cotação"), &pagina);
    pnCotacao->setObjectName(QStringLiteral("pnCotacao"));
    auto* cotacao = new QFormLayout(pnCotacao);
    edCotacaoHoje = CampoValor(pnCotacao, "edCotacaoHoje");
    edValorCambio = CampoValor(pnCotacao, "edValorCambio");
    cotacao->addRow(QStringLiteral("Hoje"), edCotacaoHoje);
    cotacao->addRow(QString::fromUtf8("Câmbio"), edValorCambio);
    pnMoedaEstrangeira = new QGroupBox(&pagina);
    pnMoedaEstrangeira->setObjectName(QStringLiteral("pnMoedaEstrangeira"));
    auto* estrangeira = new QFormLayout(pnMoedaEstrangeira);
    edTotalConvertido = CampoValor(pnMoedaEstrangeira, "edTotalConvertido");
    edValorAtualizado = CampoValor(pnMoedaEstrangeira, "edValorAtualizado");
    edValorAberto = CampoValor(pnMoedaEstrangeira, "edValorAberto");
    edLiquidoDolar = CampoValor(pnMoedaEstrangeira, "edLiquidoDolar");
    estrangeira->addRow(QStringLiteral("Total Convertido"), edTotalConvertido);
    estrangeira->addRow(QStringLiteral("Atualizado"), edValorAtualizado);
    estrangeira->addRow(QStringLiteral("Aberto"), edValorAberto);
    estrangeira->addRow(QStringLiteral("Liquidado"), edLiquidoDolar);
    linhaResumo->addWidget(pnMoedaNacional);
    linhaResumo->addWidget(pnCotacao);
    linhaResumo->addWidget(pnMoedaEstrangeira);
    linhaResumo->addStretch();
    layout->addLayout(linhaResumo);
}

void PaginaHistorico::AbreResumo(const QVariant& chave, platform::db::DataSet& titulo)
{
    using namespace korva::titulo_receber;
    // Kept in the member because AplicaCotacaoDoDia later compares the open value with these
    // received amounts.
    resumo = ResumoDoTitulo(chave);
    pnMoedaNacional->setTitle(LegendaComCifra(QStringLiteral("Moeda Nacional"), resumo.cifraNacional));
    edLiquidoN->setText(korva::FormatFloat(kValor, resumo.liquidoN));
    const LinhasLiquidado linhas = LinhasDoResumo(resumo.config);
    // Label and field are switched together, so a line the configuration leaves out disappears as
    // a whole.
    lbLiquidado1->setVisible(linhas.primeira);
    edLiquido1->setVisible(linhas.primeira);
    lbLiquidado2->setVisible(linhas.segunda);
    edLiquido2->setVisible(linhas.segunda);
    // A hidden line gets the neutral caption back, so the caption of the title shown before does
    // not linger in it.
    lbLiquidado1->setText(linhas.primeira ? linhas.legendaPrimeira : QStringLiteral("Liquidado"));
    lbLiquidado2->setText(linhas.segunda ? linhas.legendaSegunda : QStringLiteral("Liquidado"));
    edLiquido1->setText(korva::FormatFloat(kValor, resumo.liquidoE1));
    edLiquido2->setText(korva::FormatFloat(kValor, resumo.liquidoE2));
    pnCotacao->setVisible(resumo.outraMoeda);
    pnMoedaEstrangeira->setVisible(resumo.outraMoeda);
    pnMoedaEstrangeira->setTitle(resumo.cifraTitulo);
    // Filled even when the panels are hidden, so that ExibePaineisMoeda can show them later with
    // values already in place.
    MostraValoresDoTitulo(titulo);
    edLiquidoDolar->setText(korva::FormatFloat(kValor, resumo.liquidoDolar));
}

// Reads the row in memory and not the database, so it can be called again after an edit to bring
// the fields up to date. It writes today's rate anew, which undoes the zero set by
// AplicaCotacaoDoDia; call that one afterwards.
void PaginaHistorico::MostraValoresDoTitulo(platform::db::DataSet& titulo)
{
    edCotacaoHoje->setText(korva::FormatFloat(kTaxa, DecimalDe(titulo, "COTACAO_HOJE")));
    edValorCambio->setText(korva::FormatFloat(kTaxa, DecimalDe(titulo, "VALOR_CAMBIO")));
    edTotalConvertido->setText(korva::FormatFloat(kValor, DecimalDe(titulo, "VALOR_TOTAL_CONVERTIDO")));
    edValorAtualizado->setText(korva::FormatFloat(kValor, DecimalDe(titulo, "VALOR_ATUALIZADO")));
    edValorAberto->setText(korva::FormatFloat(kValor, DecimalDe(titulo, "VALOR_ABERTO")));
}

void PaginaHistorico::ExibePaineisMoeda(bool mostra, const QString& cifra)
{
    pnCotacao->setVisible(mostra);
    pnMoedaEstrangeira->setVisible(mostra);
    // On hiding, the caption is left alone and `cifra` is not used.
    if (mostra)
        pnMoedaEstrangeira->setTitle(cifra);
}

// The rule decides from the open value and the three national amounts received. When it says no,
// the rate on display stays as it was, so the method can set the zero but not take it back.
void PaginaHistorico::AplicaCotacaoDoDia(const platform::Decimal& valorAberto)
{
    if (korva::titulo_receber::ZeraCotacaoHoje(valorAberto, resumo.liquidoN, resumo.liquidoE1, resumo.liquidoE2))
        edCotacaoHoje->setText(korva::FormatFloat(kTaxa, platform::Decimal()));
}

// Resets three captions and nothing else: amounts, visibility, the foreign panel's title and
// `resumo` keep what the last title left in them.
void PaginaHistorico::RestauraLegendas()
{
    pnMoedaNacional->setTitle(QStringLiteral("Moeda Nacional"));
    lbLiquidado1->setText(QStringLiteral("Liquidado"));
    lbLiquidado2->setText(QStringLiteral("Liquidado"));
}

// Rebuilds the table from scratch, one posted row per line, in the order HistoricoRecebimento
// returns them. Values that may be missing go through Poe or a check of their own; plain texts and
// amounts are written directly, so an amount of zero shows as 0.00 and not as blank.
void PaginaHistorico::Abre(const QVariant& chave)
{
    using namespace korva::titulo_receber;
    Q_Baixa.EmptyTable();
    for (const LinhaHistorico& l : HistoricoRecebimento(FontesDoHistorico(chave))) {
        Q_Baixa.Append();
        // The line holds a date without a time. QDateTime turns the empty time into midnight, and
        // an invalid date is passed on as an empty QVariant, which Poe skips.
        Poe(Q_Baixa, "DATA", l.data.isValid() ? QVariant(QDateTime(l.data, QTime())) : QVariant());
        Poe(Q_Baixa, "DATA_LIQUIDACAO", l.dataLiquidacao);
        Poe(Q_Baixa, "TIPO_BAIXA", l.tipoBaixa);
        Q_Baixa.FieldByName("DESCRICAO_BAIXA")->SetAsString(l.descricaoBaixa);
        // Cut to the first three characters for the narrow column, so "CHEQUE" would show as
        // "CHE"; shorter texts stay whole.
        Q_Baixa.FieldByName("ESPECIE")->SetAsString(l.especie.left(3));
        Poe(Q_Baixa, "DOCUMENTO", l.documento);
        Poe(Q_Baixa, "BANCO", l.banco);
        Q_Baixa.FieldByName("AGENCIA")->SetAsString(l.agencia);
        Poe(Q_Baixa, "CONTA", l.conta);
        Q_Baixa.FieldByName("SITUACAO")->SetAsString(l.situacao);
        Poe(Q_Baixa, "ID_TRANSACAO_LIQUIDACAO", l.idTransacaoLiquidacao);
        Q_Baixa.FieldByName("CIFRA")->SetAsString(l.cifra);
        Q_Baixa.FieldByName("VALOR")->SetAsDecimal(l.valor);
        Q_Baixa.FieldByName("ACRESCIMOS")->SetAsDecimal(l.acrescimos);
        Q_Baixa.FieldByName("DESCONTOS")->SetAsDecimal(l.descontos);
        Q_Baixa.FieldByName("VALOR_LIQUIDO")->SetAsDecimal(l.valorLiquido);
        Q_Baixa.FieldByName("VALOR_COTACAO")->SetAsDecimal(l.valorCotacao);
        Q_Baixa.FieldByName("USUARIO")->SetAsString(l.usuario);
        if (l.dataCriacao.isValid())
            Q_Baixa.FieldByName("DATA_CRIACAO")->SetAsDateTime(l.dataCriacao);
        Poe(Q_Baixa, "NUMERO_COMPROVANTE_RETENCAO", l.numeroComprovanteRetencao);
        Poe(Q_Baixa, "DATA_PAGAMENTO", l.dataPagamento);
        Poe(Q_Baixa, "NUMERO_FATURA", l.numeroFatura);
        Q_Baixa.FieldByName("OBSERVACAO")->SetAsString(l.observacao);
        Q_Baixa.Post();
    }
    // Appending leaves the cursor on the last row; this puts the grid back at the top.
    Q_Baixa.First();
}
