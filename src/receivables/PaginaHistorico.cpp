#include "src/receivables/PaginaHistorico.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/receivables/SQLPaginasTitulo.h"

#include <QVBoxLayout>

using platform::db::FieldType;
using platform::ui::DBGrid;

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
    FieldType tipo;
};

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

void Poe(platform::db::DataSet& d, const char* campo, const QVariant& valor)
{
    if (valor.isValid() && !valor.isNull())
        d.FieldByName(campo)->SetValue(valor);
}

}  // namespace

PaginaHistorico::PaginaHistorico(QWidget& pagina)
{
    for (const Coluna& c : kColunas) {
        platform::db::Field* f = Q_Baixa.AddField(QLatin1String(c.campo), c.tipo, c.tipo == FieldType::String ? 240 : 0);
        if (c.tipo == FieldType::BCD)
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    }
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
    layout->addWidget(grBaixa);
}

void PaginaHistorico::Abre(const QVariant& chave)
{
    using namespace korva::titulo_receber;
    Q_Baixa.EmptyTable();
    for (const LinhaHistorico& l : HistoricoRecebimento(FontesDoHistorico(chave))) {
        Q_Baixa.Append();
        Poe(Q_Baixa, "DATA", l.data.isValid() ? QVariant(QDateTime(l.data, QTime())) : QVariant());
        Poe(Q_Baixa, "DATA_LIQUIDACAO", l.dataLiquidacao);
        Poe(Q_Baixa, "TIPO_BAIXA", l.tipoBaixa);
        Q_Baixa.FieldByName("DESCRICAO_BAIXA")->SetAsString(l.descricaoBaixa);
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
    Q_Baixa.First();
}
