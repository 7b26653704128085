/*
 * Plays the goods-return window from memory. Items, parameters and representative live in memory
 * tables, while the remaining answers are public fields that a test changes before it runs the
 * code. The table methods return references, so the tested code and the test work on the same rows
 * and the same cursor.
 */
#pragma once

#include "host/host_api.h"
#include "platform/core/Decimal.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"

#include <QString>

namespace teste_devolucao {

// The goods-return window as the tests fill it: returned order 500 (invoice
// 5001) of customer 100, two returned products (11: 4 of 10, discount 2.50;
// 12: 1.5 of 5), the instruction parameters of company 1.
class ContextoDevolucao : public korva::host::TF_DevolucaoMercadoria {
public:
    ContextoDevolucao()
    {
        using platform::db::FieldType;
        // Fields have to be declared before CreateDataSet, and the set has to exist before Item
        // appends its rows.
        itens.AddField(QStringLiteral("SEQUENCIAL_PRODUTO"), FieldType::Float);
        itens.AddField(QStringLiteral("QUANTIDADE"), FieldType::BCD);
        itens.AddField(QStringLiteral("DESCONTO"), FieldType::BCD);
        itens.AddField(QStringLiteral("TIPO_UNIDADE_MEDIDA"), FieldType::String, 1);
        itens.AddField(QStringLiteral("VALOR_UNITARIO"), FieldType::BCD);
        itens.AddField(QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), FieldType::String, 3);
        itens.CreateDataSet();
        Item(11, "4", "2.50");
        Item(12, "1.5", "0");
        parametros.AddField(QStringLiteral("codigo_instrucao_parcial"), FieldType::Float);
        parametros.AddField(QStringLiteral("codigo_instrucao_integral"), FieldType::Float);
        parametros.AddField(QStringLiteral("codigo_bonificacao"), FieldType::Float);
        parametros.AddField(QStringLiteral("classificacao_sem_envio"), FieldType::Float);
        parametros.AddField(QStringLiteral("devolucao_outra_venda_s_envio"), FieldType::Float);
        parametros.CreateDataSet();
        parametros.Append();
        int codigo = 31;
        // The codes rise with the column order: partial return 31, full return 32, then 33, 34 and
        // 35. Being all different, they show when a wrong column is read.
        for (const char* coluna : {"codigo_instrucao_parcial", "codigo_instrucao_integral", "codigo_bonificacao",
                                   "classificacao_sem_envio", "devolucao_outra_venda_s_envio"})
            parametros.FieldByName(coluna)->SetAsFloat(codigo++);
        parametros.Post();
        // No row is added here, so a test that needs a COMPOSICAO value must append one itself.
        representante.AddField(QStringLiteral("COMPOSICAO"), FieldType::String, 1);
        representante.CreateDataSet();
        sequencial_pedido = 500;
        sequencial_nota_saida = 5001;
        codigo_cliente = 100;
        // Equal to codigo_cliente, so by default the return comes from the customer of the order.
        fornecedor_devolucao = 100;
    }

    // Quantities and amounts come as text and are parsed straight to Decimal, so a value such as
    // 2.50 never passes through a binary double. Adding an item does not change valor.
    void Item(double produto, const char* quantidade, const char* desconto, const char* unitario = "0",
              const char* tipoUnidade = "P")
    {
        itens.Append();
        itens.FieldByName("VALOR_UNITARIO")->SetAsDecimal(platform::Decimal::Parse(QString::fromLatin1(unitario)));
        itens.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString(QString::fromLatin1(tipoUnidade));
        itens.FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->SetAsString(QStringLiteral("KG"));
        itens.FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(produto);
        itens.FieldByName("QUANTIDADE")->SetAsDecimal(platform::Decimal::Parse(QString::fromLatin1(quantidade)));
        itens.FieldByName("DESCONTO")->SetAsDecimal(platform::Decimal::Parse(QString::fromLatin1(desconto)));
        itens.Post();
    }

    int TipoDevolucao() const override { return tipo; }
    int ExtensaoDevolucao() const override { return extensao; }
    bool QuebraPeso() const override { return quebraPeso; }
    QVariant CodigoEmpresa() const override { return empresa; }
    QString SQLInstrucaoTitulo() const override { return sqlTitulos; }
    QString SQLTituloAberto() const override { return sqlTituloAberto; }
    platform::db::DataSet& Q_Parametros() override { return parametros; }
    platform::db::DataSet& Q_Representante() override { return representante; }
    platform::db::DataSet& Q_WorkItemPedido() override { return itens; }
    void RemoveItem() override
    {
        // Counts the call before deleting the current row, so the test sees the number of removals
        // as well as the rows left.
        ++remocoes;
        itens.Delete();
    }
    platform::Decimal ValorDevolucao() const override { return valor; }

    int empresa = 1;
    int tipo = 0;
    int extensao = 0;
    bool quebraPeso = false;
    // Gives one row when the order parameter is bound to a value and none when it is null, without
    // touching a table.
    QString sqlTitulos = QStringLiteral("SELECT 1 WHERE :SEQUENCIAL_PEDIDO IS NOT NULL");
    QString sqlTituloAberto;
    // A fixed amount, not a sum over itens; a test that changes the items sets it as well if the
    // total matters.
    platform::Decimal valor = platform::Decimal::Parse(u"120.00");
    platform::db::MemTable itens, parametros, representante;
    int remocoes = 0;
};

}  // namespace teste_devolucao
